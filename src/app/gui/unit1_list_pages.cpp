// The entry lists of pages "Odsetki - raty" and "Odsetki - zaliczki": their
// buttons and sums, the entry dialogs, and the list handlers. Both lists work
// alike, so each named handler passes its page's ListPage on.
#include <QBoxLayout>
#include <array>
#include <tuple>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "app/gui/kind_combo_box.h"
#include "app/gui/unit1.h"
#include "calc/entry_list.h"
#include "calc/gui/unit4.h"
#include "calc/gui/unit6.h"
#include "widgets/grid_view.h"
#include "widgets/text_grid_model.h"
#include "widgets/user_interaction.h"
#include "widgets/waiting.h"

namespace {
const QString kListFilter = QStringLiteral("dane (*.dat)|*.dat|Wszystkie pliki (*.*)|*.*");
const QString kListSuffix = QStringLiteral("dat");

QPushButton* ListButton(QWidget* tools, const char* name, const QString& caption, QStyle::StandardPixmap icon)
{
    auto* button = new QPushButton(tools->style()->standardIcon(icon), caption, tools);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    tools->layout()->addWidget(button);
    return button;
}

// The tool column of a list, top to bottom: add, remove, clear, load, save;
// `entry` names what the list holds ("ratę", "zaliczkę").
using ListButtonRow = std::tuple<QPushButton*, QPushButton*, QPushButton*, QPushButton*, QPushButton*>;
ListButtonRow ListButtons(QWidget* tools, const std::array<const char*, 5>& names, const QString& entry)
{
    QPushButton* add = ListButton(tools, names[0], QStringLiteral("Dodaj %1 do listy").arg(entry),
                                  QStyle::SP_FileDialogNewFolder);
    QPushButton* remove = ListButton(tools, names[1], QString::fromUtf8("Usuń %1 z listy").arg(entry),
                                     QStyle::SP_TrashIcon);
    QPushButton* clear = ListButton(tools, names[2], QString::fromUtf8("Wyczyść listę"), QStyle::SP_DialogResetButton);
    QPushButton* load = ListButton(tools, names[3], QStringLiteral("Wczytaj"), QStyle::SP_DialogOpenButton);
    QPushButton* save = ListButton(tools, names[4], QStringLiteral("Zapisz"), QStyle::SP_DialogSaveButton);
    qobject_cast<QBoxLayout*>(tools->layout())->addStretch(1);
    return {add, remove, clear, load, save};
}

// The sum label stands under the grid, right-aligned.
QLabel* SumLabelUnder(GridView* view, QGroupBox* frame, const char* name)
{
    auto* label = new QLabel(QStringLiteral("0.00"), frame);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);

    auto* row = qobject_cast<QBoxLayout*>(frame->layout());
    auto* column = new QVBoxLayout;
    row->removeWidget(view);
    row->insertLayout(0, column, 1);
    column->addWidget(view, 1);
    column->addWidget(label);
    return label;
}
}  // namespace

void TForm1::SetUpListPages()
{
    ASG3.grid = MakeEmptyList(ListKind::Installments);
    ASG3.model->refresh();
    ASG5.grid = MakeEmptyList(ListKind::Advances);
    ASG5.model->refresh();
    for (GridView* view : {ASG3.view, ASG5.view}) {
        view->applyColumnWidths();
        view->horizontalHeader()->setStretchLastSection(true);   // the amount column fills the grid
    }

    Label2 = SumLabelUnder(ASG3.view, ASG3Frame, "Label2");
    std::tie(BitBtn10, BitBtn11, BitBtn12, BitBtn16, BitBtn17) =
        ListButtons(ASG3Tools, {"BitBtn10", "BitBtn11", "BitBtn12", "BitBtn16", "BitBtn17"}, QString::fromUtf8("ratę"));
    Label1 = SumLabelUnder(ASG5.view, ASG5Frame, "Label1");
    std::tie(BitBtn13, BitBtn14, BitBtn15, BitBtn18, BitBtn19) = ListButtons(
        ASG5Tools, {"BitBtn13", "BitBtn14", "BitBtn15", "BitBtn18", "BitBtn19"}, QString::fromUtf8("zaliczkę"));

    // Each list's five buttons come right after the list in the tab order.
    const auto chain = [](std::initializer_list<QWidget*> order) {
        for (auto it = order.begin(); it + 1 != order.end(); ++it)
            setTabOrder(*it, *(it + 1));
    };
    chain({ASG3.view, BitBtn10, BitBtn11, BitBtn12, BitBtn16, BitBtn17, Edit2, BitBtn9});
    chain({ASG5.view, BitBtn13, BitBtn14, BitBtn15, BitBtn18, BitBtn19, Edit3, BitBtn8});

    Form4 = new TForm4(m_regional, m_ui, this);
    Form6 = new TForm6(m_regional, m_ui, this);
    m_installments = {&ASG3, Label2, BitBtn9, Combo2, false, {}};
    m_advances = {&ASG5, Label1, BitBtn8, Combo3, false, {}};
    Form4->setPage({[this]() -> const RateTable& { return ListRateTable(m_installments); },
                    [this](DayNumber date, double amount) { AddListEntry(m_installments, date, amount); }});
    Form6->setPage({[this]() -> const RateTable& { return ListRateTable(m_advances); },
                    [this](DayNumber date, double amount) { AddListEntry(m_advances, date, amount); }});

    ConnectHandler(BitBtn10, &QPushButton::clicked, &TForm1::BitBtn10Click);
    ConnectHandler(BitBtn11, &QPushButton::clicked, &TForm1::BitBtn11Click);
    ConnectHandler(BitBtn12, &QPushButton::clicked, &TForm1::BitBtn12Click);
    ConnectHandler(BitBtn16, &QPushButton::clicked, &TForm1::BitBtn16Click);
    ConnectHandler(BitBtn17, &QPushButton::clicked, &TForm1::BitBtn17Click);
    ConnectHandler(BitBtn13, &QPushButton::clicked, &TForm1::BitBtn13Click);
    ConnectHandler(BitBtn14, &QPushButton::clicked, &TForm1::BitBtn14Click);
    ConnectHandler(BitBtn15, &QPushButton::clicked, &TForm1::BitBtn15Click);
    ConnectHandler(BitBtn18, &QPushButton::clicked, &TForm1::BitBtn18Click);
    ConnectHandler(BitBtn19, &QPushButton::clicked, &TForm1::BitBtn19Click);
    ConnectHandler(BitBtn9, &QToolButton::clicked, &TForm1::BitBtn9Click);
    connect(BitBtn8, &QToolButton::clicked, this, [this] { RunGuarded(m_ui, [this] { BitBtn8Click(BitBtn8); }); });
}

