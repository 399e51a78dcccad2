#pragma once
#include <QFrame>

// The bar left of the pages: a button for each input page ("Kwota", "Raty",
// "Zaliczki", "Wpłaty", "Sprawa") and, at the bottom, "Koniec". The buttons are reached
// by Tab; a click leaves the focus where it was.
class SideBar : public QFrame {
    Q_OBJECT
public:
    explicit SideBar(QWidget* parent = nullptr);

signals:
    void pageChosen(int button);   // 0 "Kwota", 1 "Raty", 2 "Zaliczki", 3 "Wpłaty", 4 "Sprawa"
    void quitChosen();
};
