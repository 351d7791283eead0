#pragma once

#include <string_view>
#include <vector>

#include "html/element.h"

namespace tolvane {

// The attributes of element whose values a reader sees or hears, by their names in upper case,
// in the order they are listed: TITLE on any element, PLACEHOLDER, ARIA-LABEL, ARIA-DESCRIPTION,
// ARIA-ROLEDESCRIPTION and ARIA-PLACEHOLDER; LABEL on OPTION, OPTGROUP and TRACK; ABBR on TH; ALT
// on AREA; and the VALUE of an INPUT of type button, submit or reset unless fieldValuesListed (it
// is then a field value of its own). Empty for an element without attributes.
std::vector<std::string_view> AttributeTextNames(const html::Element& element, bool fieldValuesListed);

}  // namespace tolvane
