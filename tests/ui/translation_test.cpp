// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelCheck.h"
#include "engine/LevelEditor.h"
#include "engine/LevelSet.h"
#include "engine/LevelSetCheck.h"
#include "platform/PackFile.h"
#include "platform/StrToInt.h"
#include "platform/TBitmap.h"
#include "platform/TextReader.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/ui/UiFixture.h"
#include "ui/NameDialog.h"
#include "ui/QtMessageBoxes.h"
#include "ui/ScoreTableDialog.h"
#include "ui/Translation.h"
#include "ui/editor/LevelEditorWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>

namespace {

// The folders to search for translations, from the build's KRYOLANA_BUILD_TRANSLATIONS macro.
const QStringList BuildTranslations = {QStringLiteral(KRYOLANA_BUILD_TRANSLATIONS)};

// The congratulation as the game writes it, with no diacritics and %1 standing for the score.
const std::string Congratulation =
    "Podarilo sa ti prejst vsetky levely\nTymto ti gratulujem\nTvoje skore je:%1";

// Installs the translation for a locale for one test, and takes it out again after.
class Language {
public:
    // LoadTranslator gives null when it finds no translation (see MissingTranslation), and only a
    // translator that was loaded is installed.
    explicit Language(const char* Locale)
        : translator_(LoadTranslator(QLocale(QString::fromLatin1(Locale)), BuildTranslations)) {
        if (translator_) {
            QCoreApplication::installTranslator(translator_.get());
        }
    }
    // It is removed again so that the next test starts with no translator installed.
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

struct Reader {
    const char* Locale;
    bool Slovak;
};

class Locales : public ::testing::TestWithParam<Reader> {};

// Every locale listed must load some translator, even C and de_DE, but ReadsSlovak picks Slovak
// texts only for sk_SK; cs_CZ reads English.
TEST_P(Locales, ReadTheFlowsMessagesInTheirLanguage) {
    const Language language(GetParam().Locale);
    ASSERT_TRUE(language.Installed());
    EXPECT_EQ(ReadsSlovak(QLocale(QString::fromLatin1(GetParam().Locale))), GetParam().Slovak);
    if (GetParam().Slovak) {
        EXPECT_EQ(FlowText({"Zadany level neexistuje!!!"}),
                  QStringLiteral("Zadaný level neexistuje!"));
        EXPECT_EQ(FlowText({Congratulation, "1250"}),
                  QStringLiteral("Podarilo sa ti prejsť všetky levely.\nTýmto ti gratulujem!\n"
                                 "Tvoje skóre je: 1250"));
    } else {
        EXPECT_EQ(FlowText({"Zadany level neexistuje!!!"}),
                  QStringLiteral("This level does not exist!"));
        EXPECT_EQ(
            FlowText({Congratulation, "1250"}),
            QStringLiteral("You have cleared every level!\nCongratulations!\nYour score: 1250"));
    }
    // The typed level goes in as it is, "%1" and all.
    EXPECT_EQ(FlowText({"Level %1", "%1x"}), QStringLiteral("Level %1x"));
    // What the translations do not know stays as it is.
    EXPECT_EQ(FlowText({"File not found"}), QStringLiteral("File not found"));
}

INSTANTIATE_TEST_SUITE_P(Readers, Locales,
                         ::testing::Values(Reader{"sk_SK", true}, Reader{"en_US", false},
                                           Reader{"en_GB", false}, Reader{"de_DE", false},
                                           Reader{"C", false}, Reader{"cs_CZ", false}),
                         [](const auto& Info) { return std::string(Info.param.Locale); });

// With no translator installed, FlowText gives the same text as GameText::Composed. In several, %1
// becomes "%2" and %2 becomes "b" in one pass, so the inserted "%2" stays as it is and the
// unfilled %3 is left alone.
TEST(NoTranslation, ShowsTheTextsAsWritten) {
    EXPECT_EQ(FlowText({"Zadany level neexistuje!!!"}),
              QStringLiteral("Zadany level neexistuje!!!"));
    EXPECT_EQ(FlowText({Congratulation, "70"}),
              QString::fromStdString(GameText(Congratulation, "70").Composed()));
    // Several fillings go in by their numbers in one pass, whatever they hold.
    const GameText several("Somewhere", "%2 of %1, not %3", {"%2", "b"});
    EXPECT_EQ(FlowText(several), QStringLiteral("b of %2, not %3"));
    EXPECT_EQ(FlowText(several).toStdString(), several.Composed());
}

TEST(MissingTranslation, LeavesTheTextsAsWritten) {
    // An empty folder holds no translation, so both locales must get null.
    const TempDir empty{TempDir::Aside{}};
    for (const char* locale : {"en_US", "sk_SK"}) {
        EXPECT_EQ(LoadTranslator(QLocale(QString::fromLatin1(locale)),
                                 {QString::fromStdString(empty.Path().string())}),
                  nullptr)
            << locale;
    }
}

// Every caption within its place: the labels end before the boxes they name, a button's and
// the check box's text within the part the style leaves for it.
void ExpectCaptionsFit(TForm1& Form) {
    // Each label's right edge must lie to the left of the box it names.
    EXPECT_LT(Form.Label1->geometry().right(), Form.Lives->x())
        << Form.Label1->text().toStdString();
    EXPECT_LT(Form.Body->geometry().right(), Form.Score->x()) << Form.Body->text().toStdString();
    for (QPushButton* button : Form.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        // initFrom copies the button's state and rectangle, so subElementRect gives the text area
        // of that very button.
        option.initFrom(button);
        const QRect contents =
            Form.style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), contents.width())
            << button->text().toStdString();
    }
    QStyleOptionButton option;
    option.initFrom(Form.Sound);
    const QRect text =
        Form.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, Form.Sound);
    EXPECT_LE(QFontMetrics(Form.Sound->font()).horizontalAdvance(Form.Sound->text()), text.width());
}

