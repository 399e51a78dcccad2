#pragma once
#include <QString>

#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "calc/single_amount.h"
#include "cli/cli_arguments.h"

// Writes the report of a finished calculation to request.reportFile, from the
// template the window program would show for it ("odsetki.frf", "ods01.frf" or
// "ods03.frf" in templatesDir), with the command line's inputs standing for the
// page's fields and --description for "Opis dodatkowy". Throws TamblorError:
// "Nie można otworzyć pliku <path>" for a template that cannot be opened, "Problemy z
// wygenerowaniem raportu " for one that cannot be prepared, or the writer's error.
void WriteCliReport(const CliRequest& request, const CalculationResult& result, const AppSettings& settings,
                    const RegionalSettings& regional, const QString& templatesDir);
