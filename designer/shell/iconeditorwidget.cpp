#include "iconeditorwidget.h"

#include "icongridview.h"

namespace kib {

std::unique_ptr<QWidget> CreateIconEditorWidget(CKibDoc& document, const CommandActions&)
{
    return std::make_unique<IconGridView>(document);
}

} // namespace kib