// The letters after "&" in Texts: each may stand for one control only.
void ExpectUniqueMnemonics(const QStringList& Texts, const std::string& Where) {
    std::map<QChar, QString> seen;
    for (const QString& text : Texts) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= text.size()) {
            continue;
        }
        const QChar key = text[at + 1].toLower();
        // emplace leaves the first text in place when the key is already taken, so before->second
        // names the control that had the letter first.
        const auto [before, fresh] = seen.emplace(key, text);
        EXPECT_TRUE(fresh) << Where << ": \"" << text.toStdString() << "\" and \""
                           << before->second.toStdString() << "\" share Alt+"
                           << QString(key).toStdString();
    }
}

class TranslatedWindow : public FormTest {};

TEST_F(TranslatedWindow, IsEnglishForAnEnglishReader) {
    const Language language("en_US");
    MakeIntroForm();
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Lives"));
    EXPECT_EQ(form->Body->text(), QStringLiteral("Pts"));
    EXPECT_EQ(form->ChoseLevel->text(), QStringLiteral("Choose Level"));
    EXPECT_EQ(form->NewGame->text(), QStringLiteral("New Game"));
    // The difficulty shows a number, which stays the same in any language.
    EXPECT_EQ(form->Difficulty->text(), QStringLiteral("300"));
    ExpectCaptionsFit(*form);
}

TEST_F(TranslatedWindow, IsSlovakForASlovakReader) {
    const Language language("sk_SK");
    MakeIntroForm();
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Život"));
    EXPECT_EQ(form->NewGame->text(), QStringLiteral("Nová hra"));
    EXPECT_EQ(form->ChoseLevel->text(), QStringLiteral("Vybrať level"));
    EXPECT_EQ(form->DifficultyB->text(), QStringLiteral("Obtiažnosť"));
    EXPECT_EQ(form->HighScores->text(), QStringLiteral("Najlepšie skóre"));
    EXPECT_EQ(form->Exit->text(), QStringLiteral("Koniec"));
    // The window's own values are no words to translate.
    EXPECT_EQ(form->Difficulty->text(), QStringLiteral("300"));
    ExpectCaptionsFit(*form);
}

// No Language is installed here, so the window shows its texts exactly as written.
TEST_F(TranslatedWindow, ShowsTheWindowAsWrittenWithoutATranslation) {
    MakeIntroForm();
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Zivot"));
    EXPECT_EQ(form->Body->text(), QStringLiteral("Body"));
    EXPECT_EQ(form->ChoseLevel->text(), QStringLiteral("Chose Level"));
}

struct DialogWords {
    const char* Locale;
    const char* Rank;
    const char* Close;
    const char* Question;
};

class TranslatedDialogs : public ::testing::TestWithParam<DialogWords> {};

