#pragma once

#include <optional>

class QWidget;

// Whether upper's window lies above lower's in the X server's stacking order, as the window
// manager has put them (frames included). nullopt on a platform other than X11.
std::optional<bool> isStackedAbove(const QWidget& upper, const QWidget& lower);
