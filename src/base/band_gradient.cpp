/*
 * Cuts the client height into equal bands, each the height divided by 256 and rounded up, and
 * stops at the first band that would start below the bottom edge.
 */
#include "base/band_gradient.h"

#include <algorithm>

int GradientBandHeight(int clientHeight)
{
    // Rounding up lets 256 bands always cover the height: 257 rows give 2 per band, so band 128 is
    // cut to one row.
    return clientHeight > 0 ? (clientHeight + 255) / 256 : 0;
}

std::vector<GradientBand> VisibleGradientBands(int clientHeight)
{
    std::vector<GradientBand> bands;
    const int h = GradientBandHeight(clientHeight);
    if (h == 0)
        return bands;
    for (int i = 0; i < 256 && h * i < clientHeight; ++i)
        bands.push_back({i, h * i, std::min(h * (i + 1), clientHeight), 255 - i});
    return bands;
}
