/*
 * Builds the About box: the program's picture at the top left, beside it a column with the program
 * name in a larger bold font, the version text and a two-line description, and at the right a
 * column with OK and Cancel. OK is the default button and accepts the dialog; Cancel rejects it.
 */
#include "aboutdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pictures.h"

namespace kib {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Tesselvane"));
    auto* picture = new QLabel;
    picture->setPixmap(AboutPicture());

    auto* name = new QLabel(QStringLiteral("Tesselvane"));
    QFont nameFont = name->font();
    // The name's font is the label's own font scaled by 1.8, so a 9-point font becomes 16.2
    // points.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.8);
    nameFont.setBold(true);
    name->setFont(nameFont);
    auto* version = new QLabel(QString::fromLatin1(kVersionText));
    version->setObjectName(QStringLiteral("version"));
    auto* purpose = new QLabel(QStringLiteral("Forms and databases for handheld computers,\nwithout programming."));

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(version);
    text->addSpacing(8);
    text->addWidget(purpose);
    text->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addSpacing(8);
    layout->addLayout(text, 1);
    layout->addLayout(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace kib
