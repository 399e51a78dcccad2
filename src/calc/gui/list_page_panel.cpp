#include "calc/gui/list_page_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/number_format.h"
#include "calc/entry_list.h"
#include "calc/gui/entry_dialog.h"
#include "calc/gui/entry_list_model.h"
#include "widgets/grid_view.h"
#include "widgets/guarded_handler.h"
#include "widgets/user_interaction.h"
#include "widgets/waiting.h"

namespace {
const QString kListFilter = QStringLiteral("dane (*.dat)|*.dat|Wszystkie pliki (*.*)|*.*");
const QString kListSuffix = QStringLiteral("dat");
}  // namespace

ListPagePanelLook ListPagePanelLook::installments()
{
    return {QStringLiteral("installmentsView"),
            QStringLiteral("installmentSum"),
            {QStringLiteral("addInstallmentButton"), QStringLiteral("removeInstallmentButton"), QStringLiteral("clearInstallmentsButton"),
             QStringLiteral("loadInstallmentsButton"), QStringLiteral("saveInstallmentsButton")},
            QStringLiteral("ratę")};
}

ListPagePanelLook ListPagePanelLook::advances()
{
    return {QStringLiteral("advancesView"),
            QStringLiteral("advanceSum"),
            {QStringLiteral("addAdvanceButton"), QStringLiteral("removeAdvanceButton"), QStringLiteral("clearAdvancesButton"),
             QStringLiteral("loadAdvancesButton"), QStringLiteral("saveAdvancesButton")},
            QStringLiteral("zaliczkę")};
}

ListPagePanel::ListPagePanel(const ListPagePanelLook& look, EntryList& list, ListPageBinding binding,
                             UserInteraction* ui, QWidget* parent)
    : QWidget(parent), m_list(list), m_binding(std::move(binding)), m_ui(ui)
{
    m_model = new EntryListModel(m_list, this);
    m_grid = new GridView(this);
    m_grid->setObjectName(look.gridName);
    m_grid->setGridModel(m_model);
    m_grid->horizontalHeader()->setStretchLastSection(true);   // the amount column fills the grid

    // The sum stands under the grid, right-aligned, in the regional format from the start.
    m_sum = new QLabel(FormatMoney(0, m_list.regional()), this);
    m_sum->setObjectName(look.sumName);
    m_sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = m_sum->font();
    bold.setBold(true);
    m_sum->setFont(bold);

    const std::array<QString, 5> captions = {
        QStringLiteral("Dodaj %1 do listy").arg(look.entry), QStringLiteral("Usuń %1 z listy").arg(look.entry),
        QStringLiteral("Wyczyść listę"), QStringLiteral("Wczytaj"), QStringLiteral("Zapisz")};
    const std::array<QStyle::StandardPixmap, 5> icons = {QStyle::SP_FileDialogNewFolder, QStyle::SP_TrashIcon,
                                                         QStyle::SP_DialogResetButton, QStyle::SP_DialogOpenButton,
                                                         QStyle::SP_DialogSaveButton};
    auto* tools = new QVBoxLayout;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = new QPushButton(style()->standardIcon(icons[i]), captions[i], this);
        m_buttons[i]->setObjectName(look.buttonNames[i]);
        m_buttons[i]->setAutoDefault(false);
        tools->addWidget(m_buttons[i]);
    }
    tools->addStretch(1);

    auto* column = new QVBoxLayout;
    column->addWidget(m_grid, 1);
    column->addWidget(m_sum);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(column, 1);
    layout->addLayout(tools);

    // Tab order: the grid, then its buttons top to bottom.
    setTabOrder(m_grid, m_buttons[0]);
    for (size_t i = 0; i + 1 < m_buttons.size(); ++i)
        setTabOrder(m_buttons[i], m_buttons[i + 1]);

    const std::array<void (ListPagePanel::*)(), 5> actions = {&ListPagePanel::openEntryDialog,
                                                              &ListPagePanel::removeCurrentEntry, &ListPagePanel::clear,
                                                              &ListPagePanel::load, &ListPagePanel::save};
    for (size_t i = 0; i < m_buttons.size(); ++i)
        connect(m_buttons[i], &QPushButton::clicked, this,
                Guarded(m_ui, [this, action = actions[i]] { (this->*action)(); }));

    m_list.setRowsView(m_model);
    m_list.setSumView([this](const QString& sum) { m_sum->setText(sum); });
}

ListPagePanel::~ListPagePanel()
{
    m_list.setRowsView(nullptr);
    m_list.setSumView(nullptr);
}

void ListPagePanel::openEntryDialog()
{
    if (!m_dialog) {
        m_dialog = m_binding.makeEntryDialog();
        m_dialog->setPage({m_binding.chosenTable, [this](DayNumber date, double amount) { addEntry(date, amount); }});
    }
    m_ui->showModal(m_dialog);
}

// "Oblicz" and the results follow before the sum is formed, which throws when
// an amount of a loaded list does not read.
void ListPagePanel::addEntry(DayNumber date, double amount)
{
    m_binding.calculate->setEnabled(true);
    m_binding.clearResults();
    m_list.add(date, amount);
}

void ListPagePanel::removeCurrentEntry()
{
    const int row = m_grid->currentGridRow();
    if (row < 1) {
        m_binding.calculate->setEnabled(m_list.count() > 0);
        return;
    }
    m_binding.clearResults();
    m_binding.disableResults();
    m_binding.calculate->setEnabled(m_list.count() > 1);   // what the removal leaves
    m_list.remove(row - 1);
}

// Clearing asks first, "Nie" the default; it leaves "Oblicz", the results and
// the results page as they are ("Oblicz" then refuses the empty list).
void ListPagePanel::clear()
{
    if (m_list.count() == 0)
        return;
    if (!m_ui->confirmRemoval(QString::fromUtf8("Usunąć z listy wszystkie pozycje (%1)?").arg(m_list.count())))
        return;
    m_list.clear();
}

void ListPagePanel::save()
{
    if (m_list.count() == 0)
        return;
    const QString fileName = m_ui->saveFileName(kListFilter, kListSuffix);
    if (fileName.isEmpty())
        return;
    StoppableTask task(*m_ui, QStringLiteral("Zapisywanie listy…"));
    m_list.write(fileName, task.progress());   // stopped: the file stays as it was
}

void ListPagePanel::load()
{
    const QString fileName = m_ui->openFileName(kListFilter, kListSuffix);
    if (fileName.isEmpty())
        return;
    // Reading a long list can be stopped, and then leaves the list as it was;
    // summing and sorting what was read cannot.
    {
        StoppableTask task(*m_ui, QStringLiteral("Wczytywanie listy…"));
        if (!m_list.read(fileName, task.progress()))
            return;
    }
    WaitCursor wait(*m_ui);
    // An amount that does not read stops here: the file's rows stay in the
    // grid as they came, and "Oblicz" stays as it was.
    m_list.sort();
    m_binding.calculate->setEnabled(m_list.count() > 0);
}
