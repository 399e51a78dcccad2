/*
 * Builds the "Konfiguracja" dialog with two tab pages whose fields mirror the AppSettings held by
 * a ProgramSettings. The constructor builds the "Generalne" page itself and gets the "Dokumenty"
 * page from makeDocumentsPage; both pages must exist before the tab order is set, because that
 * order runs across both. Each time the program shows the dialog, fillFields copies the settings
 * into the fields. On OK, saveSettings checks the three web addresses and then the account number,
 * writes every field back and saves. While the account number is typed, showAccountNumberCheck
 * keeps a red note under it, using the same test that refuseWrongAccountNumber applies on OK.
 */
#include "app/gui/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/bank_account.h"
#include "base/web_address.h"
#include "widgets/calc_edit.h"
#include "widgets/dialog_buttons.h"
#include "widgets/guarded_handler.h"
#include "widgets/spin_edit.h"
#include "widgets/user_interaction.h"

namespace {

// Makes a label whose window text is painted pure blue through its palette and gives it an object
// name so it can be found by name; the parent passed in owns it.
QLabel* BlueLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(colours);
    return label;
}

// A check box with its caption first draws the caption right-aligned in a text
// area the style makes a few pixels wider than the text, so the caption stands
// in from the box's left edge. Narrowed by as much, the box starts its caption
// at its left edge, in line with the labels above it.
void AlignCaptionWithLabels(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    // The option is measured at the box's own size hint from the origin, so the contents rect is
    // the one the box would get at its natural width. The caption and the right-to-left direction
    // must already be set, since both enter the measurement.
    option.rect = QRect(QPoint(0, 0), box->sizeHint());
    const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    // For example, a contents rect at x 0 and 60 px wide with a caption 54 px wide gives an inset
    // of 6, and the box is fixed 6 px narrower than its hint. A negative inset (a caption wider
    // than its area) is clamped to 0, which leaves the width at the hint.
    const int inset = text.left() + text.width() - box->fontMetrics().horizontalAdvance(box->text());
    box->setFixedWidth(box->sizeHint().width() - qMax(0, inset));
}

}  // namespace

