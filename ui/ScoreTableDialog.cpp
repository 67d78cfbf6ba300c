// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScoreTableDialog.h"

#include "ui/ModalDialog.h"

#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidgetItem>

namespace {

// setItem takes these as column indices, so RankColumn is 0 and DateColumn 5; their order must
// follow the table's header.
enum Column { RankColumn, NameColumn, PointsColumn, LevelColumn, ThresholdColumn, DateColumn };

// The item belongs to no one until setItem hands it to the table. Vertical centring is added to
// whatever horizontal alignment is asked for.
QTableWidgetItem* Cell(const QString& Text, Qt::Alignment Alignment) {
    auto* item = new QTableWidgetItem(Text);
    item->setTextAlignment(Alignment | Qt::AlignVCenter);
    return item;
}

// Digits are grouped by the player's locale and aligned right so that figures line up; 12345 shows
// as "12,345" in an English locale.
QTableWidgetItem* Number(qint64 Value) {
    return Cell(QLocale().toString(Value), Qt::AlignRight);
}

// A stored date that does not parse as an ISO date is shown as stored, so an odd entry still shows
// something rather than a blank.
QString ShownDate(const std::string& Date) {
    const QDate date = QDate::fromString(QString::fromStdString(Date), Qt::ISODate);
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat)
                          : QString::fromStdString(Date);
}

} // namespace

ScoreTableDialog::ScoreTableDialog(const HighScoreTable& Table, std::optional<std::size_t> Marked,
                                   const QString& Note, QWidget* Parent)
    : QDialog(Parent) {
    setupUi(this);
    const std::vector<ScoreEntry>& entries = Table.Entries();
    QString noteText = Note;
    // When there are no entries, this sentence joins any note after a space, so both show on the
    // one line.
    if (entries.empty()) {
        noteText += (noteText.isEmpty() ? QString() : QStringLiteral(" ")) +
                    tr("No game has made the table yet.");
    }
    note->setText(noteText);
    // The label is hidden when there is nothing to say, so it takes no room above the table.
    note->setVisible(!noteText.isEmpty());

    table->setRowCount(static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ScoreEntry& entry = entries[i];
        const int row = static_cast<int>(i);
        // Ranks count from 1 in the order Entries() gives.
        table->setItem(row, RankColumn, Number(row + 1));
        // An item view shows its text as it is: markup in a name stays text.
        table->setItem(row, NameColumn, Cell(QString::fromStdString(entry.Name), Qt::AlignLeft));
        table->setItem(row, PointsColumn, Number(entry.Points));
        table->setItem(row, LevelColumn, Number(entry.Level));
        table->setItem(row, ThresholdColumn, Number(entry.Threshold));
        table->setItem(row, DateColumn, Cell(ShownDate(entry.Date), Qt::AlignLeft));
    }
    // A place beyond the entries marks nothing. Otherwise every cell of that row turns bold.
    if (Marked && *Marked < entries.size()) {
        const int row = static_cast<int>(*Marked);
        for (int column = 0; column < table->columnCount(); ++column) {
            QTableWidgetItem* item = table->item(row, column);
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        // Selecting the row and scrolling to it keep the new entry in view when the table is long.
        table->selectRow(row);
        table->scrollToItem(table->item(row, NameColumn));
    }
    // Every column fits its contents except the name column, which takes the width that is left.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    // Return closes the dialog as Escape does, wherever the focus is.
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
}

void ShowScoreTable(QWidget* Parent, const HighScoreTable& Table, std::optional<std::size_t> Marked,
                    const QString& Note) {
    // The dialog lives on the stack, and RunModal returns only once it is closed.
    ScoreTableDialog dialog(Table, Marked, Note, Parent);
    RunModal(dialog);
}
