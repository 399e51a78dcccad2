#pragma once
#include <QString>

#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "calc/case_document.h"
#include "calc/debt_case.h"

// "tamblor-calc case … --document nota|wezwanie|zestawienie --report OUT": a
// document of the case written as the other reports are.

// The document of its command-line name; throws UsageError naming the three
// for any other.
CaseDocument CaseDocumentNamed(const QString& name);

// Writes the document of the settled case (its day and order those it was
// settled by) to `outputPath` by its extension, laid out by its template
// from `templatesDir`, dated `writtenOn`. Throws TamblorError when the
// template cannot be opened, the document cannot be prepared or the file
// cannot be written.
void WriteCaseDocument(CaseDocument document, const DebtCase& debtCase, const SettledCase& settled,
                       DayNumber writtenOn, const AppSettings& settings, const RegionalSettings& regional,
                       const QString& templatesDir, const QString& outputPath);
