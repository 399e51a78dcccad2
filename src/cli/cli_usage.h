#pragma once
#include <QString>

// The text of tamblor-calc --help.
QString UsageText();
// One line pointing at --help, printed under a usage error.
QString UsageHint();
