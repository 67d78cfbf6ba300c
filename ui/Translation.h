// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's language. The game's own texts are Slovak and are shown as they are to a player
// who reads Slovak; every other player gets English, from the translation kryolana_en.qm.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "engine/GameText.h"

#include <memory>
#include <string>

class QCoreApplication;

// Whether Locale's player reads the game's own texts: the first of its languages that the
// game has, Slovak or English, decides; with neither, English.
bool ReadsSourceTexts(const QLocale& Locale);

// Where the translations are looked for: the game's data folder as installed beside the
// program, then the build tree's translations folder beside it.
QStringList TranslationFolders();

// The translation for Locale: none for a Slovak reader, else English from the first of
// Folders that holds it (none, after a warning, when none does).
std::unique_ptr<QTranslator> LoadTranslator(const QLocale& Locale,
                                            const QStringList& Folders = TranslationFolders());

// Installs the translation for Locale into App, which keeps it; whether there was one.
bool InstallTranslator(QCoreApplication& App, const QLocale& Locale = QLocale());

// The context the window translates the game flow's messages in.
inline constexpr const char* FlowContext = "GameFlow";

// A text of the game flow as the player reads it: its words translated, with its argument in
// place of their "%1".
QString FlowText(const GameText& Text);
