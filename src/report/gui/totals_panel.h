#pragma once
#include <QFrame>

class QLabel;
class ResultsSheet;

// The panel under the pages with the totals of the last calculation:
// "Kwota odsetek", "Ilość dni" and "DO ZAPŁATY" in raised frames, and under
// them the notes of the results (the rounding of tax interest or the recovery
// compensation, a partial payment's parts, whether the rates may have changed).
// Once an input changes after a calculation the totals are greyed and say
// they belong to the previous input, until the next calculation shows its own.
class TotalsPanel : public QFrame {
    Q_OBJECT
public:
    explicit TotalsPanel(const ResultsSheet& results, QWidget* parent = nullptr);

    // The totals and notes of the results into the labels.
    void display();
    // The next totals shown are a calculation's own.
    void showCalculated();
    // An input of a calculation page changed: the totals on display are stale.
    void markStale();

private:
    const ResultsSheet& m_results;
    bool m_fromCalculation = false;
    bool m_stale = false;
    QLabel* m_interest = nullptr;
    QLabel* m_days = nullptr;
    QLabel* m_toPay = nullptr;
    QLabel* m_staleNote = nullptr;
    QLabel* m_roundingNote = nullptr;
    QLabel* m_compensationNote = nullptr;
    QLabel* m_partialPaymentNote = nullptr;
    QLabel* m_ratesNote = nullptr;
};
