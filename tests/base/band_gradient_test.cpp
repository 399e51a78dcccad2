/*
 * Checks the horizontal bands that paint the client area. For each height it checks the band
 * height, the number of bands, and that the bands run from the top down with no gap or overlap,
 * band i having blue 255 - i.
 */
#include "base/band_gradient.h"

#include <gtest/gtest.h>

namespace {

// One client height, with the band height, band count, blue of the last band and rows of the last
// band that it must give.
struct BandCase {
    int clientHeight;
    int bandHeight;
    int visibleBands;
    int lowestBlue;
    int lowestBandRows;   // the last band may be cut at the bottom edge
};

class GradientBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(GradientBands, CoverTheClientAreaFromTheTop)
{
    const BandCase c = GetParam();
    EXPECT_EQ(GradientBandHeight(c.clientHeight), c.bandHeight);

    const auto bands = VisibleGradientBands(c.clientHeight);
    ASSERT_EQ(static_cast<int>(bands.size()), c.visibleBands);
    // Each band must start where the previous one ended, so row follows the band bottoms down the
    // area.
    int row = 0;
    for (size_t i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(bands[i].index, static_cast<int>(i));
        EXPECT_EQ(bands[i].blue, 255 - static_cast<int>(i));
        EXPECT_EQ(bands[i].top, row) << "band " << i;
        row = bands[i].bottom;
    }
    EXPECT_EQ(row, c.clientHeight) << "bands leave no row unpainted and none below";
    EXPECT_EQ(bands.back().blue, c.lowestBlue);
    EXPECT_EQ(bands.back().bottom - bands.back().top, c.lowestBandRows);
}

// For 301 rows the bands are two rows high: 150 full bands cover 300 rows, and band 150, with blue
// 105, takes the one row left.
INSTANTIATE_TEST_SUITE_P(
    ClientHeights, GradientBands,
    ::testing::Values(BandCase{180, 1, 180, 76, 1},     // bands 0..179
                      BandCase{200, 1, 200, 56, 1},     // bands 0..199
                      BandCase{256, 1, 256, 0, 1},      // exactly one row per band
                      BandCase{300, 2, 150, 106, 2},    // bands 0..149, two rows each
                      BandCase{301, 2, 151, 105, 1},    // the last band is cut to one row
                      BandCase{1, 1, 1, 255, 1}));

TEST(GradientBands, NoClientAreaPaintsNothing)
{
    EXPECT_TRUE(VisibleGradientBands(0).empty());
    EXPECT_TRUE(VisibleGradientBands(-5).empty());
}

}  // namespace
