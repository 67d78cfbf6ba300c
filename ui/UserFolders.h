// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QtGlobal>

// The user's XDG base folder that Variable names, such as XDG_DATA_HOME, or else UnderHome
// within HOME (".local/share"); empty when neither is an absolute path. A relative value is
// ignored, as the XDG rules ask: it would put the game's files wherever it was started, among
// the levels, say; and with no home, nothing goes into the root folder.
inline QString UserBaseFolder(const char* Variable, const char* UnderHome) {
    const QString set = qEnvironmentVariable(Variable);
    if (!set.isEmpty() && QDir::isAbsolutePath(set)) {
        return QDir::cleanPath(set);
    }
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) {
        return {};
    }
    return QDir::cleanPath(QDir(home).filePath(QString::fromLatin1(UnderHome)));
}
