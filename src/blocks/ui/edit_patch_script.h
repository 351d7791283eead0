#pragma once

#include <QString>

#include "html/edit_journal.h"

namespace tolvane::ui {

// The script expression (for the isolated world, run within withViewLookup) that makes the edits
// of the live document in the web view's page, which shows the document as it was before them, and
// gives true; or changes nothing and gives false when any changed node is not found there as the journal
// addresses it, or holds another text or value than the journal says it had, so that the page is loaded again
// instead.
//
// Texts and attributes the view shows are changed; event attributes (the page's scripts do not
// run) and META attributes (a changed refresh directive must not take effect) are left as they are.
// A text gets its line ends as the browser's parser would give them.
QString editPatchScript(const html::EditJournal::Changes& changes);

}  // namespace tolvane::ui
