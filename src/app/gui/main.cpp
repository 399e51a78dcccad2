// Start-up: the application, its Polish Qt texts, the single-instance guard and
// the main window.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

#include "app/gui/single_instance.h"
#include "app/gui/main_window.h"
#include "widgets/window_style.h"
#include "app/program_directory.h"
#include "app/settings.h"
#include "app/template_upkeep.h"
#include "base/errors.h"
#include "base/regional_settings.h"
#include "widgets/qt_user_interaction.h"
#include "widgets/quit_after_first_paint.h"

namespace {
// The folder of the executable, or for an installed copy the user's own folder.
// A folder without settings yet gets a new user's settings.
QString ProgramDirectoryOfThisCopy(UserInteraction& ui, const RegionalSettings& regional)
{
    ProgramDirectoryChoice choice =
        ChooseProgramDirectory(QCoreApplication::applicationDirPath(), DefaultUserDataDirectory());
    const QString iniPath = QDir(choice.programDirectory).filePath(QStringLiteral("odsetki.ini"));
    try {
        SeedNewUserSettings(iniPath, regional);
    } catch (const TamblorError& error) {
        choice.problems << error.message();
    }
    if (!choice.problems.isEmpty())
        ui.showError(choice.problems.join(QLatin1Char('\n')));
    if (!choice.changedTemplates.isEmpty())
        ui.notice(ChangedTemplatesNote(choice.changedTemplates, choice.shippedDirectory));
    return choice.programDirectory;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    UseAltKeyMenuNavigation(app);
    const QString title = QStringLiteral("Tamblor");
    QApplication::setApplicationName(title);
    // Lets the desktop tie the window to the menu entry and show its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tamblor.Tamblor"));

    // Qt's own buttons and dialogs speak Polish ("Tak", "Nie").
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    const RegionalSettings regional = RegionalSettings::fromSystemLocale();
    QtUserInteraction ui;

    SingleInstanceGuard guard(SingleInstanceGuard::keyFor(title));
    const bool alone = guard.tryToRunAlone();
    if (!alone) {
        ui.notice(QStringLiteral("Już jest uruchomione !"));
        guard.askRunningCopyToComeForward();
    }

    QuitAfterFirstPaint quitAfterFirstPaint;   // outlives the window it watches
    // A second copy still runs the start-up of its window (and its notices), then ends unseen.
    MainWindow form(ProgramDirectoryOfThisCopy(ui, regional), regional, &ui);
    if (!alone)
        return 0;
    ui.setParentWindow(&form);
    // An installed copy keeps the fetched euro rates where tamblor-calc does, in the user's cache folder.
    if (IsInstalledCopy(QCoreApplication::applicationDirPath()))
        form.euroRatesFile = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                                 .filePath(QStringLiteral("tamblor/kursy_eur.json"));
    QObject::connect(&guard, &SingleInstanceGuard::comeForwardRequested, &form, &MainWindow::comeForward);
    // For timing the start-up (scripts/bench-window): the program ends once its
    // window has been painted for the first time.
    if (qEnvironmentVariableIsSet("TAMBLOR_QUIT_AFTER_FIRST_PAINT"))
        form.installEventFilter(&quitAfterFirstPaint);
    form.show();
    return app.exec();
}
