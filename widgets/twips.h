// Sizes and positions given in twips, converted at 96 dots per inch: 15 twips to a pixel.
#pragma once

namespace tavo {

constexpr int twips(double value)
{
    return static_cast<int>(value / 15.0);
}
constexpr double toTwips(int pixels)
{
    return pixels * 15.0;
}

} // namespace tavo
