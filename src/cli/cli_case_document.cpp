/*
 * Maps a command-line document name to its CaseDocument, and writes that document of a settled
 * case. The case, its settlement, the writing day and both kinds of settings are gathered into one
 * CaseDocumentInput. That input is handed to a CaseDocumentReport, which goes to the same writer
 * the other reports use.
 */
#include "cli/cli_case_document.h"

#include "base/errors.h"
#include "cli/cli_arguments.h"
#include "cli/cli_report_file.h"
#include "report/case_document_report.h"

CaseDocument CaseDocumentNamed(const QString& name)
{
    if (name == QLatin1String("nota"))
        return CaseDocument::InterestNote;
    if (name == QLatin1String("wezwanie"))
        return CaseDocument::PaymentDemand;
    if (name == QLatin1String("zestawienie"))
        return CaseDocument::InterestStatement;
    // Names are matched exactly, case included, so "Nota" or "NOTA" ends up here.
    throw UsageError(QStringLiteral("--document: \"%1\" is not one of nota, wezwanie, zestawienie").arg(name));
}

void WriteCaseDocument(CaseDocument document, const DebtCase& debtCase, const SettledCase& settled,
                       DayNumber writtenOn, const AppSettings& settings, const RegionalSettings& regional,
                       const QString& templatesDir, const QString& outputPath)
{
    CaseDocumentInput input;
    input.document = document;
    input.debtCase = debtCase;
    input.settled = settled;
    input.writtenOn = writtenOn;
    input.settings = settings;
    input.regional = regional;
    CaseDocumentReport report(std::move(input));
    WritePreparedReport(report, templatesDir, outputPath);
}