TEST_P(TranslatedDialogs, SpeakTheReadersLanguage) {
    const Language language(GetParam().Locale);
    // An empty table with no place and no note is enough to read the header and the Close button.
    // NameDialog puts the score 70 into its question.
    const ScoreTableDialog table(HighScoreTable{}, std::nullopt, QString());
    EXPECT_EQ(table.table->horizontalHeaderItem(0)->text(), QString::fromUtf8(GetParam().Rank));
    EXPECT_EQ(table.buttons->button(QDialogButtonBox::Close)->text(),
              QString::fromUtf8(GetParam().Close));
    const NameDialog name(70, QStringLiteral("Anna"));
    const QLabel* question = name.findChild<QLabel*>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), QString::fromUtf8(GetParam().Question));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslatedDialogs,
    ::testing::Values(DialogWords{"sk_SK", "Poradie", "Zavrieť",
                                  "So skóre 70 patríš medzi najlepších! Tvoje meno:"},
                      DialogWords{"en_US", "Rank", "Close",
                                  "A score of 70 makes the high scores! Your name:"}),
    [](const auto& Info) { return std::string(Info.param.Locale); });

class TranslatedEditor : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslatedEditor, GivesEachMnemonicToOneControl) {
    const Language language(GetParam());
    const TempDir dir{TempDir::Aside{}};
    WritePictures(dir.Path());
    // A 400 by 400 background and a level with one row of sprites, so the editor has something to
    // show.
    WriteBmp24((dir.Path() / "field.bmp").string(), 400, 400, 0x204080);
    LevelText{"field.bmp", 0, {{10, 10, 135, 2}}}.Write((dir.Path() / "level1.txt").string());
    LevelEditorWindow window((dir.Path() / "level1.txt").string());
    QStringList controls;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        controls << button->text();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        controls << label->text();
    }
    // Each menu's items are checked among themselves, and the menu titles are checked together
    // with the window's buttons and labels.
    for (const QAction* menu : window.menuBar()->actions()) {
        controls << menu->text();
        QStringList items;
        for (const QAction* item : menu->menu()->actions()) {
            items << item->text();
        }
        ExpectUniqueMnemonics(items, menu->text().toStdString());
    }
    ExpectUniqueMnemonics(controls, window.windowTitle().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedEditor, ::testing::Values("sk_SK", "en_US"),
                         [](const auto& Info) { return std::string(Info.param); });

TEST(TranslatedEditor, IsSlovakForASlovakReaderCheckAndAll) {
    const Language language("sk_SK");
    const TempDir dir{TempDir::Aside{}};
    WritePictures(dir.Path());
    LevelText{"back1.bmp", 0, {}}.Write((dir.Path() / "level1.txt").string());
    const LevelEditorWindow window((dir.Path() / "level1.txt").string());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("level1.txt[*] – Editor levelov Kryolana"));
    EXPECT_EQ(window.addButton->text(), QStringLiteral("Pri&dať"));
    ASSERT_GE(window.findingsList->count(), 1);
    EXPECT_EQ(window.findingsList->item(0)->text(),
              QStringLiteral("Riadok 1: upozornenie: pozadie má 40 na 40 pixelov, nie 400 na 400"));
}

// The failures a player or an author meets most, each raised where the game raises it, and
// their error box as it reads: in Slovak for a Slovak reader, and for an English reader or with
// no translation at all exactly as the game always said it. <folder> in a text stands for the
// folder the case was raised in.
struct FailureCase {
    const char* Name;
    // Raise must throw an Exception; TranslatedFailure fails the case if it does not.
    std::function<void(const TempDir&)> Raise; // in a folder of its own
    const char* English;
    const char* Slovak;
};

