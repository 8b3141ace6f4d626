#pragma once

#include <cstdint>

#include "formdatabase.h"
#include "runtime/definition/resourcedefinition.h"

namespace tesr {

// The form the application is on, the definition it was built from, and the records of
// the form.
class FormManager {
public:
    static constexpr std::int32_t kFirstForm = 1000;

    FormManager(const ResourceDefinition& definition, ce::ObjectStore& store)
        : definition_(definition), database_(*this, store) {}

    const ResourceDefinition& definition() const { return definition_; }
    std::int32_t currentFormId() const { return currentFormId_; }
    void setCurrentFormId(std::int32_t formId) { currentFormId_ = formId; }
    FormDatabase& database() { return database_; }

private:
    const ResourceDefinition& definition_;
    std::int32_t currentFormId_ = kFirstForm;
    FormDatabase database_;
};

} // namespace tesr
