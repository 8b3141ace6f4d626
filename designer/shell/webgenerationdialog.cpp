/*
 * Asks for the folder of the generated web application and an optional sync address. OK is enabled
 * only while the folder field holds more than blanks. Pressing OK checks a non-empty address with
 * teamsync::ParseSyncAddress. On failure the parser's message is shown under the field and the
 * dialog stays open. Any edit of the address hides that message again. AskWebGeneration runs the
 * dialog modally and returns the trimmed choice.
 */
#include "webgenerationdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/filedialogservice.h"
#include "teamsync/syncaddress.h"

namespace kib {

WebGenerationDialog::WebGenerationDialog(const WebGenerationChoice& proposed, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Generate Web Application"));
    folder_ = new QLineEdit(proposed.folder, this);
    folder_->setObjectName(QStringLiteral("folder"));
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QStringLiteral("browse"));
    auto* folderRow = new QHBoxLayout;
    // Stretch 1 gives the extra width to the line edit, so the Browse button keeps its natural
    // size.
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse);

    syncUrl_ = new QLineEdit(proposed.syncUrl, this);
    syncUrl_->setObjectName(QStringLiteral("syncUrl"));
    syncUrl_->setPlaceholderText(QStringLiteral("https://couch.example.org/inventory"));
    auto* syncHelp = new QLabel(QStringLiteral("Optional: the CouchDB database the records of every device sync "
                                               "with. Members sign in on the page; no password goes into it."),
                                this);
    syncHelp->setWordWrap(true);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00020"));
    // Hidden until accept finds an address it cannot use.
    problem_->hide();

    // A label beside a row of widgets needs its buddy named for its shortcut to work.
    auto* folderLabel = new QLabel(QStringLiteral("&Folder:"), this);
    folderLabel->setBuddy(folder_);
    auto* form = new QFormLayout;
    form->addRow(folderLabel, folderRow);
    form->addRow(QStringLiteral("&Sync with:"), syncUrl_);
    // Empty labels put the help text and the problem message in the field column, under the
    // address.
    form->addRow(QString(), syncHelp);
    form->addRow(QString(), problem_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Kept so that UpdateOk can switch the button on and off.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(460);

    connect(browse, &QPushButton::clicked, this, &WebGenerationDialog::Browse);
    connect(folder_, &QLineEdit::textChanged, this, &WebGenerationDialog::UpdateOk);
    connect(syncUrl_, &QLineEdit::textChanged, problem_, &QLabel::hide);
    connect(buttons, &QDialogButtonBox::accepted, this, &WebGenerationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &WebGenerationDialog::reject);
    // Sets the initial state: a proposed folder of "" or "  " leaves OK disabled from the start.
    UpdateOk();
}

WebGenerationChoice WebGenerationDialog::Choice() const
{
    // Both fields are trimmed: " /out/app " becomes "/out/app", and an address of only blanks
    // counts as none.
    return {folder_->text().trimmed(), syncUrl_->text().trimmed()};
}

void WebGenerationDialog::accept()
{
    QString error;
    // An empty address skips the check. Otherwise, whatever text ParseSyncAddress left in error is
    // shown, and focus returns to the address field.
    if (!Choice().syncUrl.isEmpty() && !teamsync::ParseSyncAddress(Choice().syncUrl, &error)) {
        problem_->setText(error);
        problem_->show();
        syncUrl_->setFocus();
        return;
    }
    QDialog::accept();
}

void WebGenerationDialog::Browse()
{
    framework::FileDialogRequest request;
    request.mode = framework::FileDialogRequest::Mode::Folder;
    request.caption = QStringLiteral("Folder of the Web Application");
    request.initialPath = folder_->text();
    // Nothing changes when the folder dialog is cancelled. Setting the text fires textChanged, so
    // UpdateOk runs as well.
    if (const std::optional<QString> folder = framework::AskFileName(request))
        folder_->setText(*folder);
}

void WebGenerationDialog::UpdateOk() { ok_->setEnabled(!folder_->text().trimmed().isEmpty()); }

std::optional<WebGenerationChoice> AskWebGeneration(QWidget* parent, const WebGenerationChoice& proposed)
{
    WebGenerationDialog dialog(proposed, parent);
    // Choice is read while the dialog still exists on the stack; any result other than Accepted
    // yields nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

} // namespace kib
