// tamblor-nbp-fetch [--ca-file FILE] [--] https://ADDRESS
//
// Fetches one of the NBP's rate files over https (NbpDownload: https only,
// redirects only to https on the same host and port, 15 s, 2 MiB, certificates
// checked) and writes its body to standard output. It is a program of its own
// so that tamblor-calc, which runs it for "rates update --from URL", links no
// Qt Network. --ca-file trusts the certificates of a PEM file besides the
// system's authorities (a server of one's own); nothing turns a check off.
//
// Exit codes: 0 the body is on standard output; 1 the download failed; 2 the
// arguments or the --ca-file are wrong. A failure is one Polish sentence on
// standard error.
#include <QCoreApplication>
#include <QSslCertificate>
#include <QStringList>
#include <cstdio>

#include "rates/net/nbp_fetch.h"

namespace {

enum ExitCode { kFetched = 0, kFetchFailed = 1, kWrongArguments = 2 };

const char* const kUsage = "Użycie: tamblor-nbp-fetch [--ca-file PLIK] [--] https://ADRES";

int Fail(int code, const QString& message)
{
    std::fprintf(stderr, "tamblor-nbp-fetch: %s\n", message.toUtf8().constData());
    return code;
}

// Qt's notes on the network and the platform say nothing the sentence on
// failure does not; only errors reach standard error.
void KeepOnlyErrors(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(KeepOnlyErrors);
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);

    NbpFetchLimits limits;
    QString address;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--ca-file") && i + 1 < arguments.size()) {
            const QString file = arguments.at(++i);
            const QList<QSslCertificate> certificates = QSslCertificate::fromPath(file, QSsl::Pem);
            if (certificates.isEmpty())
                return Fail(kWrongArguments, QStringLiteral("Plik %1 nie zawiera certyfikatu w formacie PEM.")
                                                 .arg(PolishQuoted(file)));
            limits.extraTrusted += certificates;
        } else if (argument == QLatin1String("--") && i + 2 == arguments.size()) {
            address = arguments.at(++i);
        } else if (!argument.startsWith(QLatin1String("--")) && i + 1 == arguments.size()) {
            address = argument;
        } else {
            return Fail(kWrongArguments, QString::fromUtf8(kUsage));
        }
    }
    if (address.isEmpty())
        return Fail(kWrongArguments, QString::fromUtf8(kUsage));

    QByteArray body;
    const QString error = FetchNbpAddress(address, &body, limits);
    if (!error.isEmpty())
        return Fail(kFetchFailed, error);
    if (std::fwrite(body.constData(), 1, static_cast<size_t>(body.size()), stdout) != static_cast<size_t>(body.size()) ||
        std::fflush(stdout) != 0)
        return Fail(kFetchFailed, QStringLiteral("Nie można zapisać pobranego pliku na wyjście."));
    return kFetched;
}
