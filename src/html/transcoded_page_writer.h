#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "html/encoding.h"

namespace tolvane::html {

// Writes an edited page whose encoding is not ASCII-compatible (UTF-16, ISO-2022-JP) back in that
// encoding from pieces of its UTF-8 form: a stretch of the UTF-8 form is copied as the page's own
// bytes, stray bytes and all, and only new text is encoded. The page is read once, a character at
// a time as the codec decodes it, to find where the stretches lie; they must come in order.
// ISO-2022-JP shift states are restored at the seams, so that every character reads as before.
class TranscodedPageWriter {
 public:
  // page: the page's bytes after its byte order mark; transcoded: their UTF-8 form.
  TranscodedPageWriter(std::string_view page, std::string_view transcoded, std::string_view encoding);

  // Appends the page's bytes that decode to transcoded[begin, end).
  void copy(size_t begin, size_t end, std::string& out);
  // Appends utf8 in the page's encoding.
  void encode(std::string_view utf8, Codec::Fallback fallback, std::string& out);

 private:
  // Where an offset of the UTF-8 form starts in the page: the first byte that decodes to it and
  // the shift sequence in effect there (empty: the initial state); then, past the shift
  // sequences that stand there, the byte of the character itself and the shift it is read in.
  struct Place {
    size_t byte = 0;
    std::string shift;
    size_t contentByte = 0;
    std::string contentShift;
  };
  // One decoding step: a character, or a shift sequence that gives no text.
  struct Step {
    size_t bytes = 0;
    size_t decoded = 0;
    bool cutOff = false;
  };

  std::optional<Place> placeOf(size_t decoded);
  const Step& peek();
  void advance();
  void shiftTo(const std::string& shift, std::string& out);

  std::string_view m_page;
  std::string_view m_transcoded;
  std::unique_ptr<Codec> m_codec;  // its own: it keeps the decoder's shift state between steps
  std::optional<Step> m_next;      // decoded, not yet passed
  size_t m_byte = 0;               // the reading position, and the offset it decoded to
  size_t m_decoded = 0;
  std::string m_shift;            // in effect at m_byte
  Place m_here;                   // where m_decoded starts
  std::optional<Place> m_cutOff;  // where the last step stands, when it was a sequence cut off
  std::string m_outputShift;      // in effect at the end of what was written
  bool m_afterNewText = false;
  size_t m_cutOffTail = std::string::npos;  // where a cut-off sequence at the page's end was written
  std::string m_scratch;
};

}  // namespace tolvane::html
