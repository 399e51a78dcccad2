// Times the report step of "Oblicz" in the real main window (offscreen in
// scripts/bench-report) over a temporary program folder holding the shipped
// tables and report templates: a generated list of ENTRIES installments or
// advances is loaded into its page, then "Oblicz" is clicked and the clock
// runs until the preview has painted its first page; then the preview is
// scrolled to its end and the clock runs until the last page is painted.
//
//   tamblor-report-bench ENTRIES installments|advances [RUNS] [--screenshots DIR]
//
// With --screenshots (on a real display, with a window manager) the whole
// screen is saved as DIR/report-first-page.png and DIR/report-last-page.png
// once each page has been painted.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "calc/gui/kind_combo_box.h"
#include "app/gui/main_window.h"
#include "base/errors.h"
#include "answering_interaction.h"
#include "window_children.h"
#include "bench_inputs.h"
#include "bench_timing.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/user_interaction.h"

namespace {

// Used wherever a run cannot go on: it prints the reason and ends the process with status 1.
void Fail(const QString& what)
{
    std::fprintf(stderr, "report bench: %s\n", qPrintable(what));
    std::exit(1);
}

// Notes a paint of the preview's pages: of the widget named PreviewPages or
// anything inside it.
class PreviewPaints : public QObject {
public:
    int paints = 0;
    // Installed on the application, so it sees every object's events. It walks up the parent
    // chain, so a paint of any descendant of `PreviewPages` counts once. It returns false, so the
    // paint still goes ahead.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (QObject* o = watched; o; o = o->parent())
                if (o->objectName() == QLatin1String("PreviewPages")) {
                    ++paints;
                    break;
                }
        return false;
    }
};

// Spins the event loop for `ms` milliseconds, with each `processEvents` call limited to 20 ms.
void SettleFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void SaveScreen(QWidget* window, const QString& path)
{
    SettleFor(700);   // the window manager's frame and the last repaint
    // Screen 0 is grabbed whole, so the window manager's frame is in the picture.
    if (!window->screen()->grabWindow(0).save(path))
        Fail(QStringLiteral("cannot save ") + path);
}

