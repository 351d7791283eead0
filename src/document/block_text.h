#pragma once

#include <optional>
#include <string>

#include "document/text_block.h"

namespace tolvane {

// The text that the block stands for, as its document holds it now: decoded, untrimmed, no-break
// spaces as themselves. It is the text DefineText would write over (an image input's alt text,
// also when its block lists the value). nullopt when the block's element no longer exists or its
// quoted string is not there, or for a block that stands for no text (a script's own code).
std::optional<std::string> ReadBlockText(const TTag& block);

}  // namespace tolvane
