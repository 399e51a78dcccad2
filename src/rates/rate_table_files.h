#pragma once
#include <QString>
#include <array>

// The rate tables kept in files beside the program, each shown and kept up to
// date on a page of its own in the main window. A new table is one id and one
// entry of kRateTableFiles, in the same order (the build reads the file names
// from this list to ship them, so keep each entry's id and file on one line).
enum class RateTableId { Tax, Statutory, Commercial };

struct RateTableFile {
    RateTableId id;
    const char* fileName;    // beside the program, e.g. "St_pod.txt"
    const char* tabCaption;  // the page's tab, e.g. "Odsetki podatkowe"
    const char* pageTitle;   // the heading above the table on its page
};

// Every table, in the order of their ids and of their pages.
inline constexpr std::array kRateTableFiles{
    RateTableFile{RateTableId::Tax, "St_pod.txt", "Odsetki podatkowe", "Tabela odsetek od zaległości podatkowych"},
    RateTableFile{RateTableId::Statutory, "St_ust.txt", "Odsetki ustawowe", "Tabela odsetek ustawowych"},
    RateTableFile{RateTableId::Commercial, "St_han.txt", "Odsetki handlowe", "Tabela odsetek handlowych"},
};
inline constexpr size_t kRateTableCount = kRateTableFiles.size();

constexpr const RateTableFile& RateTableFileOf(RateTableId id) { return kRateTableFiles[static_cast<size_t>(id)]; }
// The table's file in `folder`, in native separators.
QString RateTablePath(RateTableId id, const QString& folder);