// settings and ui are kept as given and used by every later fill, check and save, so both must
// outlive the dialog.
SettingsDialog::SettingsDialog(ProgramSettings* settings, const RegionalSettings& regional, UserInteraction* ui,
               QWidget* parent)
    : QDialog(parent), m_settings(settings), m_ui(ui)
{
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(QStringLiteral("Konfiguracja"));
    setModal(true);

    // m_pages is kept so that the refusal checks can switch to the page that holds the offending
    // field.
    auto* pages = m_pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("settingsPages"));
    // The page has no parent until addTab hands it to the tab widget.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("settingsPage"));
    pages->addTab(page, QStringLiteral("Generalne"));

    m_taxAddress = new QLineEdit(page);
    m_taxAddress->setObjectName(QStringLiteral("taxAddressField"));
    m_statutoryAddress = new QLineEdit(page);
    m_statutoryAddress->setObjectName(QStringLiteral("statutoryAddressField"));
    m_commercialAddress = new QLineEdit(page);
    m_commercialAddress->setObjectName(QStringLiteral("commercialAddressField"));
    // The width of 339 px matches the place and account number fields on "Dokumenty", so wide
    // fields line up across the pages.
    for (QLineEdit* edit : {m_taxAddress, m_statutoryAddress, m_commercialAddress})
        edit->setFixedWidth(339);

    m_minimumInterest = new CalcEdit(regional, page);
    m_minimumInterest->setObjectName(QStringLiteral("minimumInterestField"));
    m_minimumInterest->setDisplayFormat(QStringLiteral(",0.00 zł;-,0.00 zł"));
    m_minimumInterest->setFixedWidth(140);

    m_amountToPay = new QCheckBox(QStringLiteral("Na wydruku jest pozycja \"Do zapłaty\""), page);
    m_amountToPay->setObjectName(QStringLiteral("amountToPayCheckBox"));
    m_amountToPay->setLayoutDirection(Qt::RightToLeft);   // the caption stands left of the box

    m_capContractual = new QCheckBox(QStringLiteral("Ogranicz odsetki umowne do maksymalnych"), page);
    m_capContractual->setObjectName(QStringLiteral("capContractualCheckBox"));
    m_capContractual->setLayoutDirection(Qt::RightToLeft);   // as "Do zapłaty": the caption first
    m_capContractual->setToolTip(QString::fromUtf8(
        "Od 1 stycznia 2016 r. odsetki umowne za opóźnienie nie mogą przekraczać dwukrotności odsetek "
        "ustawowych za opóźnienie (art. 481 § 2¹ KC)."));

    m_rateDecimals = new SpinEdit(page);
    m_rateDecimals->setObjectName(QStringLiteral("rateDecimalsField"));
    // The range 1..3 is what the label promises. Values outside it are clamped, both when filling
    // from the settings and when typed.
    m_rateDecimals->setRange(1, 3);
    m_rateDecimals->setSingleStep(1);
    m_rateDecimals->setFixedWidth(60);

    m_taxRounding = new QComboBox(page);
    m_taxRounding->setObjectName(QStringLiteral("taxRoundingField"));
    // The item order matters. fillFields selects the index by casting TaxRoundingChoice, and
    // saveSettings maps index 1 to AlwaysTenGrosze and any other index to ByLaw.
    m_taxRounding->addItems({QString::fromUtf8("według przepisów z dnia zapłaty"),
                             QString::fromUtf8("zawsze do 10 groszy")});

    auto* taxLabel = BlueLabel(QStringLiteral("Adres www - stawki odsetek podatkowych"), QStringLiteral("taxAddressLabel"), page);
    auto* statutoryLabel =
        BlueLabel(QStringLiteral("Adres www - stawki odsetek ustawowych"), QStringLiteral("statutoryAddressLabel"), page);
    auto* commercialLabel =
        BlueLabel(QStringLiteral("Adres www - stawki odsetek handlowych"), QStringLiteral("commercialAddressLabel"), page);
    auto* minimumLabel = BlueLabel(QStringLiteral("Minimalna kwota naliczanych odsetek\nod zaległości podatkowych"),
                                   QStringLiteral("minimumInterestLabel"), page);
    auto* decimalsLabel = BlueLabel(QStringLiteral("Ilość cyfr po przecinku przy wydruku\nstawki odsetek (1..3)"),
                                    QStringLiteral("rateDecimalsLabel"), page);
    auto* roundingLabel =
        BlueLabel(QString::fromUtf8("Zaokrąglanie odsetek podatkowych"), QStringLiteral("taxRoundingLabel"), page);
    // What the law gives today, beside the minimum's field (art. 54 § 1 pkt 5).
    auto* thresholdNote = new QLabel(
        QString::fromUtf8("Według art. 54 § 1 pkt 5 Ordynacji podatkowej od 1 lutego 2014 r. nie nalicza się "
                          "odsetek do 8,70 zł (trzykrotność opłaty za list polecony). Kwota ta zależy od dnia, "
                          "na który liczy się odsetki: do obliczeń za dawniejsze okresy może być potrzebna "
                          "kwota wcześniejsza."),
        page);
    thresholdNote->setObjectName(QStringLiteral("thresholdNote"));
    thresholdNote->setWordWrap(true);
    QFont small = thresholdNote->font();
    // The note is set at 85 % of the dialog font so that the three wrapped lines take less height.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    thresholdNote->setFont(small);
    // Buddies tie each label to its field. The captions carry no '&', so the buddies add no
    // keyboard shortcut.
    taxLabel->setBuddy(m_taxAddress);
    statutoryLabel->setBuddy(m_statutoryAddress);
    commercialLabel->setBuddy(m_commercialAddress);
    minimumLabel->setBuddy(m_minimumInterest);
    decimalsLabel->setBuddy(m_rateDecimals);
    roundingLabel->setBuddy(m_taxRounding);

    // Wide fields sit under labels that span both columns, and short fields sit in column 1 beside
    // their label in column 0. The empty rows with a minimum height only make the gaps between
    // groups.
    auto* fields = new QGridLayout(page);
    fields->setContentsMargins(24, 12, 24, 12);
    fields->setVerticalSpacing(6);
    fields->setHorizontalSpacing(16);
    fields->addWidget(taxLabel, 0, 0, 1, 2);
    fields->addWidget(m_taxAddress, 1, 0, 1, 2, Qt::AlignLeft);
    fields->setRowMinimumHeight(2, 10);
    fields->addWidget(statutoryLabel, 3, 0, 1, 2);
    fields->addWidget(m_statutoryAddress, 4, 0, 1, 2, Qt::AlignLeft);
    fields->setRowMinimumHeight(5, 10);
    fields->addWidget(commercialLabel, 6, 0, 1, 2);
    fields->addWidget(m_commercialAddress, 7, 0, 1, 2, Qt::AlignLeft);
    fields->setRowMinimumHeight(8, 10);
    fields->addWidget(minimumLabel, 9, 0);
    fields->addWidget(m_minimumInterest, 9, 1, Qt::AlignLeft);
    fields->addWidget(thresholdNote, 10, 0, 1, 2);
    AlignCaptionWithLabels(m_amountToPay);
    // AlignAbsolute keeps "left" meaning the left edge, even though the box itself is laid out
    // right to left.
    fields->addWidget(m_amountToPay, 11, 0, 1, 2, Qt::AlignLeft | Qt::AlignAbsolute);
    fields->setRowMinimumHeight(12, 10);
    fields->addWidget(decimalsLabel, 13, 0);
    fields->addWidget(m_rateDecimals, 13, 1, Qt::AlignLeft);
    fields->setRowMinimumHeight(14, 6);
    fields->addWidget(roundingLabel, 15, 0);
    fields->addWidget(m_taxRounding, 15, 1, Qt::AlignLeft);
    fields->setRowMinimumHeight(16, 6);
    AlignCaptionWithLabels(m_capContractual);
    fields->addWidget(m_capContractual, 17, 0, 1, 2, Qt::AlignLeft | Qt::AlignAbsolute);
    // The stretch in row 18 pushes all rows to the top. The stretch in column 1 keeps column 0
    // only as wide as its labels.
    fields->setRowStretch(18, 1);
    fields->setColumnStretch(1, 1);
    // makeDocumentsPage creates m_place, m_accountNumber and m_demandDays, so it must run before
    // the setTabOrder calls below use them.
    pages->addTab(makeDocumentsPage(), QStringLiteral("Dokumenty"));

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    auto* cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("A&nuluj"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton* button : {ok, cancel})
        button->setMinimumWidth(100);
    connect(ok, &QPushButton::clicked, this, Guarded(m_ui, [this] { saveSettings(); }));
    // Cancel only rejects. Nothing typed reaches the settings, and the next showing refills the
    // fields.
    connect(cancel, &QPushButton::clicked, this, &SettingsDialog::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);
    // 553 × 470, or taller where the texts need it at that width (the tax
    // minimum's note wraps over three lines, more in a larger font), so that
    // no line is cut off.
    constexpr int kWidth = 553;
    // heightForWidth comes from the layout at 553 px. For example, if the wrapped texts need 512
    // px the dialog is 553 × 512; if they need 430 px it stays at 470.
    setFixedSize(kWidth, qMax(470, heightForWidth(kWidth)));
    RemoveMaximiseButton(this);
    KeepOkTheDefault(this, ok);

    // The Tab order runs from the first address through the rest of "Generalne", on to the three
    // fields of "Dokumenty", then to OK and Cancel.
    setTabOrder(m_taxAddress, m_statutoryAddress);
    setTabOrder(m_statutoryAddress, m_commercialAddress);
    setTabOrder(m_commercialAddress, m_minimumInterest);
    setTabOrder(m_minimumInterest, m_amountToPay);
    setTabOrder(m_amountToPay, m_rateDecimals);
    setTabOrder(m_rateDecimals, m_taxRounding);
    setTabOrder(m_taxRounding, m_capContractual);
    setTabOrder(m_capContractual, m_place);
    setTabOrder(m_place, m_accountNumber);
    setTabOrder(m_accountNumber, m_demandDays);
    setTabOrder(m_demandDays, ok);
    setTabOrder(ok, cancel);
    m_taxAddress->setFocus();
}

