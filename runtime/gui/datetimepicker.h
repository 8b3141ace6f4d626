#pragma once

#include <QWidget>

#include "runtime/core/systemtime.h"

class QCheckBox;
class QDateTimeEdit;

namespace tesr {

// A date or time picker with its no-date check box: while the box is clear the picker
// holds no value and shows its date-time greyed.
class DateTimePicker : public QWidget {
    Q_OBJECT
public:
    DateTimePicker(bool showsTime, QWidget* parent);

    // The picked date-time; all zero in the no-date state.
    SystemTime value() const;
    void setValue(const SystemTime& value);
    // The no-date state, showing the current time.
    void clear();
    // Fits the tick square and the font to the picker's size, so that every date or time it
    // can show is seen whole.
    void fitToSize();

    QCheckBox* checkBox() const { return valid_; }
    QDateTimeEdit* editor() const { return editor_; }

private:
    QCheckBox* valid_;
    QDateTimeEdit* editor_;
};

} // namespace tesr
