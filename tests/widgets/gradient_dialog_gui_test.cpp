#include <QImage>
#include <gtest/gtest.h>

#include "widgets/gradient_dialog.h"

namespace {

// The blue of every pixel row down the left edge of the painted dialog.
std::vector<int> BluesDownTheEdge(int clientHeight)
{
    GradientDialog dialog(200, 150);
    dialog.setFixedSize(120, clientHeight);
    const QImage image = dialog.grab().toImage();
    std::vector<int> blues;
    for (int y = 0; y < image.height(); ++y) {
        const QColor colour = image.pixelColor(0, y);
        EXPECT_EQ(colour.red(), 200);
        EXPECT_EQ(colour.green(), 150);
        EXPECT_EQ(image.pixelColor(119, y), colour) << "bands span the full width";
        blues.push_back(colour.blue());
    }
    return blues;
}

TEST(GradientDialog, BandsFollowTheClientHeight)
{
    const auto short_ = BluesDownTheEdge(180);   // one row a band, bands 0..179
    ASSERT_EQ(short_.size(), 180u);
    EXPECT_EQ(short_.front(), 255);
    EXPECT_EQ(short_[1], 254);
    EXPECT_EQ(short_.back(), 76);

    const auto tall = BluesDownTheEdge(300);     // two rows a band, bands 0..149
    ASSERT_EQ(tall.size(), 300u);
    EXPECT_EQ(tall[0], 255);
    EXPECT_EQ(tall[1], 255);
    EXPECT_EQ(tall[2], 254);
    EXPECT_EQ(tall.back(), 106);
}

}  // namespace
