#pragma once
#include <QString>
#include <memory>
#include <optional>

#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "calc/gui/calculation_page_context.h"
#include "report/report_source.h"
#include "report/report_templates.h"

class QWidget;
class ResultsReport;
class ResultsSheet;
struct SettledPayments;
class UserInteraction;

// The report step of the input pages' calculations: the calculation's template
// from the program folder, the report marked with its Tag, prepared and
// previewed. The report is made at its first use and kept, so its template,
// Tag and data set cursor stay between calculations.
class CalculationReports {
public:
    CalculationReports(const QString& programDirectory, const RegionalSettings& regional, UserInteraction* ui,
                       QWidget* parent);
    ~CalculationReports();

    // The report of a calculation whose rows and totals are in `results` now,
    // filled in once from the fields it ran on.
    void show(CalculationReport report, const CalculationPageFields& fields, const ResultsSheet& results,
              const AppSettings& settings);

private:
    QString m_programDirectory;
    RegionalSettings m_regional;
    UserInteraction* m_ui;
    QWidget* m_parent;
    std::unique_ptr<ResultsReport> m_report;
};

// The report step of "Rozliczenie wpłat": the settlement and what was asked,
// with the rates' last update, prepared from its template and previewed.
void ShowSettlementReport(const SettledPayments& settlement, const AppSettings& settings,
                          std::optional<DayNumber> lastRateUpdate, const QString& programDirectory,
                          const RegionalSettings& regional, UserInteraction& ui, QWidget* parent);
