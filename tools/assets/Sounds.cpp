// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assets/Sounds.h"

#include "tools/assets/DetMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

namespace {

struct Partial {
    double Ratio = 1.0; // of the note's frequency
    double Level = 1.0;
    double Decay = 1.0; // per second
};

using Timbre = std::vector<Partial>;

// Struck metal: inharmonic partials, the high ones dying first.
const Timbre Bell{
    {1.0, 1.0, 3.0}, {2.0, 0.45, 4.5}, {2.76, 0.3, 6.0}, {4.07, 0.16, 8.0}, {5.43, 0.08, 11.0}};
// A thin chime that rings longer.
const Timbre Chime{{1.0, 1.0, 2.2}, {2.76, 0.32, 4.5}, {5.40, 0.12, 8.0}, {8.93, 0.04, 12.0}};
// A soft wooden mallet.
const Timbre Mallet{{1.0, 1.0, 6.0}, {3.93, 0.22, 16.0}, {9.2, 0.05, 30.0}};
// A warm pad for chords.
const Timbre Pad{{1.0, 1.0, 2.4}, {2.0, 0.28, 3.2}, {3.0, 0.1, 4.0}, {1.003, 0.5, 2.4}};

constexpr double Nyquist = SampleRate / 2.0;

class Score {
public:
    explicit Score(double seconds) : samples_(std::size_t(seconds * SampleRate), 0.0) {}

    // One note from Start seconds on, ringing to the end of the score.
    void Note(double start, double frequency, const Timbre& timbre, double level,
              double attack = 0.004) {
        const auto first = std::size_t(start * SampleRate);
        for (const Partial& p : timbre) {
            const double f = frequency * p.Ratio;
            if (f > Nyquist * 0.8) {
                continue; // would fold back as an unpleasant alias
            }
            for (std::size_t i = first; i < samples_.size(); ++i) {
                const double t = double(i - first) / SampleRate;
                double envelope = level * p.Level * detmath::Exp(-p.Decay * t);
                if (t < attack) {
                    envelope *= 0.5 - 0.5 * detmath::Cos(detmath::Pi * t / attack);
                }
                samples_[i] += envelope * detmath::SinTurns(f * t);
            }
        }
    }

    // Fades the last Seconds to silence, scales the peak to PeakLevel, pads with silence.
    std::vector<std::int16_t> Finish(double fadeSeconds) && {
        const auto fade = std::size_t(fadeSeconds * SampleRate);
        const std::size_t n = samples_.size();
        for (std::size_t k = 0; k < fade && k < n; ++k) {
            const double t = double(k) / double(fade); // 0 at the very end, 1 at the fade's start
            samples_[n - 1 - k] *= 0.5 - 0.5 * detmath::Cos(detmath::Pi * t);
        }
        double peak = 0.0;
        for (const double s : samples_) {
            peak = std::max(peak, std::abs(s));
        }
        const double gain = peak > 0.0 ? PeakLevel * 32767.0 / peak : 0.0;
        std::vector<std::int16_t> out;
        out.reserve(n + PaddingSamples);
        for (const double s : samples_) {
            out.push_back(std::int16_t(std::lround(s * gain)));
        }
        out.resize(n + PaddingSamples, 0);
        return out;
    }

private:
    std::vector<double> samples_;
};

// Equal-tempered pitches, named as on a keyboard.
constexpr double A3 = 220.00, C4 = 261.63, E4 = 329.63, G4 = 392.00, C5 = 523.25, E5 = 659.26,
                 G5 = 783.99, B5 = 987.77, C6 = 1046.50, D6 = 1174.66, E6 = 1318.51, G6 = 1567.98,
                 B6 = 1975.53, C7 = 2093.00, E7 = 2637.02, G7 = 3135.96;

// A clear single bell: a level starts, the countdown ticks.
std::vector<std::int16_t> Ding() {
    Score s(0.9);
    s.Note(0.0, E6, Bell, 1.0);
    return std::move(s).Finish(0.15);
}

// Two mallet notes rising a fifth: "go!".
std::vector<std::int16_t> Notify() {
    Score s(0.62);
    s.Note(0.0, C6, Mallet, 0.8);
    s.Note(0.11, G6, Mallet, 1.0);
    return std::move(s).Finish(0.12);
}

// A quick run of chimes up a G major chord: an extra life.
std::vector<std::int16_t> Chimes() {
    Score s(1.25);
    const double notes[] = {G5, B5, D6, G6, B6};
    for (int i = 0; i < 5; ++i) {
        s.Note(0.07 * i, notes[i], Chime, 0.75);
    }
    return std::move(s).Finish(0.25);
}

// A soft strummed A minor chord, low and gentle: a life lost.
std::vector<std::int16_t> Chord() {
    Score s(1.0);
    const double notes[] = {A3, C4, E4, A3 * 2};
    for (int i = 0; i < 4; ++i) {
        s.Note(0.018 * i, notes[i], Pad, 0.8, 0.02);
    }
    return std::move(s).Finish(0.25);
}

// A bright arpeggio landing on a held chord: a level cleared.
std::vector<std::int16_t> Win() {
    Score s(1.75);
    const double notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        s.Note(0.12 * i, notes[i], Bell, 0.7);
    }
    for (const double note : {C5, E5, G5}) {
        s.Note(0.48, note, Pad, 0.35, 0.03);
    }
    s.Note(0.48, C6, Chime, 0.5);
    return std::move(s).Finish(0.35);
}

// A longer fanfare over two octaves, a full chord and a sparkle on top: the game won.
std::vector<std::int16_t> Winner() {
    Score s(2.6);
    const double run[] = {C5, E5, G5, C6, E6, G6};
    for (int i = 0; i < 6; ++i) {
        s.Note(0.1 * i, run[i], Bell, 0.6);
    }
    for (const double note : {C4, G4, C5, E5}) {
        s.Note(0.7, note, Pad, 0.3, 0.03);
    }
    for (const double note : {C6, E6, G6}) {
        s.Note(0.7, note, Bell, 0.35);
    }
    const double sparkle[] = {C7, E7, G7, E7, C7 * 2};
    for (int i = 0; i < 5; ++i) {
        s.Note(0.95 + 0.09 * i, sparkle[i], Chime, 0.22);
    }
    return std::move(s).Finish(0.5);
}

} // namespace

std::vector<Sound> MakeSounds() {
    return {{"ding.wav", Ding()},   {"notify.wav", Notify()}, {"chimes.wav", Chimes()},
            {"chord.wav", Chord()}, {"win.wav", Win()},       {"winner.wav", Winner()}};
}

} // namespace art
