/*
 * Settles a debt case and refuses a document that the settled case cannot back. It then fills a
 * CaseDocumentInput and shows the document through ShowBandedReport with the report's prepare and
 * csv.
 */
#include "report/gui/show_case_document.h"

#include "report/case_document_report.h"
#include "report/case_document_texts.h"
#include "report/gui/show_results_report.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"

void ShowCaseDocument(CaseDocument document, const DebtCase& debtCase, RateTables tables,
                      const AppSettings& settings, const RegionalSettings& regional, const QString& templatesDir,
                      UserInteraction& ui, QWidget* parent)
{
    CaseDocumentInput input;
    bool settledCase = false;
    RunGuarded(&ui, [&] {
        input.settled = SettleCase(debtCase, tables, settings, regional);
        // An exception from SettleCase skips this line, so settledCase stays false and no preview
        // opens.
        settledCase = true;
    });
    if (!settledCase)
        return;
    if (const std::optional<QString> refusal = CaseDocumentRefusal(document, debtCase, input.settled)) {
        ui.warn(*refusal);
        return;
    }
    input.document = document;
    input.debtCase = debtCase;
    input.writtenOn = ui.today();
    input.settings = settings;
    input.regional = regional;
    CaseDocumentReport report(std::move(input));
    // The lambdas capture the local report by reference; ShowBandedReport calls both before it
    // returns.
    ShowBandedReport([&] { return report.prepare(templatesDir); }, [&] { return report.csv(); }, ui, parent);
}
