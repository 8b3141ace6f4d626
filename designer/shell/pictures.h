#pragma once

#include <QIcon>
#include <QPixmap>

namespace kib {

// The designer's own pictures, drawn rather than stored so that they stay sharp and easy
// to change.

// The start-up picture, 520 by 317 pixels.
QPixmap SplashPicture();
// The picture of the About box.
QPixmap AboutPicture();
// The light bulb of the tip of the day, 40 by 53 pixels.
QPixmap LightBulbPicture();
// The program's window icon: a handheld showing a form.
QIcon ApplicationIcon();

} // namespace kib
