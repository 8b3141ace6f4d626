#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "designer/objects/palm/palmexporttarget.h"
#include "palmdb/resourcelist.h"

namespace kib {

class ObjectTable;

// Collects the Palm form objects of one form while its objects export themselves, and passes
// their own resources on to the run's resource list. Finish lays out the form resource.
class FormResourceBuilder : public PalmExportTarget {
public:
    explicit FormResourceBuilder(palmdb::ResourceList& resources) : resources_(resources) {}

    void AddFormObject(int palmKind, std::span<const std::uint8_t> bytes) override;
    // Copies the resource into the list; a copy that cannot be made is reported and left out.
    void AddResource(std::uint32_t type, int id, std::span<const std::uint8_t> bytes) override;

    // The "tFRM" resource: the form header, one entry per object (kind and offset), then the
    // objects' data in the order they were added.
    std::vector<std::uint8_t> Finish(int formId) const;

private:
    struct FormObjectRecord {
        int palmKind = 0;
        std::vector<std::uint8_t> data;
    };
    std::vector<FormObjectRecord> records_;
    palmdb::ResourceList& resources_;
};

// The "tFRM" of the form in slot `formIndex`: its title, then what each object in slot
// order exports; the objects' own resources go to `resources`.
std::vector<std::uint8_t> BuildFormResource(const std::string& name, int formIndex, const ObjectTable& objects,
                                            palmdb::ResourceList& resources);

} // namespace kib
