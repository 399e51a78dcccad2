/*
 * Prints a CalculationResult as aligned text, as csv or as json. Each form is built from the rows
 * that ForEachResultRow hands out one at a time, plus the total captions, the notes and the
 * optional compensation, partial-payment and maximum lines. Text walks the rows twice: once to
 * measure the widest cell of each column and once to print, so only six widths are held. Csv and
 * json share the escaping helpers WriteCsvField and WriteJsonString, and JsonString and
 * FormatRefusalJson return that escaping as strings. Json ends with the plain figures of
 * WriteResultValuesJson.
 */
#include "cli/cli_output.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// The number of texts in each row from ForEachResultRow; every loop over RowTexts is bounded by
// it.
const int kColumns = 6;

// Captions of the three totals, in the order they stand under the pages.
QStringList TotalCaptions()
{
    return {QStringLiteral("Kwota odsetek:"), QStringLiteral("Ilość dni:"), QString::fromUtf8("DO ZAPŁATY:")};
}

QStringList TotalValues(const ResultTotals& totals)
{
    // The i-th value belongs to the i-th caption of TotalCaptions.
    return {totals.interest, totals.days, totals.toPay};
}

// The sentences under the totals, each empty where it does not apply: the
// rounding rule, the rate table's state and the note that rates may have
// changed since; kNoteKeys names them in csv and json.
const char* const kNoteKeys[] = {"rounding", "rates_table", "rates_note"};

QStringList TotalsNotes(const ResultTotals& totals)
{
    // Indexed together with kNoteKeys, so the two must keep the same order.
    return {TaxRoundingNote(totals.taxRounding), RateTableStateLine(totals.rateTable),
            StaleRatesNote(totals.rateTable)};
}

void WritePadded(Utf8Writer& out, QStringView text, qsizetype width, bool right)
{
    // Text already at or over the width gets no padding and is never cut.
    const qsizetype padding = std::max<qsizetype>(0, width - text.size());
    if (right)
        out.spaces(padding);
    out.write(text);
    if (!right)
        out.spaces(padding);
}


void WriteJsonString(Utf8Writer& out, QStringView text)
{
    out.put('"');
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == '"')
            out.writeAscii("\\\"");
        else if (code == '\\')
            out.writeAscii("\\\\");
        else if (code == '\n')
            out.writeAscii("\\n");
        else if (code == '\r')
            out.writeAscii("\\r");
        else if (code == '\t')
            out.writeAscii("\\t");
        else if (code < 0x20 || code > 0x7e) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(code));
            out.writeAscii(escaped, 6);
        } else {
            out.put(static_cast<char>(code));
        }
    }
    out.put('"');
}

}  // namespace

void WriteCsvField(Utf8Writer& out, QStringView text)
{
    // The whole field is scanned first; a field without a comma, quote or line break goes out
    // unchanged and unquoted.
    const bool quoted = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    });
    if (!quoted) {
        out.write(text);
        return;
    }
    out.put('"');
    // Each quote is written doubled, so say "x" becomes "say ""x"""; the text between quotes is
    // copied in slices.
    for (qsizetype from = 0;;) {
        const qsizetype quote = text.indexOf(QLatin1Char('"'), from);
        if (quote < 0) {
            out.write(text.mid(from));
            break;
        }
        out.write(text.mid(from, quote + 1 - from));
        out.put('"');
        from = quote + 1;
    }
    out.put('"');
}

void WriteResultText(const CalculationResult& result, const RegionalSettings& regional, Utf8Writer& out)
{
    const ResultTotals& totals = result.totals;
    // The first walk only measures: each column's width is its widest cell, header included.
    qsizetype widths[kColumns] = {};
    ForEachResultRow(result, regional, [&](const RowTexts& texts) {
        for (int column = 0; column < kColumns; ++column)
            widths[column] = std::max(widths[column], texts[static_cast<size_t>(column)].size());
    });
    ForEachResultRow(result, regional, [&](const RowTexts& texts) {
        // Dates to the left, figures to the right.
        for (int column = 0; column < kColumns; ++column) {
            if (column > 0)
                out.writeAscii("  ");
            WritePadded(out, texts[static_cast<size_t>(column)], widths[column], column >= 2);
        }
        out.put('\n');
    });

    const QStringList captions = TotalCaptions();
    const QStringList values = TotalValues(totals);
    qsizetype captionWidth = 0;
    qsizetype valueWidth = 0;
    // Captions and values get two columns of their own, sized apart from the grid widths above.
    for (int i = 0; i < captions.size(); ++i) {
        captionWidth = std::max(captionWidth, captions.at(i).size());
        valueWidth = std::max(valueWidth, values.at(i).size());
    }
    out.put('\n');
    for (int i = 0; i < captions.size(); ++i) {
        WritePadded(out, captions.at(i), captionWidth, false);
        out.put(' ');
        WritePadded(out, values.at(i), valueWidth, true);
        out.put('\n');
    }
    // The compensation belongs to the amount to pay just above it; the
    // maximum-interest notes close the output as they close the results page.
    const QStringList lines =
        QStringList{totals.compensation, totals.partialPayment} + TotalsNotes(totals) + totals.maximumNotes;
    // Empty texts are skipped, so only the compensation, partial payment and notes that apply are
    // printed.
    for (const QString& line : lines) {
        if (!line.isEmpty()) {
            out.write(line);
            out.put('\n');
        }
    }
}

