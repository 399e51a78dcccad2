#pragma once
#include <QByteArray>
#include <QString>

#include "rates/rate_table.h"

// The table file: see rate_file.cpp. Throws TamblorError with the reader's or
// writer's text ("Nie można otworzyć pliku ...", "Plik jest pusty lub uszkodzony: ...",
// "Nie można zapisać pliku ..."). Loading reads every row's date and rate once
// (RateRow) and sorts the rows newest first; a cell that does not read is no
// error of the file, but of the calculation that comes to it. Saving writes
// the cells as they were read, so a table loaded and saved unchanged keeps its
// bytes. Stored cells read alike under all regional settings.
void LoadRateTable(RateTable& table, const QString& path);
void SaveRateTable(const RateTable& table, const QString& path);
// The file's bytes as SaveRateTable writes them.
QByteArray RateTableFileBytes(const RateTable& table);

// Reads a table as a calculation takes it: the file must load and every data
// row's date and rate must read. Throws the loader's error, or "Tabela „<path>”
// nie nadaje się do obliczeń: <the row's error>." A change is made only to a
// table that passes, so that a damaged or half-read file is never written back
// as if it were whole.
RateTable LoadCalculableRateTable(const QString& path);
