#pragma once
#include <QString>

// The report of each calculation: the template beside the program that lays
// it out, and the Tag by which the value callback answers from that
// calculation's page.
enum class CalculationReport { SingleAmount, Installments, Advances };

struct ReportTemplate {
    const char* fileName;   // "odsetki.frf", "ods01.frf", "ods03.frf"
    int tag;                // 1, 2, 3
    QString file() const { return QString::fromLatin1(fileName); }
};

ReportTemplate ReportTemplateOf(CalculationReport report);
