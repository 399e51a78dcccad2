#pragma once
#include <QString>

#include "base/app_settings.h"
#include "base/regional_settings.h"
#include "base/text_grid.h"
#include "calc/payment_settlement.h"
#include "report/template_expander.h"

// The report "Rozliczenie wpłat": a settlement of payments laid out by its own
// template beside the program ("rozliczenie.frf"), which a user may edit like
// the others. The template names the values below as [name] and has two bands:
//
//   <!--band wplaty--> one row per payment: [data_wplaty] [wplata]
//       [odsetki_za_okres] [odsetki_nalezne] [na_odsetki] [na_naleznosc]
//       [nadplata] [pozostala_naleznosc] [pozostale_odsetki]
//   <!--band frUserDataset1--> one row per rate period, with the names of the
//       other reports: [od_daty] [do_daty] [naleznosc] [ilosc_dni] [stawka] [kwota_odsetek]
//
// and outside them [rodzaj_odsetek], [opis_dodatkowy], [kwota_zaleglosci],
// [termin_platnosci], [stan_na_dzien], [zasada], [naleznosc_glowna],
// [odsetki_razem], [do_zaplaty], [nadplaty], [stan_stawek], [uwaga_stawki] and
// [odsetki_maksymalne]. An unknown name prints "???", as in the list reports.

constexpr const char* kSettlementTemplate = "rozliczenie.frf";

// What the report shows: the settlement and the inputs it was made from.
struct SettlementReportInput {
    SettlementResult result;
    InterestKind kind = kNoKind;
    qint64 debt = 0;   // grosze
    DayNumber dueDate = kZeroDate;
    DayNumber settlementDay = kZeroDate;
    QString description;   // "Opis dodatkowy"
    AppSettings settings;
    RegionalSettings regional;
};

class SettlementReport {
public:
    explicit SettlementReport(SettlementReportInput input);
    SettlementReport(const SettlementReport&) = delete;
    SettlementReport& operator=(const SettlementReport&) = delete;

    // The template from `templatesDir` expanded with this settlement. The
    // report must outlive what this returns. Throws TamblorError "Cannot open
    // file <path>" when the template cannot be read; ok is false when it
    // cannot be prepared.
    BandedReport prepare(const QString& templatesDir);
    // The payment rows, a blank line, then the period rows, as CSV (ResultRowsCsv).
    QString csv() const;

private:
    void value(const QString& name, QVariant& value) const;

    SettlementReportInput m_input;
    TextGrid m_events;
    TextGrid m_periods;
    int m_eventRow = 0;    // the grid row under each band's cursor
    int m_periodRow = 0;
};
