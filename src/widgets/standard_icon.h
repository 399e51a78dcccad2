#pragma once
#include <QIcon>
#include <QStyle>

// The style's standard icon for a control that shows it at one size only.
// Qt's own pictures of a standard icon come in 16, 32 and 128 pixels, and the
// style decodes all three when it makes the icon; where the style would show
// Qt's own picture, this decodes only the one the control draws (for 17 to 32
// pixels: the 32-pixel one, which the style's icon would pick as well), and
// otherwise (another style, an icon theme that has the icon, a scaled
// screen) it is the style's icon. Example: a side bar button 32 pixels high,
// StandardIconShownAt(QStyle::SP_DirIcon, 32).
QIcon StandardIconShownAt(QStyle::StandardPixmap icon, int side);
