#pragma once
#include "widgets/drop_down_edit.h"

#include "base/regional_settings.h"

class CalculatorPopup;

// A number field with a drop-down calculator. Away from the focus it shows its
// value through a picture format (",0.00 zł;-,0.00 zł"); with the focus it shows
// the plain number for editing. When a minimum and a maximum are set and differ,
// a value outside them is replaced by the nearer limit when the value is taken
// from the text, without a message. Any text may be typed; what does not read
// as a number reads as 0.
class CalcEdit : public DropDownEdit {
    Q_OBJECT
public:
    explicit CalcEdit(const RegionalSettings& regional, QWidget* parent = nullptr);

    void setDisplayFormat(const QString& pattern);
    QString displayFormat() const { return m_displayFormat; }
    void setLimits(double minimum, double maximum);
    void setDecimalPlaces(int places);   // of the editing text; 2 unless set
    // A field for numbers only: a text that is no number (a date typed into
    // the wrong field) stays as typed when the field is left, instead of being
    // read as the number it begins with, and textRefused() tells the owner.
    void setNumbersOnly(bool on) { m_numbersOnly = on; }

    double value() const;      // the value taken from the text (0 for an empty or unreadable text)
    // True when the text is empty or one number, at most with its unit after
    // it; a date or a word typed into the field is not.
    bool holdsNumber() const;
    void setValue(double value);
    void clearValue();         // empty field, value 0

    // The plain editing text of the value: at most `decimalPlaces` decimals,
    // trailing zeros dropped, no grouping, empty for 0 ("13,5", "14").
    QString editText() const;

signals:
    void textRefused();    // a numbers-only field was left holding no number

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dropDown() override;
    void editingCutShort() override;

private:
    double readText(const QString& text) const;
    double clamped(double value) const;
    void takeValueFromText();
    void showDisplayText();
    void showText();
    void acceptCalculatorResult(double result);

    RegionalSettings m_regional;
    QString m_displayFormat;
    double m_minimum = 0;
    double m_maximum = 0;
    int m_decimalPlaces = 2;
    bool m_numbersOnly = false;
    double m_value = 0;
    bool m_empty = true;
    QString m_shownText;       // the display text last put up, to see if it was overwritten
    CalculatorPopup* m_popup = nullptr;
};
