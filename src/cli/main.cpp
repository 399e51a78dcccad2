/*
 * Entry point of tamblor-calc. It picks a GUI or a plain core application, depending on whether a
 * report will be written, then hands the arguments without the program name to the rates runner,
 * the case runner or the general runner. Finally it flushes standard output, writes the outcome's
 * error text to stderr and returns the outcome's exit code. A --help anywhere among the arguments
 * always goes to RunTamblorCalc, even after a rates or case command word.
 */
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/program_directory.h"
#include "cli/cli_case.h"
#include "cli/cli_rates.h"
#include "cli/cli_run.h"
#include "cli/nbp_fetch_process.h"

namespace {
void Write(std::FILE* stream, const QString& text)
{
    Utf8Writer(stream).write(text);
}

// A report is laid out with fonts, which need the GUI application; it never
// shows a window, so it needs no display either.
bool WantsReport(int argc, char* argv[])
{
    // The raw argv is scanned because no application exists yet to give
    // QCoreApplication::arguments. Both "--report FILE" and "--report=FILE" match, the 9 being the
    // length of "--report=".
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--report") == 0 || std::strncmp(argv[i], "--report=", 9) == 0)
            return true;
    return false;
}

QString FetchProgramPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kNbpFetchProgram));
}

// The platform's notes ("XDG_RUNTIME_DIR not set" and the like) say nothing
// about the calculation; only errors reach stderr.
void KeepOnlyErrors(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        Write(stderr, message + QLatin1Char('\n'));
}
}  // namespace

int main(int argc, char* argv[])
{
    std::unique_ptr<QCoreApplication> application;
    if (WantsReport(argc, argv)) {
        qInstallMessageHandler(KeepOnlyErrors);
        // Offscreen is set only when the user has named no platform, so an explicit
        // QT_QPA_PLATFORM still wins. The variable must be set before QGuiApplication is built.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("tamblor-calc"));
    const CliDefaults defaults
        = DefaultLocations(QCoreApplication::applicationDirPath(), DefaultUserDataDirectory());
    Utf8Writer out(stdout);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool help = arguments.contains(QLatin1String("--help"));
    CliOutcome outcome;
    // The path of the fetch program is worked out at each fetch, beside this executable, not from
    // the search path.
    const NbpAddressFetch fetch = [](const QString& address, const QString& caFile, QByteArray* body) {
        return FetchThroughProgram(FetchProgramPath(), address, caFile, body);
    };
    if (IsRatesCommand(arguments) && !help)
        outcome = RunRatesCommand(arguments, defaults, FromQDate(QDate::currentDate()), fetch, out);
    else if (IsCaseCommand(arguments) && !help)
        outcome = RunCaseCommand(arguments, defaults, fetch, out);
    else
        outcome = RunTamblorCalc(arguments, defaults, out);
    // Flushing here puts every buffered result byte on stdout before the error text reaches
    // stderr.
    out.flush();
    Write(stderr, outcome.err);
    return outcome.exitCode;
}
