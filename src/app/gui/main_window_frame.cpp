// The frame of the main window: the side bar, the pages with the totals panel
// under them in a scroll area, and the menu with the case files.
#include <QAction>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/gui/case_files.h"
#include "app/gui/main_window.h"
#include "app/gui/nbp_rates_offer.h"
#include "app/gui/side_bar.h"
#include "calc/gui/case_page.h"
#include "calc/gui/list_page.h"
#include "calc/gui/settlement_page.h"
#include "calc/gui/single_amount_page.h"
#include "rates/euro_rate_cache.h"
#include "rates/gui/rate_page.h"
#include "rates/net/nbp_fetch.h"
#include "report/gui/results_page.h"
#include "report/gui/show_case_document.h"
#include "report/gui/totals_panel.h"
#include "widgets/grid_view.h"
#include "widgets/guarded_handler.h"
#include "widgets/lazy_page.h"
#include "widgets/text_grid_model.h"
#include "widgets/window_style.h"
#include "widgets/without_height_for_width.h"

void MainWindow::buildFrame()
{
    // The window's size decides the height of the pages and the totals: a
    // note wrapped under the totals or on a page must not make the scroll
    // area lay the content out at the tallest page's preferred height, and
    // scroll the totals out of sight.
    auto* content = new QWidget;
    auto* row = new WithoutHeightForWidth<QHBoxLayout>(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* sideBar = new SideBar(content);
    connect(sideBar, &SideBar::pageChosen, this, [this](int button) {
        // Side bar buttons map by index to these pages: button 0 shows the amount page and button
        // 4 the case page. The rate and results pages have no button.
        const Tab pages[] = {AmountTab, InstallmentTab, AdvanceTab, SettlementTab, CaseTab};
        showPage(pages[button]);
    });
    // Quitting from the side bar goes through closeRequest under Guarded, like the menu's
    // "Zakończ".
    connect(sideBar, &SideBar::quitChosen, this, Guarded(m_ui, [this] { closeRequest(); }));
    row->addWidget(sideBar);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pages = new QTabWidget(content);
    m_pages->setObjectName(QStringLiteral("pages"));
    UseCompactTabs(m_pages);
    // The totals panel is made before buildPages, which connects the pages' inputChanged signals
    // to its markStale.
    m_totalsPanel = new TotalsPanel(m_results, content);
    buildPages();
    // Stretch 1 gives the pages all spare height, while the totals panel keeps its own.
    column->addWidget(m_pages, 1);
    column->addWidget(m_totalsPanel);
    row->addLayout(column, 1);
    // The labels follow the totals of the results from here on.
    m_results.setTotalsView([this] { displayTotals(); });

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("contentScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);   // a click on the side bar leaves the focus where it is
    // With a resizable widget, the content follows the area's size, and scroll bars appear only
    // when the area is smaller than the content can shrink to.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(content);
    setCentralWidget(m_scrollArea);

    // buildMenu makes m_caseFiles, which makeCasePage hands its page to; the case page is lazy, so
    // it is made only after this.
    buildMenu();
}

// The first page is made at once, every other page when it is first shown.
void MainWindow::buildPages()
{
    // The amount page is made directly, as the one shown first; it is the only entry of m_page
    // that is not a LazyPage.
    m_amountPage = new SingleAmountPage(m_regional, m_ui, pageContext(CalculationReport::SingleAmount));
    auto lazy = [](const char* name, std::function<QWidget*()> make) {
        return new LazyPage(QString::fromLatin1(name), std::move(make));
    };
    // Once an input of a calculation page changes, the totals on display are stale.
    const auto markStale = [this] { m_totalsPanel->markStale(); };
    // Each list page works on a member list (m_installments or m_advances), and every change of
    // its input marks the totals stale.
    auto listPage = [this, markStale](const ListPageLook& look, EntryList& list, CalculationReport report) {
        auto* page = new ListPage(look, list, m_regional, m_ui, pageContext(report));
        connect(page, &ListPage::inputChanged, m_totalsPanel, markStale);
        return page;
    };
    // The order must follow the Tab values, since a Tab is used both as an index into m_page and
    // as the tab index in showPage.
    m_page = {m_amountPage,
              lazy("installmentPage", [this, listPage] {
                  return listPage(ListPageLook::installments(), m_installments, CalculationReport::Installments);
              }),
              lazy("advancePage",
                   [this, listPage] { return listPage(ListPageLook::advances(), m_advances, CalculationReport::Advances); }),
              lazy("settlementPage", [this] { return makeSettlementPage(); }),
              lazy("resultsPage", [this] { return makeResultsPage(); }),
              lazy("taxRatesPage", [this] { return makeRatePage(RateTableId::Tax); }),
              lazy("statutoryRatesPage", [this] { return makeRatePage(RateTableId::Statutory); }),
              lazy("commercialRatesPage", [this] { return makeRatePage(RateTableId::Commercial); }),
              lazy("casePage", [this] { return makeCasePage(); })};
    // Captions line up by index with m_page; the three rate captions come from the tables' file
    // descriptions.
    const QString captions[] = {QStringLiteral("Odsetki - kwota"), QStringLiteral("Odsetki - raty"),
                                QStringLiteral("Odsetki - zaliczki"), QString::fromUtf8("Rozliczenie wpłat"),
                                QStringLiteral("Obliczenia"),
                                QString::fromUtf8(RateTableFileOf(RateTableId::Tax).tabCaption),
                                QString::fromUtf8(RateTableFileOf(RateTableId::Statutory).tabCaption),
                                QString::fromUtf8(RateTableFileOf(RateTableId::Commercial).tabCaption),
                                QStringLiteral("Sprawa")};
    for (int tab = 0; tab < TabCount; ++tab)
        m_pages->addTab(m_page[tab], captions[tab]);
    connect(m_amountPage, &SingleAmountPage::inputChanged, m_totalsPanel, markStale);
    // Any route to a tab, whether a click or showPage, makes its lazy page. The amount page is not
    // a LazyPage, so the cast gives null and nothing more happens.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int tab) {
        if (auto* lazyPage = qobject_cast<LazyPage*>(m_pages->widget(tab)))
            lazyPage->contents();
    });
}

