// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpDialog.h"

#include "engine/GameHelp.h"
#include "ui/ModalDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The page joins the help texts shared through engine/GameHelp.h, translated under HelpContext,
// with the lines only this dialog adds, which go through tr.
HelpDialog::HelpDialog(const QString& LevelFolder, QWidget* Parent) : QDialog(Parent) {
    const auto help = [](const char* Words) {
        return QCoreApplication::translate(HelpContext, Words);
    };
    setWindowTitle(help(HelpTitle));
    resize(560, 520);
    auto* layout = new QVBoxLayout(this);
    text_ = new QTextBrowser(this);
    // With links not opened, clicking one does not replace the page.
    text_->setOpenLinks(false);
    // The text is ours; only the folder comes from outside, and it goes in escaped.
    const QString folder = QDir::toNativeSeparators(LevelFolder).toHtmlEscaped();
    // HelpGoalAndKeys has a %1 for the extra key rows: the shared Levels key row plus the Ctrl+Q
    // row added here. HelpLevelFile's %1 takes the --check sentence.
    text_->setHtml(
        help(HelpGoalAndKeys)
            .arg(help(HelpChooseLevelsKey) + tr("<tr><td><b>Ctrl+Q</b></td><td>quit</td></tr>")) +
        help(HelpPause) + help(HelpScores) +
        tr("<h3>Levels</h3>"
           "<p>The levels played now are in <b>%1</b>. To play others, a folder of them or a pack "
           "(a <tt>.kryolana</tt> file), choose them with Levels..., or start "
           "<tt>kryolana FOLDER</tt> or <tt>kryolana PACK</tt>.</p>")
            .arg(folder) +
        help(HelpLevelFile)
            .arg(tr(" <tt>kryolana --check FILE...</tt> checks levels without playing them.")) +
        tr("<p><tt>kryolana --edit FILE</tt> opens the level editor on a level, new or not: "
           "click the field to add an enemy, drag it to move it, drag its knob to turn it, "
           "and press F5 to play the level. Its own F1 tells more.</p>"));
    layout->addWidget(text_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    // The Close button rejects the box, so closing ends the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ShowHelp(QWidget* Parent, const QString& LevelFolder) {
    HelpDialog dialog(LevelFolder, Parent);
    // The dialog lives on the stack, so it is destroyed when ShowHelp returns after RunModal.
    RunModal(dialog);
}
