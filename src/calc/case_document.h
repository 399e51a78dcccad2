#pragma once

// The documents written from a case: each is a report template of its own,
// previewed, printed and exported like the results report.
enum class CaseDocument {
    InterestNote,        // "NOTA ODSETKOWA": the claims paid late, their interest and compensation
    PaymentDemand,       // "WEZWANIE DO ZAPŁATY": what is still owed as of the case's day
    InterestStatement,   // "Zestawienie odsetek": per claim the periods and the settlement rows
};
