/*
 * Supplies the text of case documents outside their table rows: party blocks, the claims each
 * document lists, the reasons a document cannot be produced, the legal-basis lines and the payment
 * deadline. DocumentClaims is the shared selector; CaseDocumentRefusal calls it to refuse a
 * document with no rows, and its indexes are what CaseLegalBases expects. Every function indexes
 * settled.claims with the same index as debtCase.claims.
 */
#include "report/case_document_texts.h"

#include <QDate>

#include "base/day_number.h"

// Each part is trimmed and left out when blank, so a party with nothing filled in yields an empty
// string.
QString PartyLines(const CaseParty& party)
{
    QStringList lines;
    if (!party.name.trimmed().isEmpty())
        lines << party.name.trimmed();
    if (!party.address.trimmed().isEmpty())
        lines << party.address.trimmed();
    if (!party.nip.trimmed().isEmpty())
        lines << QStringLiteral("NIP: ") + party.nip.trimmed();
    return lines.join(QLatin1Char('\n'));
}

// A payment on the due day does not count, and a claim without payments is never on the note.
bool OnInterestNote(const CaseClaim& claim)
{
    for (const CasePayment& payment : claim.payments)
        if (payment.date > claim.due)
            return true;
    return false;
}

// Indexes follow the order of debtCase.claims; the demand keeps claims with toPay above zero, and
// the statement keeps all of them.
std::vector<size_t> DocumentClaims(CaseDocument document, const DebtCase& debtCase, const SettledCase& settled)
{
    std::vector<size_t> listed;
    for (size_t i = 0; i < debtCase.claims.size(); ++i) {
        const bool wanted = document == CaseDocument::InterestNote    ? OnInterestNote(debtCase.claims[i])
                            : document == CaseDocument::PaymentDemand ? settled.claims[i].toPay > 0
                                                                      : true;
        if (wanted)
            listed.push_back(i);
    }
    return listed;
}

// Checks run in order: no claims, then the first claim with a refusal, then an empty document. The
// statement can only fail the first two, because it lists every claim of a non-empty case.
std::optional<QString> CaseDocumentRefusal(CaseDocument document, const DebtCase& debtCase,
                                           const SettledCase& settled)
{
    if (debtCase.claims.empty())
        return QString::fromUtf8("Sprawa nie ma żadnej należności");
    for (size_t i = 0; i < debtCase.claims.size(); ++i)
        if (settled.claims[i].refusal)
            return ClaimRefusal(debtCase.claims[i], *settled.claims[i].refusal);
    // A document without a row would be sent for nothing.
    if (DocumentClaims(document, debtCase, settled).empty()) {
        if (document == CaseDocument::InterestNote)
            return QString::fromUtf8("Żadna należność sprawy nie została zapłacona po terminie: nota odsetkowa "
                                     "nie ma pozycji");
        // Only the demand reaches this line, since the statement never has an empty list and the
        // note returned above.
        return QString::fromUtf8("Na dzień %1 nic nie pozostało do zapłaty: wezwanie do zapłaty nie ma pozycji")
            .arg(ToQDate(debtCase.asOf).toString(QStringLiteral("dd.MM.yyyy")));
    }
    return std::nullopt;
}

// Interest lines and rule lines are deduplicated separately in first-seen order. The compensation
// line follows the interest lines and comes before the rules. A rule comes only from claims with
// payments, and a kind FindInterestKind does not find adds no line.
QStringList CaseLegalBases(const DebtCase& debtCase, const SettledCase& settled, const std::vector<size_t>& claims)
{
    QStringList interest;
    QStringList rules;
    bool compensation = false;
    for (size_t i : claims) {
        const CaseClaim& claim = debtCase.claims[i];
        if (const InterestKindEntry* kind = FindInterestKind(claim.kind)) {
            const QString line = QString::fromUtf8(kind->reportTitle) + QStringLiteral(": ") +
                                 QString::fromUtf8(kind->legalBasis);
            if (!interest.contains(line))
                interest << line;
        }
        if (!claim.payments.empty()) {
            const QString rule = SettlementRuleText(settled.claims[i].settlement.rule);
            if (!rules.contains(rule))
                rules << rule;
        }
        compensation = compensation || settled.claims[i].compensation.has_value();
    }
    if (compensation)
        interest << QString::fromUtf8("Rekompensata za koszty odzyskiwania należności: ") + RecoveryCompensationBasis();
    return interest + rules;
}

// Plain day arithmetic: a demand written on day N with TerminWezwania 14 is due on day N + 14.
DayNumber PaymentDeadline(DayNumber writtenOn, const AppSettings& settings)
{
    return writtenOn + settings.TerminWezwania;
}
