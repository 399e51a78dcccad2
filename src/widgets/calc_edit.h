#pragma once
#include <QLineEdit>

#include "base/regional_settings.h"

class QToolButton;

// A number field with a drop-down calculator. Away from the focus it shows its
// value through a picture format (",0.00 zł;-,0.00 zł"); with the focus it shows
// the plain number for editing. When a minimum and a maximum are set and differ,
// a value outside them is replaced by the nearer limit when the value is taken
// from the text, without a message.
class CalcEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CalcEdit(const RegionalSettings& regional, QWidget* parent = nullptr);

    void setDisplayFormat(const QString& pattern);
    void setLimits(double minimum, double maximum);
    void setDecimalPlaces(int places);   // of the editing text; 2 unless set

    double value() const;      // the value taken from the text (0 for an empty or unreadable text)
    void setValue(double value);
    void clearValue();         // empty field, value 0

    // The plain editing text of the value: at most `decimalPlaces` decimals,
    // trailing zeros dropped, no grouping, empty for 0 ("13,5", "14").
    QString editText() const;

signals:
    void focusEntered();   // the field got the focus (the "Enter" handlers)
    void focusLeft();      // the field lost the focus (the "Exit" handlers)

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void takeValueFromText();
    void showDisplayText();
    void showCalculator();

    RegionalSettings m_regional;
    QString m_displayFormat;
    double m_minimum = 0;
    double m_maximum = 0;
    int m_decimalPlaces = 2;
    double m_value = 0;
    bool m_empty = true;
    QToolButton* m_button = nullptr;
};
