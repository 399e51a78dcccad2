// Times the main window offscreen over a temporary program folder holding the
// shipped rate tables: start-up to the first painted window, then, on the
// installments page, loading a generated list file through "Wczytaj",
// computing it through "Oblicz", copying every result row through the results
// grid's context menu, and adding one entry through "Dodaj ratę do listy".
// Each step runs through the window's own handler, with the dialogs answered
// in advance, and includes the repaint that follows it.
//
//   tamblor-window-bench [ENTRIES] [RUNS] [--report]
//
// Each run also times an empty QMainWindow shown up to its first paint, the
// floor that the main window's start-up is measured against (timed from
// outside, as a process of its own, by tamblor-bare-window).
//
// Without --report the report templates are left out of the program folder,
// so "Oblicz" stops at its report step (with an error box) and its time runs
// up to the results grid and the totals being filled. With --report the
// templates are there and the time runs up to the report preview being shown.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "calc/gui/kind_combo_box.h"
#include "app/gui/main_window.h"
#include "app/window_state.h"
#include "base/errors.h"
#include "answering_interaction.h"
#include "window_children.h"
#include "bench_inputs.h"
#include "bench_timing.h"
#include "calc/gui/entry_dialog.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/grid_view.h"
#include "widgets/user_interaction.h"

namespace {

// Quits waiting once the window has been painted for the first time.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The load averages of the last 1, 5 and 15 minutes.
QString LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// The offscreen platform says it cannot pass size hints on every dialog shown;
// everything else Qt says goes through.
QtMessageHandler usualMessageHandler = nullptr;

void QuietAboutSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QStringLiteral("propagateSizeHints")) && usualMessageHandler)
        usualMessageHandler(type, context, message);
}

void Fail(const QString& what)
{
    std::fprintf(stderr, "window bench: %s\n", qPrintable(what));
    std::exit(1);
}

// Runs the step, then lets the window repaint what it changed.
Timing TimeStep(const std::function<void()>& step)
{
    const Stopwatch stopwatch;
    step();
    QCoreApplication::processEvents();
    return stopwatch.elapsed();
}

struct Figures {
    const char* name;
    double targetMs;
    std::vector<Timing> runs;
};

void PrintFigures(const Figures& figures)
{
    std::vector<double> wall, cpu;
    for (const Timing& run : figures.runs) {
        wall.push_back(run.wall);
        cpu.push_back(run.cpu);
    }
    std::printf("%-32s wall", figures.name);
    for (double ms : wall)
        std::printf(" %7.1f", ms);
    std::printf("  | median %7.1f (%.1f to %.1f)  cpu median %7.1f | target %4.0f: %s\n", Median(wall),
                *std::min_element(wall.begin(), wall.end()), *std::max_element(wall.begin(), wall.end()),
                Median(cpu), figures.targetMs, Median(wall) <= figures.targetMs ? "met" : "MISSED");
}

class WindowBench {
public:
    WindowBench(int entries, bool withReport) : m_entries(entries), m_withReport(withReport) {}

    void prepareFolder()
    {
        if (!m_folder.isValid())
            Fail(QStringLiteral("no temporary folder"));
        QStringList files{QStringLiteral("St_pod.txt"), QStringLiteral("St_ust.txt"), QStringLiteral("St_han.txt")};
        if (m_withReport)
            files << QStringLiteral("ods01.frf") << QStringLiteral("ods03.frf") << QStringLiteral("odsetki.frf");
        for (const QString& name : files)
            if (!QFile::copy(QStringLiteral(TAMBLOR_SHIPPED_DATA "/") + name, m_folder.filePath(name)))
                Fail(QStringLiteral("cannot copy ") + name);
        // A later start, the usual one: the window comes back where it was left.
        WindowState state;
        state.placement = WindowPlacement{QRect(100, 80, 900, 620), false};
        if (!WriteWindowState(WindowStatePath(m_folder.path()), state))
            Fail(QStringLiteral("cannot write the window state"));
        // The list file lies apart from the program folder, as a user's would.
        m_listFile = m_folder.filePath(QStringLiteral("lista.dat"));
        WriteBenchListFile(MakeUnsortedBenchRows(m_entries, m_regional), ListKind::Installments, m_listFile);
    }

