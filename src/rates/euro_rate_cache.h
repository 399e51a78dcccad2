#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "rates/nbp_euro_rates.h"

// The euro rates fetched so far, kept in a file of the user's so that each
// month's rate is fetched once and the program works offline with what it
// has. UTF-8 JSON:
//
//   {"format": "tamblor-eur-rates", "version": 1,
//    "rates": [{"date": "2018-05-30", "mid": "4.3195", "table": "104/A/NBP/2018"}, …]}
//
// A rate once published does not change, so rows are only added.
using EuroRates = std::map<DayNumber, EuroRate>;

// The rates of the file; none when there is no file yet. Throws TamblorError
// naming the file when it does not read (it is then never written over).
EuroRates LoadEuroRateCache(const QString& path);
QByteArray EuroRateCacheBytes(const EuroRates& rates);
// Adds `added` to what the file holds now and writes it atomically, making its
// folder when needed. Throws TamblorError "Nie można zapisać pliku <path>".
void AddToEuroRateCache(const QString& path, const EuroRates& added);

// Fetches an https address into `body`; an empty text or why it failed.
using EuroRateFetch = std::function<QString(const QString& address, QByteArray* body)>;

// Where the rate of one day comes from: empty for the cache and then the NBP's
// address, or an address (https://…) or a saved answer's file.
struct EuroRateSource {
    QString from;
    QString cachePath;
};

// The NBP's euro rate of `day`: from the cache, else fetched (or read from
// the file given) and added to the cache. Returns the rate, or sets `error` to
// why there is none (then the rate is to be typed by hand).
std::optional<EuroRate> FindEuroRate(DayNumber day, const EuroRateSource& source, const EuroRateFetch& fetch,
                                     QString* error);
