// The shared background picture; see background.h.
#include "widgets/background.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace tavo {

const QImage& backgroundPicture()
{
    // Drawn on the first call and shared by all later ones, so repainting never computes the
    // gradient again.
    static const QImage picture = [] {
        QImage image(1280, 600, QImage::Format_RGB32);
        QLinearGradient gradient(0, 0, image.width(), 0);
        gradient.setColorAt(0, QColor(88, 70, 200));
        gradient.setColorAt(1, QColor(190, 250, 255));
        QPainter painter(&image);
        painter.fillRect(image.rect(), gradient);
        return image;
    }();
    return picture;
}

void paintBackground(QPainter& painter, const QWidget& widget)
{
    // The picture does not stretch: a widget of 1600 x 900 keeps a white strip of 320 pixels at
    // the right and 300 at the bottom.
    painter.fillRect(widget.rect(), Qt::white);
    painter.drawImage(0, 0, backgroundPicture());
}

} // namespace tavo
