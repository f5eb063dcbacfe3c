// The background picture of the main window's client area, which the working windows show too.
#pragma once

#include <QImage>

class QPainter;
class QWidget;

namespace tavo {

// 1280 x 600 pixels, a horizontal gradient from blue-violet at the left to light cyan at the right.
const QImage& backgroundPicture();

// Paints a widget's whole area: white, with the picture at its top left.
void paintBackground(QPainter& painter, const QWidget& widget);

} // namespace tavo
