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

#include "app/gui/unit1.h"
#include "calc/gui/settlement_page.h"
#include "widgets/window_style.h"

namespace {
// Side-bar buttons are made 6 pixels narrower than the bar: 72 − 6 = 66. This matches the bar
// layout's 3-pixel margins on each side.
constexpr int kSideBarWidth = 72;
constexpr int kTotalsHeight = 100;   // the totals and two lines of notes

QFont TotalsFont()
{
    // The size is set in pixels, so the totals keep the same height under any point-to-pixel
    // scaling.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

QLabel* MakeTotalsLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Captions and units are created with an empty name and stay unnamed. Only the three value
    // labels get object names.
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->setFont(TotalsFont());
    return label;
}

void MakeRed(QLabel* label)
{
    // Red is set through the palette's WindowText role, which is the colour a QLabel draws its
    // text in.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
}
}  // namespace

void TForm1::buildFrame()
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // The side bar is built first because its Panel1 goes into the row before the page column.
    buildSideBar();
    row->addWidget(Panel1);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    PageControl1 = new QTabWidget(content);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    UseCompactTabs(PageControl1);
    // The pages are built and then added in this order, which fixes the tab indexes. Kwota is 0,
    // raty 1, zaliczki 2, wpłaty 3, obliczenia 4, then the tax, statutory and commercial tables 5
    // to 7.
    TabSheet1 = buildAmountPage();
    TabSheet4 = buildInstallmentPage();
    TabSheet6 = buildAdvancePage();
    settlementPage = buildSettlementPage();
    TabSheet3 = buildResultsPage();
    TabSheet2 = buildRatePage(RateTableId::Tax, QStringLiteral("ASG1"), &ASG1, &ASG1Tools);
    TabSheet5 = buildRatePage(RateTableId::Statutory, QStringLiteral("ASG4"), &ASG4, &ASG4Tools);
    TabSheet7 = buildRatePage(RateTableId::Commercial, QStringLiteral("ASG10"), &ASG10, &ASG10Tools);
    // buildRatePage names the grid and its tools. The tab pages themselves are named here.
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    TabSheet7->setObjectName(QStringLiteral("TabSheet7"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Odsetki - kwota"));
    PageControl1->addTab(TabSheet4, QStringLiteral("Odsetki - raty"));
    PageControl1->addTab(TabSheet6, QStringLiteral("Odsetki - zaliczki"));
    PageControl1->addTab(settlementPage, QString::fromUtf8("Rozliczenie wpłat"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Obliczenia"));
    // The rate tabs take their captions from each table's file description, read as UTF-8.
    PageControl1->addTab(TabSheet2, QString::fromUtf8(RateTableFileOf(RateTableId::Tax).tabCaption));
    PageControl1->addTab(TabSheet5, QString::fromUtf8(RateTableFileOf(RateTableId::Statutory).tabCaption));
    PageControl1->addTab(TabSheet7, QString::fromUtf8(RateTableFileOf(RateTableId::Commercial).tabCaption));
    // A stretch of 1 gives the page control all spare height. The totals panel below keeps only
    // what it needs.
    column->addWidget(PageControl1, 1);

    buildTotalsPanel();
    column->addWidget(Panel2);
    row->addLayout(column, 1);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("ScrollBox"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);   // a click on the side bar leaves the focus where it is
    // With a resizable widget the content fills a large window. Once the window is smaller than
    // the content's minimum size, scroll bars appear instead of the pages being squeezed.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(content);
    setCentralWidget(m_scrollArea);

    // The menu is built last, after every page it switches to exists.
    buildMenu();
}

void TForm1::buildSideBar()
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setFixedWidth(kSideBarWidth);
    // The gradient rule is scoped to #Panel1 so child widgets do not inherit it. The QToolButton
    // rules apply to every button in the bar.
    bar->setStyleSheet(QStringLiteral(
        "QFrame#Panel1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
        " stop:0 #17306b, stop:0.55 #2f5fae, stop:1 #8fb3e6); }"
        " QToolButton { color: white; font-weight: bold; border: none; padding: 4px; }"
        " QToolButton:hover { background: rgba(255, 255, 255, 50); border-radius: 4px; }"
        " QToolButton:pressed { background: rgba(0, 0, 0, 60); }"));
    Panel1 = bar;

    auto makeButton = [bar](const char* name, const QString& caption, QStyle::StandardPixmap icon) {
        QToolButton* button = MakePictureButton(QString::fromLatin1(name), caption, icon, bar);
        button->setIconSize(QSize(32, 32));
        button->setFixedWidth(kSideBarWidth - 6);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);   // reached by Tab; a click leaves the focus where it is
        return button;
    };
    SpeedButton2 = makeButton("SpeedButton2", QStringLiteral("Kwota"), QStyle::SP_FileIcon);
    SpeedButton4 = makeButton("SpeedButton4", QStringLiteral("Raty"), QStyle::SP_FileDialogListView);
    SpeedButton5 = makeButton("SpeedButton5", QStringLiteral("Zaliczki"), QStyle::SP_FileDialogDetailedView);
    settlementButton = makeButton("settlementButton", QString::fromUtf8("Wpłaty"), QStyle::SP_FileDialogContentsView);
    settlementButton->setToolTip(QString::fromUtf8("Rozliczenie wpłat"));
    SpeedButton1 = makeButton("SpeedButton1", QStringLiteral("Koniec"), QStyle::SP_DialogCloseButton);
    SpeedButton1->setToolTip(QStringLiteral("Koniec"));

    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(3, 8, 3, 12);
    layout->setSpacing(6);
    layout->addWidget(SpeedButton2, 0, Qt::AlignHCenter);
    layout->addWidget(SpeedButton4, 0, Qt::AlignHCenter);
    layout->addWidget(SpeedButton5, 0, Qt::AlignHCenter);
    layout->addWidget(settlementButton, 0, Qt::AlignHCenter);
    // The stretch pushes "Koniec" to the bottom of the bar, away from the page buttons.
    layout->addStretch(1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignHCenter);

    // Page switches are plain connections. Only "Koniec" goes through connectHandler, so an error
    // raised while closing is shown in the error box.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { showPage(TabSheet1); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { showPage(TabSheet4); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { showPage(TabSheet6); });
    connect(settlementButton, &QToolButton::clicked, this, [this] { showPage(settlementPage); });
    connectHandler(SpeedButton1, &QToolButton::clicked, &TForm1::SpeedButton1Click);
}

void TForm1::buildTotalsPanel()
{
    Panel2 = new QFrame;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // The notes under the totals wrap, and the panel grows with them rather
    // than widening the window.
    Panel2->setMinimumHeight(kTotalsHeight);
    // Minimum vertically means the panel never goes below its size hint but may grow. It grows as
    // the wrapped notes need more lines.
    Panel2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->setFrameShadow(QFrame::Raised);

    auto* panel = new QVBoxLayout(Panel2);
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
        column->addWidget(MakeTotalsLabel(QString(), caption, Panel2));
        auto* valueRow = new QHBoxLayout;
        valueRow->setSpacing(4);
        // Each total shows "0" until displayTotals writes the results.
        value = MakeTotalsLabel(QString::fromLatin1(name), QStringLiteral("0"), Panel2);
        value->setAlignment(alignment | Qt::AlignVCenter);
        value->setFrameStyle(QFrame::Panel | QFrame::Raised);
        value->setMinimumWidth(110);
        value->setContentsMargins(4, 2, 4, 2);
        valueRow->addWidget(value);
        if (!unit.isEmpty()) {
            QLabel* unitLabel = MakeTotalsLabel(QString(), unit, Panel2);
            valueRow->addWidget(unitLabel);
            if (red)
                MakeRed(unitLabel);
        } else {
            // A total without a unit gets a 14-pixel gap where the unit would stand.
            valueRow->addSpacing(14);
        }
        if (red)
            MakeRed(value);
        column->addLayout(valueRow);
        layout->addLayout(column);
    };
    addTotal(QStringLiteral("Kwota odsetek:"), Label34, "Label34", Qt::AlignRight, QStringLiteral("zł"), false);
    addTotal(QStringLiteral("Ilość dni:"), Label35, "Label35", Qt::AlignLeft, QString(), false);
    // Only "DO ZAPŁATY" is drawn in red, with its unit.
    addTotal(QStringLiteral("DO ZAPŁATY:"), Label36, "Label36", Qt::AlignRight, QStringLiteral("zł"), true);
    StaleTotalsNote = new QLabel(QString::fromUtf8("Wyniki poprzednich danych – naciśnij „Oblicz”"), Panel2);
    StaleTotalsNote->setObjectName(QStringLiteral("StaleTotalsNote"));
    StaleTotalsNote->setWordWrap(true);
    StaleTotalsNote->hide();
    // The stale note takes the width left beside the totals and sits at their bottom edge. It is
    // hidden here.
    layout->addWidget(StaleTotalsNote, 1, Qt::AlignBottom);
    // One line under the totals: the rounding of tax interest, or the recovery
    // compensation of commercial interest (never both).
    auto* notes = new QHBoxLayout;
    RoundingNote = new QLabel(Panel2);
    RoundingNote->setObjectName(QStringLiteral("RoundingNote"));
    RoundingNote->setWordWrap(true);
    notes->addWidget(RoundingNote, 1);
    CompensationNote = new QLabel(Panel2);
    CompensationNote->setObjectName(QStringLiteral("CompensationNote"));
    CompensationNote->setWordWrap(true);
    notes->addWidget(CompensationNote, 1);
    panel->addLayout(notes);
    // A partial payment's split and the debt it leaves, on a line of its own.
    PartialPaymentNote = new QLabel(Panel2);
    PartialPaymentNote->setObjectName(QStringLiteral("PartialPaymentNote"));
    // The partial-payment note starts hidden, unlike the other notes.
    PartialPaymentNote->hide();
    panel->addWidget(PartialPaymentNote);
    RatesNote = new QLabel(Panel2);
    RatesNote->setObjectName(QStringLiteral("RatesNote"));
    RatesNote->setWordWrap(true);
    panel->addWidget(RatesNote);

    // The labels follow the totals of the results from here on.
    m_results.setTotalsView([this] { displayTotals(); });
    // The labels are also filled once now, so they start from the results' current totals.
    displayTotals();
}