// Each case is printed by its name only, so gtest does not print the struct's bytes.
void PrintTo(const FailureCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const FailureCase FailureCases[] = {
    {"ABadNumber", [](const TempDir&) { static_cast<void>(StrToInt("abc")); },
     "'abc' is not a valid integer value.", "'abc' nie je platné celé číslo."},
    {"AMissingFile", [](const TempDir& D) { TextFile((D.Path() / "level7.txt").string()); },
     "File not found.", "Súbor sa nenašiel."},
    {"AMissingPicture", [](const TempDir& D) { LevelSet(D.Path().string()).Picture("cas3.bmp"); },
     "Cannot open file cas3.bmp.", "Súbor cas3.bmp sa nedá otvoriť."},
    {"ABrokenPicture",
     [](const TempDir& D) {
         std::string bytes = SolidBmp24(4, 4, 0x204080);
         // Bytes 22 to 25 of a BMP file hold the height, and setting it to 0 makes the picture
         // invalid.
         bytes.replace(22, 4, std::string(4, '\0')); // the height
         D.Put("ice.bmp", bytes);
         LevelSet(D.Path().string()).Picture("ice.bmp");
     },
     "Bitmap image is not valid: the height is 0.", "Obrázok BMP nie je platný: výška je 0."},
    {"ARefusedSave",
     [](const TempDir& D) {
         const std::string level = D.Put("level1.txt", LevelText{"field.bmp", 0, {}}.Contents());
         // Making the level read-only makes the editor's Save refuse it.
         ASSERT_EQ(chmod(level.c_str(), 0444), 0);
         LevelEditor editor(level);
         editor.SetFoodCount(3);
         editor.Save();
     },
     "<folder>/level1.txt is read-only: save your level under another name.",
     "<folder>/level1.txt je iba na čítanie: uložte svoj level pod iným názvom."},
    {"AMissingPack",
     [](const TempDir& D) { PackFile::Open((D.Path() / "gone.kryolana").string()); },
     "there is no such file.", "taký súbor neexistuje."},
};

// The text of the real error box for Failure.
QString ErrorBoxOf(const Exception& Failure) {
    QString text;
    // The zero-delay timer runs only once the error box's own event loop has started. It reads the
    // text and accepts the box, so that Error returns. The timer must be set before the blocking
    // call.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->accept();
    });
    QtMessageBoxes().Error(Failure.Text());
    return text;
}

class TranslatedFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(TranslatedFailure, ReadsInTheReadersLanguage) {
    const TempDir dir{TempDir::Aside{}};
    std::optional<Exception> failure;
    try {
        GetParam().Raise(dir);
    } catch (const Exception& raised) {
        failure = raised;
    }
    ASSERT_TRUE(failure) << "nothing failed";
    // "<folder>" in a case's text is replaced by this test's own folder, where the failure was
    // raised.
    const auto expected = [&dir](const char* Text) {
        return QString::fromUtf8(Text).replace(QStringLiteral("<folder>"),
                                               QString::fromStdString(dir.Path().string()));
    };
    const QString english = expected(GetParam().English);
    // The same English is expected with no translator and with en_US installed.
    EXPECT_EQ(ErrorBoxOf(*failure), english) << "with no translation";
    {
        const Language language("en_US");
        EXPECT_EQ(ErrorBoxOf(*failure), english);
    }
    // This Language is made only after the en_US one has gone out of scope, so just one translator
    // is installed at a time.
    const Language language("sk_SK");
    EXPECT_EQ(ErrorBoxOf(*failure), expected(GetParam().Slovak));
}

// The check's findings of a level that cannot be read say the game's failure in the reader's
// words too, with what the file holds as it is.
TEST(TranslatedCheck, SaysWhyALevelCannotBeReadInSlovak) {
    const Language language("sk_SK");
    const TempDir dir{TempDir::Aside{}};
    WritePictures(dir.Path());
    const std::string first =
        dir.Put("level1.txt", "back1.bmp\n3\nfood.bmp\nplayer.bmp\nenemy.bmp\n1\n1 2O 3 4\n");
    const std::string second =
        dir.Put("level2.txt", "back1.bmp\n-3\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n");
    EXPECT_EQ(FlowText(CheckLevel(first).Failure.Text), QStringLiteral("Neplatné číslo: \"2O\"."));
    EXPECT_EQ(FlowText(CheckLevel(second).Failure.Text),
              QStringLiteral("Hodnota je mimo povoleného rozsahu: počet kúskov jedla je menší ako "
                             "0; musí byť od 0 do 10000."));
}

