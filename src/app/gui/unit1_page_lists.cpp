// Pages "Odsetki - raty" and "Odsetki - zaliczki": kind, date and amount fields,
// the frames of the two lists and the description. The list buttons and sums go
// into ASG3Tools / ASG5Tools (unit1_list_pages.cpp).
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/gui/kind_combo_box.h"
#include "app/gui/unit1.h"
#include "app/gui/window_style.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"
#include "widgets/grid_view.h"
#include "widgets/text_grid_model.h"

namespace {
// A list grid beside the column that its buttons and sum will fill.
QGroupBox* ListFrame(WindowGrid& list, const QString& frameName, const QString& caption, QWidget** tools,
                     QWidget* page)
{
    QGroupBox* frame = MakeFrame(frameName, caption, FrameColour::kRed, page);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(list.view, 1);
    *tools = new QWidget(frame);
    auto* toolColumn = new QVBoxLayout(*tools);
    toolColumn->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(*tools);
    return frame;
}

void MakeList(WindowGrid& list, const char* name, const QString& dateTitle, int dateWidth, int amountWidth,
              QWidget* parent)
{
    list.grid = TextGrid(2, 2);
    list.grid.setCell(0, 0, dateTitle);
    list.grid.setCell(0, 1, QStringLiteral("Kwota"));
    list.grid.setColumnWidth(0, dateWidth);
    list.grid.setColumnWidth(1, amountWidth);
    list.model = new TextGridModel(&list.grid, parent);
    list.view = new GridView(parent);
    list.view->setObjectName(QString::fromLatin1(name));
    list.view->setGridModel(list.model);
    list.view->applyColumnWidths();
}
}  // namespace

QWidget* TForm1::BuildInstallmentPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet4"));
    SetPageBackground(page, QColor(240, 202, 166));

    Combo2 = new KindComboBox(ListKinds(), page);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    DateEdit4 = new DateEdit(m_regional, page);
    DateEdit4->setObjectName(QStringLiteral("DateEdit4"));
    MakeList(ASG3, "ASG3", QStringLiteral("Termin płatnosci"), 131, 37, page);
    Edit2 = new QLineEdit(page);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    BitBtn9 = MakePictureButton(QStringLiteral("BitBtn9"), QStringLiteral("Oblicz"), QStyle::SP_DialogApplyButton, page);
    BitBtn9->setMinimumSize(96, 52);

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->addWidget(FrameAround(Combo2, QStringLiteral("GroupBox6"), QStringLiteral("Rodzaj odsetek"),
                                FrameColour::kBlue, page), 0, 0);
    grid->addWidget(FrameAround(DateEdit4, QStringLiteral("GroupBox7"), QStringLiteral("Data zapłaty"),
                                FrameColour::kBlue, page), 0, 1);
    ASG3Frame = ListFrame(ASG3, QStringLiteral("GroupBox8"), QStringLiteral("Zaległe raty"), &ASG3Tools, page);
    grid->addWidget(ASG3Frame, 1, 0, 1, 3);
    grid->addWidget(FrameAround(Edit2, QStringLiteral("GroupBox9"), QStringLiteral("Opis dodatkowy"),
                                FrameColour::kGreen, page), 2, 0, 1, 2);
    grid->addWidget(BitBtn9, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setRowStretch(1, 1);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);

    setTabOrder(Combo2, DateEdit4);
    setTabOrder(DateEdit4, ASG3.view);
    setTabOrder(ASG3.view, Edit2);
    setTabOrder(Edit2, BitBtn9);

    ConnectHandler(DateEdit4, &DateEdit::focusEntered, &TForm1::DateEdit4Enter);
    ConnectHandler(DateEdit4, &DateEdit::focusLeft, &TForm1::DateEdit4Exit);
    return page;
}

QWidget* TForm1::BuildAdvancePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet6"));
    SetPageBackground(page, page->palette().color(QPalette::ToolTipBase));

    Combo3 = new KindComboBox(ListKinds(), page);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    DateEdit5 = new DateEdit(m_regional, page);
    DateEdit5->setObjectName(QStringLiteral("DateEdit5"));
    RxCalcEdit3 = new CalcEdit(m_regional, page);
    RxCalcEdit3->setObjectName(QStringLiteral("RxCalcEdit3"));
    RxCalcEdit3->setDisplayFormat(QStringLiteral(",0.00 zł;-,0.00 zł"));
    MakeList(ASG5, "ASG5", QStringLiteral("Data wpłaty"), 109, 75, page);
    Edit3 = new QLineEdit(page);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    BitBtn8 = MakePictureButton(QStringLiteral("BitBtn8"), QStringLiteral("Oblicz"), QStyle::SP_DialogApplyButton, page);
    BitBtn8->setMinimumSize(96, 52);

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->addWidget(FrameAround(Combo3, QStringLiteral("GroupBox10"), QStringLiteral("Rodzaj odsetek"),
                                FrameColour::kBlue, page), 0, 0);
    grid->addWidget(FrameAround(DateEdit5, QStringLiteral("GroupBox12"), QStringLiteral("Termin płatności"),
                                FrameColour::kBlue, page), 0, 1);
    grid->addWidget(FrameAround(RxCalcEdit3, QStringLiteral("GroupBox13"), QStringLiteral("Kwota zaległości"),
                                FrameColour::kBlue, page), 0, 2);
    ASG5Frame = ListFrame(ASG5, QStringLiteral("GroupBox14"), QStringLiteral("Wpłaty zaliczek"), &ASG5Tools, page);
    grid->addWidget(ASG5Frame, 1, 0, 1, 3);
    grid->addWidget(FrameAround(Edit3, QStringLiteral("GroupBox15"), QStringLiteral("Opis dodatkowy"),
                                FrameColour::kGreen, page), 2, 0, 1, 2);
    grid->addWidget(BitBtn8, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setRowStretch(1, 1);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);

    setTabOrder(Combo3, DateEdit5);
    setTabOrder(DateEdit5, RxCalcEdit3);
    setTabOrder(RxCalcEdit3, ASG5.view);
    setTabOrder(ASG5.view, Edit3);
    setTabOrder(Edit3, BitBtn8);

    ConnectHandler(DateEdit5, &DateEdit::focusEntered, &TForm1::DateEdit3Enter);
    ConnectHandler(DateEdit5, &DateEdit::focusLeft, &TForm1::DateEdit3Exit);
    ConnectHandler(RxCalcEdit3, &CalcEdit::focusEntered, &TForm1::RxCalcEdit1Enter);
    ConnectHandler(RxCalcEdit3, &CalcEdit::focusLeft, &TForm1::RxCalcEdit1Exit);
    return page;
}
