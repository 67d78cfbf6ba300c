// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/UiFixture.h"
#include "ui/HelpDialog.h"
#include "ui/NameDialog.h"
#include "ui/ScoreTableDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs Check on the modal dialog as soon as it is open, then presses Key in the widget that
// has the focus. If the dialog is still open a while later, it is closed, and that fails.
void WhenOpen(std::function<void(QWidget& Dialog)> Check, Qt::Key Key) {
    // Queued on a zero-delay timer, the check runs from the event loop after the caller has gone
    // on to open the dialog; if no modal widget is active by then, the assertion fails.
    QTimer::singleShot(0, [Check, Key] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        // As a window system would: the dialog is active, and its focus is where it starts.
        dialog->activateWindow();
        EXPECT_TRUE(WaitFor([dialog] { return dialog->isActiveWindow(); }));
        Check(*dialog);
        // The keys go to the focused widget, as a window system would send them; a dialog with no
        // focus widget gets them itself.
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
        // Two seconds later, a dialog the key failed to close is closed here, so the test that
        // opened it goes on and reports the failure instead of waiting forever.
        QTimer::singleShot(2000, [] {
            if (QWidget* open = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "the key did not close the dialog";
                open->close();
            }
        });
    });
}

// Bold, image and link tags plus an entity: any widget that rendered this as rich text would show
// something other than the raw string, so comparing against it catches markup being interpreted.
const std::string Markup = "<b>Bold</b><img src=\"x.png\"> &amp; <a href=\"x\">link</a>";

// The test expects Anna's 900 in row 0 and the markup name's 500 in row 1.
HighScoreTable HostileTable() {
    HighScoreTable table;
    table.Add({"Anna", 900, 4, 300, "2026-03-01"});
    table.Add({Markup, 500, 2, 250, "2026-03-02"});
    return table;
}

TEST(ScoreTableDialog, ShowsAHostileNameAsPlainTextMarksTheNewEntryAndClosesOnEscape) {
    WhenOpen(
        [](QWidget& Shown) {
            auto* dialog = qobject_cast<ScoreTableDialog*>(&Shown);
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->table->rowCount(), 2);
            // Column 1 holds the name and column 2 the points; row 1 is the entry marked new by
            // the index 1 given to ShowScoreTable, so only it is bold and selected.
            EXPECT_EQ(dialog->table->item(1, 1)->text().toStdString(), Markup);
            EXPECT_EQ(dialog->table->item(1, 2)->text(), QStringLiteral("500"));
            EXPECT_TRUE(dialog->table->item(1, 1)->font().bold());
            EXPECT_FALSE(dialog->table->item(0, 1)->font().bold());
            EXPECT_TRUE(dialog->table->item(1, 0)->isSelected());
            EXPECT_TRUE(dialog->note->isVisible());
            EXPECT_EQ(dialog->note->text().toStdString(), Markup);
            // No label of the dialog takes a text as markup.
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
            }
            EXPECT_FALSE(dialog->grab().isNull()); // it paints
        },
        Qt::Key_Escape);
    // Index 1 marks the new entry, and the last argument is the note text, here the markup again.
    ShowScoreTable(nullptr, HostileTable(), 1, QString::fromStdString(Markup));
    // No modal widget after the call returns means Escape closed the dialog.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ScoreTableDialog, ReturnClosesItFromTheTableToo) {
    WhenOpen(
        [](QWidget& Shown) {
            auto* dialog = qobject_cast<ScoreTableDialog*>(&Shown);
            ASSERT_NE(dialog, nullptr);
            EXPECT_FALSE(dialog->note->isVisible());
            // With the table holding the focus, Return must still close the dialog rather than be
            // consumed by the table.
            dialog->table->setFocus();
        },
        Qt::Key_Return);
    ShowScoreTable(nullptr, HostileTable(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ScoreTableDialog, AnEmptyTableSaysSoBesideTheNote) {
    // std::nullopt marks no new entry; the note must begin with the given text and a space,
    // followed by the dialog's own words about the empty table.
    ScoreTableDialog dialog(HighScoreTable{}, std::nullopt, QStringLiteral("Damaged."));
    EXPECT_EQ(dialog.table->rowCount(), 0);
    EXPECT_TRUE(dialog.note->text().startsWith(QStringLiteral("Damaged. ")));
}

TEST(NameDialog, OffersTheSuggestionAndReturnStoresTheCleanedName) {
    WhenOpen(
        [](QWidget& Shown) {
            auto* dialog = qobject_cast<NameDialog*>(&Shown);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->Edit()->text(), QStringLiteral("Anna"));
            EXPECT_EQ(dialog->focusWidget(), dialog->Edit());
            // Expected back: the outer spaces and the U+202E character stripped, while the tags
            // stay as plain text.
            dialog->Edit()->setText(QStringLiteral("  Zuzka\u202E <b>Z</b>  "));
        },
        Qt::Key_Return);
    EXPECT_EQ(AskPlayerName(nullptr, 1250, QStringLiteral("Anna")),
              QStringLiteral("Zuzka <b>Z</b>"));
}

