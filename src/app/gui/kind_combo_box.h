#pragma once
#include <QComboBox>

// An editable list of the kinds of interest ("podatkowe", "ustawowe", ...). The
// user may pick an item or type text; typing leaves no item selected, so
// itemIndex() is then -1 until an item is picked again. kindChanged fires on
// every change by the user, picked or typed.
class KindComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit KindComboBox(const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);   // by the program; kindChanged does not fire

signals:
    void kindChanged();

private:
    int m_itemIndex = -1;
};
