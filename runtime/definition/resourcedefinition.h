#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <span>

#include "formdefinition.h"
#include "palmdb/result.h"

namespace tesr {

// The forms and controls of a generated application, read from its resource definition
// file. Lookups of IDs the file does not hold give an empty definition.
class ResourceDefinition {
public:
    // Reads the definition file's bytes. Every offset, count and text is checked against
    // the bytes: a truncated or damaged file is refused with a message saying where.
    // Names and texts are taken whole, however long. A later form or control with the
    // same ID takes the place of an earlier one.
    static palmdb::Result<ResourceDefinition> Parse(std::span<const std::uint8_t> file,
                                                    const QString& definitionFileName = {});

    std::uint32_t version() const { return version_; }
    std::uint32_t formCount() const { return formCount_; }
    // The name the program carries, which also names the forms' databases.
    const QString& definitionFileName() const { return definitionFileName_; }
    const std::map<std::int32_t, FormDefinition>& forms() const { return forms_; }

    bool HasForm(std::int32_t formId) const { return forms_.contains(formId); }
    const FormDefinition& Form(std::int32_t formId) const;
    const ControlDefinition& Control(std::int32_t formId, std::int32_t controlId) const;
    bool KeepsRecords(std::int32_t formId) const { return Form(formId).keepsRecords != 0; }

private:
    std::uint32_t version_ = 0;
    std::uint32_t formCount_ = 0;
    QString definitionFileName_;
    std::map<std::int32_t, FormDefinition> forms_;
};

} // namespace tesr
