/*
 * Runs the project's application window: fields for the name, creator ID, backup bit and About
 * text, an icon preview with an Edit button, and a table of the forms in use. Each user edit goes
 * through Change or CKibDoc::ChangeForm into the document as a step of its history, and the
 * document's updated signal comes back to refresh the list, the preview or the fields. The
 * filling_, renaming_ and checkingCreator_ flags and the signal blockers keep those refreshes and
 * message boxes from feeding back into new changes. The constructor builds the controls before
 * anything reads or fills them.
 */
#include "appproperties.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "commandactions.h"
#include "designer/appcaption.h"
#include "designer/commandids.h"
#include "designer/document/kibdoc.h"
#include "designertext.h"
#include "fieldleave.h"
#include "formlisttexts.h"
#include "formpropertiesdialog.h"
#include "framework/messageservice.h"
#include "framework/sharedundokeys.h"
#include "framework/windows1252validator.h"
#include "iconpreview.h"
#include "mainframe.h"
#include "projectwindows.h"

namespace kib {

namespace {

// What the project keeps of the application name.
constexpr int kNameLength = 16;
// Each table item keeps its form's slot number under this role, because the rows list only slots
// in use: with slots 0 and 2 in use, row 1 holds slot 2.
constexpr int kSlotRole = Qt::UserRole;

// Renaming in place takes no more, and no other characters, than the Form Properties dialog does.
class FormNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the name column uses this delegate; a line edit from the base delegate gets the
    // dialog's name limit and the Windows-1252 filter, and any other editor is returned unchanged.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setMaxLength(FormPropertiesDialog::kNameLength);
            framework::AcceptOnlyWindows1252(*line);
        }
        return editor;
    }
};

// What the project keeps of a typed application name.
std::string StoredName(const QString& text) { return ToDesignerText(text.left(kNameLength)); }

// Wraps a layout in a titled group box, which takes ownership of the layout.
QGroupBox* Group(const QString& title, QLayout* content)
{
    auto* group = new QGroupBox(title);
    group->setLayout(content);
    return group;
}

} // namespace

AppProperties::AppProperties(ProjectWindows& project) : project_(project), document_(project.Document())
{
    // Delete is a registered command so that DeleteUnlessTyping can choose between a text field's
    // own Delete and deleting the selected form.
    Register(cmd::Delete, {.run = [this] { DeleteUnlessTyping(); }});
    CreateControls();
    ShareUndoKeys();
    // The fields show the project as it is; only the user's edits change it.
    ShowApplicationFields();
    // Set here because ShowApplicationFields sets no title when the field already matches the
    // project, and the title takes at most kNameTitleLength characters.
    project_.SetTitle(name_->text().left(kNameTitleLength));
    FillFormList();
    connect(&document_, &CKibDoc::updated, this, [this](int hint) {
        // A form table change made by OnFormRenamed skips the refill: the list already shows the
        // new name.
        if (hint == CKibDoc::kFormTableChanged && !renaming_)
            FillFormList();
        else if (hint == CKibDoc::kIconChanged)
            preview_->update();
        else if (hint == CKibDoc::kApplicationChanged)
            ShowApplicationFields();
    });
}

AppProperties::~AppProperties() = default;

