#include "calc/gui/kind_combo_box.h"

#include <QApplication>
#include <QKeyEvent>

KindComboBox::KindComboBox(std::vector<InterestKind> kinds, QWidget* parent)
    : QComboBox(parent), m_kinds(std::move(kinds))
{
    addItems(InterestKindNames(m_kinds));
    // As wide as the longest kind, "podatkowe podwyższone (150%)" included.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setItemIndex(0);
    // The list, the arrows, the wheel and typing the first letters all change
    // the current item; the program's own changes are made quietly.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_itemIndex = index;
        emit kindChanged();
    });
}

void KindComboBox::setItemIndex(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
    m_itemIndex = currentIndex();
}

InterestKind KindComboBox::kind() const
{
    if (m_itemIndex < 0 || m_itemIndex >= static_cast<int>(m_kinds.size()))
        return kNoKind;
    return m_kinds[static_cast<size_t>(m_itemIndex)];
}

QSize KindComboBox::minimumSizeHint() const
{
    // Never narrower than the longest kind: a kind cut short reads as another.
    return sizeHint();
}

void KindComboBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Ctrl+A and the like choose nothing; the window may have a use for them.
    // Ctrl+Tab and Ctrl+Shift+Tab turn the window's pages: QComboBox would
    // keep them, and the focus starts in this field.
    const bool ctrlLetter = event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
    const bool ctrlTab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if ((event->modifiers() & Qt::ControlModifier) && (ctrlLetter || ctrlTab)) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.at(0).isPrint() || (event->modifiers() & commands)) {
        QComboBox::keyPressEvent(event);
        return;
    }
    if (!m_sinceTyped.isValid() || m_sinceTyped.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_sinceTyped.restart();
    if (!chooseByTypedLetters(m_typed + typed) && m_typed.size() == 1 && typed == m_typed) {
        // The same letter again: on to the next kind that begins with it.
        for (int step = 1; step < count(); ++step) {
            const int index = (currentIndex() + step) % count();
            if (itemText(index).startsWith(typed, Qt::CaseInsensitive)) {
                setCurrentIndex(index);
                break;
            }
        }
        return;
    }
    event->accept();
}

bool KindComboBox::chooseByTypedLetters(const QString& typed)
{
    for (int index = 0; index < count(); ++index) {
        if (itemText(index).startsWith(typed, Qt::CaseInsensitive)) {
            m_typed = typed;
            if (index != currentIndex())
                setCurrentIndex(index);
            return true;
        }
    }
    return false;
}