CalculationPageContext MainWindow::pageContext(CalculationReport report)
{
    // Settings are read at each call, and the last callback shows a page's calculation with the
    // report kind this context was made for.
    return {&m_rateTables, [this] { return m_settings.values(); }, [this] { ClearResults(); },
            [this] { setResultsPageEnabled(false); },
            [this, report](PageCalculation&& calculation) { showCalculation(std::move(calculation), report); }};
}

// The results page shows the results as they are now; from here on it
// follows them.
QWidget* MainWindow::makeResultsPage()
{
    m_resultsPage = new ResultsPage(m_results, m_ui);
    m_resultsPage->showMaximumNote();
    return m_resultsPage;
}

QWidget* MainWindow::makeRatePage(RateTableId table)
{
    // Read at each call, so a settings change reaches a page already made: Tax uses www_ods_pod,
    // Statutory uses www_ods_ust, and any other table uses www_ods_han.
    const auto address = [this, table] {
        const AppSettings& values = m_settings.values();
        return table == RateTableId::Tax ? values.www_ods_pod
             : table == RateTableId::Statutory ? values.www_ods_ust : values.www_ods_han;
    };
    RateTableBinding binding{&m_rateTables, table, [this] { ClearResults(); }, [this] { setResultsPageEnabled(false); }};
    auto* page = new RatePage(table, m_regional, m_ui,
                              {std::move(binding), address, [this] { UpdateRatesFromNbp(nbpSources, nbpTarget()); },
                               [this] { LoadNbpRatesFile(nbpTarget()); }});
    // Kept by the table's numeric value.
    m_ratePages[int(table)] = page;
    return page;
}

QWidget* MainWindow::makeSettlementPage()
{
    SettlementPageContext context{[this] { return m_rateTables.forCalculations(); },
                                  [this] { return m_settings.values(); }, [this] { ClearResults(); },
                                  [this] { setResultsPageEnabled(false); }};
    auto* page = new ::SettlementPage(m_regional, m_ui, std::move(context));
    connect(page, &SettlementPage::settled, this,
            [this](const SettledPayments& settlement) { RunGuarded(m_ui, [&] { showSettlement(settlement); }); });
    return page;
}

QWidget* MainWindow::makeCasePage()
{
    CasePageContext context{[this] { return m_rateTables.forCalculations(); }, [this] { return m_settings.values(); },
                            [this](DayNumber day, QString* error) {
                                const auto fetch = [this](const QString& address, QByteArray* body) {
                                    return FetchNbpAddress(address, body, nbpSources.limits);
                                };
                                return FindEuroRate(day, {QString(), euroRatesFile}, fetch, error);
                            }};
    auto* page = new CasePage(m_regional, m_ui, std::move(context));
    // m_caseFiles exists by now, since buildMenu made it before any lazy page could be shown.
    m_caseFiles->takePage(page);
    // A document is made from the case as the page holds it, over the tables
    // and settings of the moment, from its template in the program's folder.
    connect(page, &CasePage::documentRequested, this, [this, page](CaseDocument which) {
        RunGuarded(m_ui, [&] {
            ShowCaseDocument(which, page->debtCase(), m_rateTables.forCalculations(), m_settings.values(), m_regional,
                             m_programDirectory, *m_ui, this);
        });
    });
    return page;
}

