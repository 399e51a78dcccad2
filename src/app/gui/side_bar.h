#pragma once
#include <QFrame>

// The bar left of the pages: a button for each input page ("Kwota", "Raty",
// "Zaliczki", "Wpłaty") and, at the bottom, "Koniec". The buttons are reached
// by Tab; a click leaves the focus where it was.
class SideBar : public QFrame {
    Q_OBJECT
public:
    explicit SideBar(QWidget* parent = nullptr);

signals:
    void pageChosen(int page);   // 0 "Kwota", 1 "Raty", 2 "Zaliczki", 3 "Wpłaty": the order of the tabs
    void quitChosen();
};
