#pragma once
#include <QString>

// How the pages of a banded report are put together from its HTML, when its
// band makes rows of a table (as every shipped template does):
//
//   first page        the whole text before the band, then records
//   continued page    the document's head (its style sheet), the band's table
//                     opened again with its header rows (<thead>), records,
//                     the table closed
//   last page         as a continued one (or the first), then the text after
//                     the band
//
// and where on a laid-out page the records are found: the band's table is the
// `tableIndex`-th table of the page in document order (the first on a
// continued page), and a record's rows follow that table's rows before it.
struct ReportPageParts {
    QString continuedStart;
    QString continuedEnd;
    int firstPageTableIndex = -1;
    int rowsBeforeOnFirstPage = 0;
    int rowsBeforeOnContinuedPage = 0;
    int rowsPerRecord = 0;

    // False when the band is not the rows of a table outside any other
    // table; such a report is laid out whole.
    bool pageable() const { return firstPageTableIndex >= 0 && rowsPerRecord > 0; }
};

// `before` is the expanded text before the band, `bandMarkup` one record's band.
ReportPageParts SplitForPages(const QString& before, const QString& bandMarkup);
