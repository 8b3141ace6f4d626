/*
 * Reads the Caps, Num and Scroll Lock lights from the X server through XKB. Where there is no X11
 * display, or the build lacks X11, no answer is given.
 */
#include "lockkeys.h"

#include <QGuiApplication>

#ifdef TESSELVANE_HAVE_X11
// Xlib's macros clash with Qt's names: its headers come last.
#include <X11/XKBlib.h>
#endif

namespace kib {

#ifdef TESSELVANE_HAVE_X11
namespace {

bool IndicatorOn(Display* display, const char* name)
{
    Bool on = False;
    // With only-if-exists set, an unknown indicator name gives atom 0 and reads as off, as does a
    // failed query.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == 0 || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on;
}

} // namespace
#endif

std::optional<LockKeys> QueryLockKeys()
{
#ifdef TESSELVANE_HAVE_X11
    // Null before the application exists or when it runs on another platform, and both cases give
    // nullopt.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    return LockKeys{IndicatorOn(display, "Caps Lock"), IndicatorOn(display, "Num Lock"),
                    IndicatorOn(display, "Scroll Lock")};
#else
    return std::nullopt;
#endif
}

} // namespace kib
