/*
 * Keeps the chart as pixels in an image, which painting merely copies inside the frame, so that
 * drawing does not depend on the widget being visible. Callers speak in millimetres: boxes are
 * rounded to pixels on the way in, and mouse positions are turned back on the way out.
 */
#include "statistics/ChartPicture.h"

#include "statistics/ratechart.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tavo {

namespace {
int toPixels(double millimetres)
{
    return int(std::lround(millimetres * pixelsPerMillimetre));
}
} // namespace

ChartPicture::ChartPicture(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(false);
    // A single pixel gives the drawing methods a valid image before the first resize.
    m_picture = QImage(1, 1, QImage::Format_RGB32);
    m_picture.fill(Qt::black);
}

void ChartPicture::Cls()
{
    m_picture.fill(Qt::black);
    update();
}

void ChartPicture::fillBox(const QRectF& millimetres, unsigned rgb)
{
    const QRect box(QPoint(toPixels(millimetres.left()), toPixels(millimetres.top())),
                    QPoint(toPixels(millimetres.right()), toPixels(millimetres.bottom())));
    // Swapped corners are put in order before the box is clipped to the image.
    const QRect shown = box.normalized().intersected(m_picture.rect());
    if (shown.isEmpty())
        return;
    QPainter painter(&m_picture);
    // The colour comes without alpha, so the top byte is set to opaque.
    painter.fillRect(shown, QColor::fromRgb(QRgb(0xFF000000u | rgb)));
    update();
}

float ChartPicture::innerHeight() const
{
    return float(contentsRect().height() / pixelsPerMillimetre);
}

void ChartPicture::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const QSize inner = contentsRect().size();
    if (inner == m_picture.size() || inner.isEmpty())
        return;
    QImage resized(inner, QImage::Format_RGB32);
    resized.fill(Qt::black);
    QPainter painter(&resized);
    // The old picture keeps its top left corner: growing adds black, shrinking cuts.
    painter.drawImage(0, 0, m_picture);
    m_picture = resized;
}

void ChartPicture::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_picture);
}

void ChartPicture::mousePressEvent(QMouseEvent* event)
{
    const QPointF inner = event->position() - contentsRect().topLeft();
    emit pressed(float(inner.x() / pixelsPerMillimetre), float(inner.y() / pixelsPerMillimetre));
    event->accept();
}

} // namespace tavo
