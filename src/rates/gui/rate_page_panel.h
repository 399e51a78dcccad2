#pragma once
#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QStringList>

class QPushButton;

// What tells the tax page's panel from the statutory one's.
struct RatePagePanelLook {
    QString addButtonName;        // "Dodaj"
    QString deleteButtonName;     // "Usuń"
    QString webButtonName;        // "Sprawdź w internecie"
    QStringList explanation;      // the lines of the text above the web button
    QColor explanationColour;
};

// The right-hand side of a rate table page: a framed picture of banknotes, and
// over it a bevelled frame with "Dodaj" and "Usuń", the explanatory text and the
// link-like "Sprawdź w internecie". The page connects the three buttons.
class RatePagePanel : public QFrame {
    Q_OBJECT
public:
    explicit RatePagePanel(const RatePagePanelLook& look, QWidget* parent = nullptr);

    QPushButton* addButton() const { return m_add; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* webButton() const { return m_web; }

    static RatePagePanelLook taxLook();
    static RatePagePanelLook statutoryLook();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_web;
};