QWidget* SettingsDialog::makeDocumentsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("documentsPage"));
    m_place = new QLineEdit(page);
    m_place->setObjectName(QStringLiteral("placeField"));
    m_place->setFixedWidth(339);
    m_accountNumber = new QLineEdit(page);
    m_accountNumber->setObjectName(QStringLiteral("accountNumberField"));
    m_accountNumber->setFixedWidth(339);
    m_accountNumber->setPlaceholderText(QStringLiteral("np. 61 1090 1014 0000 0712 1981 2874"));
    m_accountNumberCheck = new QLabel(page);
    m_accountNumberCheck->setObjectName(QStringLiteral("accountNumberCheck"));
    // Every change to the text re-checks the number, so the note follows each keystroke and each
    // paste.
    connect(m_accountNumber, &QLineEdit::textChanged, this, [this] { showAccountNumberCheck(); });
    m_demandDays = new SpinEdit(page);
    m_demandDays->setObjectName(QStringLiteral("demandDaysField"));
    // The upper bound kMaxDemandDays comes with the settings, so a saved value stays within what
    // the settings accept.
    m_demandDays->setRange(1, kMaxDemandDays);
    m_demandDays->setFixedWidth(70);

    auto* placeLabel = BlueLabel(QString::fromUtf8("Miejscowość"), QStringLiteral("placeLabel"), page);
    auto* accountLabel = BlueLabel(QStringLiteral("Numer rachunku"), QStringLiteral("accountNumberLabel"), page);
    auto* daysLabel = BlueLabel(QString::fromUtf8("Termin zapłaty w wezwaniu (dni)"),
                                QStringLiteral("demandDaysLabel"), page);
    placeLabel->setBuddy(m_place);
    accountLabel->setBuddy(m_accountNumber);
    daysLabel->setBuddy(m_demandDays);
    auto* about = new QLabel(QString::fromUtf8("Dane wierzyciela drukowane na nocie odsetkowej, wezwaniu do zapłaty "
                                               "i zestawieniu odsetek sprawy."),
                             page);
    about->setObjectName(QStringLiteral("documentsNote"));
    about->setWordWrap(true);

    auto* fields = new QGridLayout(page);
    fields->setContentsMargins(24, 12, 24, 12);
    fields->setVerticalSpacing(6);
    fields->setHorizontalSpacing(16);
    fields->addWidget(about, 0, 0, 1, 2);
    fields->setRowMinimumHeight(1, 10);
    fields->addWidget(placeLabel, 2, 0, 1, 2);
    fields->addWidget(m_place, 3, 0, 1, 2, Qt::AlignLeft);
    fields->setRowMinimumHeight(4, 10);
    fields->addWidget(accountLabel, 5, 0, 1, 2);
    fields->addWidget(m_accountNumber, 6, 0, 1, 2, Qt::AlignLeft);
    fields->addWidget(m_accountNumberCheck, 7, 0, 1, 2);
    fields->setRowMinimumHeight(8, 10);
    fields->addWidget(daysLabel, 9, 0);
    fields->addWidget(m_demandDays, 9, 1, Qt::AlignLeft);
    fields->setRowStretch(10, 1);
    fields->setColumnStretch(1, 1);
    return page;
}

