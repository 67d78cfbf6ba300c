// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's language. The texts in the code are the ones the game was first written with,
// some Slovak without its accents, some English; a player never reads them as they stand but
// through a translation: kryolana_sk.qm for a Slovak reader, kryolana_en.qm for everyone
// else. Without either, the texts show as written.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "platform/GameText.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

class QCoreApplication;

// Whether Locale's player reads Slovak: the first of its languages that the game has, Slovak
// or English, decides; with neither, English.
bool ReadsSlovak(const QLocale& Locale);

// Where the translations are looked for: the game's data folder as installed beside the
// program, then the build tree's translations folder beside it.
QStringList TranslationFolders();

// The game's translation for Locale, from the first of Folders that holds it (none, after a
// warning, when none does).
std::unique_ptr<QTranslator> LoadTranslator(const QLocale& Locale,
                                            const QStringList& Folders = TranslationFolders());

// Installs into App, which keeps them, the game's translation for Locale and, for a Slovak
// reader, Qt's own where the system has it (the file dialog, a text box's menu); whether the
// game's was found.
bool InstallTranslator(QCoreApplication& App, const QLocale& Locale = QLocale());

// A text of the game's engine as the player reads it: its words translated in its context,
// with its arguments in place of their "%1", "%2" and so on.
QString FlowText(const GameText& Text);

// A failure as the player reads it: the game's own (an Exception) in their language, any
// other as its text says.
QString FailureText(const std::exception& Failure);
