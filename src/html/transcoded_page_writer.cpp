#include "html/transcoded_page_writer.h"

namespace tolvane::html {
namespace {

constexpr char kEscape = '\x1B';
constexpr std::string_view kToAscii = "\x1B(B";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Whether two shift sequences leave the decoder in the same state; none at all is ASCII.
bool sameShift(std::string_view a, std::string_view b) {
  return (a.empty() ? kToAscii : a) == (b.empty() ? kToAscii : b);
}

}  // namespace

TranscodedPageWriter::TranscodedPageWriter(std::string_view page, std::string_view transcoded,
                                           std::string_view encoding)
    : m_page(page), m_transcoded(transcoded), m_codec(Codec::open(encoding)) {
  m_codec->restartDecoding();
}

const TranscodedPageWriter::Step& TranscodedPageWriter::peek() {
  if (!m_next) {
    m_scratch.clear();
    const Codec::CharacterRead read = m_codec->decodeCharacter(m_page.substr(m_byte), m_scratch);
    m_next = Step{read.bytes, m_scratch.size(), read.cutOff};
  }
  return *m_next;
}

void TranscodedPageWriter::advance() {
  const Step step = peek();
  m_next.reset();
  m_cutOff.reset();
  if (step.cutOff) m_cutOff = Place{m_byte, m_shift, m_byte, m_shift};
  if (step.decoded == 0 && m_page[m_byte] == kEscape)
    m_shift = std::string(m_page.substr(m_byte, step.bytes));
  m_byte += step.bytes;
  m_decoded += step.decoded;
  if (step.decoded > 0) m_here = Place{m_byte, m_shift, m_byte, m_shift};
}

std::optional<TranscodedPageWriter::Place> TranscodedPageWriter::placeOf(size_t decoded) {
  // Passes the shift sequences at the offset too, to learn the state they set.
  while (m_byte < m_page.size() && (m_decoded < decoded || (m_decoded == decoded && peek().decoded == 0)))
    advance();
  if (m_decoded != decoded) return std::nullopt;  // inside a character
  if (decoded == m_transcoded.size()) return Place{m_page.size(), m_shift, m_page.size(), m_shift};
  m_here.contentByte = m_byte;
  m_here.contentShift = m_shift;
  return m_here;
}

void TranscodedPageWriter::shiftTo(const std::string& shift, std::string& out) {
  if (sameShift(m_outputShift, shift)) return;
  out += shift.empty() ? kToAscii : shift;
  m_outputShift = shift;
}

void TranscodedPageWriter::copy(size_t begin, size_t end, std::string& out) {
  const std::optional<Place> from = placeOf(begin);
  const std::optional<Place> to = placeOf(end);
  if (!from || !to)
    return encode(m_transcoded.substr(begin, end - begin), Codec::Fallback::CharacterReference, out);
  // Shift sequences where the stretch starts are the page's own, but after new text they may only
  // have ended the text it replaced; the ones where it ends serve that text alone.
  size_t start = from->byte;
  if (m_afterNewText && sameShift(m_outputShift, from->contentShift))
    start = from->contentByte;
  else if (from->byte == from->contentByte)
    shiftTo(from->contentShift, out);
  out.append(m_page.substr(start, to->byte - start));
  m_outputShift = to->shift;
  m_afterNewText = false;
  const bool cutOffAtTheEnd = end == m_transcoded.size() && m_cutOff;
  m_cutOffTail = cutOffAtTheEnd ? out.size() - (m_page.size() - m_cutOff->byte) : std::string::npos;
}

void TranscodedPageWriter::encode(std::string_view utf8, Codec::Fallback fallback, std::string& out) {
  if (utf8.empty()) return;
  if (m_cutOffTail != std::string::npos) {
    // A sequence cut off by the page's end would join the new text: it is written as what it
    // reads as, U+FFFD.
    out.resize(m_cutOffTail);
    m_outputShift = m_cutOff->shift;
    m_cutOffTail = std::string::npos;
    encode(kReplacementCharacter, fallback, out);
  }
  shiftTo({}, out);  // the encoder starts in ASCII and returns to it
  m_codec->encode(utf8, out, fallback);
  m_outputShift.clear();
  m_afterNewText = true;
}

}  // namespace tolvane::html
