#include "runtimesession.h"

#include <QDir>

#include "aboutdialog.h"
#include "formwindow.h"
#include "framework/filedialogservice.h"
#include "framework/messageservice.h"
#include "framework/safefile.h"
#include "runtime/ce/deviceroot.h"

namespace tesr {

RuntimeSession::RuntimeSession(const ResourceDefinition& definition, ce::ObjectStore& store)
    : definition_(definition), store_(store), manager_(definition, store), databases_(ExportableDatabases(definition))
{
}

RuntimeSession::~RuntimeSession() = default;

FormWindow* RuntimeSession::window(std::int32_t formId) const
{
    const auto found = windows_.find(formId);
    return found == windows_.end() ? nullptr : found->second.get();
}

bool RuntimeSession::Start()
{
    FormWindow* first = FindOrCreateFormWindow(FormManager::kFirstForm);
    if (!first)
        return false;
    current_ = first;
    FormDatabase& records = manager_.database();
    if (definition_.KeepsRecords(FormManager::kFirstForm) && !records.OpenFormDatabase())
        records.ShowCurrentRecord(*first);
    first->show();
    return true;
}

FormWindow* RuntimeSession::FindOrCreateFormWindow(std::int32_t formId)
{
    // A form the definition does not hold gets no window, and the form on show stays
    // current, so that its buttons go on working.
    if (!definition_.HasForm(formId))
        return nullptr;
    manager_.setCurrentFormId(formId);
    // Its controls are made when the form first opens; entering it again, also from the form
    // itself, gives them as made, so that nothing of the last visit reaches a record. What
    // they show then is the new record's start, against which the user's changes count.
    FormWindow* shown = window(formId);
    if (!shown) {
        QStringList exports;
        for (const ExportableDatabase& database : databases_)
            exports << database.forms.join(QStringLiteral(", "));
        auto created = std::make_unique<FormWindow>(definition_.Form(formId), exports);
        connect(created.get(), &FormWindow::command, this,
                [this, w = created.get()](std::uint32_t id) { HandleCommand(*w, id); });
        connect(created.get(), &FormWindow::closing, this, [this, w = created.get()] { Close(*w); });
        shown = windows_.emplace(formId, std::move(created)).first->second.get();
    }
    manager_.database().ClearFormControls(*shown, Clearing::AsMade);
    return shown;
}

void RuntimeSession::Close(FormWindow& window)
{
    // Closing the application is leaving the form: what was typed on the record shown is kept.
    if (&window == current_)
        SaveIfKeepsRecords(window);
}

void RuntimeSession::SwitchToForm(std::int32_t target, const std::function<void()>& recordStep)
{
    FormWindow* old = current_;
    FormWindow* next = FindOrCreateFormWindow(target);
    if (!next)
        return;
    current_ = next;
    // A form without records must not act on the database of the form before it.
    if (!definition_.KeepsRecords(target))
        manager_.database().CloseFormDatabase();
    recordStep();
    // The forms share the one screen of the handheld: the next takes the place of the last,
    // also when the window manager placed a hidden window elsewhere.
    if (old && old != next)
        next->move(old->pos());
    next->show();
    next->raise();
    next->activateWindow();
    next->update();
    if (old && old != next)
        old->hide();
}

void RuntimeSession::SaveIfKeepsRecords(FormWindow& window)
{
    if (definition_.KeepsRecords(manager_.currentFormId()))
        manager_.database().SaveCurrentRecord(window);
}

void RuntimeSession::ShowAbout(FormWindow& owner)
{
    auto* about = new AboutDialog(&owner);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void RuntimeSession::Export(FormWindow& window, const ExportableDatabase& database)
{
    // What the form shows belongs to the records being exported.
    SaveIfKeepsRecords(window);
    framework::FileDialogRequest request;
    request.mode = framework::FileDialogRequest::Mode::Save;
    request.caption = QStringLiteral("Export Records");
    request.initialPath = QDir(ce::DeviceRoot()).filePath(database.name + QStringLiteral(".pdb"));
    request.filter = QStringLiteral("Palm Database (*.pdb)");
    request.defaultSuffix = QStringLiteral("pdb");
    const std::optional<QString> path = framework::AskFileName(request);
    if (!path)
        return;
    const auto exported = ExportDatabase(store_, definition_.definitionFileName(), database);
    QString error;
    if (!exported)
        error = QString::fromStdString(exported.error());
    else if (!framework::WriteFileSafely(*path, QByteArray(reinterpret_cast<const char*>(exported->file.data()),
                                                           qsizetype(exported->file.size())),
                                         &error))
        error = QStringLiteral("The records could not be exported. %1").arg(error);
    if (!error.isEmpty()) {
        framework::ShowMessage(error, QString(), framework::MessageIcon::Error);
        return;
    }
    const QString records = exported->records == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(exported->records);
    framework::ShowMessage(QStringLiteral("%1 of %2 exported into %3.")
                               .arg(records, database.forms.join(QStringLiteral(", ")), QDir::toNativeSeparators(*path)),
                           QString());
}

void RuntimeSession::MoveTo(FormWindow& window, std::int32_t (FormDatabase::*move)())
{
    FormDatabase& records = manager_.database();
    SaveIfKeepsRecords(window);
    records.ClearFormControls(window);
    (records.*move)();
    records.ShowCurrentRecord(window);
    window.update();
}

bool RuntimeSession::HandleCommand(FormWindow& window, std::uint32_t command)
{
    const std::uint32_t id = command & 0xFFFF;
    if (id == FormWindow::kAboutCommand) {
        ShowAbout(window);
        return true;
    }
    if (id >= FormWindow::kExportCommand && id - FormWindow::kExportCommand < databases_.size()) {
        Export(window, databases_[id - FormWindow::kExportCommand]);
        return true;
    }
    const ControlDefinition& control = definition_.Control(manager_.currentFormId(), static_cast<std::int32_t>(id));
    if (control.kind != ControlKind::PushButton || static_cast<std::uint16_t>(control.action) > 13)
        return false;
    // Record actions on a form that keeps no records have no records to act on.
    if (IsRecordAction(control.action) && !definition_.KeepsRecords(manager_.currentFormId()))
        return true;
    FormDatabase& records = manager_.database();
    const auto target = static_cast<std::int32_t>(control.extra);
    switch (control.action) {
    case RuntimeAction::DeleteRecord:
        if (records.DeleteCurrentRecord()) {
            records.ClearFormControls(window);
            records.ShowCurrentRecord(window);
        }
        break;
    case RuntimeAction::ClearFields:
        records.ClearFormControls(window, Clearing::ByUser);
        window.update();
        break;
    case RuntimeAction::GoToForm:
        SaveIfKeepsRecords(window);
        SwitchToForm(target, [&] {
            if (definition_.KeepsRecords(target) && !records.OpenFormDatabase())
                records.ShowCurrentRecord(*current_);
        });
        break;
    case RuntimeAction::GoToFormWithNewRecord:
        SaveIfKeepsRecords(window);
        SwitchToForm(target, [&] {
            if (definition_.KeepsRecords(target)) {
                records.OpenFormDatabase();
                records.NewRecord();
            }
        });
        break;
    case RuntimeAction::NextRecord: MoveTo(window, &FormDatabase::NextRecord); break;
    case RuntimeAction::PreviousRecord: MoveTo(window, &FormDatabase::PreviousRecord); break;
    case RuntimeAction::FirstRecord: MoveTo(window, &FormDatabase::FirstRecord); break;
    case RuntimeAction::LastRecord: MoveTo(window, &FormDatabase::LastRecord); break;
    case RuntimeAction::NewRecord:
        SaveIfKeepsRecords(window);
        records.ClearFormControls(window);
        records.NewRecord();
        window.update();
        break;
    case RuntimeAction::DuplicateRecord:
        SaveIfKeepsRecords(window);
        records.DuplicateRecord();
        break;
    case RuntimeAction::None: break;
    }
    return true;
}

} // namespace tesr
