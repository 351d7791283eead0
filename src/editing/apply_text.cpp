/*
 * Carries one edit of a block group from the editor into the page, the tags list row, the document
 * state and, with AutoSave on, the file.
 */
#include "editing/apply_text.h"

#include "blocks/block_list.h"
#include "blocks/block_locator.h"
#include "blocks/text_normalization.h"
#include "blocks/write_back.h"

namespace tolvane {

Status ApplyText(TDuplTags& group, std::string_view text, GroupEditContext& context) {
  // An empty group has no browser to write through; nothing changes and a default Status comes
  // back.
  if (group.Count() == 0) return {};
  BrowserView* browser = group.GetTag(0).Browser;
  // Taken before any write, so the undo entry holds the page as it was.
  std::string before = GetPageMarkup(*browser);

  std::vector<BlockWrite> writes;
  for (size_t i = 0; i < group.Count(); ++i) writes.push_back({&group.GetTag(i), std::string(text)});
  // Every block gets its own copy of the text; the returned effect decides at the end whether a
  // rescan is needed.
  const WriteEffect effect = DefineTexts(writes);
  group.Text = std::string(text);

  if (BlockList* list = group.ListView) {
    for (size_t row = 0; row < list->rowCount(); ++row) {
      // The group's row is found by pointer identity, and the search stops at the first match.
      if (list->row(row).group.get() == &group) {
        list->setRowText(row, std::string(trimControlAndSpace(text)));
        break;
      }
    }
    if (auto selected = list->selectedRow(); selected && *selected < list->rowCount())
      SelectBlock(list->row(*selected).group->GetTag(0));
  }

  context.state.edited(std::move(before));
  Status saved;
  if (context.settings.AutoSave)
    saved = SaveCurrentDocument(*browser, context.state, context.settings.TargetLanguage);
  // Runs after the save and is the last step, since nothing may touch the group once it is freed.
  if (effect == WriteEffect::ScriptStringsMayHaveMoved && context.rescan) context.rescan();  // the group is gone after this
  return saved;
}

}  // namespace tolvane