void AppProperties::CreateControls()
{
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("appName"));
    framework::AcceptOnlyWindows1252(*name_);
    // Every keystroke in the name reaches OnNameChanged.
    connect(name_, &QLineEdit::textChanged, this, &AppProperties::OnNameChanged);

    creator_ = new QLineEdit;
    creator_->setObjectName(QStringLiteral("creatorId"));
    creator_->setMaxLength(4);
    framework::AcceptOnlyWindows1252(*creator_);
    // Wide enough for four of the wide letter W plus 16 pixels of margin.
    creator_->setFixedWidth(creator_->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 16);
    // The filter lets leaving the field run CheckCreatorId.
    creator_->installEventFilter(this);
    connect(creator_, &QLineEdit::textChanged, this, &AppProperties::OnCreatorChanged);

    backup_ = new QCheckBox(QStringLiteral("Backup Bit"));
    backup_->setObjectName(QStringLiteral("backupBit"));
    // clicked comes only from the user, not from setChecked, so showing the project's value
    // records no change.
    connect(backup_, &QCheckBox::clicked, this, [this](bool checked) {
        Change(ApplicationField::BackupBit, &ApplicationFields::backupBit, checked);
    });

    // The preview is repainted when the document reports an icon change.
    preview_ = new IconPreview(document_.Data().icon);
    editIcon_ = new QPushButton(QStringLiteral("Edit"));
    editIcon_->setObjectName(QStringLiteral("editIcon"));
    // Opening the editor changes nothing; its strokes are what mark the project.
    connect(editIcon_, &QPushButton::clicked, this, [this] { project_.OpenIconEditor(); });

    about_ = new QPlainTextEdit;
    about_->setObjectName(QStringLiteral("aboutText"));
    about_->setTabChangesFocus(true);
    // Three text lines tall plus 12 pixels, with Tab moving focus instead of typing a tab.
    about_->setFixedHeight(about_->fontMetrics().lineSpacing() * 3 + 12);
    connect(about_, &QPlainTextEdit::textChanged, this, &AppProperties::OnAboutChanged);

    forms_ = new QTableWidget(0, static_cast<int>(std::size(kFormListColumns)));
    forms_->setObjectName(QStringLiteral("formList"));
    forms_->setAccessibleName(QStringLiteral("Application Forms"));
    forms_->setSelectionBehavior(QAbstractItemView::SelectRows);
    forms_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A name is edited by clicking an already selected item or by the platform's edit key;
    // FillFormList makes every column but the name read-only.
    forms_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    forms_->setShowGrid(true);
    forms_->setWordWrap(false);
    forms_->verticalHeader()->hide();
    forms_->verticalHeader()->setDefaultSectionSize(forms_->fontMetrics().height() + 6);
    forms_->horizontalHeader()->setSectionsMovable(true);
    forms_->horizontalHeader()->setHighlightSections(false);
    forms_->setItemDelegateForColumn(0, new FormNameDelegate(forms_));
    int listWidth = 0;
    for (int column = 0; column < forms_->columnCount(); ++column) {
        const FormListColumn& info = kFormListColumns[column];
        auto* header = new QTableWidgetItem(QString::fromLatin1(info.title));
        header->setTextAlignment((info.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        forms_->setHorizontalHeaderItem(column, header);
        forms_->setColumnWidth(column, info.width);
        listWidth += info.width;
    }
    // Minimum width is the columns' total plus both frame edges and a vertical scroll bar, so
    // every column shows without horizontal scrolling; with columns of 120, 80 and 80 pixels that
    // is 280 plus frame and scroll bar.
    forms_->setMinimumSize(listWidth + 2 * forms_->frameWidth() + forms_->verticalScrollBar()->sizeHint().width(), 150);
    connect(forms_, &QTableWidget::itemDoubleClicked, this, &AppProperties::OnFormActivated);
    // Enter opens the chosen form, as a double-click does; while a name is being edited the
    // editor has the key.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // WidgetShortcut fires only while the table itself has focus.
        auto* enter = new QShortcut(QKeySequence(key), forms_, nullptr, nullptr, Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, &AppProperties::OnFormActivated);
    }
    // itemChanged also fires as FillFormList sets items; OnFormRenamed ignores those through
    // filling_.
    connect(forms_, &QTableWidget::itemChanged, this, &AppProperties::OnFormRenamed);

    auto* nameBox = new QVBoxLayout;
    nameBox->addWidget(name_);
    nameBox->addStretch();
    auto* settingsBox = new QGridLayout;
    settingsBox->addWidget(new QLabel(QStringLiteral("Creator ID:")), 0, 0);
    settingsBox->addWidget(creator_, 0, 1);
    settingsBox->addWidget(backup_, 1, 0, 1, 2);
    auto* iconBox = new QHBoxLayout;
    iconBox->addWidget(preview_);
    iconBox->addWidget(editIcon_);
    auto* aboutBox = new QVBoxLayout;
    aboutBox->addWidget(about_);

    auto* listLabels = new QHBoxLayout;
    auto* formsLabel = new QLabel(QStringLiteral("Application Forms"));
    // "Database Info" stands over the list's database columns.
    formsLabel->setFixedWidth(forms_->frameWidth() + kFormListColumns[0].width + kFormListColumns[1].width);
    listLabels->addWidget(formsLabel);
    listLabels->addWidget(new QLabel(QStringLiteral("Database Info")));
    listLabels->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(Group(QStringLiteral("Application Name"), nameBox), 0, 0);
    grid->addWidget(Group(QStringLiteral("Settings"), settingsBox), 0, 1);
    grid->addWidget(Group(QStringLiteral("Application Icon"), iconBox), 0, 2);
    grid->addWidget(Group(QStringLiteral("About Info"), aboutBox), 1, 0, 1, 3);
    grid->addLayout(listLabels, 2, 0, 1, 3);
    grid->addWidget(forms_, 3, 0, 1, 3);
    // The first grid column and the form list take any extra space.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(3, 1);
}

