#pragma once
#include <QString>
#include <array>
#include <functional>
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

// What the reports of the three input pages are answered from: the results,
// the totals on display, each page's fields as its last calculation read
// them, and the settings. `fields` and `results` must outlive the source.
ReportSource PageReportSource(const ResultsSheet& results, const PageReportFields& fields,
                              std::function<AppSettings()> settings, const RegionalSettings& regional);

// The report step of "Rozliczenie wpłat": the settlement and what was asked,
// with the rates' last update, prepared from its template and previewed.
void ShowSettlementReport(const SettledPayments& settlement, const AppSettings& settings,
                          std::optional<DayNumber> lastRateUpdate, const QString& programDirectory,
                          const RegionalSettings& regional, UserInteraction& ui, QWidget* parent);
