#pragma once

#include <memory>

class QWidget;

namespace kib {

class CKibDoc;
class CommandActions;

// The one place that makes the content of the icon editor window. `tools` answers which of
// the five icon tools is checked (CommandActions::CheckedIconTool).
std::unique_ptr<QWidget> CreateIconEditorWidget(CKibDoc& document, CommandActions& tools);

} // namespace kib
