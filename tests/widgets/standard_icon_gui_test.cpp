#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <gtest/gtest.h>

#include "widgets/standard_icon.h"

namespace {

// The icons the windows show at start, at the size they are drawn.
const struct {
    QStyle::StandardPixmap icon;
    int side;
} kShown[] = {{QStyle::SP_FileIcon, 32},
              {QStyle::SP_FileDialogListView, 32},
              {QStyle::SP_FileDialogDetailedView, 32},
              {QStyle::SP_FileDialogContentsView, 32},
              {QStyle::SP_DirIcon, 32},
              {QStyle::SP_DialogCloseButton, 32},
              {QStyle::SP_DialogApplyButton, 24}};

// Every picture a button may draw of the icon: each mode, both states.
TEST(StandardIconShownAt, drawsWhatTheStylesIconDraws_fromOnePicture)
{
    for (const auto& shown : kShown) {
        const QIcon own = StandardIconShownAt(shown.icon, shown.side);
        const QIcon style = QApplication::style()->standardIcon(shown.icon);
        // Offscreen, under Fusion, without an icon theme: the style shows Qt's
        // own pictures, so only the one drawn is decoded.
        EXPECT_EQ(own.availableSizes(), QList<QSize>{QSize(32, 32)}) << shown.icon;
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (QIcon::State state : {QIcon::Off, QIcon::On}) {
                const QImage expected = style.pixmap(QSize(shown.side, shown.side), mode, state).toImage();
                const QImage drawn = own.pixmap(QSize(shown.side, shown.side), mode, state).toImage();
                EXPECT_FALSE(drawn.isNull());
                EXPECT_EQ(drawn, expected) << shown.icon << " mode " << mode << " state " << state;
            }
    }
}

// Drawn smaller than 17 pixels the style's icon takes its 16-pixel picture,
// and an icon without a picture of its own here is the style's.
TEST(StandardIconShownAt, elsewhereIsTheStylesIcon)
{
    for (const auto& [icon, side] : {std::pair{QStyle::SP_FileIcon, 16}, std::pair{QStyle::SP_DirIcon, 48},
                                     std::pair{QStyle::SP_TrashIcon, 32}})
        EXPECT_EQ(StandardIconShownAt(icon, side).availableSizes(),
                  QApplication::style()->standardIcon(icon).availableSizes())
            << icon << " at " << side;
}

}  // namespace