void TForm1::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    auto addItem = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    QMenu* program = bar->addMenu(QStringLiteral("&Program"));
    program->setObjectName(QStringLiteral("Program1"));
    QAction* taxTable = addItem(program, "Tabelaodsetekpodatkowych1", QStringLiteral("Tabela odsetek &podatkowych"));
    QAction* statutoryTable = addItem(program, "Tabelaodsetekustawowych1", QStringLiteral("Tabela odsetek &ustawowych"));
    QAction* commercialTable =
        addItem(program, "Tabelaodsetekhandlowych1", QStringLiteral("Tabela odsetek &handlowych"));
    QAction* singleAmount = addItem(program, "Odsetkiodpojedyczejkwoty1", QStringLiteral("Odsetki od pojedynczej &kwoty"));
    QAction* installments = addItem(program, "Obliczenia1", QStringLiteral("Odsetki od zaległych &rat"));
    QAction* advances = addItem(program, "Odsetkiodkwotyspacanejzaliczkowo1",
                                QStringLiteral("Odsetki od kwoty spłacanej za&liczkowo"));
    QAction* settlement = addItem(program, "settlementMenuItem", QString::fromUtf8("Rozliczenie wpła&t"));
    QAction* nbpUpdate = addItem(program, "AktualizujstawkizNBP1", QStringLiteral("&Aktualizuj stawki z NBP…"));
    QAction* nbpFile = addItem(program, "WczytajplikNBP1", QStringLiteral("&Wczytaj plik NBP…"));
    // The divider is a disabled item of 29 dashes named N1, not a menu separator.
    addItem(program, "N1", QString(29, QLatin1Char('-')))->setEnabled(false);
    QAction* quit = addItem(program, "Zakocz1", QStringLiteral("&Zakończ"));

    // "Konfiguracja" is an action placed straight on the menu bar, with no submenu.
    QAction* options = bar->addAction(QStringLiteral("&Konfiguracja"));
    options->setObjectName(QStringLiteral("Opcje1"));

    QMenu* about = bar->addMenu(QStringLiteral("&O ..."));
    about->setObjectName(QStringLiteral("O1"));
    QAction* help = addItem(about, "Pomoc1", QStringLiteral("&Pomoc"));
    QAction* aboutBox = addItem(about, "Oprogramie2", QStringLiteral("&O programie"));
    QAction* history = addItem(about, "Historiazmian1", QStringLiteral("&Historia zmian"));

    // Items that only switch pages are plain connections. Items that open windows or run the NBP
    // update and closing go through connectHandler, so their errors reach the error box.
    connect(taxTable, &QAction::triggered, this, [this] { showPage(TabSheet2); });
    connect(statutoryTable, &QAction::triggered, this, [this] { showPage(TabSheet5); });
    connect(commercialTable, &QAction::triggered, this, [this] { showPage(TabSheet7); });
    connect(singleAmount, &QAction::triggered, this, [this] { showPage(TabSheet1); });
    connect(installments, &QAction::triggered, this, [this] { showPage(TabSheet4); });
    connect(advances, &QAction::triggered, this, [this] { showPage(TabSheet6); });
    connect(settlement, &QAction::triggered, this, [this] { showPage(settlementPage); });
    connectHandler(nbpUpdate, &QAction::triggered, &TForm1::AktualizujstawkizNBP1Click);
    connectHandler(nbpFile, &QAction::triggered, &TForm1::WczytajplikNBP1Click);
    connectHandler(quit, &QAction::triggered, &TForm1::Zakocz1Click);
    connectHandler(options, &QAction::triggered, &TForm1::Opcje1Click);
    connectHandler(help, &QAction::triggered, &TForm1::Pomoc1Click);
    connectHandler(aboutBox, &QAction::triggered, &TForm1::Oprogramie2Click);
    connectHandler(history, &QAction::triggered, &TForm1::Historiazmian1Click);
}
