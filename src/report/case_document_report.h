#pragma once
#include <QString>
#include <vector>

#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "base/text_grid.h"
#include "calc/case_document.h"
#include "calc/debt_case.h"
#include "report/template_expander.h"

// The documents of a case, each laid out by its own template beside the
// program, which a user may edit like the other reports:
//
//   "nota_odsetkowa.frf"      NOTA ODSETKOWA: the claims paid late,
//       <!--band pozycje--> [dokument] [kwota] [termin_platnosci] [data_zaplaty]
//       [dni] [stawka] [odsetki] [naleznosc] [rekompensata] [razem]
//   "wezwanie_do_zaplaty.frf" WEZWANIE DO ZAPŁATY: the claims with something left to pay,
//       <!--band pozycje--> [dokument] [kwota] [termin_platnosci] [naleznosc]
//       [odsetki] [rekompensata] [razem]
//   both with <!--band rekompensaty--> [rekompensata_opis], a line per compensation;
//   "zestawienie_odsetek.frf" Zestawienie odsetek: every claim,
//       <!--band okresy--> [okres_dokument] [od_daty] [do_daty] [kwota_okresu]
//       [ilosc_dni] [stawka] [kwota_odsetek]
//       <!--band wplaty--> [wplata_dokument] [data_wplaty] [wplata] [odsetki_nalezne]
//       [na_odsetki] [na_naleznosc] [pozostala_naleznosc] [pozostale_odsetki]
//       <!--band roszczenia--> [dokument] [rodzaj] [kwota] [termin_platnosci]
//       [naleznosc] [odsetki] [rekompensata] [razem]
//
// and in all of them [wierzyciel], [wierzyciel_nazwa], [dluznik] (name,
// address and NIP a line each), [miejscowosc], [data_dokumentu],
// [miejscowosc_i_data] ("Warszawa, 17.12.2026", the date alone without a place),
// [numer_rachunku], [stan_na_dzien], [podstawa_prawna], [termin_zaplaty],
// [dni_na_zaplate] and the sums of the listed claims [razem_naleznosc],
// [razem_odsetki], [razem_rekompensata], [razem_do_zaplaty]. Amounts print
// as "1 234,56 zł". An unknown name prints "???", as in the other reports.

// The template of a document: "nota_odsetkowa.frf", …
QString CaseDocumentTemplate(CaseDocument document);
// The document's name as its title gives it: "NOTA ODSETKOWA", …
QString CaseDocumentTitle(CaseDocument document);

struct CaseDocumentInput {
    CaseDocument document = CaseDocument::InterestNote;
    DebtCase debtCase;       // its day set
    SettledCase settled;     // the case settled, no claim refused (CaseDocumentRefusal)
    DayNumber writtenOn = kZeroDate;   // the document's date, from which the demand's deadline runs
    AppSettings settings;    // the place, the account number and the demand's days
    RegionalSettings regional;
};

class CaseDocumentReport {
public:
    explicit CaseDocumentReport(CaseDocumentInput input);
    CaseDocumentReport(const CaseDocumentReport&) = delete;
    CaseDocumentReport& operator=(const CaseDocumentReport&) = delete;

    // The template from `templatesDir` expanded with this document. The
    // report must outlive what this returns. Throws TamblorError "Cannot open
    // file <path>" when the template cannot be read; ok is false when it
    // cannot be prepared.
    BandedReport prepare(const QString& templatesDir);
    // The document's rows as CSV (ResultRowsCsv), the tables one after another.
    QString csv() const;

    // A table of the document: the rows of one band under their header.
    struct Band {
        QString name;                // the band's data set
        std::vector<QString> names;  // the variable of each column
        std::vector<int> money;      // the columns that print with " zł"
        TextGrid rows;
        int cursor = 0;
    };
    const std::vector<Band>& bands() const { return m_bands; }

private:
    void value(const QString& name, QVariant& value) const;

    CaseDocumentInput m_input;
    std::vector<size_t> m_claims;   // the claims the document lists
    CaseTotals m_totals;            // of those claims
    std::vector<Band> m_bands;
};
