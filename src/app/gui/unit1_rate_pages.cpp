// The buttons of the rate pages ("Dodaj", "Usuń", "Sprawdź w internecie") and
// their handlers, put into ASG1Tools and ASG4Tools. Until they are wired in
// here, the pages show their tables only.
#include "app/gui/unit1.h"

void TForm1::SetUpRatePages()
{
}
