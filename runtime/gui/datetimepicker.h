#pragma once

#include <QWidget>

#include "runtime/core/systemtime.h"

class QCheckBox;
class QDateTimeEdit;

namespace tesr {

// A date or time picker with its no-date check box. While the box is clear the picker holds
// no value and shows the current date-time greyed; clicking into it or typing there gives it
// that date-time to change, as in any date field. Dates show four-digit years; a year typed
// with two digits is taken from the hundred years around now, which the picker's tooltip names.
class DateTimePicker : public QWidget {
    Q_OBJECT
public:
    DateTimePicker(bool showsTime, QWidget* parent);

    // The picked date-time; all zero in the no-date state.
    SystemTime value() const;
    void setValue(const SystemTime& value);
    // The no-date state, showing the current time.
    void clear();
    // Fits the tick square and the font to the picker's size, and widens a picker too narrow to
    // show its date whole at a readable size: a cut year would be read as another.
    void fitToSize();

    QCheckBox* checkBox() const { return valid_; }
    QDateTimeEdit* editor() const { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showValid(bool valid);

    QCheckBox* valid_;
    QDateTimeEdit* editor_;
};

} // namespace tesr
