/*
 * Records are appended one after another, each padded to an even length. Finish closes the image
 * with four zero bytes.
 */
#include "formimage.h"

namespace kib {

void FormImageBuilder::Append(std::span<const std::uint8_t> record)
{
    bytes_.insert(bytes_.end(), record.begin(), record.end());
    if (record.size() % 2 != 0)
        bytes_.push_back(0);
}

std::optional<FormImage> FormImageBuilder::Finish()
{
    if (bytes_.empty())
        return std::nullopt;
    bytes_.insert(bytes_.end(), 4, 0);
    return FormImage(std::move(bytes_));
}

} // namespace kib
