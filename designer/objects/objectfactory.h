#pragma once

#include <cstdint>
#include <memory>

#include "formobject.h"

namespace kib {

// The object a stored record of this kind becomes: kind 1 (the old base kind) and 2 a label,
// 3 and the date and time variants a field, and so on. None for kinds the designer does not
// know; such records are skipped.
std::unique_ptr<FormObject> CreateObjectForRecord(std::int32_t recordKind);

// A new object as the designer's add commands make it (Label, TextField, PushButton,
// RadioButton, CheckBox, PopupList, Table, Bitmap, DigitalInk, GraffitiIndicator), with its
// starting rectangle, text and ID; none for other kinds. A bitmap gets its size from
// SetPicture.
std::unique_ptr<FormObject> CreateNewObject(ObjectKind kind);

} // namespace kib
