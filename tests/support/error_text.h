#pragma once
#include <QString>

#include "base/errors.h"

// The text of the TamblorError that `action` throws, or "" when it throws none.
template <typename Action>
QString ErrorOf(Action action)
{
    try {
        action();
    } catch (const TamblorError& e) {
        return e.message();
    }
    return QString();
}
