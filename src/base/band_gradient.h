#pragma once
#include <vector>

// The banded background of the new-rate dialogs and the About box: 256
// horizontal bands from the top, band i painted with blue 255 - i over a fixed
// red and green. Every band is (clientHeight + 255) / 256 rows high, so a window
// lower than 256 pixels shows only its upper bands, one pixel each, and a window
// of 300 pixels shows bands 0..149, two pixels each.
struct GradientBand {
    int index;    // 0..255
    int top;      // first row
    int bottom;   // one past the last row, clipped to the client height
    int blue;     // 255 - index
};

int GradientBandHeight(int clientHeight);

// The bands that show in a client area of this height, top to bottom, the lowest
// one cut at the bottom edge. Empty for a height of 0 or less.
std::vector<GradientBand> VisibleGradientBands(int clientHeight);
