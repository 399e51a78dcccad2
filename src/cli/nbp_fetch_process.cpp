#include "cli/nbp_fetch_process.h"

#include <QProcess>

#include "rates/nbp_rates.h"

namespace {

// The program's own limit is 15 s for the whole answer; this only guards
// against a program that hangs past it.
constexpr int kProgramTimeoutMs = 30000;
// Far more than the sentence a failure writes.
constexpr qsizetype kMaxStandardErrorBytes = 64 * 1024;

// The program's sentence without the "tamblor-nbp-fetch: " it begins with.
QString ProgramSentence(const QByteArray& standardError)
{
    QString text = QString::fromUtf8(standardError).trimmed();
    const QString prefix = QString::fromLatin1(kNbpFetchProgram) + QStringLiteral(": ");
    if (text.startsWith(prefix))
        text = text.mid(prefix.size());
    return text;
}

}  // namespace

QString FetchThroughProgram(const QString& program, const QString& address, const QString& caFile,
                            QByteArray* body)
{
    QStringList arguments;
    if (!caFile.isEmpty())
        arguments << QStringLiteral("--ca-file") << caFile;
    arguments << QStringLiteral("--") << address;

    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The program reads no more than kMaxNbpFileBytes; one that writes more is
    // stopped rather than read into memory.
    bool oversized = false;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] {
        if (process.bytesAvailable() > kMaxNbpFileBytes) {
            oversized = true;
            process.kill();
        }
    });
    // Its standard error is one sentence; of a program that writes on and on
    // only the beginning is kept, the rest is read and dropped.
    QByteArray standardError;
    QObject::connect(&process, &QProcess::readyReadStandardError, [&] {
        const QByteArray more = process.readAllStandardError();
        standardError += more.left(kMaxStandardErrorBytes - standardError.size());
    });
    process.start();
    if (!process.waitForStarted())
        return QStringLiteral("Nie można uruchomić programu %1 pobierającego stawki NBP: %2.")
            .arg(PolishQuoted(program), process.errorString());
    if (!process.waitForFinished(kProgramTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("Program %1 nie zakończył pobierania %2.").arg(PolishQuoted(program), PolishQuoted(address));
    }
    if (oversized)
        return QStringLiteral("Odpowiedź z %1 jest za duża, nie jest plikiem stóp procentowych NBP.").arg(PolishQuoted(address));
    if (process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("Program %1 przerwał pracę przy pobieraniu %2.").arg(PolishQuoted(program), PolishQuoted(address));
    if (process.exitCode() != 0) {
        standardError += process.readAllStandardError().left(kMaxStandardErrorBytes - standardError.size());
        const QString sentence = ProgramSentence(standardError);
        return sentence.isEmpty() ? QStringLiteral("Program %1 nie pobrał %2 (kod %3).")
                                        .arg(PolishQuoted(program), PolishQuoted(address))
                                        .arg(process.exitCode())
                                  : sentence;
    }
    *body = process.readAllStandardOutput();
    return QString();
}
