#pragma once
#include <QString>

// The five settings of the program (kept in "odsetki.ini", section "Glowne",
// by app/settings). Field names are the file's keys. Handed to whatever needs
// them; nothing fetches them from a global.
struct AppSettings {
    QString www_ods_pod = QStringLiteral("http://");
    QString www_ods_ust = QStringLiteral("http://");
    double Polecony = 0;        // minimum tax interest; a total not above it becomes 0
    bool DoZaplaty = true;      // "DO ZAPŁATY:" adds the principal; the report shows "Do zapłaty"
    int PoPrzecinku = 1;        // decimals of a rate in the results and on the report
};
