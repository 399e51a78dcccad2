#pragma once
#include <QString>

// How tax interest is rounded, as the key ZaokraglanieOdsetek stores it: by the
// rule in force on the last day of interest (to 10 groszy up to 2005, to full
// złoty since 2006), or always to 10 groszy as the program did at first.
enum class TaxRoundingChoice { ByLaw = 0, AlwaysTenGrosze = 1 };

// Days a payment demand gives the debtor, unless the settings say otherwise,
// and the most they may say.
constexpr int kDefaultDemandDays = 7;
constexpr int kMaxDemandDays = 365;

// The settings of the program (kept in "odsetki.ini", section "Glowne",
// by app/settings). Field names are the file's keys. Handed to whatever needs
// them; nothing fetches them from a global.
struct AppSettings {
    QString www_ods_pod = QStringLiteral("http://");
    QString www_ods_ust = QStringLiteral("http://");
    double Polecony = 0;        // minimum tax interest; a total not above it becomes 0
    bool DoZaplaty = true;      // "DO ZAPŁATY:" adds the principal; the report shows "Do zapłaty"
    int PoPrzecinku = 1;        // decimals of a rate in the results and on the report
    TaxRoundingChoice ZaokraglanieOdsetek = TaxRoundingChoice::ByLaw;
    bool OgraniczUmowne = true;   // contractual interest above the maximum is computed at the maximum
    QString www_ods_han = QStringLiteral("http://");   // where commercial rates are published
    // What the documents of a case print of the creditor:
    QString Miejscowosc{};     // the place beside the document's date ("Warszawa, 17.12.2026")
    QString NumerRachunku{};   // the bank account to pay to, as typed (an NRB or a Polish IBAN)
    int TerminWezwania = kDefaultDemandDays;   // a payment demand gives this many days to pay
};