CasePage* MainWindow::casePage()
{
    // The cast to CasePage holds because the case tab's maker returns the CasePage made in
    // makeCasePage.
    return static_cast<CasePage*>(static_cast<LazyPage*>(m_page[CaseTab])->contents());
}

void MainWindow::showPage(Tab tab)
{
    m_pages->setCurrentIndex(tab);
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenu"));
    // Each handler runs under Guarded with m_ui; the action is returned so a caller can keep it,
    // as with nbpUpdate.
    auto addItem = [this](QMenu* menu, const char* name, const QString& caption, std::function<void()> handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, Guarded(m_ui, std::move(handler)));
        return action;
    };
    auto pageItem = [this, addItem](QMenu* menu, const char* name, const char* caption, Tab tab) {
        addItem(menu, name, QString::fromUtf8(caption), [this, tab] { showPage(tab); });
    };

    QMenu* program = bar->addMenu(QStringLiteral("&Program"));
    program->setObjectName(QStringLiteral("programMenu"));
    pageItem(program, "taxRatesMenuItem", "Tabela odsetek &podatkowych", TaxRatesTab);
    pageItem(program, "statutoryRatesMenuItem", "Tabela odsetek &ustawowych", StatutoryRatesTab);
    pageItem(program, "commercialRatesMenuItem", "Tabela odsetek &handlowych", CommercialRatesTab);
    pageItem(program, "amountMenuItem", "Odsetki od pojedynczej &kwoty", AmountTab);
    pageItem(program, "installmentsMenuItem", "Odsetki od zaległych &rat", InstallmentTab);
    pageItem(program, "advancesMenuItem", "Odsetki od kwoty spłacanej za&liczkowo", AdvanceTab);
    pageItem(program, "settlementMenuItem", "Rozliczenie wpła&t", SettlementTab);
    pageItem(program, "caseMenuItem", "&Sprawa", CaseTab);
    // Kept to be passed to addMenuItems as the point where the case file items are placed.
    QAction* nbpUpdate = addItem(program, "nbpUpdateMenuItem", QStringLiteral("&Aktualizuj stawki z NBP…"),
                                 [this] { UpdateRatesFromNbp(nbpSources, nbpTarget()); });
    // CaseFiles gets casePage as a callback, so the case page is made only when a case item needs
    // it, together with the window state and the file it is written to.
    m_caseFiles = new CaseFiles({m_ui, [this] { return casePage(); }, &m_windowState,
                                 WindowStatePath(m_programDirectory), m_title}, this);
    // From here on, CaseFiles sets the window title.
    connect(m_caseFiles, &CaseFiles::titleChanged, this, &QWidget::setWindowTitle);
    connect(m_caseFiles, &CaseFiles::pageWanted, this, [this] { showPage(CaseTab); });
    m_caseFiles->addMenuItems(program, nbpUpdate);
    addItem(program, "nbpFileMenuItem", QStringLiteral("&Wczytaj plik NBP…"), [this] { LoadNbpRatesFile(nbpTarget()); });
    // A disabled item of 29 dashes draws the divider; its handler does nothing.
    addItem(program, "menuSeparator", QString(29, QLatin1Char('-')), [] {})->setEnabled(false);
    addItem(program, "quitMenuItem", QStringLiteral("&Zakończ"), [this] { closeRequest(); });

    // "Konfiguracja" is an action on the bar itself, not a menu, so one click opens the settings.
    QAction* options = bar->addAction(QStringLiteral("&Konfiguracja"));
    options->setObjectName(QStringLiteral("settingsMenuItem"));
    connect(options, &QAction::triggered, this, Guarded(m_ui, [this] { openSettings(); }));

    QMenu* about = bar->addMenu(QStringLiteral("&O ..."));
    about->setObjectName(QStringLiteral("aboutMenu"));
    addItem(about, "helpMenuItem", QStringLiteral("&Pomoc"), [this] { openHelp(); });
    addItem(about, "aboutMenuItem", QStringLiteral("&O programie"), [this] { openAbout(); });
    addItem(about, "historyMenuItem", QStringLiteral("&Historia zmian"), [this] { openChangeHistory(); });
}