// Blocks until the paint count rises above its value on entry, waiting up to 50 ms per turn of the
// loop. After 600 000 ms, ten minutes, it fails.
void WaitForPaint(PreviewPaints& paints)
{
    const int before = paints.paints;
    QElapsedTimer limit;
    limit.start();
    while (paints.paints == before) {
        if (limit.elapsed() > 600000)
            Fail(QStringLiteral("the preview was not painted within ten minutes"));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

struct Run {
    Timing firstPage;
    Timing lastPage;
};

// Prints every run's wall time, then the wall and CPU medians. A target above zero adds whether
// the median wall time met it; 0 leaves that part out.
void Print(const char* name, const std::vector<Timing>& runs, double targetMs)
{
    std::vector<double> wall, cpu;
    for (const Timing& run : runs) {
        wall.push_back(run.wall);
        cpu.push_back(run.cpu);
    }
    std::printf("%-34s wall", name);
    for (double ms : wall)
        std::printf(" %8.1f", ms);
    std::printf("  | median %8.1f  cpu median %8.1f", Median(wall), Median(cpu));
    if (targetMs > 0)
        std::printf(" | target %5.0f: %s", targetMs, Median(wall) <= targetMs ? "met" : "MISSED");
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString screenshots;
    // The flag and the folder after it are removed so the positional arguments line up. `qMin`
    // removes just the flag when it is the last argument.
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--screenshots")); at >= 0) {
        screenshots = arguments.value(at + 1);
        arguments.remove(at, qMin<qsizetype>(2, arguments.size() - at));
    }
    const int entries = arguments.value(0).toInt();
    const bool advances = arguments.value(1) == QLatin1String("advances");
    // Three runs unless a count is given.
    const int runs = arguments.size() > 2 ? arguments[2].toInt() : 3;
    // The second argument must name one of the two page kinds; anything else prints the usage
    // line.
    if (entries < 1 || runs < 1 || (!advances && arguments.value(1) != QLatin1String("installments"))) {
        std::fprintf(stderr, "usage: tamblor-report-bench ENTRIES installments|advances [RUNS] [--screenshots DIR]\n");
        return 2;
    }

    const RegionalSettings regional = RegionalSettings::polish();
    QTemporaryDir folder;
    // The six shipped files are copied into the temporary folder, which then serves as the program
    // folder. A missing one stops the run.
    for (const char* name : {"St_pod.txt", "St_ust.txt", "St_han.txt", "ods01.frf", "ods03.frf", "odsetki.frf"})
        if (!QFile::copy(QStringLiteral(TAMBLOR_SHIPPED_DATA "/") + QLatin1String(name),
                         folder.filePath(QLatin1String(name))))
            Fail(QStringLiteral("cannot copy ") + QLatin1String(name));
    const QString listFile = folder.filePath(QStringLiteral("lista.dat"));
    const BenchRows list = MakeUnsortedBenchRows(entries, regional);
    double debt = 0;
    try {
        WriteBenchListFile(list, advances ? ListKind::Advances : ListKind::Installments, listFile);
        // The entries' sum becomes the debt entered on the advances page.
        debt = ListEntries::fromRows(list, regional).sum();
    } catch (const TamblorError& error) {
        Fail(error.message());
    }

    PreviewPaints paints;
    app.installEventFilter(&paints);
    std::vector<Timing> firstPages, lastPages;
    for (int run = 0; run < runs; ++run) {
        // A new interaction and a new window for each run, so no state carries over between runs.
        AnsweringInteraction ui;
        MainWindow form(folder.path(), regional, &ui);
        form.show();
        QCoreApplication::processEvents();
        // Set before the load button is clicked, so the file dialog answers with the generated
        // list.
        ui.fileToOpen = listFile;
        QAbstractButton* calculate = nullptr;
        if (advances) {
            Child<QTabWidget>(form, "pages")->setCurrentWidget(Child<QWidget>(form, "advancePage"));
            form.findChild<QPushButton*>(QStringLiteral("loadAdvancesButton"))->click();
            Child<KindComboBox>(form, "advanceKindField")->setItemIndex(1);
            // The day before the first possible entry, so every advance falls after the due date.
            Child<DateEdit>(form, "advanceDueDateField")->setDate(BenchListFirstDay() - 1);
            Child<CalcEdit>(form, "advanceDebtField")->setValue(debt);
            calculate = Child<QToolButton>(form, "advanceCalculateButton");
        } else {
            Child<QTabWidget>(form, "pages")->setCurrentWidget(Child<QWidget>(form, "installmentPage"));
            form.findChild<QPushButton*>(QStringLiteral("loadInstallmentsButton"))->click();
            Child<KindComboBox>(form, "installmentKindField")->setItemIndex(1);
            Child<DateEdit>(form, "installmentPaymentDateField")->setDate(BenchPaymentDay());
            calculate = Child<QToolButton>(form, "installmentCalculateButton");
        }
        QCoreApplication::processEvents();
        // Any warning, error or unexpected notice from loading stops the run before anything is
        // timed.
        if (!ui.said.isEmpty())
            Fail(ui.said.join(QStringLiteral("; ")));

        bool previewShown = false;
        Timing lastPage;
        std::unique_ptr<Stopwatch> stopwatch;
        // The preview arrives through `showModal`. The callback shows it non-modally and times the
        // first page, then scrolls to the end and times the last page. It then hides the dialog
        // and answers Rejected, so `click()` returns only after both measurements. It uses
        // `stopwatch`, which is set before the click.
        ui.onModal = [&](QDialog* dialog) {
            previewShown = true;
            dialog->show();
            WaitForPaint(paints);
            firstPages.push_back(stopwatch->elapsed());
            if (!screenshots.isEmpty())
                SaveScreen(dialog, screenshots + QStringLiteral("/report-first-page.png"));
            auto* view = dialog->findChild<QGraphicsView*>();
            if (!view)
                Fail(QStringLiteral("the preview has no page view"));
            // A separate clock, started just before the scroll, so the last-page time leaves out
            // the first page.
            const Stopwatch toLast;
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
            WaitForPaint(paints);
            lastPage = toLast.elapsed();
            if (!screenshots.isEmpty())
                SaveScreen(dialog, screenshots + QStringLiteral("/report-last-page.png"));
            dialog->hide();
            return int(QDialog::Rejected);
        };
        // Started just before the click, so the first-page time covers the calculation, building
        // the report and the first paint.
        stopwatch = std::make_unique<Stopwatch>();
        calculate->click();
        // Without a preview the calculation did not reach the report; what the window said is
        // printed as the reason.
        if (!previewShown)
            Fail(QStringLiteral("no preview: ") + ui.said.join(QStringLiteral("; ")));
        lastPages.push_back(lastPage);
    }

    std::printf("report preview, %d %s, %d runs, load average %s\n", entries,
                advances ? "advances" : "installments", runs,
                qPrintable(QString::fromLatin1([] {
                    // The first 14 bytes of `/proc/loadavg`, where the load averages stand, or
                    // "unknown" where the file cannot be opened.
                    QFile file(QStringLiteral("/proc/loadavg"));
                    return file.open(QIODevice::ReadOnly) ? file.readAll().left(14) : QByteArray("unknown");
                }())));
    // A 300 ms target for lists of up to 2 000 entries, 1 000 ms above that; the last-page line is
    // printed with no target.
    const double target = entries <= 2000 ? 300 : 1000;
    Print("\"Oblicz\" to the first page shown", firstPages, target);
    Print("scrolled to the last page shown", lastPages, 0);
    return 0;
}
