// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/UiFixture.h"
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const QStringList BuildTranslations = {QStringLiteral(KRYOLANA_BUILD_TRANSLATIONS)};

const std::string Congratulation =
    "Podarilo sa ti prejst vsetky levely\nTymto ti gratulujem\nTvoje skore je:%1";

// Installs the translation for a locale for one test, and takes it out again after.
class Language {
public:
    explicit Language(const char* Locale)
        : translator_(LoadTranslator(QLocale(QString::fromLatin1(Locale)), BuildTranslations)) {
        if (translator_) {
            QCoreApplication::installTranslator(translator_.get());
        }
    }
    ~Language() {
        if (translator_) {
            QCoreApplication::removeTranslator(translator_.get());
        }
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    bool Installed() const { return translator_ != nullptr; }

private:
    std::unique_ptr<QTranslator> translator_;
};

class EnglishLocale : public ::testing::TestWithParam<const char*> {};

TEST_P(EnglishLocale, ShowsTheFlowsMessagesInEnglish) {
    const Language language(GetParam());
    ASSERT_TRUE(language.Installed());
    EXPECT_FALSE(ReadsSourceTexts(QLocale(QString::fromLatin1(GetParam()))));
    EXPECT_EQ(FlowText({"Zadany level neexistuje!!!"}),
              QStringLiteral("This level does not exist!"));
    EXPECT_EQ(FlowText({"Level Completed!!!"}), QStringLiteral("Level complete!"));
    EXPECT_EQ(FlowText({Congratulation, "1250"}),
              QStringLiteral("You have cleared every level!\nCongratulations!\nYour score: 1250"));
    // The typed level goes in as it is, "%1" and all.
    EXPECT_EQ(FlowText({"Level %1", "%1x"}), QStringLiteral("Level %1x"));
    // What the flow has no translation for stays as it is.
    EXPECT_EQ(FlowText({"File not found"}), QStringLiteral("File not found"));
}

INSTANTIATE_TEST_SUITE_P(Locales, EnglishLocale,
                         ::testing::Values("en_US", "en_GB", "de_DE", "C", "cs_CZ"));

TEST(SlovakLocale, KeepsTheGamesOwnTextsWithoutATranslator) {
    const QLocale slovak(QStringLiteral("sk_SK"));
    EXPECT_TRUE(ReadsSourceTexts(slovak));
    EXPECT_EQ(LoadTranslator(slovak, BuildTranslations), nullptr);
    EXPECT_EQ(FlowText({"Zadany level neexistuje!!!"}),
              QStringLiteral("Zadany level neexistuje!!!"));
    EXPECT_EQ(FlowText({Congratulation, "70"}),
              QStringLiteral("Podarilo sa ti prejst vsetky levely\nTymto ti gratulujem\n"
                             "Tvoje skore je:70"));
}

TEST(MissingTranslation, LeavesTheGamesOwnTexts) {
    TempDir empty;
    EXPECT_EQ(LoadTranslator(QLocale(QStringLiteral("en_US")),
                             {QString::fromStdString(empty.Path().string())}),
              nullptr);
}

// The window's own captions, in English, each within its place on the window.
class EnglishWindow : public FormTest {};

TEST_F(EnglishWindow, CaptionsAreEnglishAndFitTheirPlaces) {
    const Language language("en_US");
    MakeIntroForm();
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Lives"));
    EXPECT_EQ(form->Body->text(), QStringLiteral("Pts"));
    EXPECT_EQ(form->ChoseLevel->text(), QStringLiteral("Choose Level"));
    EXPECT_EQ(form->NewGame->text(), QStringLiteral("New Game"));
    EXPECT_EQ(form->Difficulty->text(), QStringLiteral("300"));
    // The captions size themselves to their text: they must end before the boxes they name.
    EXPECT_LT(form->Label1->geometry().right(), form->Lives->x());
    EXPECT_LT(form->Body->geometry().right(), form->Score->x());
    // The button's text within the part of it that the style leaves for its contents.
    QStyleOptionButton option;
    option.initFrom(form->ChoseLevel);
    const QRect contents =
        form->style()->subElementRect(QStyle::SE_PushButtonContents, &option, form->ChoseLevel);
    EXPECT_LE(QFontMetrics(form->ChoseLevel->font()).horizontalAdvance(form->ChoseLevel->text()),
              contents.width());
}

TEST_F(EnglishWindow, ASlovakReaderSeesTheWindowAsDesigned) {
    const Language language("sk_SK");
    MakeIntroForm();
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Zivot"));
    EXPECT_EQ(form->Body->text(), QStringLiteral("Body"));
    EXPECT_EQ(form->ChoseLevel->text(), QStringLiteral("Chose Level"));
}

} // namespace
