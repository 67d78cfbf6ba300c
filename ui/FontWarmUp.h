#pragma once
// Reading the system's font configuration is the longest single step of the game's start: an
// XML parse of every configuration file, which Qt does only when the first control asks for
// a face. A thread reads it while the application connects to the display, and Qt finds it
// ready. The configuration is shared by the whole process and safe to read from any thread.

#include <thread>

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { Wait(); }
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the configuration is read; call it before the first control is made, so
    // that Qt does not read it a second time beside the thread.
    void Wait();

private:
    std::thread reader_;
};
