/*
 * Builds the conversion window's widgets around a Form1 and keeps the two in step in both
 * directions. The user's edits in the path boxes, option buttons and check box are written
 * straight into form_.controls by small lambdas, while each button calls the matching Form1
 * handler. When a handler emits controlsChanged, refresh copies every control value back into the
 * widgets, and statusChanged drives the status label and progress bar while a conversion runs. The
 * make functions must run before connectForm and refresh, which use the widget pointers they set,
 * and the Form1 is held by reference, so it must outlive the window.
 */
#include "form1window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <limits>

#include "form1.h"
#include "helppage.h"

namespace converter {

namespace {

// The labels that show values carry a sunken border, like read-only fields.
QLabel* valueLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Selectable but not editable, so a shown value can be copied out.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton* button(const QString& caption, const QString& objectName, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    return b;
}

QLineEdit* pathEdit(const QString& objectName, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setMinimumWidth(200);
    return edit;
}

// A caption, a path box and the button that chooses the path, one above the other.
QVBoxLayout* pathColumn(QLabel* caption, QLineEdit* edit, QPushButton* choose)
{
    auto* column = new QVBoxLayout;
    // The caption becomes the box's buddy, so a mnemonic in the caption would move the focus to
    // the box.
    caption->setBuddy(edit);
    column->addWidget(caption);
    column->addWidget(edit);
    column->addWidget(choose);
    // The stretch keeps the three widgets at the top when the neighbouring columns make the row
    // taller.
    column->addStretch();
    return column;
}

// The progress bar counts in ints; byte totals of large texts are scaled to fit.
std::pair<int, int> progressRange(qint64 done, qint64 total)
{
    // The divisor is the smallest whole number that brings the total within an int, and done is
    // divided by the same number, so the bar's proportion is kept. For example, a total of
    // 5,000,000,000 gives 5,000,000,000 / 2,147,483,647 = 2, plus 1 makes 3, so the range becomes
    // 1,666,666,666. Totals up to the int maximum keep a divisor of 1.
    constexpr qint64 most = std::numeric_limits<int>::max();
    const qint64 scale = total > most ? total / most + 1 : 1;
    return {int(done / scale), int(total / scale)};
}

} // namespace

Form1Window::Form1Window(Form1& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setWindowTitle(QStringLiteral("Tesselvane  Data Conversion Utility"));
    auto* layout = new QVBoxLayout(this);
    // Each make function stores its widgets in the member pointers that connectForm and refresh
    // use next, so it has to run first.
    layout->addWidget(makeDefinitionFrame());
    layout->addWidget(makeFilesRow());
    layout->addWidget(makeStatusRow());
    layout->addWidget(makeButtonRow());
    layout->addStretch();
    connectForm();
    refresh();
    // 7920 by 4335 twips; the layout makes it larger where the desktop's font needs it.
    resize(528, 289);
}

QWidget* Form1Window::makeDefinitionFrame()
{
    auto* frame2 = new QGroupBox(QStringLiteral("Transfer Definition Information"), this);
    auto* row = new QHBoxLayout(frame2);

    xdfFileName_ = pathEdit(QStringLiteral("XDFFileName"), frame2);
    auto* cmdSetXDFFile = button(QStringLiteral("Select Transfer Def. File"), QStringLiteral("CmdSetXDFFile"), frame2);
    // The handler reports back only through the form's signals; the window never reads a result
    // here.
    connect(cmdSetXDFFile, &QPushButton::clicked, &form_, &Form1::CmdSetXDFFileClick);
    row->addLayout(pathColumn(new QLabel(QStringLiteral("XDF file (required for Text > Palm)"), frame2), xdfFileName_,
                              cmdSetXDFFile));

    auto* frame3 = new QGroupBox(QStringLiteral("XDF File Info"), frame2);
    auto* grid = new QGridLayout(frame3);
    labDBName_ = valueLabel(frame3, QStringLiteral("LabDBName"));
    labCreatorID_ = valueLabel(frame3, QStringLiteral("LabCreatorID"));
    labType_ = valueLabel(frame3, QStringLiteral("LabType"));
    labFields_ = valueLabel(frame3, QStringLiteral("LabFields"));
    // Room for four of the widest characters: codes are four characters, counts up to 255.
    for (QLabel* code : {labCreatorID_, labType_, labFields_}) {
        code->setText(QStringLiteral("WWWW"));
        code->setMinimumWidth(code->sizeHint().width());
    }
    labDBName_->setText(QString(31, QLatin1Char('W')));
    // The name label is sized from 31 wide characters, then held to two thirds of that width; it
    // spans columns 1 to 5 and may grow through the column stretch.
    labDBName_->setMinimumWidth(labDBName_->sizeHint().width() * 2 / 3);
    grid->addWidget(new QLabel(QStringLiteral("DB Name:"), frame3), 0, 0);
    grid->addWidget(labDBName_, 0, 1, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("Creator ID:"), frame3), 1, 0);
    grid->addWidget(labCreatorID_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Type:"), frame3), 1, 2);
    grid->addWidget(labType_, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Fields:"), frame3), 1, 4);
    grid->addWidget(labFields_, 1, 5);
    auto* cmdListFields = button(QStringLiteral("List Fields"), QStringLiteral("CmdListFields"), frame3);
    // Expanding vertically, together with the two-row span below, makes the button fill the height
    // of both label rows.
    cmdListFields->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    connect(cmdListFields, &QPushButton::clicked, &form_, &Form1::CmdListFieldsClick);
    grid->addWidget(cmdListFields, 0, 6, 2, 1);
    // Extra width in the grid goes to column 1, which holds the database name and the creator
    // code.
    grid->setColumnStretch(1, 1);
    row->addWidget(frame3, 1);
    return frame2;
}

QWidget* Form1Window::makeFilesRow()
{
    auto* files = new QWidget(this);
    auto* row = new QHBoxLayout(files);
    // This widget only holds a layout inside the window's layout, which supplies the margins
    // already.
    row->setContentsMargins(0, 0, 0, 0);

    textFileName_ = pathEdit(QStringLiteral("TextFileName"), files);
    auto* cmdSetTextFile = button(QStringLiteral("Set Text File Name"), QStringLiteral("CmdSetTextFile"), files);
    connect(cmdSetTextFile, &QPushButton::clicked, &form_, &Form1::CmdSetTextFileClick);
    QVBoxLayout* textColumn = pathColumn(new QLabel(QStringLiteral("Text File"), files), textFileName_, cmdSetTextFile);
    // How the text file holds its characters belongs with the text file.
    utf8Text_ = new QCheckBox(QStringLiteral("UTF-8 text"), files);
    utf8Text_->setObjectName(QStringLiteral("Utf8Text"));
    // Index 3 falls after the caption, the box and the button and before the column's closing
    // stretch, so the check box sits under the button.
    textColumn->insertWidget(3, utf8Text_);
    row->addLayout(textColumn, 1);

    auto* frame1 = new QGroupBox(QStringLiteral("Conversion Direction"), files);
    auto* options = new QVBoxLayout(frame1);
    optTextToPalm_ = new QRadioButton(QStringLiteral(">>>Text to PALM >>>"), frame1);
    optTextToPalm_->setObjectName(QStringLiteral("OptTextToPalm"));
    optPalmToText_ = new QRadioButton(QStringLiteral("<<< PALM to Text <<<"), frame1);
    optPalmToText_->setObjectName(QStringLiteral("OptPalmToText"));
    // A button group is exclusive by default; refresh switches that off briefly to show both
    // buttons clear.
    direction_ = new QButtonGroup(frame1);
    direction_->addButton(optTextToPalm_);
    direction_->addButton(optPalmToText_);
    options->addWidget(optTextToPalm_);
    options->addWidget(optPalmToText_);
    options->addStretch();
    row->addWidget(frame1);

    pdbFileName_ = pathEdit(QStringLiteral("PDBFileName"), files);
    auto* cmdSetPDBFile = button(QStringLiteral("Set PALM Database Name"), QStringLiteral("CmdSetPDBFile"), files);
    connect(cmdSetPDBFile, &QPushButton::clicked, &form_, &Form1::CmdSetPDBFileClick);
    // Both path columns have a stretch of 1, so they share the extra width while the direction
    // frame keeps its own size.
    row->addLayout(pathColumn(new QLabel(QStringLiteral("Palm PDB File"), files), pdbFileName_, cmdSetPDBFile), 1);
    return files;
}

QWidget* Form1Window::makeStatusRow()
{
    auto* status = new QWidget(this);
    auto* row = new QHBoxLayout(status);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Status:"), status));
    labStatus_ = valueLabel(status, QStringLiteral("LabStatus"));
    row->addWidget(labStatus_, 2);
    progress_ = new QProgressBar(status);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setAccessibleName(QStringLiteral("Progress"));
    // With a range of 0 to 0, QProgressBar shows a busy indicator, so the idle bar is given a
    // range of 0 to 1 at value 0, which shows as empty.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    row->addWidget(progress_, 1);
    return status;
}

QWidget* Form1Window::makeButtonRow()
{
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto* cmdHelp = button(QStringLiteral("Help"), QStringLiteral("CmdHelp"), buttons);
    auto* cmdConvert = button(QStringLiteral("Convert It!"), QStringLiteral("CmdConvert"), buttons);
    auto* cmdExit = button(QStringLiteral("Exit"), QStringLiteral("CmdExit"), buttons);
    cmdConvert->setMinimumHeight(cmdConvert->sizeHint().height() * 3 / 2);
    cmdConvert->setMinimumWidth(cmdConvert->sizeHint().width() * 2);
    // As the default button, Convert runs when Enter is pressed in the window.
    cmdConvert->setDefault(true);
    row->addWidget(cmdHelp, 0, Qt::AlignBottom);
    row->addStretch();
    row->addWidget(cmdConvert);
    row->addStretch();
    row->addWidget(cmdExit, 0, Qt::AlignBottom);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { OpenHelpPage(this); });
    connect(cmdConvert, &QPushButton::clicked, &form_, &Form1::CmdConvertClick);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // HelpContents is the platform's help key, F1 on most desktops, and it opens the same page as
    // the Help button.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { OpenHelpPage(this); });
    return buttons;
}

void Form1Window::connectForm()
{
    connect(&form_, &Form1::controlsChanged, this, &Form1Window::refresh);
    connect(&form_, &Form1::statusChanged, this, &Form1Window::showStatus);
    // textEdited fires only for the user's typing, not for setText, so refresh filling the boxes
    // writes nothing back.
    connect(xdfFileName_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.controls.XDFFileName = t; });
    connect(textFileName_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.controls.TextFileName = t; });
    connect(pdbFileName_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.controls.PDBFileName = t; });
    // toggled also fires for setChecked in refresh, which writes back the very value being shown.
    connect(optTextToPalm_, &QRadioButton::toggled, this, [this](bool on) { form_.controls.OptTextToPalm = on; });
    connect(optPalmToText_, &QRadioButton::toggled, this, [this](bool on) { form_.controls.OptPalmToText = on; });
    connect(utf8Text_, &QCheckBox::toggled, this, [this](bool on) { form_.controls.Utf8Text = on; });
}

