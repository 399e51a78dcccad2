// The entry lists of pages "Odsetki - raty" and "Odsetki - zaliczki": their
// buttons and sums (into ASG3Tools and ASG5Tools) and the handlers of the lists
// and of "Oblicz" (BitBtn9, BitBtn8). Until they are wired in here, the pages
// show their empty lists.
#include "app/gui/unit1.h"

void TForm1::SetUpListPages()
{
}
