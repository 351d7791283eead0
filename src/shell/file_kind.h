#pragma once

#include <QString>

namespace tolvane::ui {

// What a file looks like when its first bytes show plainly that it is no page: "a PNG image" and
// the like, in the active language. Empty for a file that may hold text (or cannot be read: the
// load reports that).
QString nonPageKind(const QString& path);

}  // namespace tolvane::ui
