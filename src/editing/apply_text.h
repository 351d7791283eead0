#pragma once

#include <functional>
#include <string_view>

#include "base/files.h"
#include "blocks/page_markup.h"
#include "blocks/text_block.h"
#include "settings/settings.h"

namespace tolvane {

// What the edit of a block group works with besides the group.
struct GroupEditContext {
  const settings::TGlobalVars& settings;  // AutoSave
  DocumentState& state;                   // the open file, its modified flag and its undo
  // Rebuilds the block list from the live document; run after a script string changed, since the
  // numbering of the later strings may have changed with it. It frees the group being edited.
  std::function<void()> rescan;
};

// Writes text into every block of the group: sets the group's text and its row's text (trimmed),
// highlights the selected row's first block, tells the state it was edited (with the page as it was
// before, for the content undo), and saves the page when AutoSave is on. Returns the outcome of the
// save; on a failed save the page stays marked modified.
Status ApplyText(TDuplTags& group, std::string_view text, GroupEditContext& context);

}  // namespace tolvane
