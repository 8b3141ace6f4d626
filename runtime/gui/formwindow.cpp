/*
 * Builds one form's window and passes commands and control values between it and the rest of the
 * runtime. Menu items and accelerators go through addCommand, which turns each trigger into the
 * command signal with its id; push buttons send their control id the same way. Every control and
 * its inner widgets are filtered so that keys held by window actions reach those actions first.
 * Values are read and written by control id through controls_, cast to the widget kind each call
 * needs.
 */
#include "formwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "controlfit.h"
#include "controlwidgets.h"
#include "datetimepicker.h"
#include "runtimeicon.h"

namespace tesr {

FormWindow::FormWindow(const FormDefinition& form, const QStringList& exports) : formId_(form.formId), area_(new QWidget(this))
{
    // The form's name as typed: a lone "[*]" would be taken as the modified mark and hidden.
    setWindowTitle(QString(form.name).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
    setWindowIcon(RuntimeIcon());
    // Fixed to the handheld's screen; with no margins or spacing the control area gets what the
    // menu bar leaves, 320 minus 26, so 294 pixels high.
    setFixedSize(kScreenWidth, kScreenHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The form's controls take the screen above the menu bar, on white.
    area_->setAutoFillBackground(true);
    QPalette white = area_->palette();
    white.setColor(QPalette::Window, Qt::white);
    area_->setPalette(white);
    // Controls are sized for the handheld's small system font and its thin frames.
    QFont small = area_->font();
    small.setPixelSize(kControlFontPixels);
    area_->setFont(small);
    area_->setStyleSheet(CompactControlStyleSheet());
    layout->addWidget(area_, 1);
    // createMenuBar is what sets menuBar_, so it must run before the next line adds the bar to the
    // layout.
    createMenuBar(exports);
    layout->addWidget(menuBar_);
    createControls(form);
}

void FormWindow::createMenuBar(const QStringList& exports)
{
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    menuBar_->setFixedHeight(kMenuBarHeight);
    if (!exports.isEmpty()) {
        QMenu* records = menuBar_->addMenu(QStringLiteral("Records"));
        // Export item i sends kExportCommand plus i, so the third database's item sends 40102; the
        // session turns that back into the list index.
        for (qsizetype i = 0; i < exports.size(); ++i)
            records->addAction(addCommand({}, kExportCommand + std::uint32_t(i), QStringLiteral("Export %1...").arg(exports[i])));
    }
    menuBar_->addMenu(QStringLiteral("Help"))->addAction(addCommand(QKeySequence(Qt::CTRL | Qt::Key_A), kAboutCommand,
                                                                    QStringLiteral("About")));
    // Ctrl+Q gets no menu item: the action only joins the window's actions, which is enough for
    // its shortcut to send kOkCommand.
    addCommand(QKeySequence(Qt::CTRL | Qt::Key_Q), kOkCommand);
}

QAction* FormWindow::addCommand(const QKeySequence& keys, std::uint32_t id, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    // The id is captured by value, so each action keeps its own and the signal carries it
    // unchanged.
    connect(action, &QAction::triggered, this, [this, id] { emit command(id); });
    addAction(action);
    return action;
}

void FormWindow::createControls(const FormDefinition& form)
{
    for (const auto& [controlId, definition] : form.controls) {
        QWidget* widget = CreateFormControl(definition, area_);
        if (!widget)
            continue;
        controls_[controlId] = widget;
        // A push button's click goes out as a command whose id is the control's own id.
        if (auto* button = qobject_cast<QPushButton*>(widget))
            connect(button, &QPushButton::clicked, this, [this, id = controlId] { emit command(static_cast<std::uint32_t>(id)); });
        // The accelerators come before the controls' own use of the same keys.
        widget->installEventFilter(this);
        for (QWidget* inner : widget->findChildren<QWidget*>())
            inner->installEventFilter(this);
    }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // A key with its modifiers makes one key combination, so only single-chord shortcuts such
        // as Ctrl+A can match. Filtering out the override query keeps the focused control from
        // claiming the key, so the window's action takes it.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : actions())
            if (action->shortcut() == pressed)
                return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    emit closing();
    QWidget::closeEvent(event);
}

QWidget* FormWindow::control(std::int32_t controlId) const
{
    // Ids never made, including those CreateFormControl gave nothing for, give null; each accessor
    // below then reads empty or does nothing.
    const auto found = controls_.find(controlId);
    return found == controls_.end() ? nullptr : found->second;
}

QString FormWindow::text(std::int32_t controlId) const
{
    const auto* edit = controlAs<QLineEdit>(controlId);
    return edit ? edit->text() : QString();
}

void FormWindow::setText(std::int32_t controlId, const QString& text)
{
    // A stored value is shown as it was stored, without the complaint meant for typing.
    if (auto* edit = controlAs<QLineEdit>(controlId)) {
        const QSignalBlocker quiet(edit);
        edit->setText(text);
    }
}

bool FormWindow::isChecked(std::int32_t controlId) const
{
    const auto* button = controlAs<QAbstractButton>(controlId);
    return button && button->isChecked();
}

void FormWindow::setChecked(std::int32_t controlId, bool checked)
{
    auto* button = controlAs<QAbstractButton>(controlId);
    if (!button)
        return;
    // A radio button that is the checked one of its group would refuse to be cleared.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(checked);
    // Restored at once, so the user's own clicks still leave one button of the group checked.
    button->setAutoExclusive(exclusive);
}

SystemTime FormWindow::dateTime(std::int32_t controlId) const
{
    const auto* picker = controlAs<DateTimePicker>(controlId);
    return picker ? picker->value() : SystemTime{};
}

void FormWindow::setDateTime(std::int32_t controlId, const SystemTime& value)
{
    if (auto* picker = controlAs<DateTimePicker>(controlId))
        picker->setValue(value);
}

void FormWindow::clearDateTime(std::int32_t controlId)
{
    if (auto* picker = controlAs<DateTimePicker>(controlId))
        picker->clear();
}

} // namespace tesr
