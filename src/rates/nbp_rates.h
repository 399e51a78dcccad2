#pragma once
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <map>
#include <optional>

#include "base/day_number.h"

// The NBP rates that the rate tables follow, read from the bank's XML files:
// the current table ("stopy_procentowe.xml") and the archive of every change
// ("stopy_procentowe_archiwum.xml"). Both may be read into one NbpRates: the
// archive can lag a fresh decision by days, which the current table then adds.
enum class NbpRate { Reference, Lombard };

// Neither file the bank publishes comes near this; a larger answer is not its file.
constexpr qint64 kMaxNbpFileBytes = 2 * 1024 * 1024;

class NbpRates {
public:
    // Records that `rate` is `percent` from `validFrom` on. The readers never
    // record a day twice with two rates: they refuse such a file.
    void set(NbpRate rate, DayNumber validFrom, double percent);

    // The rate in force on `day` and the day its change took effect; nothing
    // when the files hold no change of that rate on or before `day`.
    struct InForce {
        double percent;
        DayNumber since;
    };
    std::optional<InForce> inForce(NbpRate rate, DayNumber day) const;

    // Every change of the rate, oldest first.
    const std::map<DayNumber, double>& changes(NbpRate rate) const;

    bool empty() const { return m_reference.empty() && m_lombard.empty(); }
    // The newest day on which either rate changed (kZeroDate when empty).
    DayNumber newestDecision() const;
    // The oldest such day (kZeroDate when empty).
    DayNumber oldestDecision() const;

    // The newest day up to which the sources vouch that these are the bank's
    // rates: for a fetch from the bank the day of the fetch, for a saved file
    // its newest decision or publication day, never after its time stamp.
    // kZeroDate until a source vouches for a day.
    DayNumber vouchedDay() const { return m_vouched; }
    void vouchFor(DayNumber day) { m_vouched = std::max(m_vouched, day); }

private:
    std::map<DayNumber, double> m_reference;
    std::map<DayNumber, double> m_lombard;
    DayNumber m_vouched = kZeroDate;
};


// Reads one NBP file, the current table or the archive, into `rates`. Returns an
// empty text, or a Polish sentence saying what is wrong with the file named
// `source` (then `rates` is left as it was): not well-formed XML, a DTD (the bank
// uses none; its entities are never expanded), an unknown shape or one far
// beyond the bank's (see nbp_xml_bounds.h), a date or a rate that does not read,
// a rate given twice for one day with two values, an archive group given twice
// with two contents, or a rate for a day that a file read before into `rates`
// gives another value. The time it takes grows with the file's size alone.
// The file vouches for no day: a fetch vouches for the day it was made.
QString ReadNbpRatesXml(const QByteArray& xml, const QString& source, NbpRates* rates);

// Reads an NBP file saved on disk (at most kMaxNbpFileBytes) into `rates`; the
// same answer as ReadNbpRatesXml, or why the file cannot be read. The file
// vouches for its newest decision or its publication day (data_publikacji),
// whichever is later, but never for a day after its time stamp.
QString ReadNbpRatesFile(const QString& path, NbpRates* rates);

// A name as the update's messages quote it: „stopy_procentowe.xml”.
QString PolishQuoted(const QString& text);
