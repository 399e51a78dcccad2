#include "widgets/standard_icon.h"

#include <QApplication>
#include <QFile>
#include <QProxyStyle>

namespace {
// Qt's own pictures (Qt 6.4) of the standard icons that the windows show at
// start, and the name under which the style takes an icon theme's instead
// when the desktop's theme has one.
struct OwnPicture {
    QStyle::StandardPixmap icon;
    const char* file;       // of the icon's "off" state
    const char* fileOn;     // of its "on" state, where it has one of its own
    const char* themeName;  // none where the style always shows its own picture
};
constexpr OwnPicture kOwnPictures[] = {
    {QStyle::SP_FileIcon, "file", nullptr, "text-x-generic"},
    {QStyle::SP_DirIcon, "dirclosed", "diropen", "folder"},
    {QStyle::SP_FileDialogListView, "viewlist", nullptr, nullptr},
    {QStyle::SP_FileDialogDetailedView, "viewdetailed", nullptr, nullptr},
    {QStyle::SP_FileDialogContentsView, "filecontents", nullptr, nullptr},
    {QStyle::SP_DialogCloseButton, "standardbutton-close", nullptr, "window-close"},
    {QStyle::SP_DialogApplyButton, "standardbutton-apply", nullptr, nullptr},
};

QString PictureFile(const char* name)
{
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-32.png").arg(QLatin1String(name));
}

// Whether the application's style shows Qt's own picture of the icon: the
// Fusion style (under the program's own adjustments) on an unscaled screen,
// with no icon of the theme in its place.
bool StyleShowsOwnPicture(const OwnPicture& picture)
{
    const QStyle* style = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    if (!style || style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return false;
    if (qApp->devicePixelRatio() != 1.0)
        return false;
    if (picture.themeName && !QIcon::themeName().isEmpty()
        && QIcon::hasThemeIcon(QString::fromLatin1(picture.themeName)))
        return false;
    return QFile::exists(PictureFile(picture.file));
}
}  // namespace

QIcon StandardIconShownAt(QStyle::StandardPixmap icon, int side)
{
    // Below 17 pixels the style's icon would draw its 16-pixel picture.
    if (side > 16 && side <= 32) {
        for (const OwnPicture& picture : kOwnPictures) {
            if (picture.icon != icon || !StyleShowsOwnPicture(picture))
                continue;
            QIcon shown;
            shown.addFile(PictureFile(picture.file), QSize(32, 32));
            if (picture.fileOn)
                shown.addFile(PictureFile(picture.fileOn), QSize(32, 32), QIcon::Normal, QIcon::On);
            return shown;
        }
    }
    return QApplication::style()->standardIcon(icon);
}
