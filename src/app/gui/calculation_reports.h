#pragma once
#include <QString>
#include <array>
#include <optional>

#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "calc/gui/calculation_page_context.h"
#include "report/report_source.h"

class QWidget;
class ResultsSheet;
struct SettledPayments;
class UserInteraction;

// The fields of the last calculation of each input page, by CalculationReport.
using PageReportFields = std::array<CalculationPageFields, 3>;

// The report step of "Rozliczenie wpłat": the settlement and what was asked,
// with the rates' last update, prepared from its template and previewed.
void ShowSettlementReport(const SettledPayments& settlement, const AppSettings& settings,
                          std::optional<DayNumber> lastRateUpdate, const QString& programDirectory,
                          const RegionalSettings& regional, UserInteraction& ui, QWidget* parent);
