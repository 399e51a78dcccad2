// The frame of the main window: side bar, page control, totals panel and menu.
#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/gui/main_window.h"
#include "calc/gui/settlement_page.h"
#include "widgets/window_style.h"

namespace {
constexpr int kSideBarWidth = 72;
constexpr int kTotalsHeight = 100;   // the totals and two lines of notes

QFont TotalsFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

QLabel* MakeTotalsLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->setFont(TotalsFont());
    return label;
}

void MakeRed(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
}
}  // namespace

void MainWindow::buildFrame()
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    buildSideBar();
    row->addWidget(sideBar);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pages = new QTabWidget(content);
    pages->setObjectName(QStringLiteral("pages"));
    UseCompactTabs(pages);
    amountPage = buildAmountPage();
    installmentPage = buildInstallmentPage();
    advancePage = buildAdvancePage();
    settlementPage = buildSettlementPage();
    resultsPage = buildResultsPage();
    taxRatesPage = buildRatePage(RateTableId::Tax, QStringLiteral("taxRatesView"), &taxRatesView, &taxRatesTools);
    statutoryRatesPage = buildRatePage(RateTableId::Statutory, QStringLiteral("statutoryRatesView"), &statutoryRatesView, &statutoryRatesTools);
    commercialRatesPage = buildRatePage(RateTableId::Commercial, QStringLiteral("commercialRatesView"), &commercialRatesView, &commercialRatesTools);
    taxRatesPage->setObjectName(QStringLiteral("taxRatesPage"));
    statutoryRatesPage->setObjectName(QStringLiteral("statutoryRatesPage"));
    commercialRatesPage->setObjectName(QStringLiteral("commercialRatesPage"));
    buildContractualTable(taxRatesPage);
    pages->addTab(amountPage, QStringLiteral("Odsetki - kwota"));
    pages->addTab(installmentPage, QStringLiteral("Odsetki - raty"));
    pages->addTab(advancePage, QStringLiteral("Odsetki - zaliczki"));
    pages->addTab(settlementPage, QString::fromUtf8("Rozliczenie wpłat"));
    pages->addTab(resultsPage, QStringLiteral("Obliczenia"));
    pages->addTab(taxRatesPage, QString::fromUtf8(RateTableFileOf(RateTableId::Tax).tabCaption));
    pages->addTab(statutoryRatesPage, QString::fromUtf8(RateTableFileOf(RateTableId::Statutory).tabCaption));
    pages->addTab(commercialRatesPage, QString::fromUtf8(RateTableFileOf(RateTableId::Commercial).tabCaption));
    column->addWidget(pages, 1);

    buildTotalsPanel();
    column->addWidget(totalsPanel);
    row->addLayout(column, 1);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("contentScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);   // a click on the side bar leaves the focus where it is
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(content);
    setCentralWidget(m_scrollArea);

    buildMenu();
}

void MainWindow::buildSideBar()
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("sideBar"));
    bar->setFixedWidth(kSideBarWidth);
    bar->setStyleSheet(QStringLiteral(
        "QFrame#sideBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
        " stop:0 #17306b, stop:0.55 #2f5fae, stop:1 #8fb3e6); }"
        " QToolButton { color: white; font-weight: bold; border: none; padding: 4px; }"
        " QToolButton:hover { background: rgba(255, 255, 255, 50); border-radius: 4px; }"
        " QToolButton:pressed { background: rgba(0, 0, 0, 60); }"));
    sideBar = bar;

    auto makeButton = [bar](const char* name, const QString& caption, QStyle::StandardPixmap icon) {
        QToolButton* button = MakePictureButton(QString::fromLatin1(name), caption, icon, bar);
        button->setIconSize(QSize(32, 32));
        button->setFixedWidth(kSideBarWidth - 6);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);   // reached by Tab; a click leaves the focus where it is
        return button;
    };
    amountPageButton = makeButton("amountPageButton", QStringLiteral("Kwota"), QStyle::SP_FileIcon);
    installmentPageButton = makeButton("installmentPageButton", QStringLiteral("Raty"), QStyle::SP_FileDialogListView);
    advancePageButton = makeButton("advancePageButton", QStringLiteral("Zaliczki"), QStyle::SP_FileDialogDetailedView);
    settlementButton = makeButton("settlementButton", QString::fromUtf8("Wpłaty"), QStyle::SP_FileDialogContentsView);
    settlementButton->setToolTip(QString::fromUtf8("Rozliczenie wpłat"));
    quitButton = makeButton("quitButton", QStringLiteral("Koniec"), QStyle::SP_DialogCloseButton);
    quitButton->setToolTip(QStringLiteral("Koniec"));

    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(3, 8, 3, 12);
    layout->setSpacing(6);
    layout->addWidget(amountPageButton, 0, Qt::AlignHCenter);
    layout->addWidget(installmentPageButton, 0, Qt::AlignHCenter);
    layout->addWidget(advancePageButton, 0, Qt::AlignHCenter);
    layout->addWidget(settlementButton, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(quitButton, 0, Qt::AlignHCenter);

    connect(amountPageButton, &QToolButton::clicked, this, [this] { showPage(amountPage); });
    connect(installmentPageButton, &QToolButton::clicked, this, [this] { showPage(installmentPage); });
    connect(advancePageButton, &QToolButton::clicked, this, [this] { showPage(advancePage); });
    connect(settlementButton, &QToolButton::clicked, this, [this] { showPage(settlementPage); });
    connectHandler(quitButton, &QToolButton::clicked, &MainWindow::closeRequest);
}

