// Page "Odsetki - kwota": its controls, their frames and tab order, and the
// wiring of their events to the handlers in unit1_amount.cpp.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/gui/kind_combo_box.h"
#include "app/gui/unit1.h"
#include "app/gui/window_style.h"
#include "widgets/calc_edit.h"
#include "widgets/date_edit.h"

namespace {
const QString kAmountFormat = QStringLiteral(",0.00 zł;-,0.00 zł");
const QString kRateFormat = QStringLiteral(",0.00 %;-,0.00 %");
const QString kEuroRateFormat = QStringLiteral("0.0000 zł");
}  // namespace

QWidget* TForm1::buildAmountPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    SetPageBackground(page, QColor(192, 220, 192));

    Combo1 = new KindComboBox(SingleAmountKinds(), page);
    Combo1->setObjectName(QStringLiteral("Combo1"));

    RxCalcEdit2 = new CalcEdit(m_regional, page);
    RxCalcEdit2->setObjectName(QStringLiteral("RxCalcEdit2"));
    RxCalcEdit2->setDisplayFormat(kRateFormat);
    RxCalcEdit2->setLimits(0, 200);
    RxCalcEdit2->setEnabled(false);

    CEdit1 = new CalcEdit(m_regional, page);
    CEdit1->setObjectName(QStringLiteral("CEdit1"));
    CEdit1->setDisplayFormat(kAmountFormat);

    DateEdit1 = new DateEdit(m_regional, page);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit2 = new DateEdit(m_regional, page);
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));

    SpeedButton6 = new QToolButton(page);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setIcon(TodayIcon());
    SpeedButton6->setAutoRaise(true);
    SpeedButton6->setFocusPolicy(Qt::TabFocus);   // reached by Tab; a click leaves the focus in the date
    SpeedButton6->setToolTip(QStringLiteral("Dzisiejsza data"));

    RadioButton1 = new QRadioButton(QStringLiteral("w całości"), page);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("część"), page);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RxCalcEdit5 = new CalcEdit(m_regional, page);
    RxCalcEdit5->setObjectName(QStringLiteral("RxCalcEdit5"));
    RxCalcEdit5->setDisplayFormat(kAmountFormat);
    RxCalcEdit5->setEnabled(false);

    Edit1 = new QLineEdit(page);
    Edit1->setObjectName(QStringLiteral("Edit1"));

    // The recovery compensation of commercial interest: open for such a kind only.
    CheckBoxRekompensata =
        new QCheckBox(QString::fromUtf8("Rekompensata za koszty odzyskiwania należności"), page);
    CheckBoxRekompensata->setObjectName(QStringLiteral("CheckBoxRekompensata"));
    EuroRateEdit = new CalcEdit(m_regional, page);
    EuroRateEdit->setObjectName(QStringLiteral("EuroRateEdit"));
    EuroRateEdit->setDisplayFormat(kEuroRateFormat);
    EuroRateEdit->setLimits(0, 1000);
    EuroRateEdit->setDecimalPlaces(4);   // the NBP quotes four decimals
    EuroRateEdit->setFixedWidth(96);
    EuroRateEdit->setEnabled(false);
    auto* euroRateLabel = new QLabel(QString::fromUtf8("Kurs średni EUR (NBP)"), page);
    euroRateLabel->setBuddy(EuroRateEdit);
    EuroRateDayLabel = new QLabel(page);
    EuroRateDayLabel->setObjectName(QStringLiteral("EuroRateDayLabel"));

    BitBtn1 = MakePictureButton(QStringLiteral("BitBtn1"), QStringLiteral("Oblicz"), QStyle::SP_DialogApplyButton, page);
    BitBtn1->setMinimumSize(96, 52);

    // Frames. Top row: kind, contractual rate, amount; then the due date above the
    // payment date with the repayment and the description and "Oblicz" to their
    // right; at the bottom the recovery compensation of commercial interest.
    QGroupBox* kindFrame = FrameAround(Combo1, QStringLiteral("GroupBox1"), QStringLiteral("Rodzaj odsetek"),
                                       FrameColour::kBlue, page);
    GroupBox11 = FrameAround(RxCalcEdit2, QStringLiteral("GroupBox11"), QStringLiteral("Odsetki umowne"),
                             FrameColour::kBlue, page);
    QGroupBox* amountFrame = FrameAround(CEdit1, QStringLiteral("GroupBox2"), QStringLiteral("Kwota zaległości"),
                                         FrameColour::kRed, page);
    QGroupBox* dueFrame = FrameAround(DateEdit1, QStringLiteral("GroupBox3"), QStringLiteral("Termin płatności"),
                                      FrameColour::kPurple, page);
    QGroupBox* paymentFrame = FrameAround(DateEdit2, QStringLiteral("GroupBox4"), QStringLiteral("Data zapłaty"),
                                          FrameColour::kPurple, page);
    PutInCaptionRow(paymentFrame, SpeedButton6);

    RadioGroup1 = MakeFrame(QStringLiteral("RadioGroup1"), QStringLiteral("Spłata zaległości"), FrameColour::kRed, page);
    // One line, so that the commercial frame fits under it at the opening size.
    auto* repayment = new QHBoxLayout(RadioGroup1);
    repayment->addWidget(RadioButton1);
    repayment->addWidget(RadioButton2);
    repayment->addWidget(RxCalcEdit5, 1);

    CompensationFrame =
        MakeFrame(QStringLiteral("CompensationFrame"), QStringLiteral("Transakcja handlowa"), FrameColour::kBlue, page);
    auto* compensation = new QGridLayout(CompensationFrame);
    compensation->setVerticalSpacing(2);
    compensation->setHorizontalSpacing(4);
    compensation->addWidget(CheckBoxRekompensata, 0, 0, 1, 4);
    compensation->addWidget(euroRateLabel, 1, 0);
    compensation->addWidget(EuroRateEdit, 1, 1);
    compensation->addWidget(EuroRateDayLabel, 1, 2);
    compensation->setColumnStretch(3, 1);
    CompensationFrame->setEnabled(false);

    QGroupBox* descriptionFrame = FrameAround(Edit1, QStringLiteral("GroupBox5"), QStringLiteral("Opis dodatkowy"),
                                              FrameColour::kGreen, page);

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addWidget(kindFrame, 0, 0);
    grid->addWidget(GroupBox11, 0, 1);
    grid->addWidget(amountFrame, 0, 2);
    grid->addWidget(dueFrame, 1, 0);
    grid->addWidget(paymentFrame, 2, 0);
    grid->addWidget(RadioGroup1, 1, 1, 1, 2);
    grid->addWidget(descriptionFrame, 2, 1);
    grid->addWidget(BitBtn1, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(CompensationFrame, 3, 0, 1, 3);
    grid->setRowStretch(4, 1);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);

    setTabOrder(Combo1, RxCalcEdit2);
    setTabOrder(RxCalcEdit2, CEdit1);
    setTabOrder(CEdit1, DateEdit1);
    setTabOrder(DateEdit1, DateEdit2);
    setTabOrder(DateEdit2, SpeedButton6);
    setTabOrder(SpeedButton6, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, RxCalcEdit5);
    setTabOrder(RxCalcEdit5, CheckBoxRekompensata);
    setTabOrder(CheckBoxRekompensata, EuroRateEdit);
    setTabOrder(EuroRateEdit, Edit1);
    setTabOrder(Edit1, BitBtn1);

    connectAmountPage();
    return page;
}