void WriteResultCsv(const CalculationResult& result, const RegionalSettings& regional, Utf8Writer& out)
{
    const ResultTotals& totals = result.totals;
    ForEachResultRow(result, regional, [&](const RowTexts& texts) {
        for (int column = 0; column < kColumns; ++column) {
            if (column > 0)
                out.put(',');
            WriteCsvField(out, texts[static_cast<size_t>(column)]);
        }
        out.put('\n');
    });
    const QStringList captions = TotalCaptions();
    const QStringList values = TotalValues(totals);
    for (int i = 0; i < captions.size(); ++i) {
        WriteCsvField(out, captions.at(i));
        out.put(',');
        WriteCsvField(out, values.at(i));
        out.put('\n');
    }
    const QStringList notes = TotalsNotes(totals);
    for (int i = 0; i < notes.size(); ++i) {
        // Every note key is written, even with an empty sentence, so the csv always has these
        // three lines; the compensation, partial-payment and maximum lines appear only when they
        // hold text.
        out.write(QString::fromLatin1(kNoteKeys[i]));
        out.put(',');
        WriteCsvField(out, notes.at(i));
        out.put('\n');
    }
    if (!totals.compensation.isEmpty()) {
        out.writeAscii("compensation,");
        WriteCsvField(out, totals.compensation);
        out.put('\n');
    }
    if (!totals.partialPayment.isEmpty()) {
        out.writeAscii("partial_payment,");
        WriteCsvField(out, totals.partialPayment);
        out.put('\n');
    }
    for (const QString& note : totals.maximumNotes) {
        out.writeAscii("maximum,");
        WriteCsvField(out, note);
        out.put('\n');
    }
}

QString JsonString(const QString& text)
{
    QByteArray bytes;
    {
        Utf8Writer out(&bytes);
        WriteJsonString(out, text);
    }
    // WriteJsonString emits only ASCII, so reading the bytes back as Latin-1 keeps every
    // character.
    return QString::fromLatin1(bytes);
}

QString JsonNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("null");
    // The shortest text that reads back to the same double: 2500 gives "2500" and gets ".0", while
    // 0.5 and 1e+21 already hold '.' or 'e'. NaN and the infinities have no JSON form and become
    // null above.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QLatin1String(".0");
    return text;
}

void WriteResultJson(const CalculationResult& result, const RegionalSettings& regional, Utf8Writer& out)
{
    const ResultTotals& totals = result.totals;
    out.write(QStringLiteral("{\"regional\": {\"decimal\": %1, \"thousands\": %2, \"short_date\": %3}, "
                             "\"principal\": %4, \"rows\": [")
                  .arg(JsonString(regional.decimalSeparator), JsonString(regional.thousandsSeparator),
                       JsonString(regional.shortDateFormat), JsonNumber(result.principal)));
    bool header = true;
    bool first = true;
    // ForEachResultRow gives the header row first; it is skipped so "rows" holds only the periods,
    // and `first` puts ", " between them.
    ForEachResultRow(result, regional, [&](const RowTexts& texts) {
        if (header) {
            header = false;
            return;
        }
        if (!first)
            out.writeAscii(", ");
        first = false;
        out.put('[');
        for (int column = 0; column < kColumns; ++column) {
            if (column > 0)
                out.writeAscii(", ");
            WriteJsonString(out, texts[static_cast<size_t>(column)]);
        }
        out.put(']');
    });
    // These totals are the display texts, quoted as strings; the plain figures follow under
    // "values".
    out.write(QStringLiteral("], \"totals\": {\"interest\": %1, \"days\": %2, \"to_pay\": %3}")
                  .arg(JsonString(totals.interest), JsonString(totals.days), JsonString(totals.toPay)));
    const QStringList notes = TotalsNotes(totals);
    for (int i = 0; i < notes.size(); ++i)
        out.write(QStringLiteral(", \"%1\": %2").arg(QLatin1String(kNoteKeys[i]), JsonString(notes.at(i))));
    // Present only when the calculation has them, so other results keep their shape.
    if (!totals.compensation.isEmpty())
        out.write(QStringLiteral(", \"compensation\": %1").arg(JsonString(totals.compensation)));
    if (!totals.partialPayment.isEmpty())
        out.write(QStringLiteral(", \"partial_payment\": %1").arg(JsonString(totals.partialPayment)));
    if (!totals.maximumNotes.isEmpty()) {
        QStringList maximum;
        for (const QString& note : totals.maximumNotes)
            maximum << JsonString(note);
        out.write(QStringLiteral(", \"maximum\": [%1]").arg(maximum.join(QStringLiteral(", "))));
    }
    out.writeAscii(", \"values\": ");
    WriteResultValuesJson(result, out);
    out.writeAscii("}\n");
}

QString FormatRefusalJson(const QString& refusal)
{
    return QStringLiteral("{\"refusal\": %1}\n").arg(JsonString(refusal));
}
