#pragma once
// The text of a PDF the program wrote, read by pdftotext (poppler-utils).
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

#include "support/regional_texts.h"

// Laid out as on the page, pages ending in a form feed, every no-break space
// made plain; a failure of the test when pdftotext cannot be started.
inline QString PdfText(const QString& path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForStarted())
        ADD_FAILURE() << "pdftotext (poppler-utils) is needed to read the PDF";
    process.waitForFinished(120000);   // a report of thousands of rows takes a while
    return QString::fromUtf8(process.readAllStandardOutput()).replace(kNbsp, " ");
}
