#pragma once

class QLineEdit;
class QString;
class QToolButton;

// The small button at the right edge inside a line edit that drops down a
// calculator or a calendar. The edit keeps its text clear of the button.
QToolButton* AttachDropDownButton(QLineEdit* edit, const QString& objectName);
// Call from the edit's resizeEvent.
void PlaceDropDownButton(QLineEdit* edit, QToolButton* button);
