#pragma once
// The texts of a settlement of payments as the window, the report and
// tamblor-calc show them: the payment rows, the rate periods in the form of the
// results grid, and the balance on the settlement day.
#include <QString>
#include <QStringList>

#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "base/text_grid.h"
#include "calc/payment_settlement.h"
#include "calc/result_rows.h"

// An amount of grosze in the money format of the results ("1 234,56").
QString SettlementMoney(qint64 grosze, const RegionalSettings& regional);

// The captions of the payment rows: "Data wpłaty", "Wpłata", "Odsetki za okres",
// "Odsetki należne", "Na odsetki", "Na należność", "Nadpłata",
// "Pozostała należność", "Pozostałe odsetki".
const QStringList& SettlementEventHeaders();

// The choices of the order a civil kind's payments go in, as the pages list
// them: SettlementOrder::InterestFirst, then PrincipalFirst.
const QStringList& SettlementOrderChoices();   // "najpierw odsetki (art. 451 § 1 KC)", "najpierw należność główna"

// The captions above the three sums on the settlement day.
const QStringList& SettlementTotalCaptions();   // "Należność główna:", "Odsetki:", "DO ZAPŁATY:"

// A header row of SettlementEventHeaders, then one row per payment.
TextGrid SettlementEventsGrid(const SettlementResult& result, const RegionalSettings& regional);
// The rate periods of every stretch as the results grid holds a list
// calculation's periods ("%.2f" interest).
TextGrid SettlementPeriodsGrid(const SettlementResult& result, const AppSettings& settings,
                               const RegionalSettings& regional);
// The three sums in the order of SettlementTotalCaptions.
QStringList SettlementTotalTexts(const SettlementResult& result, const RegionalSettings& regional);
// The three totals under the pages for a settlement: the interest owed on the
// settlement day, the days of its periods and the sum owed; with the state of
// the rate table and the maximum-interest notes.
ResultTotals SettlementResultTotals(const SettlementResult& result, const RegionalSettings& regional);
// "Stan na dzień 05.03.2012".
QString SettlementBalanceTitle(DayNumber settlementDay, const RegionalSettings& regional);
