#pragma once

#include <QString>
#include <array>

#include "editing/ui/block_icons.h"

namespace tolvane {
struct BlockRow;
}

namespace tolvane::ui {

// The search of the tags list: a row passes when its text or the name of its kind (in the
// interface language at the filter's making) contains the search text, without regard to case.
// Every row passes an empty search text.
class RowFilter {
 public:
  explicit RowFilter(const QString& text);

  bool accepts(const BlockRow& row) const;

 private:
  QString m_text;
  std::array<bool, kBlockClassCount> m_kindMatches{};  // by BlockClass: each name is tried once, not per row
};

}  // namespace tolvane::ui
