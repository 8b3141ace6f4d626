#pragma once

#include <QRect>
#include <QSize>

namespace framework {

// Where a window of `size` goes so that it does not cover `anchor` (another window), on a screen
// whose usable area is `available`; all in frame coordinates. It goes right of the anchor, else
// left, else below, else above, on the first side where it fits whole; where it fits whole on
// none, on the first side in that order where it fits made smaller but not below `minimum`;
// where even that fails, as close beside the anchor as the screen allows. It is always on the
// screen.
QRect PlaceBeside(const QRect& anchor, QSize size, const QRect& available, QSize minimum);

} // namespace framework
