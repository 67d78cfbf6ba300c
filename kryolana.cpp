// Kryolana: opens the game's window on the intro scene and runs until the window is closed.
// The game reads its levels, pictures and sounds from the working folder.

#include "ui/unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // On a dense screen the field grows by whole pixels, never by a blurring fraction.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    QApplication::setApplicationName("kryolana");
    TForm1 window;
    window.show();
    return QApplication::exec();
}
