#include "QtMessageBoxes.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

void ShowBox(QMessageBox::Icon Icon, const std::string& Text) {
    QMessageBox box(Icon, QString::fromLatin1(ApplicationTitle), QString::fromLocal8Bit(Text),
                    QMessageBox::Ok);
    // The game's texts are plain: a "<" in a file name must not turn the text into markup.
    box.setTextFormat(Qt::PlainText);
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QGuiApplication::restoreOverrideCursor();
}

} // namespace

void QtMessageBoxes::Message(const std::string& Text) {
    ShowBox(QMessageBox::NoIcon, Text);
}

void QtMessageBoxes::Error(const std::string& Text) {
    ShowBox(QMessageBox::Critical, Text);
}
