// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QtGlobal>

#include <array>

namespace {

// The flow's texts, marked for lupdate: the engine that hands them on knows no Qt.
[[maybe_unused]] constexpr std::array FlowTexts = {
    QT_TRANSLATE_NOOP("GameFlow", "Level %1"),
    QT_TRANSLATE_NOOP("GameFlow", "Zadany level neexistuje!!!"),
    QT_TRANSLATE_NOOP("GameFlow", "Level Completed!!!"),
    QT_TRANSLATE_NOOP("GameFlow", "Podarilo sa ti prejst vsetky levely\nTymto ti gratulujem\n"
                                  "Tvoje skore je:%1"),
    QT_TRANSLATE_NOOP("GameFlow", "Paused - click to go on"),
    QT_TRANSLATE_NOOP("GameFlow", "Final score: %1"),
    QT_TRANSLATE_NOOP("GameFlow", "New Game starts a game"),
    QT_TRANSLATE_NOOP("GameFlow", "Game over"),
    QT_TRANSLATE_NOOP("GameFlow", "Game over\nFinal score: %1"),
    QT_TRANSLATE_NOOP("GameFlow", "Practice, not in the high scores: the extra-life threshold "
                                  "changed during the game.\nFinal score: %1"),
    QT_TRANSLATE_NOOP("GameFlow", "Practice, not in the high scores: the extra-life threshold "
                                  "was not a number above 0.\nFinal score: %1"),
};

} // namespace

bool ReadsSourceTexts(const QLocale& Locale) {
    for (const QString& name : Locale.uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Slovak) {
            return true;
        }
        if (language == QLocale::English) {
            return false;
        }
    }
    return false;
}

QStringList TranslationFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral(KRYOLANA_DATA_FROM_PROGRAM "/translations")),
            program.filePath(QStringLiteral("translations"))};
}

std::unique_ptr<QTranslator> LoadTranslator(const QLocale& Locale, const QStringList& Folders) {
    if (ReadsSourceTexts(Locale)) {
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : Folders) {
        if (translator->load(QStringLiteral("kryolana_en"), folder)) {
            return translator;
        }
    }
    qWarning("kryolana: no English translation in %s; the texts stay Slovak",
             qUtf8Printable(Folders.join(QStringLiteral(", "))));
    return nullptr;
}

bool InstallTranslator(QCoreApplication& App, const QLocale& Locale) {
    std::unique_ptr<QTranslator> translator = LoadTranslator(Locale);
    if (!translator) {
        return false;
    }
    translator->setParent(&App);
    return QCoreApplication::installTranslator(translator.release());
}

QString FlowText(const GameText& Text) {
    const QString words = QCoreApplication::translate(FlowContext, Text.Template.c_str());
    // arg() fills its one place in a single pass: a typed level holding "%1" stays as typed.
    return Text.Template.find("%1") == std::string::npos
               ? words
               : words.arg(QString::fromLocal8Bit(Text.Argument));
}
