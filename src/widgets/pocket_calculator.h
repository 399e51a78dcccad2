#pragma once
#include <QString>

#include "base/regional_settings.h"

// The arithmetic behind the drop-down calculator of a number field: a four-function
// pocket calculator that works left to right ("2 + 3 * 4 =" gives 20). Keys are
// characters: digits, the decimal point ('.' or ','), + - * /, '=', '%', 'C' (clear),
// '\b' (back), '~' (change sign). Division by zero shows "Błąd" until cleared.
class PocketCalculator {
public:
    explicit PocketCalculator(const RegionalSettings& regional);

    void start(double value);   // a fresh calculation over the field's value
    void press(QChar key);

    double result() const;      // the number on the display
    QString display() const;    // what the display shows
    bool hasError() const { return m_error; }

private:
    void applyPending();
    double entryValue() const;

    RegionalSettings m_regional;
    double m_accumulator = 0;
    QChar m_pending;            // the operator waiting for its right operand
    QString m_entry;            // digits being typed, '.' as the point; empty when showing m_accumulator
    bool m_error = false;
};
