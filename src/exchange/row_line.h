#pragma once

#include <string>
#include <vector>

#include "blocks/block_text.h"
#include "html/encoding.h"
#include "blocks/text_block.h"
#include "exchange/exchange_format.h"

namespace tolvane {

// How one row of the block list goes into the export: the text its line writes and the blocks that
// take its placeholder.
struct RowLine {
  std::string text;
  std::vector<size_t> carriedBlocks;  // indexes into the row's group
  RowCarried carried = RowCarried::Whole;
};

// The line of a row, built from what its blocks hold in their document now (trimmed as the row is),
// each written for its place in the template. The first block a line can carry gives the line;
// a block whose text that line does not give back keeps its text in the template, and so does code
// holding a character the page's encoding cannot hold (an undefined byte read as U+FFFD), which no
// escape would give back as it reads. A row that no line can carry shows its text with line breaks
// as spaces. texts reads the blocks; pageEncoding is the encoding the page was read in.
RowLine MakeRowLine(const TDuplTags& group, BlockTextReader& texts, const html::Codec& pageEncoding);

}  // namespace tolvane
