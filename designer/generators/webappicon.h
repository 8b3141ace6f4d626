#pragma once

#include <QByteArray>

#include "designer/document/projectdata.h"

namespace kib {

// The application's 32 by 32 icon as a PNG of `size` by `size` pixels for the web app
// manifest: black where the icon is set, white elsewhere, each icon pixel a crisp square.
QByteArray WebIconPng(const IconBytes& icon, int size);

} // namespace kib
