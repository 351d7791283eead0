#include "html/text_pieces.h"

namespace tolvane::html {
namespace {

// How source bytes read as text of this kind; running text drops its NULs, as browsers do.
std::string read(std::string_view raw, TextKind kind, const Codec& codec) {
  std::string text = decodeText(raw, kind, &codec);
  if (kind == TextKind::Data) std::erase(text, '\0');
  return text;
}

// Pieces in the order they are written; offsets are relative to the text's source.
class PieceList {
 public:
  PieceList(std::string_view page, SourceRange range) : m_page(page), m_range(range) {}

  void keep(size_t begin, size_t end) {
    if (begin == end) return;
    const SourceRange kept{m_range.begin + static_cast<uint32_t>(begin),
                           m_range.begin + static_cast<uint32_t>(end)};
    if (!m_pieces.empty() && m_pieces.back().kept.end == kept.begin && !m_pieces.back().kept.empty())
      m_pieces.back().kept.end = kept.end;
    else
      m_pieces.push_back({kept, {}});
  }

  void write(std::string_view text) {
    if (!text.empty()) m_pieces.push_back({{}, std::string(text)});
  }

  // The pieces, unless none is kept, or a CR meets an LF where the pieces join, which would read
  // as one line end.
  std::vector<TextPiece> take() {
    bool kept = false;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
      kept = kept || !m_pieces[i].kept.empty();
      if (i + 1 < m_pieces.size() && lastOf(m_pieces[i]) == '\r' && firstOf(m_pieces[i + 1]) == '\n')
        return {};
    }
    return kept ? std::move(m_pieces) : std::vector<TextPiece>{};
  }

 private:
  char lastOf(const TextPiece& piece) const {
    return piece.kept.empty() ? piece.text.back() : m_page[piece.kept.end - 1];
  }
  char firstOf(const TextPiece& piece) const {
    return piece.kept.empty() ? piece.text.front() : m_page[piece.kept.begin];
  }

  std::string_view m_page;
  SourceRange m_range;
  std::vector<TextPiece> m_pieces;
};

// Raw text has no character references, so each apostrophe of the text is an apostrophe byte of
// its source, also in multi-byte encodings, whose sequences hold no quote.
std::vector<TextPiece> keptBetweenApostrophes(std::string_view page, SourceRange range, const Codec& codec,
                                              std::string_view value) {
  const std::string_view raw = range.in(page);
  PieceList pieces(page, range);
  size_t rawStart = 0;
  size_t valueStart = 0;
  while (true) {
    const size_t rawEnd = raw.find('\'', rawStart);
    const size_t valueEnd = value.find('\'', valueStart);
    if ((rawEnd == std::string_view::npos) != (valueEnd == std::string_view::npos)) return {};
    const std::string_view before = raw.substr(rawStart, rawEnd - rawStart);
    const std::string_view after = value.substr(valueStart, valueEnd - valueStart);
    if (read(before, TextKind::RawText, codec) == after)
      pieces.keep(rawStart, rawStart + before.size());
    else
      pieces.write(after);
    if (rawEnd == std::string_view::npos) break;
    pieces.keep(rawEnd, rawEnd + 1);
    rawStart = rawEnd + 1;
    valueStart = valueEnd + 1;
  }
  return pieces.take();
}

bool isLayoutByte(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// The white space (and control characters) before and after the text, as the write-back keeps
// it around a new text; such bytes are never part of a multi-byte character.
std::vector<TextPiece> keptLayout(std::string_view page, SourceRange range, TextKind kind, const Codec& codec,
                                  std::string_view value) {
  const std::string_view raw = range.in(page);
  size_t lead = 0;
  while (lead < raw.size() && isLayoutByte(raw[lead])) ++lead;
  size_t trail = raw.size();
  while (trail > lead && isLayoutByte(raw[trail - 1])) --trail;
  const std::string before = read(raw.substr(0, lead), kind, codec);
  const std::string after = read(raw.substr(trail), kind, codec);
  if (before.size() + after.size() > value.size() || !value.starts_with(before) || !value.ends_with(after))
    return {};
  PieceList pieces(page, range);
  pieces.keep(0, lead);
  pieces.write(value.substr(before.size(), value.size() - before.size() - after.size()));
  pieces.keep(trail, raw.size());
  return pieces.take();
}

}  // namespace

std::vector<TextPiece> keptPieces(std::string_view page, SourceRange range, TextKind kind, const Codec& codec,
                                  std::string_view value) {
  switch (kind) {
    case TextKind::RawText:
      return keptBetweenApostrophes(page, range, codec, value);
    case TextKind::Data:
    case TextKind::RcData:
      return keptLayout(page, range, kind, codec, value);
    default:
      return {};
  }
}

}  // namespace tolvane::html
