#include "exchange/recombine.h"

#include <deque>
#include <optional>

#include "base/ascii.h"
#include "exchange/exchange_format.h"

namespace tolvane {
namespace {

// A placeholder found in a text: where it stands and whose entry it takes.
struct Match {
  size_t begin, end;
  size_t number;
};

// The placeholder that starts at position at, if one does: "%%_", digits without a leading zero, "_%%".
std::optional<Match> placeholderAt(std::string_view text, size_t at) {
  if (text.compare(at, 3, "%%_") != 0) return std::nullopt;
  size_t i = at + 3;
  size_t number = 0;
  const size_t digits = i;
  while (i < text.size() && isAsciiDigit(text[i]) && i - digits < 18)
    number = number * 10 + (text[i++] - '0');
  if (i == digits || text[digits] == '0' || text.compare(i, 3, "_%%") != 0) return std::nullopt;
  return Match{at, i + 3, number};
}

// Characters that can belong to a placeholder.
bool placeholderCharacter(char c) {
  return c == '%' || c == '_' || isAsciiDigit(c);
}

// Whether putting entry in place of match in text could let a placeholder arise across the border
// of the inserted text. Only a run of placeholder characters can cross a border, and a character
// that belongs to no placeholder is never replaced, so a border with such a character on one side
// is safe for good.
bool borderMayFormPlaceholder(std::string_view text, const Match& match, std::string_view entry) {
  const bool left = match.begin > 0 && placeholderCharacter(text[match.begin - 1]);
  const bool right = match.end < text.size() && placeholderCharacter(text[match.end]);
  if (entry.empty()) return left && right;
  return (left && placeholderCharacter(entry.front())) || (right && placeholderCharacter(entry.back()));
}

// The first length bytes of text with its placeholders (numbers above after) filled by the entries'
// filled texts; nullopt where the direct way cannot be sure to give what the steps give. The whole
// text is checked, whatever length is.
std::optional<std::string> fill(std::string_view text, size_t after,
                                const std::vector<std::string_view>& entries,
                                const std::vector<std::string_view>& filled, size_t length) {
  const size_t last = entries.size() - 1;
  std::string out;
  size_t cursor = 0;
  size_t previousEnd = 0;
  auto append = [&](std::string_view piece) { out.append(piece.substr(0, length - out.size())); };
  for (size_t at = text.find("%%_"); at != std::string_view::npos; at = text.find("%%_", at + 1)) {
    const std::optional<Match> m = placeholderAt(text, at);
    if (!m) continue;
    if (m->begin < previousEnd) return std::nullopt;  // two placeholders overlap, of whatever numbers
    previousEnd = m->end;
    if (m->number <= after || m->number > last) continue;
    if (borderMayFormPlaceholder(text, *m, entries[m->number])) return std::nullopt;
    append(text.substr(cursor, m->begin - cursor));
    append(filled[m->number]);
    cursor = m->end;
  }
  append(text.substr(cursor));
  return out;
}

// The steps one by one, as they read: the answer wherever the direct way cannot be sure.
std::string stepByStep(std::string text, const std::vector<std::string_view>& entries) {
  for (size_t k = 1; k < entries.size(); ++k) {
    const std::string placeholder = Placeholder(k);
    std::string next;
    size_t cursor = 0;
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, cursor)) {
      next.append(text, cursor, at - cursor);
      next += entries[k];
      cursor = at + placeholder.size();
    }
    if (cursor == 0) continue;
    next.append(text, cursor);
    text = std::move(next);
  }
  return text;
}

}  // namespace

std::string Recombine(std::string_view templateText, const std::vector<std::string_view>& lines) {
  return RecombinedStart(templateText, lines, std::string::npos);
}

std::string RecombinedStart(std::string_view templateText, const std::vector<std::string_view>& lines,
                            size_t length) {
  // entries[k] is the text of line k; index 0 stays unused.
  std::vector<std::string_view> entries(lines.size() + 1);
  for (size_t k = 1; k <= lines.size(); ++k) entries[k] = EntryText(lines[k - 1], k);

  // Which entries end up in the result: those whose placeholders the template holds, and those that
  // the texts of earlier needed entries hold.
  const size_t last = entries.size() - 1;
  std::vector<bool> needed(entries.size(), false);
  auto markNeeded = [&](std::string_view text, size_t after) {
    for (size_t at = text.find("%%_"); at != std::string_view::npos; at = text.find("%%_", at + 1))
      if (auto match = placeholderAt(text, at); match && match->number > after && match->number <= last)
        needed[match->number] = true;
  };
  markNeeded(templateText, 0);
  for (size_t k = 1; k <= last; ++k)
    if (needed[k]) markNeeded(entries[k], k);

  // An entry's text is filled by the steps after its own, so the last entries are filled first. Only
  // the first length bytes of a filled text can reach the result's first length bytes; an entry whose
  // filling changed nothing is its own text, and takes no copy.
  std::vector<std::string_view> filled(entries.size());
  std::deque<std::string> changed;  // the filled texts that differ from their entry's
  auto stepByStepStart = [&] {
    std::string all = stepByStep(std::string(templateText), entries);
    if (all.size() > length) all.resize(length);
    return all;
  };
  for (size_t k = last; k >= 1; --k) {
    if (!needed[k]) continue;
    std::optional<std::string> text = fill(entries[k], k, entries, filled, length);
    if (!text) return stepByStepStart();
    if (*text == entries[k].substr(0, length)) {
      filled[k] = entries[k].substr(0, length);
    } else {
      changed.push_back(std::move(*text));
      filled[k] = changed.back();
    }
  }
  std::optional<std::string> result = fill(templateText, 0, entries, filled, length);
  return result ? std::move(*result) : stepByStepStart();
}

}  // namespace tolvane
