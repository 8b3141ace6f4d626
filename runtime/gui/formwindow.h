#pragma once

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <map>

#include "runtime/core/formcontrols.h"
#include "runtime/definition/formdefinition.h"

class QAction;
class QMenuBar;

namespace tesr {

// The window of one form: the handheld's 240 by 320 pixel screen, the form's controls at
// their pixels above the 26-pixel menu bar ("Records" with an Export item per database, when
// the application keeps records, and "Help" with "About"). Push buttons, the menu and the
// accelerators (Ctrl+A for About, Ctrl+Q for command 1) arrive as commands.
class FormWindow : public QWidget, public FormControls {
    Q_OBJECT
public:
    static constexpr int kScreenWidth = 240;
    static constexpr int kScreenHeight = 320;
    static constexpr int kMenuBarHeight = 26;
    static constexpr int kControlFontPixels = 11;
    static constexpr std::uint32_t kOkCommand = 1;
    static constexpr std::uint32_t kAboutCommand = 40003;
    // Export items: this plus the database's place in the list the window was given.
    static constexpr std::uint32_t kExportCommand = 40100;

    // `exports` names the application's databases as the Export items show them.
    explicit FormWindow(const FormDefinition& form, const QStringList& exports = {});

    std::int32_t formId() const { return formId_; }
    QWidget* control(std::int32_t controlId) const;
    QWidget* formArea() const { return area_; }
    QMenuBar* menuBar() const { return menuBar_; }

    QString text(std::int32_t controlId) const override;
    void setText(std::int32_t controlId, const QString& text) override;
    bool isChecked(std::int32_t controlId) const override;
    void setChecked(std::int32_t controlId, bool checked) override;
    SystemTime dateTime(std::int32_t controlId) const override;
    void setDateTime(std::int32_t controlId, const SystemTime& value) override;
    void clearDateTime(std::int32_t controlId) override;

signals:
    void command(std::uint32_t id);
    // The user closes the window, which ends the application.
    void closing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenuBar(const QStringList& exports);
    void createControls(const FormDefinition& form);
    QAction* addCommand(const QKeySequence& keys, std::uint32_t id, const QString& text = {});
    template <class W>
    W* controlAs(std::int32_t controlId) const
    {
        return qobject_cast<W*>(control(controlId));
    }

    std::int32_t formId_;
    QWidget* area_;
    QMenuBar* menuBar_ = nullptr;
    std::map<std::int32_t, QWidget*> controls_;
};

} // namespace tesr
