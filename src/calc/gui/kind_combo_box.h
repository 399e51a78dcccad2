#pragma once
#include <QComboBox>
#include <QElapsedTimer>
#include <vector>

#include "calc/interest_kinds.h"

// The list of kinds of interest ("podatkowe", "ustawowe", ...), named as the
// kinds' registry names them. A kind is chosen from the list only: by the
// mouse, the arrows, or by typing its first letters, which choose the first
// kind they begin ("ust" chooses "ustawowe", "podatkowe" chooses "podatkowe",
// "podatkowe p" "podatkowe podwyższone (150%)"); no other text can be typed,
// Ctrl with a letter (Ctrl+A) leaves the choice alone, and Ctrl+Tab passes to
// the window's pages. The field is wide
// enough to show the longest kind in full. kindChanged fires on every change
// by the user.
class KindComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit KindComboBox(std::vector<InterestKind> kinds, QWidget* parent = nullptr);

    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);   // by the program; kindChanged does not fire
    InterestKind kind() const;      // the kind of the selected item

    QSize minimumSizeHint() const override;

signals:
    void kindChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Chooses the kind that the letters typed so far begin; false when none does.
    bool chooseByTypedLetters(const QString& typed);

    std::vector<InterestKind> m_kinds;
    int m_itemIndex = -1;
    QString m_typed;              // the letters typed in a row, for the search
    QElapsedTimer m_sinceTyped;   // a pause longer than the input interval starts anew
};
