// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>

class QDialogButtonBox;
class QLineEdit;

// Asks the player who has just made the high-score table for a name, filled in with a
// suggestion. Return stores the name; Escape stores nothing. OK needs a name that the table
// can keep (see CleanName).
class NameDialog : public QDialog {
    Q_OBJECT
public:
    NameDialog(std::int32_t Points, const QString& Suggested, QWidget* Parent = nullptr);

    // The name as the table keeps it.
    QString Name() const;
    QLineEdit* Edit() const { return edit_; }

private:
    QLineEdit* edit_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

// Runs the dialog: the name entered, or none when the player declined.
std::optional<QString> AskPlayerName(QWidget* Parent, std::int32_t Points,
                                     const QString& Suggested);

// The name the dialog suggests: the last one entered, else the login's full name.
QString SuggestedName(const QString& LastName);

// The user's full name from the account database: the first comma-separated field of the
// GECOS entry, "&" standing for the login with a capital; the login where that is empty.
QString LoginFullName();
QString FullNameFromGecos(const QByteArray& Gecos, const QByteArray& Login);