void TForm1::BitBtn10Click() { m_ui->showModal(Form4); }
void TForm1::BitBtn13Click() { m_ui->showModal(Form6); }
void TForm1::BitBtn11Click() { RemoveListEntry(m_installments); }
void TForm1::BitBtn14Click() { RemoveListEntry(m_advances); }
void TForm1::BitBtn12Click() { ClearList(m_installments); }
void TForm1::BitBtn15Click() { ClearList(m_advances); }
void TForm1::BitBtn16Click() { LoadList(m_installments); }
void TForm1::BitBtn18Click() { LoadList(m_advances); }
void TForm1::BitBtn17Click() { SaveList(m_installments); }
void TForm1::BitBtn19Click() { SaveList(m_advances); }
// The entry dialog checks a date against the table of the page's kind; with
// no kind selected, against the statutory table.
const RateTable& TForm1::ListRateTable(const ListPage& page)
{
    const InterestKindEntry* kind = FindInterestKind(page.kind->kind());
    const bool ownTable = kind && kind->rateSource == RateSource::TableFile;
    return RateGrid(ownTable ? kind->table : RateTableId::Statutory).grid;
}

void TForm1::ListCellsChanged(ListPage& page)
{
    page.sum->setText(page.amounts.sumText(page.list->grid, m_regional));
}

void TForm1::UpdateListCalculate(ListPage& page)
{
    page.calculate->setEnabled(EntryCount(page.list->grid) > 0);
}

void TForm1::AddListEntry(ListPage& page, DayNumber date, double amount)
{
    TextGrid& list = page.list->grid;
    // A load whose sum failed left the list in file order; the entry's place
    // is only found in a sorted list.
    if (page.unsorted) {
        std::vector<int> origins;
        SortList(list, m_regional, &origins);
        page.amounts.reordered(origins);
        page.unsorted = false;
        page.list->model->refresh();
    }
    const int row = AddEntry(list, date, amount, m_regional);
    page.amounts.inserted(list, row, m_regional);
    page.list->model->rowsInsertedAt(row);
    UpdateListCalculate(page);
    ClearResults();
    ListCellsChanged(page);
}

void TForm1::RemoveListEntry(ListPage& page)
{
    const int row = page.list->view->currentGridRow();
    if (row >= 1) {
        page.list->grid.removeRow(row);
        page.amounts.removed(row);
        page.list->model->rowsRemovedAt(row);
        ClearResults();
        SetResultsPageEnabled(false);
    }
    UpdateListCalculate(page);
    if (row >= 1)
        ListCellsChanged(page);
}

void TForm1::ClearList(ListPage& page)
{
    page.list->grid.truncate(1);
    page.amounts.cleared();
    page.list->model->refresh();
    page.unsorted = false;
    ListCellsChanged(page);
}

void TForm1::SaveList(ListPage& page)
{
    if (EntryCount(page.list->grid) == 0)
        return;
    const QString fileName = m_ui->saveFileName(kListFilter, kListSuffix);
    if (fileName.isEmpty())
        return;
    StoppableTask task(*m_ui, QString::fromUtf8("Zapisywanie listy…"));
    WriteListFile(page.list->grid, fileName, task.progress());   // stopped: the file stays as it was
}

void TForm1::LoadList(ListPage& page)
{
    const QString fileName = m_ui->openFileName(kListFilter, kListSuffix);
    if (fileName.isEmpty())
        return;
    // Reading a long list can be stopped, and then leaves the list as it was;
    // sorting and summing what was read cannot.
    bool read = false;
    try {
        StoppableTask task(*m_ui, QString::fromUtf8("Wczytywanie listy…"));
        read = ReadListFile(page.list->grid, fileName, task.progress());
    } catch (...) {
        page.amounts.forget();
        page.list->model->refresh();
        throw;
    }
    if (!read)
        return;
    WaitCursor wait(*m_ui);
    page.amounts.forget();
    page.unsorted = true;
    page.list->model->refresh();
    // An amount that does not read stops here: the file's rows stay in the
    // grid as they came, and "Oblicz" stays as it was. The sum is of the rows
    // in file order; their amounts then move with them.
    ListCellsChanged(page);
    std::vector<int> origins;
    SortList(page.list->grid, m_regional, &origins);
    page.amounts.reordered(origins);
    page.unsorted = false;
    page.list->model->refresh();
    UpdateListCalculate(page);
}
