#include "widgets/dialog_buttons.h"

#include <QDialog>
#include <QPushButton>

void KeepOkTheDefault(QDialog* dialog, QPushButton* ok)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button != ok)
            button->setAutoDefault(false);
    }
    ok->setAutoDefault(false);
    ok->setDefault(true);
}

void RemoveMaximiseButton(QDialog* dialog)
{
    // Without CustomizeWindowHint the window manager is told to offer every
    // function, maximising included, whatever the size constraints say.
    Qt::WindowFlags flags = dialog->windowFlags() | Qt::CustomizeWindowHint;
    flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    dialog->setWindowFlags(flags);
}
