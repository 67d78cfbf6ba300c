// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpDialog.h"

#include "ui/ModalDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpDialog::HelpDialog(const QString& LevelFolder, QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(tr("Kryolana Help"));
    resize(560, 520);
    auto* layout = new QVBoxLayout(this);
    text_ = new QTextBrowser(this);
    text_->setOpenLinks(false);
    // The text is ours; only the folder comes from outside, and it goes in escaped.
    const QString folder = QDir::toNativeSeparators(LevelFolder).toHtmlEscaped();
    text_->setHtml(
        tr("<h3>The goal</h3>"
           "<p>Your sprite follows the mouse over the field. Eat all the food for points and "
           "dodge the enemies: a hit costs a life, and for a second after it nothing can hit "
           "you. Each level starts with a three-second countdown. Whenever your points reach "
           "the number in the Difficulty box, that number is taken off them and you get an "
           "extra life. Clear a level and the next one begins.</p>"
           "<h3>Keys</h3>"
           "<table cellspacing=\"4\">"
           "<tr><td><b>Ctrl+N</b></td><td>a new game, at level 1</td></tr>"
           "<tr><td><b>P</b>, <b>Pause</b></td><td>pause the game, and go on</td></tr>"
           "<tr><td><b>M</b></td><td>sound on or off</td></tr>"
           "<tr><td><b>F1</b></td><td>this help</td></tr>"
           "<tr><td><b>Ctrl+Q</b></td><td>quit</td></tr>"
           "</table>"
           "<p>P and M work everywhere but in the memo box, where they are typed. The button "
           "beside the level box starts the level with that number, for practice.</p>"
           "<h3>The pause</h3>"
           "<p>The game pauses when you press P or Pause, or switch to another window: the "
           "field stands still under a note. Press P or Pause again, or click the field, to "
           "go on.</p>"
           "<h3>High scores</h3>"
           "<p>A game begun with New Game and played to its end, by the last life lost or the "
           "last level cleared, enters the ten best of its levels when its points are high "
           "enough.</p>"
           "<h3>Levels</h3>"
           "<p>The levels played now are in <b>%1</b>. To play your own, start "
           "<tt>kryolana FOLDER</tt> with a folder of them.</p>"
           "<p>A level is a text file <tt>levelN.txt</tt>: <tt>level0.txt</tt> is the intro, "
           "<tt>level1.txt</tt> the first level, and the game goes on with the next number "
           "as long as there is one. Its lines are: the background picture; the number of "
           "food items; the food picture; the player's picture; the enemy picture; the "
           "number of enemies; then a line for each enemy with its x, y (0 to 400), heading "
           "in degrees (0 up, 90 right) and speed in pixels per tick. The pictures are "
           "Windows bitmaps (.bmp), named relative to the folder; the colour of a sprite's "
           "bottom-left pixel is see-through. <tt>kryolana --check FILE...</tt> checks "
           "levels without playing them.</p>")
            .arg(folder) +
        tr("<p><tt>kryolana --edit FILE</tt> opens the level editor on a level, new or not: "
           "click the field to add an enemy, drag it to move it, drag its knob to turn it, "
           "and press F5 to play the level. Its own F1 tells more.</p>"));
    layout->addWidget(text_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ShowHelp(QWidget* Parent, const QString& LevelFolder) {
    HelpDialog dialog(LevelFolder, Parent);
    RunModal(dialog);
}