void TForm1::connectAmountPage()
{
    connectHandler(Combo1, &KindComboBox::kindChanged, &TForm1::Combo1Change);
    connectHandler(RxCalcEdit2, &CalcEdit::focusEntered, &TForm1::RxCalcEdit2Enter);
    connectHandler(RxCalcEdit2, &CalcEdit::focusLeft, &TForm1::RxCalcEdit2Exit);
    connectHandler(CEdit1, &CalcEdit::focusEntered, &TForm1::CEdit1Enter);
    connectHandler(CEdit1, &CalcEdit::focusLeft, &TForm1::CEdit1Exit);
    connectHandler(DateEdit1, &DateEdit::focusEntered, &TForm1::DateEdit1Enter);
    connectHandler(DateEdit1, &DateEdit::focusLeft, &TForm1::DateEdit1Exit);
    connectHandler(DateEdit1, &DateEdit::acceptDate, &TForm1::DateEdit1AcceptDate);
    connectHandler(DateEdit2, &DateEdit::focusEntered, &TForm1::DateEdit2Enter);
    connectHandler(DateEdit2, &DateEdit::focusLeft, &TForm1::DateEdit2Exit);
    connectHandler(DateEdit2, &DateEdit::acceptDate, &TForm1::DateEdit2AcceptDate);
    connectHandler(SpeedButton6, &QToolButton::clicked, &TForm1::SpeedButton6Click);
    connectHandler(RadioButton1, &QRadioButton::toggled, &TForm1::RadioButton1Click);
    connectHandler(RadioButton2, &QRadioButton::toggled, &TForm1::RadioButton2Click);
    connectHandler(RxCalcEdit5, &CalcEdit::focusEntered, &TForm1::RxCalcEdit5Enter);
    connectHandler(RxCalcEdit5, &CalcEdit::focusLeft, &TForm1::RxCalcEdit5Exit);
    connectHandler(BitBtn1, &QToolButton::clicked, &TForm1::BitBtn1Click);
    connectHandler(CheckBoxRekompensata, &QCheckBox::toggled, &TForm1::showCompensationFields);
    connectHandler(DateEdit1, &QLineEdit::textChanged, &TForm1::showEuroRateDay);
}
