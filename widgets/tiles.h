// The image lists of the number pickers: numbered tiles drawn here and the About figure.
#pragma once

#include <QPixmap>

namespace tavo {

// Standard: free numbers on light grey, picked ones on green. NumPref: the preferred combinations
// window's set, free numbers on a transparent ground and picked ones on red.
enum class TileSet { Standard, NumPref };

// Entry index of the image list, 16 x 16 logical pixels: 1 to 49 the free number, index - 50 for
// 51 to 99 the picked number, 50 the About figure (standard set only). Other entries are null.
// Each set is drawn once, at the screen's pixel ratio, and then served from the cache.
QPixmap tileImage(TileSet set, int index);

} // namespace tavo
