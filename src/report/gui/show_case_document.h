#pragma once
#include <QString>

#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "calc/case_document.h"
#include "calc/debt_case.h"
#include "rates/rate_tables.h"

class QWidget;
class UserInteraction;

// A document of a case on the screen: the case settled as of its day over
// `tables`, the document prepared from its template in `templatesDir`, dated
// today (the interaction's clock), and shown in the report preview, where it
// is printed or saved as the other reports are.
//
// A claim that cannot be settled is named in a warning, as is a document
// that would have no row (a note when nothing was paid late, a demand when
// nothing is left to pay); no preview opens then. A template that cannot be
// opened shows its error.
void ShowCaseDocument(CaseDocument document, const DebtCase& debtCase, RateTables tables,
                      const AppSettings& settings, const RegionalSettings& regional, const QString& templatesDir,
                      UserInteraction& ui, QWidget* parent = nullptr);