TEST(NameDialog, EscapeStoresNothing) {
    WhenOpen([](QWidget&) {}, Qt::Key_Escape);
    EXPECT_EQ(AskPlayerName(nullptr, 1250, QStringLiteral("Anna")), std::nullopt);
}

TEST(NameDialog, ReturnWithoutANameDoesNotStore) {
    // Built directly rather than through AskPlayerName, so its result and visibility can be read
    // after Return.
    NameDialog dialog(10, QStringLiteral("Anna"));
    dialog.show();
    dialog.Edit()->setText(QStringLiteral(" \t "));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.Edit(), &press);
    // A name of only whitespace leaves the dialog open and not accepted.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Name().isEmpty());
}

struct GecosCase {
    const char* gecos;
    const char* login;
    const char* name;
};

class LoginName : public ::testing::TestWithParam<GecosCase> {};

TEST_P(LoginName, IsTheFirstFieldOfTheAccountsFullNameElseTheLogin) {
    EXPECT_EQ(FullNameFromGecos(GetParam().gecos, GetParam().login).toStdString(), GetParam().name);
}

// The full name is the text before the first comma; "&" becomes the login with a capital, so
// "jane" gives "Jane Smith"; an empty or blank first field falls back to the login.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginName,
    ::testing::Values(GecosCase{"Anna Novak,Room 4,555-1234,", "anna", "Anna Novak"},
                      GecosCase{"J\u00E1n Ma\u0165ko", "jan", "J\u00E1n Ma\u0165ko"},
                      GecosCase{"& Smith,,,", "jane", "Jane Smith"}, GecosCase{",,,", "bob", "bob"},
                      GecosCase{"  ", "bob", "bob"}, GecosCase{"", "root", "root"}));

TEST(NameSuggestion, IsTheLastNameEnteredElseTheLoginsName) {
    EXPECT_EQ(SuggestedName(QStringLiteral("Zuzka")), QStringLiteral("Zuzka"));
    // A whitespace-only last name counts as none, so the suggestion equals the one for an empty
    // name, which is never empty.
    EXPECT_EQ(SuggestedName(QStringLiteral("\t")), SuggestedName(QString()));
    EXPECT_FALSE(SuggestedName(QString()).isEmpty());
}

TEST(HelpDialog, ListsTheKeysAndShowsTheLevelFolderAsItIs) {
    // The folder carries tags and an ampersand to check the help text shows it literally.
    const QString folder = QStringLiteral("/home/anna/<b>levels</b> & more");
    HelpDialog dialog(folder);
    const QString text = dialog.Text()->toPlainText();
    EXPECT_TRUE(text.contains(folder)) << text.toStdString();
    for (const char* key : {"Ctrl+N", "P", "Pause", "M", "F1", "Ctrl+Q", "level0.txt"}) {
        EXPECT_TRUE(text.contains(QLatin1String(key))) << key;
    }
}

} // namespace
