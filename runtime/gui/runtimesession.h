#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "runtime/core/formmanager.h"
#include "runtime/core/palmexport.h"

namespace tesr {

class FormWindow;

// One run of a generated application: its form windows (one per form, its controls made
// once), the form manager with the records, and what push buttons, the menu (About, Export)
// and the accelerators do.
class RuntimeSession : public QObject {
    Q_OBJECT
public:
    RuntimeSession(const ResourceDefinition& definition, ce::ObjectStore& store);
    ~RuntimeSession() override;

    // Shows the first form with its record; false when the definition has no first form.
    bool Start();

    // A command from the current form's window; true when it was acted on.
    bool HandleCommand(FormWindow& window, std::uint32_t command);

    FormManager& formManager() { return manager_; }
    FormWindow* currentWindow() const { return current_; }
    // The window of a form, once it has been shown.
    FormWindow* window(std::int32_t formId) const;

private:
    FormWindow* FindOrCreateFormWindow(std::int32_t formId);
    void SwitchToForm(std::int32_t target, const std::function<void()>& recordStep);
    void SaveIfKeepsRecords(FormWindow& window);
    void Close(FormWindow& window);
    void ShowAbout(FormWindow& owner);
    // Writes the records of one database as a Palm database file the user names.
    void Export(FormWindow& window, const ExportableDatabase& database);
    // The record steps of a button that moves: save, clear, move, show.
    void MoveTo(FormWindow& window, std::int32_t (FormDatabase::*move)());

    const ResourceDefinition& definition_;
    ce::ObjectStore& store_;
    FormManager manager_;
    std::vector<ExportableDatabase> databases_;
    std::map<std::int32_t, std::unique_ptr<FormWindow>> windows_;
    FormWindow* current_ = nullptr;
};

} // namespace tesr
