/*
 * Edits one FormSlot: the constructor copies the slot into the controls and StoreInto copies them
 * back, which the caller does after OK. Checking Use Default Values empties and disables the
 * database fields; unchecking fills them from the application's name, "DATA" and its creator ID.
 * An event filter on the type and creator fields warns when the focus leaves one holding fewer
 * than four characters and puts the focus back, with checking_ keeping the warning's own focus
 * changes from starting another check. The modal choice is hidden and passed through unchanged.
 */
#include "formpropertiesdialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "designer/appcaption.h"
#include "designer/document/formslot.h"
#include "designertext.h"
#include "fieldleave.h"
#include "framework/helprequest.h"
#include "framework/messageservice.h"
#include "framework/windows1252validator.h"
#include "helpwindow.h"

namespace kib {

namespace {

const QString kHelpSection = QStringLiteral("formprops");

QLineEdit* Field(const char* name, int maxLength)
{
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->setMaxLength(maxLength);
    // Only Windows-1252 characters are accepted, since the project stores its texts as single
    // bytes.
    framework::AcceptOnlyWindows1252(*field);
    return field;
}

QCheckBox* Box(const char* name, const char* text)
{
    auto* box = new QCheckBox(QString::fromLatin1(text));
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

FormPropertiesDialog::FormPropertiesDialog(const FormSlot& slot, std::string appName, std::string creatorId,
                                           QWidget* parent)
    : QDialog(parent), appName_(std::move(appName)), creatorId_(std::move(creatorId))
{
    setWindowTitle(QStringLiteral("Form Properties"));
    CreateControls();
    // Database fields that follow the defaults start empty.
    const bool defaults = slot.useDefaultValues != 0;
    name_->setText(FromDesignerText(slot.name));
    // Under the defaults the fields show empty, and StoreInto then stores them empty.
    databaseName_->setText(defaults ? QString() : FromDesignerText(slot.databaseName));
    type_->setText(defaults ? QString() : FromDesignerText(slot.databaseType));
    creator_->setText(defaults ? QString() : FromDesignerText(slot.databaseCreator));
    mainForm_->setChecked(slot.mainForm != 0);
    // A nonzero slot.modal becomes choice 0, Modal.
    modalChoice_ = slot.modal != 0 ? 0 : 1;
    (modalChoice_ == 0 ? modal_ : nonModal_)->setChecked(true);
    useDefaults_->setChecked(defaults);
    primary_->setChecked(slot.primaryDatabaseForm != 0);
    // The same enabling OnUseDefaultValuesClicked applies, so loaded values and clicks agree.
    for (QLineEdit* field : {databaseName_, type_, creator_})
        field->setEnabled(!defaults);
}

void FormPropertiesDialog::CreateControls()
{
    name_ = Field("formName", kNameLength);
    primary_ = Box("primaryDatabaseForm", "Primary Database Form");
    useDefaults_ = Box("useDefaultValues", "Use Default Values");
    // clicked, not toggled: setChecked in the constructor emits no click, so the loaded database
    // values are not overwritten.
    connect(useDefaults_, &QCheckBox::clicked, this, &FormPropertiesDialog::OnUseDefaultValuesClicked);
    databaseName_ = Field("databaseName", 32);
    type_ = Field("databaseType", 4);
    creator_ = Field("databaseCreator", 4);
    // The dialog filters these two fields' focus events for the four-character check.
    type_->installEventFilter(this);
    creator_->installEventFilter(this);
    // The form's modal choice is kept but cannot be changed here.
    modal_ = new QRadioButton(QStringLiteral("Modal"));
    modal_->setObjectName(QStringLiteral("modal"));
    nonModal_ = new QRadioButton(QStringLiteral("Non-Modal"));
    nonModal_->setObjectName(QStringLiteral("nonModal"));
    // Hidden and disabled, the buttons only carry modalChoice_.
    for (QRadioButton* radio : {modal_, nonModal_}) {
        radio->setEnabled(false);
        radio->hide();
    }
    mainForm_ = Box("mainForm", "Main Form");

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Cancel and Help never take the focus, so that leaving with an unfinished field works.
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setFocusPolicy(Qt::NoFocus);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = new QPushButton(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("help"));
    help->setFocusPolicy(Qt::NoFocus);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelp(this, kHelpSection); });
    framework::AddHelpKey(*this, kHelpSection);

