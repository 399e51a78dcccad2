/*
 * Shows the proposed rate rows in a checkable list, one row per ProposedRate and in the same order
 * as m_proposals, and returns the checked ones through chosen(). Rows that conflict with a rate
 * already in the table start unchecked and are shown in red with a tooltip explaining the
 * conflict. chosen() pairs row i with m_proposals[i], so the items must keep their order: the list
 * is never sorted and no row is removed.
 */
#include "rates/gui/nbp_update_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "rates/nbp_update.h"
#include "rates/rate_table_files.h"

namespace {

// kColumns is the column count, 5, used both for setColumnCount and for the loops over columns.
enum Column { kTable, kDay, kRate, kFormula, kDecision, kColumns };

// "Odsetki podatkowe (St_pod.txt)", or the bare file name of a table the
// program does not know by name.
QString TableCaption(const QString& fileName)
{
    // The first entry of kRateTableFiles whose file name matches exactly gives the caption.
    for (const RateTableFile& file : kRateTableFiles)
        if (fileName == QString::fromUtf8(file.fileName))
            return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(file.tabCaption), fileName);
    return fileName;
}

}  // namespace

NbpUpdateDialog::NbpUpdateDialog(std::vector<ProposedRate> proposals, DayNumber newestDecision,
                                 const RegionalSettings& regional, QWidget* parent)
    : QDialog(parent), m_proposals(std::move(proposals))
{
    setObjectName(QStringLiteral("NbpUpdateDialog"));
    setWindowTitle(QStringLiteral("Aktualizacja stawek z NBP"));

    // The date of the newest decision is written in the introduction with NbpDayText.
    auto* intro = new QLabel(
        QStringLiteral("Stawki wynikające ze stóp procentowych NBP (najnowsza decyzja obowiązuje od dnia %1).\n"
                       "Zaznaczone wiersze zostaną dodane do tabel; istniejące wiersze nie są zmieniane.")
            .arg(NbpDayText(newestDecision)),
        this);
    intro->setWordWrap(true);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ProposedRows"));
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setColumnCount(kColumns);
    m_list->setHeaderLabels({QStringLiteral("Tabela"), QStringLiteral("Od dnia"), QStringLiteral("Stawka"),
                             QStringLiteral("Wzór"), QStringLiteral("Decyzja NBP")});
    for (const ProposedRate& row : m_proposals) {
        auto* item = new QTreeWidgetItem(m_list);
        // The rows can be checked and selected, but their text cannot be edited.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The check box lives in the kTable column, which is also the column chosen() reads.
        item->setCheckState(kTable, row.conflict ? Qt::Unchecked : Qt::Checked);
        item->setText(kTable, TableCaption(row.tableFile));
        item->setText(kDay, FormatShortDate(row.validFrom, regional));
        item->setText(kRate, row.rateText + QStringLiteral(" %"));
        item->setTextAlignment(kRate, Qt::AlignRight | Qt::AlignVCenter);
        QString formula = row.formula;
        if (row.conflict) {
            // With an existing rate of 11.50 and a proposal of 12.00, the formula cell gets " — w
            // tabeli jest 11.50 %", and the tooltip tells the user to check the row to add 12.00 %
            // beside 11.50 %.
            formula += QStringLiteral(" — w tabeli jest %1 %").arg(row.existingRate);
            const QString why = QStringLiteral("Tabela ma już na ten dzień stawkę %1 %. Zaznacz wiersz, aby dodać "
                                               "obok niej stawkę %2 %.")
                                    .arg(row.existingRate, row.rateText);
            // The tooltip and the red text go on every column, so the warning shows wherever the
            // pointer rests on the row.
            for (int column = 0; column < kColumns; ++column) {
                item->setToolTip(column, why);
                item->setForeground(column, QColor(170, 0, 0));
            }
        }
        item->setText(kFormula, formula);
        item->setText(kDecision, FormatShortDate(row.nbpDate, regional));
    }
    // The columns are sized only after every row is in. The formula column then takes any extra
    // width instead of the last column.
    for (int column = 0; column < kColumns; ++column)
        m_list->resizeColumnToContents(column);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(kFormula, QHeaderView::Stretch);

    auto* buttons = new QDialogButtonBox(this);
    // "Dodaj zaznaczone" accepts even when nothing is checked, and chosen() then returns an empty
    // vector.
    m_add = buttons->addButton(QStringLiteral("Dodaj zaznaczone"), QDialogButtonBox::AcceptRole);
    m_add->setObjectName(QStringLiteral("AddChosen"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(900, 420);
}

std::vector<ProposedRate> NbpUpdateDialog::chosen() const
{
    std::vector<ProposedRate> rows;
    // Row i of the list is proposal i, because the rows were added in the order of m_proposals.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->checkState(kTable) == Qt::Checked)
            rows.push_back(m_proposals[static_cast<size_t>(i)]);
    return rows;
}
