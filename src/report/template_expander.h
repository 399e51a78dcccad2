#pragma once
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/regional_settings.h"

// The three events of a user data set, as a band walks it.
struct UserDatasetEvents {
    std::function<void()> first;
    std::function<void()> next;
    std::function<void(bool& eof)> checkEOF;
};

// Random access to a data set, where it offers it: how many records it holds
// and a move of its cursor to one of them (0 is the first), as First and that
// many Nexts would leave it.
struct DatasetRecords {
    std::function<qint64()> count;
    std::function<void(qint64 record)> moveTo;
};

// What a template is expanded against: the value callback (a name and an empty
// value to fill; a value left invalid prints nothing), the data sets bands may be
// bound to by name, the random access some of them offer, and the regional
// settings that date values print in.
struct TemplateBindings {
    std::function<void(const QString& name, QVariant& value)> getValue;
    std::map<QString, UserDatasetEvents> datasets;
    std::map<QString, DatasetRecords> records;
    RegionalSettings regional;
};

struct TemplateBand;

// A report template is HTML in Qt's rich-text subset where [name] in the text
// stands for a variable and a repeating band is marked by two comments,
//
//   <!--band frUserDataset1--> <tr><td>[od_daty]</td>...</tr> <!--/band-->
//
// The band is printed once for each record of its data set (First, then Next
// until CheckEOF reports the end); it is left out when the set has no records.
// Values are HTML-escaped; date values print in the short date format. Markup,
// comments and style sheets are copied as they are. A band that is not closed,
// is closed without being opened, is nested in another, or is bound to a data
// set that is not there makes the template fail to prepare: `ok` false and
// `problem` saying why.
//
// Expanded around its data band, for a report made a page at a time, the text
// before the band and the text after it are expanded once (the latter with the
// data set standing past its last record, as a whole walk leaves it), and the
// band is expanded for any run of records when a page needs them. A template
// without a band, with more than one, or with a band over a data set that
// offers no random access is expanded whole into `before`.
class BandedReport {
public:
    bool ok = false;
    QString problem;
    QString before;   // up to the band; the whole report when it is not banded
    QString after;    // after the band

    bool banded() const { return m_band != nullptr; }
    qint64 recordCount() const { return m_records; }
    // The markup of one record's band before expansion, to tell its shape.
    QString bandMarkup() const;
    // Appends the band expanded for the records from `first`, `count` of them
    // or up to the data set's end.
    void appendRecords(qint64 first, qint64 count, QString& html) const;
    // The text of each table cell of the band for one record, as the cells
    // show it: literal text and values, blanks run together. False when the
    // band is not plain cells (markup inside a cell, text between cells), a
    // value breaks its line, or there is no such record.
    bool recordCells(qint64 record, std::vector<QString>& cells) const;

private:
    friend BandedReport ExpandAroundBand(const QString&, const TemplateBindings&);
    std::shared_ptr<const TemplateBand> m_band;
    TemplateBindings m_bindings;
    qint64 m_records = 0;
};

// What the user is told, in the window and by tamblor-calc alike, when a
// report's template does not prepare (`ok` false).
inline QString ReportProblemMessage()
{
    return QStringLiteral("Problemy z wygenerowaniem raportu ");
}

BandedReport ExpandAroundBand(const QString& templateHtml, const TemplateBindings& bindings);