void AppProperties::ShareUndoKeys()
{
    // A field with nothing of its own to undo leaves Ctrl+Z to the project: after Delete Form,
    // say, it brings the form back wherever the keyboard is.
    const CommandActions& actions = project_.MainFrame().Actions();
    // The keys are read from the Undo and Redo actions, so they include every shortcut the
    // accelerator tables gave them.
    const framework::UndoKeys keys{actions.Action(cmd::EditUndo)->shortcuts(), actions.Action(cmd::EditRedo)->shortcuts()};
    for (QWidget* field : std::initializer_list<QWidget*>{name_, creator_, about_})
        framework::ShareUndoKeys(*field, keys);
}

void AppProperties::FillFormList()
{
    // While set, the items being created are not taken as renames.
    filling_ = true;
    forms_->setRowCount(0);
    const ProjectData& data = document_.Data();
    for (int slot = 0; slot < ProjectData::kFormCount; ++slot) {
        // Unused slots get no row; the rows follow slot order.
        if (!data.forms[static_cast<std::size_t>(slot)].inUse)
            continue;
        const int row = forms_->rowCount();
        forms_->insertRow(row);
        const QStringList texts = FormListTexts(data, slot);
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setData(kSlotRole, slot);
            // Only the name column can be edited in place.
            if (column != 0)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (kFormListColumns[column].centred)
                item->setTextAlignment(Qt::AlignCenter);
            forms_->setItem(row, column, item);
        }
    }
    filling_ = false;
}

void AppProperties::ShowApplicationFields()
{
    // Fields already showing the project's value are left alone: a name longer than what is
    // kept, a creator ID or About text being typed.
    const ProjectData& data = document_.Data();
    // Compared in stored form: a typed 20-character name keeps its first 16, matching the project,
    // so the field keeps all 20.
    if (StoredName(name_->text()) != data.appName) {
        // Blocked so that showing the value does not run OnNameChanged and record a new change;
        // the title is therefore set directly.
        const QSignalBlocker blocker(name_);
        name_->setText(FromDesignerText(data.appName));
        project_.SetTitle(name_->text());
    }
    if (ToDesignerText(creator_->text()) != data.creatorId) {
        const QSignalBlocker blocker(creator_);
        creator_->setText(FromDesignerText(data.creatorId));
    }
    if (ToDesignerText(about_->toPlainText()) != data.aboutText) {
        const QSignalBlocker blocker(about_);
        about_->setPlainText(FromDesignerText(data.aboutText));
    }
    // setChecked does not emit clicked, so no blocker is needed.
    backup_->setChecked(data.backupBit);
}

void AppProperties::OnNameChanged(const QString& text)
{
    // The title follows each keystroke, even past what the project keeps.
    project_.SetTitle(text.left(kNameTitleLength));
    Change(ApplicationField::Name, &ApplicationFields::appName, StoredName(text));
}

void AppProperties::OnCreatorChanged(const QString& text)
{
    // A creator ID has exactly four characters; anything shorter is not taken.
    if (text.size() != 4)
        return;
    Change(ApplicationField::CreatorId, &ApplicationFields::creatorId, ToDesignerText(text));
}

void AppProperties::CheckCreatorId()
{
    if (creator_->text().size() == 4)
        return;
    // The message box takes the focus from the field, which would run the filter again; the flag
    // stops that.
    checkingCreator_ = true;
    framework::ShowMessage(QStringLiteral("The Creator ID must be at least 4 characters"), QStringLiteral("Creator ID!"),
                           framework::MessageIcon::Error);
    checkingCreator_ = false;
    // The focus returns to the field so the user completes the ID.
    creator_->setFocus(Qt::OtherFocusReason);
}