void MainWindow::buildTotalsPanel()
{
    totalsPanel = new QFrame;
    totalsPanel->setObjectName(QStringLiteral("totalsPanel"));
    // The notes under the totals wrap, and the panel grows with them rather
    // than widening the window.
    totalsPanel->setMinimumHeight(kTotalsHeight);
    totalsPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    totalsPanel->setFrameShape(QFrame::StyledPanel);
    totalsPanel->setFrameShadow(QFrame::Raised);

    auto* panel = new QVBoxLayout(totalsPanel);
    panel->setContentsMargins(10, 6, 10, 6);
    panel->setSpacing(2);
    auto* layout = new QHBoxLayout;
    layout->setSpacing(18);
    panel->addLayout(layout);

    // One captioned total: the caption above, the value in a raised frame, the unit after it.
    auto addTotal = [this, layout](const QString& caption, QLabel*& value, const char* name,
                                   Qt::Alignment alignment, const QString& unit, bool red) {
        auto* column = new QVBoxLayout;
        column->setSpacing(3);
        column->addWidget(MakeTotalsLabel(QString(), caption, totalsPanel));
        auto* valueRow = new QHBoxLayout;
        valueRow->setSpacing(4);
        value = MakeTotalsLabel(QString::fromLatin1(name), QStringLiteral("0"), totalsPanel);
        value->setAlignment(alignment | Qt::AlignVCenter);
        value->setFrameStyle(QFrame::Panel | QFrame::Raised);
        value->setMinimumWidth(110);
        value->setContentsMargins(4, 2, 4, 2);
        valueRow->addWidget(value);
        if (!unit.isEmpty()) {
            QLabel* unitLabel = MakeTotalsLabel(QString(), unit, totalsPanel);
            valueRow->addWidget(unitLabel);
            if (red)
                MakeRed(unitLabel);
        } else {
            valueRow->addSpacing(14);
        }
        if (red)
            MakeRed(value);
        column->addLayout(valueRow);
        layout->addLayout(column);
    };
    addTotal(QStringLiteral("Kwota odsetek:"), interestTotal, "interestTotal", Qt::AlignRight, QStringLiteral("zł"), false);
    addTotal(QStringLiteral("Ilość dni:"), daysTotal, "daysTotal", Qt::AlignLeft, QString(), false);
    addTotal(QStringLiteral("DO ZAPŁATY:"), toPayTotal, "toPayTotal", Qt::AlignRight, QStringLiteral("zł"), true);
    StaleTotalsNote = new QLabel(QString::fromUtf8("Wyniki poprzednich danych – naciśnij „Oblicz”"), totalsPanel);
    StaleTotalsNote->setObjectName(QStringLiteral("StaleTotalsNote"));
    StaleTotalsNote->setWordWrap(true);
    StaleTotalsNote->hide();
    layout->addWidget(StaleTotalsNote, 1, Qt::AlignBottom);
    // One line under the totals: the rounding of tax interest, or the recovery
    // compensation of commercial interest (never both).
    auto* notes = new QHBoxLayout;
    RoundingNote = new QLabel(totalsPanel);
    RoundingNote->setObjectName(QStringLiteral("RoundingNote"));
    RoundingNote->setWordWrap(true);
    notes->addWidget(RoundingNote, 1);
    CompensationNote = new QLabel(totalsPanel);
    CompensationNote->setObjectName(QStringLiteral("CompensationNote"));
    CompensationNote->setWordWrap(true);
    notes->addWidget(CompensationNote, 1);
    panel->addLayout(notes);
    // A partial payment's split and the debt it leaves, on a line of its own.
    PartialPaymentNote = new QLabel(totalsPanel);
    PartialPaymentNote->setObjectName(QStringLiteral("PartialPaymentNote"));
    PartialPaymentNote->hide();
    panel->addWidget(PartialPaymentNote);
    RatesNote = new QLabel(totalsPanel);
    RatesNote->setObjectName(QStringLiteral("RatesNote"));
    RatesNote->setWordWrap(true);
    panel->addWidget(RatesNote);

    // The labels follow the totals of the results from here on.
    m_results.setTotalsView([this] { displayTotals(); });
    displayTotals();
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenu"));

    auto addItem = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    QMenu* program = bar->addMenu(QStringLiteral("&Program"));
    program->setObjectName(QStringLiteral("programMenu"));
    QAction* taxTable = addItem(program, "taxRatesMenuItem", QStringLiteral("Tabela odsetek &podatkowych"));
    QAction* statutoryTable = addItem(program, "statutoryRatesMenuItem", QStringLiteral("Tabela odsetek &ustawowych"));
    QAction* commercialTable =
        addItem(program, "commercialRatesMenuItem", QStringLiteral("Tabela odsetek &handlowych"));
    QAction* singleAmount = addItem(program, "amountMenuItem", QStringLiteral("Odsetki od pojedynczej &kwoty"));
    QAction* installments = addItem(program, "installmentsMenuItem", QStringLiteral("Odsetki od zaległych &rat"));
    QAction* advances = addItem(program, "advancesMenuItem",
                                QStringLiteral("Odsetki od kwoty spłacanej za&liczkowo"));
    QAction* settlement = addItem(program, "settlementMenuItem", QString::fromUtf8("Rozliczenie wpła&t"));
    QAction* nbpUpdate = addItem(program, "nbpUpdateMenuItem", QStringLiteral("&Aktualizuj stawki z NBP…"));
    QAction* nbpFile = addItem(program, "nbpFileMenuItem", QStringLiteral("&Wczytaj plik NBP…"));
    addItem(program, "menuSeparator", QString(29, QLatin1Char('-')))->setEnabled(false);
    QAction* quit = addItem(program, "quitMenuItem", QStringLiteral("&Zakończ"));

    QAction* options = bar->addAction(QStringLiteral("&Konfiguracja"));
    options->setObjectName(QStringLiteral("settingsMenuItem"));

    QMenu* about = bar->addMenu(QStringLiteral("&O ..."));
    about->setObjectName(QStringLiteral("aboutMenu"));
    QAction* help = addItem(about, "helpMenuItem", QStringLiteral("&Pomoc"));
    QAction* aboutBox = addItem(about, "aboutMenuItem", QStringLiteral("&O programie"));
    QAction* history = addItem(about, "historyMenuItem", QStringLiteral("&Historia zmian"));

    connect(taxTable, &QAction::triggered, this, [this] { showPage(taxRatesPage); });
    connect(statutoryTable, &QAction::triggered, this, [this] { showPage(statutoryRatesPage); });
    connect(commercialTable, &QAction::triggered, this, [this] { showPage(commercialRatesPage); });
    connect(singleAmount, &QAction::triggered, this, [this] { showPage(amountPage); });
    connect(installments, &QAction::triggered, this, [this] { showPage(installmentPage); });
    connect(advances, &QAction::triggered, this, [this] { showPage(advancePage); });
    connect(settlement, &QAction::triggered, this, [this] { showPage(settlementPage); });
    connectHandler(nbpUpdate, &QAction::triggered, &MainWindow::updateRatesFromNbp);
    connectHandler(nbpFile, &QAction::triggered, &MainWindow::loadNbpRatesFile);
    connectHandler(quit, &QAction::triggered, &MainWindow::closeRequest);
    connectHandler(options, &QAction::triggered, &MainWindow::openSettings);
    connectHandler(help, &QAction::triggered, &MainWindow::openHelp);
    connectHandler(aboutBox, &QAction::triggered, &MainWindow::openAbout);
    connectHandler(history, &QAction::triggered, &MainWindow::openChangeHistory);
}
