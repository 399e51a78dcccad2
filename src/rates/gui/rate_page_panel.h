#pragma once
#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QStringList>

class QPushButton;

// What tells the panels of the rate pages apart.
struct RatePagePanelLook {
    QString addButtonName;        // "Dodaj"
    QString deleteButtonName;     // "Usuń"
    QString webButtonName;        // "Sprawdź w internecie"
    QString updateButtonName;     // "Aktualizuj stawki z NBP…"
    QString fileButtonName;       // "Wczytaj plik NBP…"
    QStringList explanation;      // the lines of the text above the web button
    QColor explanationColour;
};

// The right-hand side of a rate table page: a framed picture of banknotes, and
// over it a bevelled frame with "Dodaj" and "Usuń", the explanatory text and the
// link-like "Sprawdź w internecie", and under it the update of the tables from the
// NBP's rates: "Aktualizuj stawki z NBP…" and "Wczytaj plik NBP…". The page
// connects the buttons.
class RatePagePanel : public QFrame {
    Q_OBJECT
public:
    explicit RatePagePanel(const RatePagePanelLook& look, QWidget* parent = nullptr);

    QPushButton* addButton() const { return m_add; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* webButton() const { return m_web; }
    QPushButton* updateButton() const { return m_update; }
    QPushButton* fileButton() const { return m_file; }

    static RatePagePanelLook taxLook();
    static RatePagePanelLook statutoryLook();
    static RatePagePanelLook commercialLook();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_web;
    QPushButton* m_update;
    QPushButton* m_file;
};
