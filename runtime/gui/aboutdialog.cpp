/*
 * Builds a dialog fixed at the form window's screen size. The 32-pixel runtime icon sits
 * top-aligned left of the wrapped text. A stretch pushes the OK button to the bottom, and OK
 * closes the dialog through accept.
 */
#include "aboutdialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "formwindow.h"
#include "runtimeicon.h"

namespace tesr {

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("About Tesselvane"));
    setFixedSize(FormWindow::kScreenWidth, FormWindow::kScreenHeight);
    auto* icon = new QLabel(this);
    icon->setPixmap(RuntimeIcon().pixmap(32, 32));
    auto* text = new QLabel(QStringLiteral("This App was created with Tesselvane."), this);
    text->setWordWrap(true);
    auto* line = new QHBoxLayout;
    line->addWidget(icon, 0, Qt::AlignTop);
    // Stretch factor 1 gives the text all the width the icon leaves.
    line->addWidget(text, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(line);
    layout->addStretch(1);
    layout->addWidget(buttons);
}

} // namespace tesr
