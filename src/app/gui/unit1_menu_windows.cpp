// Menu items that open windows of their own: the configuration dialog, the help,
// the About box and the change history. Until those windows are wired in here,
// the items do nothing.
#include "app/gui/unit1.h"

void TForm1::Opcje1Click()
{
}

void TForm1::Pomoc1Click()
{
}

void TForm1::Oprogramie2Click()
{
}

void TForm1::Historiazmian1Click()
{
}
