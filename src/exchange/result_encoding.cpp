/*
 * Chooses the encoding an import writes in and makes the bytes. ImportResultBytes takes the name
 * from chosenEncoding and encodes the page with it. It keeps the result only when readingEncoding
 * would read those bytes back in that same encoding.
 */
#include "exchange/result_encoding.h"

#include "html/encoding.h"
#include "exchange/markup_encoding.h"

namespace tolvane {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string chosenEncoding(const std::string& page, const std::optional<TemplateEncoding>& recorded) {
  const std::optional<std::string> declared = html::prescanMetaCharset(page);
  // An empty recorded declaration matches a page that declares nothing, because value_or gives the
  // empty string then.
  if (recorded && declared.value_or("") == recorded->declared) return recorded->encoding;
  if (declared) return *declared;
  return recorded ? recorded->encoding : "utf-8";
}

std::string_view byteOrderMark(std::string_view encoding) {
  if (encoding == "utf-16le") return "\xFF\xFE";
  if (encoding == "utf-16be") return "\xFE\xFF";
  return {};
}

}  // namespace

std::string ImportResultBytes(std::string page, const std::optional<TemplateEncoding>& recorded) {
  const std::string encoding = chosenEncoding(page, recorded);
  std::unique_ptr<html::Codec> codec = html::Codec::open(encoding);
  // With no codec, the declaration is rewritten to utf-8 first, and the page then falls through to
  // the UTF-8 branches.
  if (!codec) html::rewriteMetaCharset(page, "utf-8");
  if (codec && codec->name() != "utf-8") {
    std::string bytes(byteOrderMark(codec->name()));
    EncodeMarkup(page, *codec, bytes);
    if (html::readingEncoding(bytes) == codec->name()) return bytes;
  } else if (html::readingEncoding(page) == "utf-8") {
    return page;
  }
  return std::string(kUtf8ByteOrderMark) + page;
}

}  // namespace tolvane
