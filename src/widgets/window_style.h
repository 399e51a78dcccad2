#pragma once
#include <QColor>
#include <QIcon>
#include <QString>

class QApplication;
class QGroupBox;
class QTabWidget;
class QToolButton;
class QWidget;

// Small pieces of the main window's look shared by its pages.

// Colours of the frame captions.
namespace FrameColour {
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kPurple(128, 0, 128);
const QColor kGreen(0, 128, 0);
}

// A frame with a bold caption in `colour`.
QGroupBox* MakeFrame(const QString& objectName, const QString& caption, const QColor& colour,
                     QWidget* parent = nullptr);

// A frame of `caption` holding one control, which a screen reader names by it.
QGroupBox* FrameAround(QWidget* control, const QString& objectName, const QString& caption, const QColor& colour,
                       QWidget* parent = nullptr);

// A frame's caption is no label a screen reader ties to the field inside:
// the field is given the caption as its accessible name instead, as a label's
// buddy would be.
void NameByCaption(QWidget* control, const QString& caption);

// Fills the page with its own background colour.
void SetPageBackground(QWidget* page, const QColor& colour);

// Keeps a small button at the right end of the frame's caption row.
void PutInCaptionRow(QGroupBox* frame, QToolButton* button);

// A button of the pages and the side bar: a picture (`iconSide` pixels square) above the caption.
QToolButton* MakePictureButton(const QString& objectName, const QString& caption, int standardIcon,
                               QWidget* parent = nullptr, int iconSide = 24);

// A leaf of a wall calendar with a red top and one day ringed: the picture
// of "Dzisiejsza data".
QIcon TodayIcon();

// Smaller type and narrower tabs, so six captions fit a narrow page control.
void UseCompactTabs(QTabWidget* pages);

// The application's style with the menu bar reached by Alt alone: pressed and
// let go, Alt marks the first menu, and the arrows then move over the menus.
void UseAltKeyMenuNavigation(QApplication& application);
