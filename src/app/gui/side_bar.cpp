/*
 * Builds the narrow bar at the left of the main window: a fixed-width frame with a blue gradient
 * style sheet, five page buttons stacked at the top and a "Koniec" button pushed to the bottom.
 * Each page button's click is turned into pageChosen with that button's position in the table, and
 * the quit button's click into quitChosen. All six buttons come from MakePictureButton with the
 * same 32 px icon size and take the focus only by Tab.
 */
#include "app/gui/side_bar.h"

#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/window_style.h"

namespace {
// The buttons are 66 px wide, this width less the 3 px margins on each side.
constexpr int kSideBarWidth = 72;
constexpr int kIconSide = 32;
}  // namespace

SideBar::SideBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("sideBar"));
    setFixedWidth(kSideBarWidth);
    setStyleSheet(QStringLiteral(
        "QFrame#sideBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
        " stop:0 #17306b, stop:0.55 #2f5fae, stop:1 #8fb3e6); }"
        " QToolButton { color: white; font-weight: bold; border: none; padding: 4px; }"
        " QToolButton:hover { background: rgba(255, 255, 255, 50); border-radius: 4px; }"
        " QToolButton:pressed { background: rgba(0, 0, 0, 60); }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 8, 3, 12);
    layout->setSpacing(6);

    // The lambda gives every button the same width, raise, focus and centring, and adds them in
    // call order, so the page buttons come first and the quit button comes after the stretch.
    auto addButton = [this, layout](const char* name, const QString& caption, QStyle::StandardPixmap icon) {
        QToolButton* button = MakePictureButton(QString::fromLatin1(name), caption, icon, this, kIconSide);
        button->setFixedWidth(kSideBarWidth - 6);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);   // reached by Tab; a click leaves the focus where it is
        layout->addWidget(button, 0, Qt::AlignHCenter);
        return button;
    };
    const struct {
        const char* name;
        const char* caption;
        QStyle::StandardPixmap icon;
    } pageButtons[] = {{"amountPageButton", "Kwota", QStyle::SP_FileIcon},
                       {"installmentPageButton", "Raty", QStyle::SP_FileDialogListView},
                       {"advancePageButton", "Zaliczki", QStyle::SP_FileDialogDetailedView},
                       {"settlementButton", "Wpłaty", QStyle::SP_FileDialogContentsView},
                       {"casePageButton", "Sprawa", QStyle::SP_DirIcon}};
    // The emitted number is the entry's index in pageButtons. Reordering the table changes the
    // numbers that pageChosen sends, which the header lists.
    for (int page = 0; page < int(std::size(pageButtons)); ++page) {
        QToolButton* button =
            addButton(pageButtons[page].name, QString::fromUtf8(pageButtons[page].caption), pageButtons[page].icon);
        connect(button, &QToolButton::clicked, this, [this, page] { emit pageChosen(page); });
    }
    // The buttons are found by the object names in the table. Renaming an entry there makes
    // findChild return null here.
    findChild<QToolButton*>(QStringLiteral("settlementButton"))->setToolTip(QString::fromUtf8("Rozliczenie wpłat"));
    findChild<QToolButton*>(QStringLiteral("casePageButton"))->setToolTip(QString::fromUtf8("Sprawa: wszystkie roszczenia wobec dłużnika"));
    // The stretch takes all spare height, so "Koniec" sits at the bottom of the bar.
    layout->addStretch(1);
    QToolButton* quit = addButton("quitButton", QStringLiteral("Koniec"), QStyle::SP_DialogCloseButton);
    quit->setToolTip(QStringLiteral("Koniec"));
    connect(quit, &QToolButton::clicked, this, &SideBar::quitChosen);
}
