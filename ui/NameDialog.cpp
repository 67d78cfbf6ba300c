// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NameDialog.h"

#include "scores/HighScoreTable.h"
#include "engine/MessageBoxes.h"
#include "ui/ModalDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <pwd.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Every name goes through CleanName, so what the dialog shows, checks and returns is exactly what
// the table would keep.
QString Cleaned(const QString& Name) {
    return QString::fromStdString(CleanName(Name.toStdString()));
}

} // namespace

NameDialog::NameDialog(std::int32_t Points, const QString& Suggested, QWidget* Parent)
    : QDialog(Parent) {
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(
        tr("A score of %1 makes the high scores! Your name:").arg(QLocale().toString(Points)),
        this);
    question->setTextFormat(Qt::PlainText);
    layout->addWidget(question);

    // The suggestion is cleaned before it is shown, and the length cap stops typing at the longest
    // name the table keeps.
    edit_ = new QLineEdit(Cleaned(Suggested), this);
    edit_->setMaxLength(static_cast<int>(MaxNameLength));
    edit_->selectAll();
    edit_->setFocus(); // typing replaces the suggestion at once
    question->setBuddy(edit_);
    layout->addWidget(edit_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK is enabled only while the cleaned name is not empty; the call below sets it once for the
    // suggestion, before any typing.
    const auto allowOk = [this, ok] { ok->setEnabled(!Name().isEmpty()); };
    connect(edit_, &QLineEdit::textChanged, this, allowOk);
    allowOk();
}

QString NameDialog::Name() const {
    return Cleaned(edit_->text());
}

std::optional<QString> AskPlayerName(QWidget* Parent, std::int32_t Points,
                                     const QString& Suggested) {
    NameDialog dialog(Points, Suggested, Parent);
    // The name is checked again after the dialog is accepted, so that no empty name is ever
    // returned.
    if (RunModal(dialog) != QDialog::Accepted || dialog.Name().isEmpty()) {
        return std::nullopt;
    }
    return dialog.Name();
}

QString SuggestedName(const QString& LastName) {
    const QString last = Cleaned(LastName);
    return last.isEmpty() ? Cleaned(LoginFullName()) : last;
}

QString FullNameFromGecos(const QByteArray& Gecos, const QByteArray& Login) {
    // Only the part before the first comma counts, trimmed: "Ann Lee,Room 4,," gives "Ann Lee".
    const qsizetype comma = Gecos.indexOf(',');
    QByteArray name = (comma < 0 ? Gecos : Gecos.left(comma)).trimmed();
    if (name.contains('&')) {
        QByteArray capital = Login;
        // Only an ASCII lowercase first letter is raised: the login "bob" with "& Smith" gives
        // "Bob Smith".
        if (!capital.isEmpty() && capital[0] >= 'a' && capital[0] <= 'z') {
            capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
        }
        name.replace('&', capital);
    }
    // When nothing is left after the comma cut and trimming, the login stands in.
    return QString::fromLocal8Bit(name.isEmpty() ? Login : name);
}

QString LoginFullName() {
    // sysconf gives -1 where the system sets no limit; then a buffer of 16384 bytes is used.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A lookup that fails, or that finds no entry for the user, falls back to the USER variable,
    // which may be empty.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        return FullNameFromGecos(found->pw_gecos ? found->pw_gecos : "", found->pw_name);
    }
    return QString::fromLocal8Bit(qgetenv("USER"));
}