    auto* database = new QGridLayout;
    database->addWidget(primary_, 0, 0, 1, 2);
    database->addWidget(useDefaults_, 1, 0, 1, 2);
    database->addWidget(new QLabel(QStringLiteral("Database Name:")), 2, 0);
    database->addWidget(databaseName_, 2, 1);
    database->addWidget(new QLabel(QStringLiteral("Type:")), 3, 0);
    database->addWidget(type_, 3, 1);
    database->addWidget(new QLabel(QStringLiteral("Creator ID:")), 4, 0);
    database->addWidget(creator_, 4, 1);
    auto* databaseGroup = new QGroupBox(QStringLiteral("Database Info"));
    databaseGroup->setLayout(database);

    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(QStringLiteral("Form Name:"));
    nameLabel->setBuddy(name_);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {ok, cancel, help})
        buttons->addWidget(button);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(nameRow);
    left->addWidget(databaseGroup);
    left->addWidget(modal_);
    left->addWidget(nonModal_);
    left->addWidget(mainForm_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    // At least 14 widths of "W", so a name near its 32-character limit shows in full.
    name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 14);
}

void FormPropertiesDialog::OnUseDefaultValuesClicked()
{
    const bool defaults = useDefaults_->isChecked();
    for (QLineEdit* field : {databaseName_, type_, creator_})
        field->setEnabled(!defaults);
    // With application "Orders" and creator "ORDR", unchecking gives database "Orders", type
    // "DATA", creator "ORDR"; checking empties all three.
    databaseName_->setText(defaults ? QString() : FromDesignerText(appName_));
    type_->setText(defaults ? QString() : QStringLiteral("DATA"));
    creator_->setText(defaults ? QString() : FromDesignerText(creatorId_));
}

void FormPropertiesDialog::CheckFourCharacters(QLineEdit* field, const QString& message)
{
    // Four or more characters pass; with the 4-character limit that means exactly four.
    if (field->text().size() >= 4)
        return;
    // While the message box is up, focus moves that reach the filter do not start a second check.
    checking_ = true;
    framework::ShowMessage(message, QString::fromLatin1(kAppCaption), framework::MessageIcon::Warning);
    checking_ = false;
    // The focus returns so the user stays on the short field.
    field->setFocus(Qt::OtherFocusReason);
}

bool FormPropertiesDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Checks run only while the dialog shows, so hiding or closing it triggers no warning.
    if (LeavesField(*event) && !checking_ && isVisible()) {
        if (watched == creator_)
            CheckFourCharacters(creator_, QStringLiteral("The Creator ID must be at least 4 characters"));
        else if (watched == type_)
            CheckFourCharacters(type_, QStringLiteral("The Database Info Type field must contain 4 characters."));
    }
    // The event always goes on, so the focus change itself still happens.
    return QDialog::eventFilter(watched, event);
}

void FormPropertiesDialog::StoreInto(FormSlot& slot) const
{
    // All eight values are written, empty database texts included when the defaults are used.
    slot.databaseCreator = ToDesignerText(creator_->text());
    slot.databaseName = ToDesignerText(databaseName_->text());
    slot.databaseType = ToDesignerText(type_->text());
    slot.name = ToDesignerText(name_->text());
    slot.mainForm = mainForm_->isChecked() ? 1 : 0;
    // modalChoice_ 0 stores 1, giving back the value the slot came with.
    slot.modal = modalChoice_ == 0 ? 1 : 0;
    slot.useDefaultValues = useDefaults_->isChecked() ? 1 : 0;
    slot.primaryDatabaseForm = primary_->isChecked() ? 1 : 0;
}

} // namespace kib
