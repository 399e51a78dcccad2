#pragma once
#include <QPushButton>

// A button that looks like a link in a web page: a flat face, a blue underlined
// caption, a pointing hand over it and a small globe at its left.
class LinkButton : public QPushButton {
    Q_OBJECT
public:
    explicit LinkButton(const QString& caption, QWidget* parent = nullptr);
};

// The globe of the link buttons, drawn by the program.
QIcon GlobeIcon(int size);