bool AppProperties::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden window does not report a short ID.
    if (watched == creator_ && LeavesField(*event) && !checkingCreator_ && isVisible())
        CheckCreatorId();
    // The event is passed on, never swallowed.
    return QWidget::eventFilter(watched, event);
}

void AppProperties::OnAboutChanged()
{
    // The project file keeps the About text on one line, in the handheld's character set.
    const QString text = about_->toPlainText();
    // Characters that KeepWindows1252 drops are removed, then line breaks become spaces and the
    // text is cut to kAboutTextLength (115).
    QString clean = framework::KeepWindows1252(text);
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    clean.truncate(kAboutTextLength);
    // The field is rewritten only when cleaning changed something, with its signals blocked so
    // this handler does not run again.
    if (clean != text) {
        const QSignalBlocker blocker(about_);
        QTextCursor cursor = about_->textCursor();
        // The cursor keeps its place, clamped to the shorter text: pasting 120 characters at the
        // end puts it at 115.
        const int position = std::min(cursor.position(), static_cast<int>(clean.size()));
        about_->setPlainText(clean);
        cursor = about_->textCursor();
        cursor.setPosition(position);
        about_->setTextCursor(cursor);
    }
    // An emptied field keeps the text the project had.
    if (clean.isEmpty())
        return;
    Change(ApplicationField::AboutText, &ApplicationFields::aboutText, ToDesignerText(clean));
}

int AppProperties::SelectedForm() const
{
    const QList<QTableWidgetItem*> selected = forms_->selectedItems();
    // With single row selection every selected item belongs to one row, so the first item's slot
    // is the form's; -1 when nothing is selected.
    return selected.isEmpty() ? -1 : selected.constFirst()->data(kSlotRole).toInt();
}

void AppProperties::OnFormActivated()
{
    const int slot = SelectedForm();
    if (slot < 0)
        return;
    // A form with an open window gets that window brought forward rather than a second one.
    if (CChildFrame* open = project_.FormWindow(slot))
        project_.ActivateWindow(open);
    else
        project_.OpenFormWindow(slot);
}

void AppProperties::OnFormRenamed(QTableWidgetItem* item)
{
    // Only user edits of the name column count.
    if (filling_ || item->column() != 0)
        return;
    const int slot = item->data(kSlotRole).toInt();
    const std::string name = ToDesignerText(item->text());
    // Set around the change so the document's update during it does not refill the list.
    renaming_ = true;
    document_.ChangeForm(slot, QStringLiteral("Rename Form"), [&name](FormSlot& form) { form.name = name; });
    renaming_ = false;
}

void AppProperties::DeleteSelectedForms()
{
    const int slot = SelectedForm();
    if (slot < 0)
        return;
    // A form with an open window cannot be deleted.
    if (project_.FormWindow(slot)) {
        framework::ShowMessage(QStringLiteral("Please close the edit window for this form before deleting it."),
                               QString::fromLatin1(kAppCaption), framework::MessageIcon::Warning);
        return;
    }
    // Deleting takes the form's objects with it; a slip of the Delete key must not.
    if (!framework::Confirm(
            QStringLiteral("Delete the form \"%1\" and all its objects?").arg(FromDesignerText(document_.Form(slot)->name)),
            QString::fromLatin1(kAppCaption)))
        return;
    // The list loses the row when the document reports the form table change.
    document_.DeleteForm(slot);
}

void AppProperties::DeleteUnlessTyping()
{
    // Delete belongs to the text fields while they have the keyboard, and to the name
    // being edited in the list.
    const QWidget* focus = QApplication::focusWidget();
    // The About field's focus can sit on a child of it, such as its viewport.
    const bool inField = focus && (focus == name_ || focus == creator_ || focus == about_ || about_->isAncestorOf(focus));
    // A name being edited in place has its editor on the list's viewport.
    const bool editingName = focus && focus->parentWidget() == forms_->viewport();
    // Otherwise Delete removes the selected form, after confirmation.
    if (!inField && !editingName)
        DeleteSelectedForms();
}

} // namespace kib
