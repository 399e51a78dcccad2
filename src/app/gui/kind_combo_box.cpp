#include "app/gui/kind_combo_box.h"

#include <QLineEdit>

KindComboBox::KindComboBox(const QStringList& items, QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);   // typed text stays as typed
    addItems(items);
    setItemIndex(0);
    connect(this, &QComboBox::activated, this, [this](int index) {
        m_itemIndex = index;
        emit kindChanged();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_itemIndex = -1;
        emit kindChanged();
    });
}

void KindComboBox::setItemIndex(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
    m_itemIndex = currentIndex();
}
