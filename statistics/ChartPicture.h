// The surface of the rate chart: a black picture with a sunken border, drawn in millimetres from
// the top left of its inner area. It keeps what is drawn on it, also while it is hidden.
#pragma once

#include <QFrame>
#include <QImage>
#include <QRectF>

namespace tavo {

class ChartPicture : public QFrame {
    Q_OBJECT
public:
    explicit ChartPicture(QWidget* parent = nullptr);

    // Clears the picture to black.
    void Cls();

    // Fills a box in a colour (0xRRGGBB), edges included, as the pixels that hold its corners
    // say; a box of no height still fills one row of pixels. What runs past the edges is cut off.
    void fillBox(const QRectF& millimetres, unsigned rgb);

    // The inner height in millimetres.
    float innerHeight() const;

    // What the surface shows inside its border.
    const QImage& picture() const { return m_picture; }

signals:
    // Any mouse button pressed over the inner area, at x and y in millimetres.
    void pressed(float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_picture;
};

} // namespace tavo