void SettingsDialog::showAccountNumberCheck()
{
    const QString text = m_accountNumber->text().trimmed();
    // Surrounding spaces are ignored, and an empty field counts as valid so that no number need be
    // given. In both cases the note is cleared.
    const bool valid = text.isEmpty() || IsValidAccountNumber(text);
    m_accountNumberCheck->setText(valid ? QString()
                                        : QString::fromUtf8("To nie jest poprawny numer rachunku (26 cyfr NRB "
                                                            "lub IBAN z PL)"));
    QPalette colours = m_accountNumberCheck->palette();
    // The palette is dark red whatever the result; when the number passes, the label simply has no
    // text to show.
    colours.setColor(QPalette::WindowText, QColor(0xb0, 0, 0));
    m_accountNumberCheck->setPalette(colours);
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only shows that the program asks for, such as exec, refill the fields. A spontaneous show
    // from the window system, such as restoring from minimised, keeps what the user has typed so
    // far.
    if (!event->spontaneous())
        fillFields();
}

void SettingsDialog::fillFields()
{
    const AppSettings& values = m_settings->values();
    m_taxAddress->setText(values.www_ods_pod);
    m_statutoryAddress->setText(values.www_ods_ust);
    m_commercialAddress->setText(values.www_ods_han);
    m_minimumInterest->setValue(values.Polecony);
    m_amountToPay->setChecked(values.DoZaplaty);
    m_rateDecimals->setValue(values.PoPrzecinku);   // brought into 1..3
    m_taxRounding->setCurrentIndex(static_cast<int>(values.ZaokraglanieOdsetek));
    m_capContractual->setChecked(values.OgraniczUmowne);
    m_place->setText(values.Miejscowosc);
    m_accountNumber->setText(values.NumerRachunku);
    m_demandDays->setValue(values.TerminWezwania);
    // setText emits textChanged only when the text changes, so the note is refreshed here for the
    // case where the number is unchanged.
    showAccountNumberCheck();
}

