#pragma once
// The two number styles tests run under, and the blank that groups thousands.
#include <QChar>
#include <QString>

#include "base/regional_settings.h"

inline const RegionalSettings kComma = RegionalSettings::polish();    // decimal comma
inline const RegionalSettings kPoint = RegionalSettings::english();   // decimal point
inline const QString kNbsp = QString(QChar(0x00A0));                  // no-break space