    // Builds the window, shows it and waits for its first paint.
    Timing startUp()
    {
        const Stopwatch stopwatch;
        m_form = std::make_unique<MainWindow>(m_folder.path(), m_regional, &m_ui);
        FirstPaint firstPaint;
        m_form->installEventFilter(&firstPaint);
        m_form->show();
        while (!firstPaint.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const Timing ms = stopwatch.elapsed();
        m_form->removeEventFilter(&firstPaint);
        expectQuiet(QStringLiteral("start-up"));
        return ms;
    }

    Timing load()
    {
        Child<QTabWidget>(*m_form, "pages")->setCurrentWidget(Child<QWidget>(*m_form, "installmentPage"));
        QCoreApplication::processEvents();
        m_ui.fileToOpen = m_listFile;
        const Timing ms = TimeStep([&] { m_form->findChild<QPushButton*>(QStringLiteral("loadInstallmentsButton"))->click(); });
        expectQuiet(QStringLiteral("load"));
        if (m_form->installments().count() != m_entries)
            Fail(QStringLiteral("the list holds %1 entries after the load").arg(m_form->installments().count()));
        return ms;
    }

    Timing compute()
    {
        Child<KindComboBox>(*m_form, "installmentKindField")->setItemIndex(1);   // statutory, as the command-line timing uses
        Child<DateEdit>(*m_form, "installmentPaymentDateField")->setDate(BenchPaymentDay());
        m_ui.onModal = [](QDialog*) { return int(QDialog::Rejected); };   // closes the report preview
        const Timing ms = TimeStep([&] { Child<QToolButton>(*m_form, "installmentCalculateButton")->click(); });
        m_ui.onModal = nullptr;
        if (!m_withReport) {
            // Without templates the report step reports the missing file, and only that.
            if (m_ui.said.size() != 1 || !m_ui.said.first().startsWith(QStringLiteral("error: ")))
                expectQuiet(QStringLiteral("compute"));
            m_ui.said.clear();
        }
        expectQuiet(QStringLiteral("compute"));
        if (m_form->results().rows().rowCount() < 2)
            Fail(QStringLiteral("no result rows"));
        return ms;
    }

    Timing copy()
    {
        Child<QTabWidget>(*m_form, "pages")->setCurrentWidget(Child<QWidget>(*m_form, "resultsPage"));
        const int rows = m_form->results().rows().rowCount() - 1;
        Child<GridView>(*m_form, "resultsView")->selectGridRows(1, rows);
        QCoreApplication::processEvents();
        QAction* copy = m_form->findChild<QAction*>(QStringLiteral("copyResultsAction"));
        const int noticesBefore = m_ui.notices;
        const Timing ms = TimeStep([&] { copy->trigger(); });
        expectQuiet(QStringLiteral("copy"));
        if (m_ui.notices != noticesBefore + 1
            || QGuiApplication::clipboard()->text().count(QLatin1Char('\n')) != rows)
            Fail(QStringLiteral("the clipboard does not hold the %1 rows").arg(rows));
        return ms;
    }

    Timing add()
    {
        Child<QTabWidget>(*m_form, "pages")->setCurrentWidget(Child<QWidget>(*m_form, "installmentPage"));
        QCoreApplication::processEvents();
        m_ui.onModal = [](QDialog* dialog) {
            auto* entry = qobject_cast<EntryDialog*>(dialog);
            if (!entry)
                return int(QDialog::Rejected);
            entry->show();
            FindNamed<DateEdit>(entry, "dateField")->setDate(BenchListFirstDay() + 5000);
            FindNamed<CalcEdit>(entry, "amountField")->setValue(123.45);
            FindNamed<QPushButton>(entry, "okButton")->click();
            entry->hide();
            return entry->result();
        };
        const int before = m_form->installments().count();
        const Timing ms = TimeStep([&] { m_form->findChild<QPushButton*>(QStringLiteral("addInstallmentButton"))->click(); });
        m_ui.onModal = nullptr;
        expectQuiet(QStringLiteral("add"));
        if (m_form->installments().count() != before + 1)
            Fail(QStringLiteral("the entry was not added"));
        return ms;
    }

    // An empty QMainWindow of the main window's size, shown up to its first paint.
    static Timing bareWindow()
    {
        const Stopwatch stopwatch;
        QMainWindow window;
        window.resize(800, 600);
        FirstPaint firstPaint;
        window.installEventFilter(&firstPaint);
        window.show();
        while (!firstPaint.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const Timing ms = stopwatch.elapsed();
        window.removeEventFilter(&firstPaint);
        return ms;
    }

    void closeWindow()
    {
        m_form.reset();
        QCoreApplication::processEvents();
    }

private:
    void expectQuiet(const QString& step)
    {
        if (!m_ui.said.isEmpty())
            Fail(step + QStringLiteral(": ") + m_ui.said.join(QStringLiteral("; ")));
    }

    int m_entries;
    bool m_withReport;
    RegionalSettings m_regional = RegionalSettings::polish();
    QTemporaryDir m_folder;
    QString m_listFile;
    AnsweringInteraction m_ui;
    std::unique_ptr<MainWindow> m_form;
};

}  // namespace

int main(int argc, char** argv)
{
    const Stopwatch sinceStart;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    usualMessageHandler = qInstallMessageHandler(QuietAboutSizeHints);

    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool withReport = arguments.removeAll(QStringLiteral("--report")) > 0;
    const int entries = arguments.size() > 0 ? arguments[0].toInt() : 100000;
    const int runs = arguments.size() > 1 ? arguments[1].toInt() : 5;
    if (entries < 1 || runs < 1) {
        std::fprintf(stderr, "usage: tamblor-window-bench [ENTRIES] [RUNS] [--report]\n");
        return 2;
    }

    WindowBench bench(entries, withReport);
    Figures firstStart{"start-up, from QApplication", 500, {}};
    Figures startUp{"start-up, window alone (warm)", 500, {}};
    Figures bare{"empty QMainWindow alone (warm)", 500, {}};
    Figures load{"load list file", 1000, {}};
    Figures compute{withReport ? "compute, up to the preview" : "compute, up to the filled grid", 1000, {}};
    Figures copy{"copy all result rows", 1000, {}};
    Figures add{"add one entry", 50, {}};
    try {
        // The list file is written before the first start-up is timed, but that
        // start-up counts from the creation of the application.
        const Timing beforeInputs = sinceStart.elapsed();
        bench.prepareFolder();
        const Timing afterInputs = sinceStart.elapsed();
        for (int run = 0; run < runs; ++run) {
            const Timing ms = bench.startUp();
            if (run == 0) {
                const Timing total = sinceStart.elapsed();
                firstStart.runs.push_back({total.wall - (afterInputs.wall - beforeInputs.wall),
                                           total.cpu - (afterInputs.cpu - beforeInputs.cpu)});
            } else {
                startUp.runs.push_back(ms);
            }
            bare.runs.push_back(WindowBench::bareWindow());
            load.runs.push_back(bench.load());
            compute.runs.push_back(bench.compute());
            copy.runs.push_back(bench.copy());
            add.runs.push_back(bench.add());
            bench.closeWindow();
        }
    } catch (const TamblorError& error) {
        Fail(error.message());
    }

    std::printf("main window offscreen, %d installments, %d runs, load average %s\n", entries, runs,
                qPrintable(LoadAverage()));
    for (const Figures* figures : {&firstStart, &startUp, &bare, &load, &compute, &copy, &add})
        if (!figures->runs.empty())
            PrintFigures(*figures);
    return 0;
}
