#pragma once
#include <QString>

// The text of the "Historia zmian" window: the program's versions, newest first.
// Each version is a header line ("1.5.0 - 2003-10-15") followed by its items,
// "+ " for an addition and "* " for a change or a correction, a long item going
// on in lines indented by two blanks. The text ends with a line of one blank.
QString ChangeHistoryText();
