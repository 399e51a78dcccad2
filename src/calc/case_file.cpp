/*
 * Saves a debt case as UTF-8 JSON written by hand, field by field in a fixed order, and reads it
 * back through QJsonDocument. Amounts, rates and dates are stored as quoted text in their plain
 * forms, so no binary fraction enters the file. Reading goes through FieldReader, which refuses a
 * missing required field, a wrong type, an unknown field or a newer version. Each refusal names
 * its spot in Polish, such as "roszczenie 2 („FV 2”), wpłata 1, pole „amount”". LoadCaseFile and
 * SaveCaseFile add the file handling around the bytes.
 */
#include "calc/case_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "base/bounded_file.h"
#include "base/errors.h"
#include "base/plain_values.h"
#include "base/safe_save.h"

namespace {

const QString kFormat = QStringLiteral("tamblor-case");
// ReadCaseBytes refuses a file with a higher version and reads versions from 1 up to this one.
constexpr int kVersion = 1;

// A JSON string literal that keeps the text's letters as they are (the file is
// UTF-8): only the quote, the backslash and control characters are escaped.
QString Quoted(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            quoted += QLatin1String("\\n");
        else if (c.unicode() < 0x20)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString QuotedOrNull(const std::optional<double>& rate)
{
    // A rate goes in as quoted PlainRate text, so 7.125 is written as "7.125"; an absent rate is
    // written as null, which the reader turns back into no rate.
    return rate ? Quoted(PlainRate(*rate)) : QStringLiteral("null");
}

QString PartyJson(const CaseParty& party)
{
    // All three fields are written even when empty, so a party always reads back as three texts.
    return QStringLiteral("{\"name\": %1, \"address\": %2, \"nip\": %3}")
        .arg(Quoted(party.name), Quoted(party.address), Quoted(party.nip));
}

QString OrderName(SettlementOrder order)
{
    // Every order other than PrincipalFirst is written as interest-first.
    return order == SettlementOrder::PrincipalFirst ? QStringLiteral("principal-first")
                                                    : QStringLiteral("interest-first");
}

QString ClaimJson(const CaseClaim& claim)
{
    QStringList payments;
    for (const CasePayment& payment : claim.payments)
        payments << QStringLiteral("{\"date\": %1, \"amount\": %2}")
                        .arg(Quoted(FormatTableDate(payment.date)), Quoted(PlainAmount(payment.amount)));
    // The kind goes in by its command name, which ReadKind resolves again; a kind that
    // FindInterestKind does not find is written as null.
    const InterestKindEntry* kind = FindInterestKind(claim.kind);
    return QStringLiteral("{\"document\": %1, \"amount\": %2, \"due\": %3, \"kind\": %4, \"rate\": %5, "
                          "\"compensation\": %6, \"eur_rate\": %7, \"payments\": [%8]}")
        .arg(Quoted(claim.document), Quoted(PlainAmount(claim.amount)), Quoted(FormatTableDate(claim.due)),
             kind ? Quoted(QString::fromUtf8(kind->commandName)) : QStringLiteral("null"), QuotedOrNull(claim.rate),
             claim.compensation ? QStringLiteral("true") : QStringLiteral("false"), QuotedOrNull(claim.euroRate),
             payments.join(QStringLiteral(", ")));
}

// Reads the fields of one JSON object, naming where it lies in the file in
// every refusal ("roszczenie 2 („FV 2/2025”), pole „due”").
class FieldReader {
public:
    FieldReader(const QJsonObject& object, QString place) : m_object(object), m_place(std::move(place)) {}

    // Refuses a field the program does not know: saving would drop it.
    void allowOnly(const QStringList& names) const
    {
        // Names only the first unknown field it meets.
        for (auto it = m_object.begin(); it != m_object.end(); ++it)
            if (!names.contains(it.key()))
                throw TamblorError(where() + QString::fromUtf8("nieznane pole „%1”").arg(it.key()));
    }

    QString text(const QString& name, bool required) const
    {
        const QJsonValue value = m_object.value(name);
        // A required field given as null passes this check and reads as empty, like an optional
        // one.
        if (value.isUndefined() && required)
            fail(name, QString::fromUtf8("brak pola"));
        if (value.isUndefined() || value.isNull())
            return QString();
        // Numbers and booleans are refused for a text field, so "amount": 12 is an error, not 12
        // zł.
        if (!value.isString())
            fail(name, QString::fromUtf8("pole musi być tekstem w cudzysłowie"));
        return value.toString();
    }

    QString nonEmptyText(const QString& name) const
    {
        const QString value = text(name, true);
        // Only blanks count as empty; the text is returned untrimmed.
        if (value.trimmed().isEmpty())
            fail(name, QString::fromUtf8("pole nie może być puste"));
        return value;
    }

    DayNumber date(const QString& name) const
    {
        const QString value = text(name, true);
        const std::optional<DayNumber> day = ReadIsoDate(value);
        if (!day)
            fail(name, QString::fromUtf8("„%1” nie jest datą rrrr-mm-dd").arg(value));
        return *day;
    }

    // An amount above zero.
    qint64 amount(const QString& name) const
    {
        const QString value = text(name, true);
        const std::optional<qint64> grosze = ReadPlainAmount(value);
        if (!grosze)
            fail(name, QString::fromUtf8("„%1” nie jest kwotą (cyfry, kropka, najwyżej dwa miejsca po kropce)")
                           .arg(value));
        // "0.00" and any negative amount are refused here.
        if (*grosze <= 0)
            fail(name, QString::fromUtf8("kwota musi być większa od zera"));
        return *grosze;
    }

    std::optional<double> rate(const QString& name) const
    {
        // Read through text first, so that a rate that is not a string gets the text refusal;
        // missing or null means no rate.
        const QString value = text(name, false);
        if (m_object.value(name).isUndefined() || m_object.value(name).isNull())
            return std::nullopt;
        const std::optional<double> rate = ReadPlainRate(value);
        if (!rate)
            fail(name, QString::fromUtf8("„%1” nie jest liczbą (cyfry, kropka, najwyżej cztery miejsca po kropce)")
                           .arg(value));
        return rate;
    }

    bool flag(const QString& name) const
    {
        const QJsonValue value = m_object.value(name);
        if (value.isUndefined() || value.isNull())
            return false;
        // Only JSON true and false are taken; "true" in quotes or 1 is refused.
        if (!value.isBool())
            fail(name, QString::fromUtf8("pole musi mieć wartość true albo false"));
        return value.toBool();
    }

    QJsonObject object(const QString& name) const
    {
        const QJsonValue value = m_object.value(name);
        // A missing or null object reads as empty, so ReadParty then gives three empty texts.
        if (value.isUndefined() || value.isNull())
            return QJsonObject();
        if (!value.isObject())
            fail(name, QString::fromUtf8("pole musi być obiektem {…}"));
        return value.toObject();
    }

    QJsonArray array(const QString& name) const
    {
        const QJsonValue value = m_object.value(name);
        // A missing or null list reads as empty: a claim without payments, or a case without
        // claims.
        if (value.isUndefined() || value.isNull())
            return QJsonArray();
        if (!value.isArray())
            fail(name, QString::fromUtf8("pole musi być listą […]"));
        return value.toArray();
    }

    // An element of an array field that must be an object.
    QJsonObject element(const QJsonArray& array, int index, const QString& name) const
    {
        // The position in the message counts from 1.
        if (!array.at(index).isObject())
            fail(name, QString::fromUtf8("pozycja %1 musi być obiektem {…}").arg(index + 1));
        return array.at(index).toObject();
    }

    [[noreturn]] void fail(const QString& name, const QString& why) const
    {
        throw TamblorError(where() + QString::fromUtf8("pole „%1”: %2").arg(name, why));
    }

    const QString& place() const { return m_place; }

private:
    // The top-level reader has no place, so its messages start straight with the field.
    QString where() const { return m_place.isEmpty() ? QString() : m_place + QStringLiteral(", "); }

    QJsonObject m_object;
    QString m_place;
};

CaseParty ReadParty(const FieldReader& parent, const QString& name)
{
    // The party's place is its field name, "creditor" or "debtor", after any place the parent has.
    const FieldReader party(parent.object(name), parent.place().isEmpty() ? name : parent.place() + ", " + name);
    party.allowOnly({"name", "address", "nip"});
    return {party.text("name", false), party.text("address", false), party.text("nip", false)};
}

InterestKind ReadKind(const FieldReader& claim)
{
    const QString name = claim.text("kind", true);
    const std::optional<InterestKind> kind = InterestKindNamed(name);
    // The accepted names listed in the refusal are those of SingleAmountKinds.
    if (!kind)
        claim.fail("kind", QString::fromUtf8("„%1” nie jest rodzajem odsetek (%2)")
                               .arg(name, InterestKindCommandNames(SingleAmountKinds()).join(QStringLiteral(", "))));
    return *kind;
}

CaseClaim ReadClaim(const QJsonObject& object, int number)
{
    // The document names the claim once it reads.
    QString place = QString::fromUtf8("roszczenie %1").arg(number);
    // Read straight from the object before the fields are checked, so a document that is not text
    // gives a label without it.
    if (!object.value("document").toString().isEmpty())
        place += QString::fromUtf8(" („%1”)").arg(object.value("document").toString());
    const FieldReader fields(object, place);
    // Unknown fields are refused before any field is read, so they are named even when a known
    // field is also wrong.
    fields.allowOnly({"document", "amount", "due", "kind", "rate", "compensation", "eur_rate", "payments"});
    CaseClaim claim;
    claim.document = fields.nonEmptyText("document");
    claim.amount = fields.amount("amount");
    claim.due = fields.date("due");
    claim.kind = ReadKind(fields);
    // The kind just read decides whether a rate is required or forbidden and whether compensation
    // may be claimed.
    const InterestKindEntry& kind = *FindInterestKind(claim.kind);
    claim.rate = fields.rate("rate");
    // A TypedRate kind needs its rate, and every other kind must not carry one.
    if (kind.rateSource == RateSource::TypedRate && !claim.rate)
        fields.fail("rate", QString::fromUtf8("odsetki „%1” wymagają stawki").arg(QString::fromUtf8(kind.commandName)));
    if (kind.rateSource != RateSource::TypedRate && claim.rate)
        fields.fail("rate", QString::fromUtf8("stawkę podaje się tylko przy odsetkach umownych"));
    claim.compensation = fields.flag("compensation");
    if (claim.compensation && !kind.recoveryCompensation)
        fields.fail("compensation", QString::fromUtf8("rekompensata należy się tylko przy odsetkach handlowych"));
    // eur_rate is optional for every kind and is read whatever the compensation flag says.
    claim.euroRate = fields.rate("eur_rate");
    const QJsonArray payments = fields.array("payments");
    for (int i = 0; i < payments.size(); ++i) {
        // Each payment gets its own place, such as "roszczenie 1 („FV 1”), wpłata 3", and needs a
        // date and an amount above zero.
        const FieldReader payment(fields.element(payments, i, "payments"),
                                  place + QString::fromUtf8(", wpłata %1").arg(i + 1));
        payment.allowOnly({"date", "amount"});
        claim.payments.push_back({payment.date("date"), payment.amount("amount")});
    }
    return claim;
}

}  // namespace

QByteArray CaseFileBytes(const DebtCase& debtCase)
{
    // Each field is placed by hand, which fixes the field order and the two-space indentation;
    // letters stay unescaped through Quoted.
    QString text = QStringLiteral("{\n  \"format\": %1,\n  \"version\": %2,\n").arg(Quoted(kFormat)).arg(kVersion);
    text += QStringLiteral("  \"creditor\": %1,\n  \"debtor\": %2,\n")
                .arg(PartyJson(debtCase.creditor), PartyJson(debtCase.debtor));
    // A case without a day (kZeroDate) writes as_of as null, which the reader leaves unset.
    text += QStringLiteral("  \"as_of\": %1,\n  \"order\": %2,\n  \"claims\": [")
                .arg(debtCase.asOf == kZeroDate ? QStringLiteral("null") : Quoted(FormatTableDate(debtCase.asOf)),
                     Quoted(OrderName(debtCase.order)));
    for (size_t i = 0; i < debtCase.claims.size(); ++i)
        text += (i == 0 ? QStringLiteral("\n    ") : QStringLiteral(",\n    ")) + ClaimJson(debtCase.claims[i]);
    // No claims give "claims": [] on one line. Otherwise each claim sits on its own line, indented
    // four spaces, and the bracket closes on a line of its own.
    text += debtCase.claims.empty() ? QStringLiteral("]\n}\n") : QStringLiteral("\n  ]\n}\n");
    return text.toUtf8();
}

DebtCase ReadCaseBytes(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // The byte offset is made 1-based for the message.
    if (error.error != QJsonParseError::NoError)
        throw TamblorError(QString::fromUtf8("plik jest uszkodzony (JSON: %1 w bajcie %2)")
                               .arg(error.errorString())
                               .arg(error.offset + 1));
    if (!document.isObject())
        throw TamblorError(QString::fromUtf8("plik nie jest plikiem sprawy (brak obiektu {…})"));
    const FieldReader fields(document.object(), QString());
    // The format and version are checked before any unknown field, so a file of another kind or of
    // a newer version is named as such rather than for its fields.
    if (fields.text("format", true) != kFormat)
        fields.fail("format", QString::fromUtf8("plik nie jest plikiem sprawy (oczekiwano „%1”)").arg(kFormat));
    const QJsonValue version = document.object().value("version");
    // The version must be a whole JSON number of at least 1: "1" in quotes, 1.5 and 0 are all
    // refused.
    if (!version.isDouble() || version.toDouble() != static_cast<int>(version.toDouble()) || version.toInt() < 1)
        fields.fail("version", QString::fromUtf8("wersja musi być liczbą całkowitą od 1"));
    if (version.toInt() > kVersion)
        fields.fail("version", QString::fromUtf8("plik ma wersję %1, a ten program czyta wersję %2; "
                                                 "potrzebna jest nowsza wersja programu")
                                   .arg(version.toInt())
                                   .arg(kVersion));
    fields.allowOnly({"format", "version", "creditor", "debtor", "as_of", "order", "claims"});

    DebtCase debtCase;
    debtCase.creditor = ReadParty(fields, "creditor");
    debtCase.debtor = ReadParty(fields, "debtor");
    // A missing, null or empty as_of leaves the case's day as DebtCase starts it.
    if (!fields.text("as_of", false).isEmpty())
        debtCase.asOf = fields.date("as_of");
    // A missing, null or empty order, or interest-first, leaves the order as DebtCase starts it;
    // any other text is refused.
    const QString order = fields.text("order", false);
    if (order == QLatin1String("principal-first"))
        debtCase.order = SettlementOrder::PrincipalFirst;
    else if (!order.isEmpty() && order != QLatin1String("interest-first"))
        fields.fail("order", QString::fromUtf8("„%1” nie jest jednym z: interest-first, principal-first").arg(order));
    const QJsonArray claims = fields.array("claims");
    debtCase.claims.reserve(static_cast<size_t>(claims.size()));
    // Claims are numbered from 1 in the order of the file, for the places named in refusals.
    for (int i = 0; i < claims.size(); ++i)
        debtCase.claims.push_back(ReadClaim(fields.element(claims, i, "claims"), i + 1));
    return debtCase;
}

DebtCase LoadCaseFile(const QString& path)
{
    QByteArray bytes;
    // An oversized file is refused as TooLarge before any parsing.
    switch (ReadWholeFile(path, &bytes)) {
    case FileRead::Read:
        break;
    case FileRead::TooLarge:
        throw TamblorError(QString::fromUtf8("Plik sprawy %1: plik jest za duży, to nie jest plik sprawy").arg(path));
    case FileRead::CannotOpen:
    case FileRead::NotRegular:
        throw TamblorError(CannotOpenFileMessage(path));
    }
    // Every refusal about the content is prefixed with the path: "Plik sprawy <path>: roszczenie 1
    // („FV 1”), pole „due”: …".
    try {
        return ReadCaseBytes(bytes);
    } catch (const TamblorError& error) {
        throw TamblorError(QString::fromUtf8("Plik sprawy %1: %2").arg(path, error.message()));
    }
}

void SaveCaseFile(const QString& path, const DebtCase& debtCase)
{
    // ReplaceFileContents leaves any old file as it was when it returns false, so a failed save
    // loses nothing.
    if (!ReplaceFileContents(path, CaseFileBytes(debtCase)))
        throw TamblorError(CannotCreateFileMessage(path));
}
