// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translation.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>

#include <array>

namespace {

// The buttons of the game's boxes and dialogs take Qt's words, which Qt's own Slovak lacks.
[[maybe_unused]] constexpr std::array ButtonWords = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),      QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
};

} // namespace

// uiLanguages lists the player's languages in order of preference; for "de", "sk", "en" the answer
// is true, for "de", "en-GB", "sk" it is false.
bool ReadsSlovak(const QLocale& Locale) {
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
    // There are two candidates, both relative to the program's folder: first the installed data
    // path, then a translations folder directly beside the program.
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral(KRYOLANA_DATA_FROM_PROGRAM "/translations")),
            program.filePath(QStringLiteral("translations"))};
}

std::unique_ptr<QTranslator> LoadTranslator(const QLocale& Locale, const QStringList& Folders) {
    // QTranslator::load also tries the name with ".qm" added, so the bare base name is enough.
    const QString name =
        ReadsSlovak(Locale) ? QStringLiteral("kryolana_sk") : QStringLiteral("kryolana_en");
    auto translator = std::make_unique<QTranslator>();
    // Folder order matters, because the first folder whose file loads is used.
    for (const QString& folder : Folders) {
        if (translator->load(name, folder)) {
            return translator;
        }
    }
    // A null result leaves the caller with no game translator, and the code's texts are shown as
    // written.
    qWarning("kryolana: no %s.qm in %s; the texts stay as they are written", qUtf8Printable(name),
             qUtf8Printable(Folders.join(QStringLiteral(", "))));
    return nullptr;
}

bool InstallTranslator(QCoreApplication& App, const QLocale& Locale) {
    // Qt's own first: the translator installed last is asked first, and the game's words win.
    if (ReadsSlovak(Locale)) {
        // Parenting the translator to App at creation means a failed load is freed by the
        // unique_ptr. After release, App owns it.
        auto qt = std::make_unique<QTranslator>(&App);
        if (qt->load(QStringLiteral("qtbase_sk"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.release());
        }
    }
    std::unique_ptr<QTranslator> translator = LoadTranslator(Locale);
    if (!translator) {
        return false;
    }
    // The parent is set before release, so App frees the translator; the result is whatever
    // installTranslator reports.
    translator->setParent(&App);
    return QCoreApplication::installTranslator(translator.release());
}

namespace {

// Text's words in the player's language, in the bytes the game's texts are kept in, with its
// fillings in place, each translated in turn.
std::string Translated(const GameText& Text) {
    // A text with no context stays as written. Otherwise it is translated and turned back into
    // local 8-bit bytes, which FlowText decodes with fromLocal8Bit.
    const std::string words =
        Text.Context.empty()
            ? Text.Template
            : QCoreApplication::translate(Text.Context.c_str(), Text.Template.c_str())
                  .toLocal8Bit()
                  .toStdString();
    std::vector<std::string> fillings;
    fillings.reserve(Text.Arguments.size());
    // Each argument is translated on its own, depth first, before it fills its place.
    for (const GameText& argument : Text.Arguments) {
        fillings.push_back(Translated(argument));
    }
    return GameText::Filled(words, fillings);
}

} // namespace

QString FlowText(const GameText& Text) {
    return QString::fromLocal8Bit(Translated(Text));
}

QString FailureText(const std::exception& Failure) {
    // Only the game's Exception carries a GameText to translate; any other failure's what() is
    // decoded as local 8-bit text.
    if (const auto* own = dynamic_cast<const Exception*>(&Failure)) {
        return FlowText(own->Text());
    }
    return QString::fromLocal8Bit(Failure.what());
}