void Form1Window::refresh()
{
    const Form1Controls c = form_.controls; // toggling a button writes back into the form
    xdfFileName_->setText(c.XDFFileName);
    textFileName_->setText(c.TextFileName);
    pdbFileName_->setText(c.PDBFileName);
    // Both option buttons may be clear, which an exclusive group does not allow.
    direction_->setExclusive(false);
    optTextToPalm_->setChecked(c.OptTextToPalm);
    optPalmToText_->setChecked(c.OptPalmToText);
    // With exclusivity restored, the user's clicks switch between the two buttons again; if both
    // are clear, they stay clear until the user picks one.
    direction_->setExclusive(true);
    utf8Text_->setChecked(c.Utf8Text);
    labDBName_->setText(c.LabDBName);
    labCreatorID_->setText(c.LabCreatorID);
    labType_->setText(c.LabType);
    labFields_->setText(c.LabFields);
    // The progress bar is left alone here; only showStatus moves it.
    labStatus_->setText(c.LabStatus);
}

// A conversion runs inside a button's handler: repaint now, not when it returns.
void Form1Window::showStatus(const QString& status, qint64 done, qint64 total)
{
    labStatus_->setText(status);
    const auto [value, maximum] = progressRange(done, total);
    // An unknown total of 0 scales to a maximum of 0, and raising it to 1 avoids the busy
    // indicator. For example, done 0 of total 0 gives a range of 0 to 1 at value 0.
    progress_->setRange(0, qMax(maximum, 1));
    progress_->setValue(value);
    // Only these two widgets are painted; no other pending events are processed while the
    // conversion still holds the event loop.
    labStatus_->repaint();
    progress_->repaint();
}

} // namespace converter
