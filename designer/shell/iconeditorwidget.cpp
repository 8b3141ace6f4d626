/*
 * Builds the icon editor's content as a pilot icon editor view whose tool buttons read and set the
 * checked tool through `tools`.
 */
#include "iconeditorwidget.h"

#include "commandactions.h"
#include "designer/accessories/piloticoneditorview.h"

namespace kib {

std::unique_ptr<QWidget> CreateIconEditorWidget(CKibDoc& document, CommandActions& tools)
{
    // Both lambdas hold `tools` by reference, so `tools` must outlive the returned widget.
    IconToolButtons buttons{[&tools] { return tools.CheckedIconTool(); },
                            [&tools](IconTool tool) { tools.CheckIconTool(tool); }};
    return std::make_unique<PilotIconEditorView>(document, std::move(buttons));
}

} // namespace kib