bool SettingsDialog::refuseWrongAccountNumber()
{
    const QString text = m_accountNumber->text().trimmed();
    // This uses the same test as the note, so OK refuses exactly what the note marks red.
    if (text.isEmpty() || IsValidAccountNumber(text))
        return false;
    m_ui->warn(QString::fromUtf8("Numer rachunku: „%1” nie jest poprawnym numerem rachunku bankowego "
                                 "(26 cyfr NRB lub IBAN z PL, sprawdzona suma kontrolna)")
                   .arg(text));
    // The account number's parent is the "Dokumenty" page, the widget added as a tab, so the tab
    // widget switches to that page. Selecting the text lets the next keystroke replace it.
    m_pages->setCurrentWidget(m_accountNumber->parentWidget());
    m_accountNumber->setFocus(Qt::OtherFocusReason);
    m_accountNumber->selectAll();
    return true;
}

bool SettingsDialog::refuseAddressesThatAreNoWebPages()
{
    // The captions repeat the labels' texts so that the warning names the field as it appears on
    // screen. The fields are checked in this order, and only the first that fails is reported.
    const std::pair<QLineEdit*, QString> addresses[] = {
        {m_taxAddress, QStringLiteral("Adres www - stawki odsetek podatkowych")},
        {m_statutoryAddress, QStringLiteral("Adres www - stawki odsetek ustawowych")},
        {m_commercialAddress, QStringLiteral("Adres www - stawki odsetek handlowych")},
    };
    for (const auto& [field, caption] : addresses) {
        if (IsAcceptableWebAddress(field->text()))
            continue;
        m_ui->warn(QString::fromUtf8("%1: „%2” nie jest adresem strony internetowej (http:// lub https://)")
                       .arg(caption, field->text().trimmed()));
        // Index 0 is "Generalne", the page that holds all three addresses.
        m_pages->setCurrentIndex(0);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return true;
    }
    return false;
}

void SettingsDialog::saveSettings()
{
    // A web button hands its address to the desktop; only a web page may be kept.
    if (refuseAddressesThatAreNoWebPages() || refuseWrongAccountNumber())
        return;
    m_rateDecimals->interpretText();
    m_demandDays->interpretText();   // a value typed but not yet taken counts, brought into 1..3
    // The values are edited in place through a reference. If the save then fails, the new values
    // are already in the settings, as the header says.
    AppSettings& values = m_settings->values();
    values.www_ods_pod = m_taxAddress->text();
    values.www_ods_ust = m_statutoryAddress->text();
    values.www_ods_han = m_commercialAddress->text();
    values.Polecony = m_minimumInterest->value();
    values.DoZaplaty = m_amountToPay->isChecked();
    values.PoPrzecinku = m_rateDecimals->value();
    // Any index other than 1 is stored as ByLaw, so the two items must stay in the order of the
    // enum.
    values.ZaokraglanieOdsetek =
        m_taxRounding->currentIndex() == 1 ? TaxRoundingChoice::AlwaysTenGrosze : TaxRoundingChoice::ByLaw;
    values.OgraniczUmowne = m_capContractual->isChecked();
    // The place and the account number are stored trimmed. The addresses are stored exactly as
    // typed, though the warning shows them trimmed.
    values.Miejscowosc = m_place->text().trimmed();
    values.NumerRachunku = m_accountNumber->text().trimmed();
    values.TerminWezwania = m_demandDays->value();
    m_settings->save();   // an error leaves the dialog open
    // accept is reached only when save returns normally, so a failed write leaves the dialog open
    // with its fields as typed.
    accept();
}

void SettingsDialog::cancel()
{
    reject();
}
