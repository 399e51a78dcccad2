// A second floor for scripts/bench-window: the controls the program's first
// window shows, in Qt's own look and nothing else. A menu bar with the three
// menus, a side bar of six text buttons, a tab bar with the nine page captions,
// the amount page's seven captioned frames with their fields, the "Oblicz"
// button, the commercial frame, and the three totals with their captions; no
// style sheets, pictures, fonts of the program's own, tables or settings read.
// It links Qt Widgets alone and ends right after its first paint, as the empty
// window does.
//
// What the program's start-up costs beyond this window is the program's own
// work (its look, its data); what this window costs beyond the empty one is
// what Qt charges for the controls themselves.
//
//   tamblor-plain-controls-window X Y WIDTH HEIGHT
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "floor_window.h"

namespace {
QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QComboBox* Field(bool editable, const char* item = nullptr)
{
    auto* field = new QComboBox;
    field->setEditable(editable);
    if (item)
        field->addItem(Text(item));
    return field;
}

QGroupBox* Frame(const char* caption, QWidget* field)
{
    auto* frame = new QGroupBox(Text(caption));
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(field);
    return frame;
}

QWidget* SideBar()
{
    auto* bar = new QFrame;
    bar->setFixedWidth(72);
    auto* layout = new QVBoxLayout(bar);
    auto addButton = [layout](const char* caption) {
        auto* button = new QToolButton;
        button->setText(Text(caption));
        layout->addWidget(button);
    };
    for (const char* caption : {"Kwota", "Raty", "Zaliczki", "Wpłaty", "Sprawa"})
        addButton(caption);
    layout->addStretch(1);
    addButton("Koniec");
    return bar;
}

QWidget* AmountPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(Frame("Rodzaj odsetek", Field(false, "podatkowe")), 0, 0);
    grid->addWidget(Frame("Odsetki umowne", Field(true)), 0, 1);
    grid->addWidget(Frame("Kwota zaległości", Field(true)), 0, 2);
    grid->addWidget(Frame("Termin płatności", Field(true)), 1, 0);

    auto* repayment = new QWidget;
    auto* repaymentRow = new QHBoxLayout(repayment);
    auto* inFull = new QRadioButton(Text("w całości"));
    inFull->setChecked(true);
    repaymentRow->addWidget(inFull);
    repaymentRow->addWidget(new QRadioButton(Text("część")));
    repaymentRow->addWidget(Field(true), 1);
    grid->addWidget(Frame("Spłata zaległości", repayment), 1, 1, 1, 2);

    grid->addWidget(Frame("Data zapłaty", Field(true)), 2, 0);
    grid->addWidget(Frame("Opis dodatkowy", new QLineEdit), 2, 1);
    grid->addWidget(new QPushButton(Text("Oblicz")), 2, 2);

    auto* commercial = new QWidget;
    auto* commercialRows = new QVBoxLayout(commercial);
    commercialRows->addWidget(new QCheckBox(Text("Rekompensata za koszty odzyskiwania należności")));
    auto* euroRow = new QHBoxLayout;
    euroRow->addWidget(new QLabel(Text("Kurs średni EUR (NBP)")));
    euroRow->addWidget(Field(false));
    euroRow->addStretch(1);
    commercialRows->addLayout(euroRow);
    grid->addWidget(Frame("Transakcja handlowa", commercial), 3, 0, 1, 3);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* Totals()
{
    auto* totals = new QWidget;
    auto* row = new QHBoxLayout(totals);
    for (const char* caption : {"Kwota odsetek:", "Ilość dni:", "DO ZAPŁATY:"}) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(Text(caption)));
        auto* value = new QLineEdit(Text("0,00"));
        value->setReadOnly(true);
        column->addWidget(value);
        row->addLayout(column);
    }
    return totals;
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (!PlaceFromArguments(window, "tamblor-plain-controls-window"))
        return 2;
    for (const char* menu : {"&Program", "&Konfiguracja", "&O ..."})
        window.menuBar()->addMenu(Text(menu));

    auto* pages = new QTabWidget;
    pages->addTab(AmountPage(), Text("Odsetki - kwota"));
    for (const char* caption : {"Odsetki - raty", "Odsetki - zaliczki", "Rozliczenie wpłat", "Obliczenia",
                                "Odsetki podatkowe", "Odsetki ustawowe", "Odsetki handlowe", "Sprawa"})
        pages->addTab(new QWidget, Text(caption));

    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->addWidget(SideBar());
    auto* right = new QVBoxLayout;
    right->addWidget(pages, 1);
    right->addWidget(Totals());
    columns->addLayout(right, 1);
    window.setCentralWidget(content);
    return RunUntilFirstPaint(app, window);
}
