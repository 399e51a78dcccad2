#include <QCoreApplication>
#include <cstdio>

#include "app/program_directory.h"
#include "cli/cli_run.h"

namespace {
void Write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tamblor-calc"));
    const CliDefaults defaults
        = DefaultLocations(QCoreApplication::applicationDirPath(), DefaultUserDataDirectory());
    const CliOutcome outcome = RunTamblorCalc(QCoreApplication::arguments().mid(1), defaults);
    Write(stdout, outcome.out);
    Write(stderr, outcome.err);
    return outcome.exitCode;
}
