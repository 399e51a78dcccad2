#pragma once
#include <QComboBox>
#include <vector>

#include "calc/interest_kinds.h"

// The list of kinds of interest ("podatkowe", "ustawowe", ...), named as the
// kinds' registry names them. A kind is chosen from the list only: by the
// mouse, the arrows, or by typing its first letters ("ust" selects
// "ustawowe"); no other text can be typed. The field is wide enough to show
// the longest kind in full. kindChanged fires on every change by the user.
class KindComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit KindComboBox(std::vector<InterestKind> kinds, QWidget* parent = nullptr);

    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);   // by the program; kindChanged does not fire
    InterestKind kind() const;      // the kind of the selected item

signals:
    void kindChanged();

private:
    std::vector<InterestKind> m_kinds;
    int m_itemIndex = -1;
};