INSTANTIATE_TEST_SUITE_P(Failures, TranslatedFailure, ::testing::ValuesIn(FailureCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A failure quoted inside longer words reads in the reader's language along with them: the
// check's findings, the editor's note on a file it cannot read, a save the writer refuses. Each
// text is made where the game makes it, and read as a window shows it.
struct QuotingCase {
    const char* Name;
    // In a folder of its own, holding the test's pictures, an intro and level1.txt.
    std::function<GameText(const TempDir&)> Make;
    const char* English;
    const char* Slovak;
};

void PrintTo(const QuotingCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const QuotingCase QuotingCases[] = {
    {"TheCountdownOfALevel",
     [](const TempDir& D) {
         // Removing cas2.bmp breaks the countdown, which the level check and the set check must
         // both report in the same words.
         std::filesystem::remove(D.Path() / "cas2.bmp");
         return CheckLevel((D.Path() / "level1.txt").string()).Failure.Text;
     },
     "the countdown picture cas2.bmp, drawn at the start of every level: Cannot open file "
     "cas2.bmp.",
     "obrázok odpočítavania cas2.bmp, ktorý sa kreslí na začiatku každého levelu: Súbor cas2.bmp "
     "sa nedá otvoriť."},
    {"TheCountdownOfASet",
     [](const TempDir& D) {
         std::filesystem::remove(D.Path() / "cas2.bmp");
         return CheckLevelSet(LevelSet(D.Path().string())).Errors.at(0).Text;
     },
     "the countdown picture cas2.bmp, drawn at the start of every level: Cannot open file "
     "cas2.bmp.",
     "obrázok odpočítavania cas2.bmp, ktorý sa kreslí na začiatku každého levelu: Súbor cas2.bmp "
     "sa nedá otvoriť."},
    {"APictureThatIsNotValid",
     [](const TempDir& D) {
         std::string bytes = SolidBmp24(4, 4, 0x204080);
         bytes.replace(22, 4, std::string(4, '\0')); // the height
         D.Put("back1.bmp", bytes);
         return CheckLevel((D.Path() / "level1.txt").string()).Failure.Text;
     },
     "Bitmap image is not valid: the height is 0.", "Obrázok BMP nie je platný: výška je 0."},
    {"AFileTheEditorCannotRead",
     [](const TempDir& D) {
         // 10001 sprites of one kind is over the limit of 10000, so the editor cannot open the
         // file and gives its reason.
         return LevelEditor(
                    D.Put("level1.txt", "back1.bmp\n0\nfood.bmp\nplayer.bmp\nenemy.bmp\n10001\n"))
             .OpenFailure();
     },
     "Line 6: Too many sprites in the level file: at most 10000 of a kind. The editor cannot read "
     "this file, so it leaves it as it is.",
     "Riadok 6: Súbor levelu má priveľa postavičiek: najviac 10000 jedného druhu. Editor tento "
     "súbor nevie prečítať, preto ho nechá tak, ako je."},
    {"ASaveTheWriterRefuses",
     [](const TempDir& D) {
         LevelEditor editor((D.Path() / "level1.txt").string());
         // A picture name holding a line end must make Save throw. "saved" is returned otherwise,
         // so that the comparison fails.
         editor.SetPicture(PictureRole::Food, "food\n.bmp");
         try {
             editor.Save();
         } catch (const Exception& failure) {
             return failure.Text();
         }
         return GameText("saved");
     },
     "The level cannot be saved: the food picture's name holds a line end.",
     "Level sa nedá uložiť: názov obrázka jedla obsahuje koniec riadku."},
};

class TranslatedQuote : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(TranslatedQuote, ReadsWhollyInTheReadersLanguage) {
    const TempDir dir{TempDir::Aside{}};
    WritePictures(dir.Path());
    // Every case starts from an intro level and level1.txt with the test's pictures beside them.
    dir.Put("level0.txt", LevelText{"back0.bmp", 0, {}}.Contents());
    dir.Put("level1.txt", LevelText{"back1.bmp", 0, {}}.Contents());
    const GameText text = GetParam().Make(dir);
    const QString english = QString::fromUtf8(GetParam().English);
    // Composed gives the English words whatever translator is installed, and FlowText with no
    // translator must give the same text.
    EXPECT_EQ(QString::fromStdString(text.Composed()), english);
    EXPECT_EQ(FlowText(text), english) << "with no translation";
    {
        const Language language("en_US");
        EXPECT_EQ(FlowText(text), english);
    }
    const Language language("sk_SK");
    EXPECT_EQ(FlowText(text), QString::fromUtf8(GetParam().Slovak));
}

INSTANTIATE_TEST_SUITE_P(Quotes, TranslatedQuote, ::testing::ValuesIn(QuotingCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
