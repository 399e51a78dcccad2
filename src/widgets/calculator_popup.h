#pragma once
#include <QFrame>

#include "widgets/pocket_calculator.h"

class QLabel;

// The small calculator that drops down under a number field: a display and a
// keypad over a PocketCalculator. "=" (or Enter) hands the result back through
// resultAccepted and closes; Escape or a click outside closes without a result.
class CalculatorPopup : public QFrame {
    Q_OBJECT
public:
    CalculatorPopup(const RegionalSettings& regional, QWidget* parent = nullptr);

    void showBelow(QWidget* field, double value);
    void press(QChar key);   // as a click on the key; "=" accepts
    QString displayText() const;

signals:
    void resultAccepted(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addKey(class QGridLayout* layout, const QString& caption, QChar key, int row, int column,
                int columnSpan = 1);

    PocketCalculator m_calculator;
    QLabel* m_display = nullptr;
};
