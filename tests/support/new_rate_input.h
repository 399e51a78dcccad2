#pragma once
// The "Dodaj" dialog of a rate page filled and confirmed as its user does it.
#include <QDialog>
#include <QPushButton>

#include "base/day_number.h"
#include "support/widget_actions.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"

inline void EnterRateAndPressOk(QDialog& dialog, DayNumber date, double rate)
{
    FindNamed<DateEdit>(&dialog, "rateDateField")->setDate(date);
    FindNamed<CalcEdit>(&dialog, "rateField")->setValue(rate);
    Click(FindNamed<QPushButton>(&dialog, "okButton"));
}
