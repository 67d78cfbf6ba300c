// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QGuiApplication>

// Runs Dialog modally with the ordinary arrow pointer, even where the game has hidden the
// pointer, and puts the pointer of before back when it closes: QDialog's result.
inline int RunModal(QDialog& Dialog) {
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = Dialog.exec();
    QGuiApplication::restoreOverrideCursor();
    return result;
}
