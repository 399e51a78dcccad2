#pragma once
#include <QLineEdit>

class QToolButton;

// A line edit with a small button at its right edge that drops a helper down
// under it: the calculator of CalcEdit, the calendar of DateEdit. Alt+Down and
// F4 drop it down too; the text keeps clear of the button. focusEntered and
// focusLeft serve the owner's "Enter" and "Exit" handlers; each field decides
// when its editing begins and ends.
class DropDownEdit : public QLineEdit {
    Q_OBJECT
public:
    // What the button does: the field takes the focus and the helper drops
    // down; nothing while the field is disabled or read-only.
    void showDropDown();

signals:
    void focusEntered();   // the field got the focus (the "Enter" handlers)
    void focusLeft();      // the field lost the focus (the "Exit" handlers)

protected:
    DropDownEdit(const QString& buttonName, QWidget* parent);
    // Shows the helper under the field, which has the focus.
    virtual void dropDown() = 0;
    // The window was closed under the field while it was being edited: the
    // editing ends without an "Exit".
    virtual void editingCutShort() {}

    // Between focusEntered and focusLeft (or a cut-short editing).
    bool editing() const { return m_editing; }
    void setEditing(bool on) { m_editing = on; }

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeButton();

    QToolButton* m_button;
    bool m_editing = false;
};
