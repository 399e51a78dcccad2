#pragma once
#include <QComboBox>
#include <vector>

#include "calc/interest_kinds.h"

// An editable list of kinds of interest ("podatkowe", "ustawowe", ...), named
// as the kinds' registry names them. The user may pick an item or type text;
// typing leaves no item selected, so itemIndex() is then -1 (and kind()
// kNoKind) until an item is picked again. kindChanged fires on every change by
// the user, picked or typed.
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
