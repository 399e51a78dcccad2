#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/errors.h"
#include "calc/recovery_compensation.h"
#include "rates/euro_rate_cache.h"

namespace {

DayNumber Day(const char* text)
{
    return *ReadIsoDate(QString::fromLatin1(text));
}

QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(TAMBLOR_TEST_DATA "/nbp/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

}  // namespace

// The euro rate day of a due date in every month of 2018 and of 2029, both
// years with Corpus Christi on 31 May: the last business day of the month
// before, weekends and holidays skipped.
TEST(EuroRateDay, EveryMonthOfTwoYearsWithAHolidayAtAMonthsEnd)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2018-01-15", "2017-12-29"},   // 30 and 31 December 2017 a weekend
        {"2018-02-15", "2018-01-31"}, {"2018-03-15", "2018-02-28"},
        {"2018-04-15", "2018-03-30"},   // 31 March a Saturday; Good Friday is a business day
        {"2018-05-15", "2018-04-30"},
        {"2018-06-15", "2018-05-30"},   // 31 May Corpus Christi
        {"2018-07-15", "2018-06-29"}, {"2018-08-15", "2018-07-31"}, {"2018-09-15", "2018-08-31"},
        {"2018-10-15", "2018-09-28"}, {"2018-11-15", "2018-10-31"}, {"2018-12-15", "2018-11-30"},
        {"2029-04-02", "2029-03-30"},   // 2029-03-31 a Saturday
        {"2029-06-01", "2029-05-30"},   // 2029-05-31 Corpus Christi
        {"2024-04-10", "2024-03-29"},   // 2024-03-31 Easter Sunday
        {"2026-01-10", "2025-12-31"},   // 24 December a holiday from 2025, 31 December not
    };
    for (const auto& [due, day] : cases)
        EXPECT_EQ(FormatTableDate(EuroRateDay(Day(due))), QString::fromLatin1(day)) << due;
}

// The NBP's table A answer in JSON and in XML gives the same rate.
TEST(NbpEuroRates, TableAInJsonAndXml)
{
    std::vector<EuroRate> json;
    ASSERT_EQ(ReadNbpEuroRates(Fixture("eur_table_a.json"), "eur.json", &json), QString());
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0].day, Day("2018-05-30"));
    EXPECT_EQ(json[0].tenThousandths, 43128);
    EXPECT_EQ(json[0].table, QStringLiteral("104/A/NBP/2018"));

    std::vector<EuroRate> xml;
    ASSERT_EQ(ReadNbpEuroRates(Fixture("eur_table_a.xml"), "eur.xml", &xml), QString());
    ASSERT_EQ(xml.size(), 2u);
    EXPECT_EQ(xml[1].day, Day("2018-05-30"));
    EXPECT_EQ(xml[1].tenThousandths, 43128);

    EXPECT_EQ(NbpEuroRateAddress(Day("2018-05-30")),
              QStringLiteral("https://api.nbp.pl/api/exchangerates/rates/a/eur/2018-05-30/?format=json"));
}

TEST(NbpEuroRates, AnswersThatAreNoEuroTableAreRefused)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"{\"table\":\"A\",\"code\":\"USD\",\"rates\":[{\"no\":\"1\",\"effectiveDate\":\"2018-05-30\",\"mid\":3.7}]}",
         "(tabela „A”, waluta „USD”)"},
        {"{\"table\":\"C\",\"code\":\"EUR\",\"rates\":[]}", "(tabela „C”, waluta „EUR”)"},
        {"{\"table\":\"A\",\"code\":\"EUR\",\"rates\":[{\"effectiveDate\":\"2018-05-32\",\"mid\":4.3}]}",
         "(„2018-05-32” nie jest datą)"},
        {"{\"table\":\"A\",\"code\":\"EUR\",\"rates\":[{\"effectiveDate\":\"2018-05-30\",\"mid\":-4.3}]}",
         "nie jest kursem złotego do euro"},
        {"{\"table\":\"A\",\"code\":\"EUR\",\"rates\":[{\"effectiveDate\":\"2018-05-30\",\"mid\":\"x\"}]}",
         "nie jest kursem złotego do euro"},
        {"404 NotFound - Not Found - Brak danych", "ani JSON, ani XML"},
        {"<!DOCTYPE x [<!ENTITY a \"b\">]><ExchangeRatesSeries/>", "zawiera DTD"},
    };
    for (const auto& [answer, message] : cases) {
        std::vector<EuroRate> rates;
        const QString error = ReadNbpEuroRates(answer, "eur", &rates);
        EXPECT_TRUE(error.contains(QString::fromUtf8(message))) << error.toStdString() << "\n  wanted: " << message;
        EXPECT_TRUE(rates.empty());
    }
}

// Fetched once, then taken from the cache, also offline; a file given is read
// and cached too; no rate at all says why.
TEST(EuroRateCache, EachDayFetchedOnceThenOffline)
{
    QTemporaryDir dir;
    const QString cache = dir.filePath("nowy/kursy_eur.json");
    int fetches = 0;
    QString asked;
    const EuroRateFetch nbp = [&](const QString& address, QByteArray* body) {
        ++fetches;
        asked = address;
        *body = Fixture("eur_table_a.json");
        return QString();
    };
    QString error;
    std::optional<EuroRate> rate = FindEuroRate(Day("2018-05-30"), {QString(), cache}, nbp, &error);
    ASSERT_TRUE(rate) << error.toStdString();
    EXPECT_EQ(rate->tenThousandths, 43128);
    EXPECT_EQ(asked, NbpEuroRateAddress(Day("2018-05-30")));

    const EuroRateFetch offline = [&](const QString&, QByteArray*) {
        ++fetches;
        return QString::fromUtf8("Brak połączenia.");
    };
    rate = FindEuroRate(Day("2018-05-30"), {QString(), cache}, offline, &error);
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->table, QStringLiteral("104/A/NBP/2018"));
    EXPECT_EQ(fetches, 1);

    EXPECT_FALSE(FindEuroRate(Day("2018-04-30"), {QString(), cache}, offline, &error));
    EXPECT_EQ(error, QString::fromUtf8("Brak połączenia."));

    // The XML file holds 29 May too; both days are kept.
    const QString xml = dir.filePath("eur.xml");
    QFile file(xml);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Fixture("eur_table_a.xml"));
    file.close();
    error.clear();
    EXPECT_FALSE(FindEuroRate(Day("2018-05-31"), {xml, cache}, offline, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8("nie podaje kursu euro z dnia 2018-05-31"))) << error.toStdString();
    error.clear();
    ASSERT_TRUE(FindEuroRate(Day("2018-05-29"), {xml, cache}, offline, &error)) << error.toStdString();
    const EuroRates kept = LoadEuroRateCache(cache);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept.begin()->second.tenThousandths, 43219);
    EXPECT_EQ(EuroRateCacheBytes(kept), EuroRateCacheBytes(LoadEuroRateCache(cache)));

    // A damaged cache is named, never written over.
    QFile damaged(cache);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"format\": \"tamblor-eur-rates\", \"version\": 1, \"rates\": [{\"date\": \"2018-05-3\"}]}");
    damaged.close();
    EXPECT_THROW(FindEuroRate(Day("2018-05-30"), {QString(), cache}, nbp, &error), TamblorError);
}
