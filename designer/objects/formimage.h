#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kib {

// A form's objects in stored form: storage records back to back, each starting at an even
// offset, ended by a zero kind word. The project file and the clipboard carry it verbatim.
class FormImage {
public:
    FormImage() = default;
    explicit FormImage(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::span<const std::uint8_t> Bytes() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

    bool operator==(const FormImage&) const = default;

private:
    std::vector<std::uint8_t> bytes_;
};

// Collects records into a new image. Records go in back to back, each padded to an even
// length; the finished block ends right after the closing zero word.
class FormImageBuilder {
public:
    void Append(std::span<const std::uint8_t> record);
    // The block, or none when no record was appended (an empty form has no image).
    std::optional<FormImage> Finish();

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace kib
