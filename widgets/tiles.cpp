// Draws the number tiles and the About figure of the pickers' image lists; see tiles.h.
#include "widgets/tiles.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace tavo {

namespace {

constexpr int tileSize = 16;
constexpr int listSize = 100;

using ImageList = std::array<QPixmap, listSize>;

struct TileColours {
    QColor ground; // invalid: transparent ground without a border
    QColor border;
};

QPixmap blankTile(qreal ratio)
{
    // At a ratio of 1.5 the pixmap gets 24 x 24 device pixels, yet painters still work in 16 x 16
    // logical units.
    QPixmap pixmap(qRound(tileSize * ratio), qRound(tileSize * ratio));
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The largest bold sans-serif whose two-digit numbers fit inside the tile's border.
QFont digitFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Tries 11 down to 7 pixels against a width of 13, the tile size less 3; when none fits, the
    // font stays at 7.
    for (int pixels = 11; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(QStringLiteral("49")) <= tileSize - 3)
            break;
    }
    return font;
}

QPixmap numberTile(int number, const TileColours& colours, const QFont& font, qreal ratio)
{
    QPixmap pixmap = blankTile(ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The half-pixel inset keeps the 1-wide border inside the tile: its stroke is centred on 0.5
    // and 15.5, covering 0 to 1 and 15 to 16, so no edge is cut off.
    const QRectF square(0.5, 0.5, tileSize - 1, tileSize - 1);
    if (colours.ground.isValid()) {
        painter.setPen(QPen(colours.border, 1));
        painter.setBrush(colours.ground);
        painter.drawRoundedRect(square, 3, 3);
    }
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, tileSize, tileSize), Qt::AlignCenter, QString::number(number));
    return pixmap;
}

QPixmap aboutFigure(qreal ratio)
{
    QPixmap pixmap = blankTile(ratio);
    QSvgRenderer renderer(QStringLiteral(":/about-figure.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, tileSize, tileSize));
    return pixmap;
}

ImageList drawList(TileSet set)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QFont font = digitFont();
    const bool standard = set == TileSet::Standard;
    // A default TileColours holds invalid colours, which makes numberTile() draw the digits alone.
    const TileColours free =
        standard ? TileColours{QColor(0xd6, 0xd6, 0xd6), QColor(0x80, 0x80, 0x80)} : TileColours{};
    const TileColours picked =
        standard ? TileColours{QColor(0x4c, 0xc0, 0x4c), QColor(0x1e, 0x78, 0x1e)}
                 : TileColours{QColor(0xe8, 0x40, 0x40), QColor(0x90, 0x18, 0x18)};
    ImageList list;
    // Number 7 lands at index 7 when free and at 57 when picked. Index 0, and index 50 outside the
    // standard set, keep their null pixmaps.
    for (int k = 1; k <= 49; ++k) {
        list[k] = numberTile(k, free, font, ratio);
        list[k + 50] = numberTile(k, picked, font, ratio);
    }
    if (standard)
        list[50] = aboutFigure(ratio);
    return list;
}

} // namespace

QPixmap tileImage(TileSet set, int index)
{
    if (index < 0 || index >= listSize)
        return {};
    if (set == TileSet::Standard) {
        // Drawn on the first request for this set, so the application object must exist by then;
        // the pixel ratio of that moment holds for all later calls.
        static const ImageList standardList = drawList(TileSet::Standard);
        return standardList[index];
    }
    static const ImageList numPrefList = drawList(TileSet::NumPref);
    return numPrefList[index];
}

} // namespace tavo
