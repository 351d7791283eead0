#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "blocks/text_block.h"

namespace tolvane {

// The text that the block stands for, as its document holds it now: decoded, untrimmed, no-break
// spaces as themselves. It is the text DefineText would write over (an image input's alt text,
// also when its block lists the value). nullopt when the block's element no longer exists or its
// quoted string is not there, or for a block that stands for no text (a script's own code).
std::optional<std::string> ReadBlockText(const TTag& block);

// Reads the texts of many blocks, as ReadBlockText does one: the quoted strings of a script or an
// event attribute are found in one pass over it, so that reading all strings of a large script
// costs its size once, not once per string. Valid while the documents it read do not change.
class BlockTextReader {
 public:
  std::optional<std::string> read(const TTag& block);

 private:
  using HolderKey = std::tuple<BrowserView*, std::string, ScriptStringKind, std::string>;
  // A script's code or an event attribute's value, and where its quoted strings stand in it.
  struct Holder {
    std::optional<std::string> code;
    std::vector<std::pair<size_t, size_t>> strings;  // offset and length, string k at k - 1
  };
  const Holder& holder(const TTag& block);

  std::map<HolderKey, Holder> m_holders;
};

}  // namespace tolvane
