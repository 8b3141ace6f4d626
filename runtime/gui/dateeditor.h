#pragma once

#include <QDateTimeEdit>

#include <optional>

namespace tesr {

// The editor of a date or time picker, taking what the user types as written on paper:
// "7/4/85" and "07/04/1985" both go field by field, a separator typed after a field that
// filled itself moving nowhere. A date's year typed with one or two digits is completed from
// the hundred years around now when the user leaves the field or presses Enter; a date that
// cannot be read leaves the last one in place.
class DateEditor : public QDateTimeEdit {
public:
    DateEditor(bool showsTime, QWidget* parent);

    QValidator::State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct TypedFields {
        int day = 0;
        int month = 0;
        QString year; // as typed
    };
    std::optional<TypedFields> typedFields(const QString& input) const;
    std::optional<QDate> typedDate(const QString& input) const;

    bool showsTime_;
    bool advanced_ = false; // the last digit filled a field and moved on to the next
    QString yearDigits_;    // what was typed into the year since the user came to it
};

} // namespace tesr
