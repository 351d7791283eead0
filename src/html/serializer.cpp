#include "html/serializer.h"

#include <optional>
#include <string_view>

#include "html/document.h"
#include "html/raw_text.h"
#include "html/transcoded_page_writer.h"

namespace tolvane::html {
namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string escapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
      out += "&nbsp;";
      ++i;
    } else
      out += c;
  }
  return out;
}

std::string escapeAttribute(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    if (c == '&')
      out += "&amp;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

std::string asIs(std::string_view text) {
  return std::string(text);
}

std::string escapeCData(std::string_view text) {
  std::string out(text);
  replaceAll(out, "]]>", "]]]]><![CDATA[>");
  return out;
}

class Writer {
 public:
  // transcoded: set for the page bytes of a page that was tokenized in its UTF-8 form.
  Writer(const Document& document, Serializer::Target target, TranscodedPageWriter* transcoded)
      : m_doc(document), m_target(target), m_transcoded(transcoded) {}

  void copySource(uint32_t begin, uint32_t end) {
    if (end <= begin) return;
    if (m_transcoded) return m_transcoded->copy(begin, end, m_out);
    std::string_view chunk = m_doc.source().substr(begin, end - begin);
    if (m_target == Serializer::Target::Utf8Text)
      m_doc.sourceCodec().decode(chunk, m_out);
    else if (m_target == Serializer::Target::TemplateText)
      m_doc.sourceCodec().decode(chunk, m_out, Codec::InvalidBytes::Keep);
    else
      m_out.append(chunk);
  }

  // Writes program text that was escaped for its place; characters the page's encoding cannot
  // hold become references (or escapes in script code).
  void writeText(std::string_view utf8, Codec::Fallback fallback) {
    if (m_transcoded)
      m_transcoded->encode(utf8, fallback, m_out);
    else if (m_target == Serializer::Target::PageBytes)
      m_doc.sourceCodec().encode(utf8, m_out, fallback);
    else
      m_out.append(utf8);
  }

  // Writes an edited text: its pieces, the kept ones as the source has them, or all of it.
  template <typename Escape>
  void writeEdit(std::string_view value, const std::vector<TextPiece>& pieces, Escape escape,
                 Codec::Fallback fallback) {
    if (pieces.empty()) return writeText(escape(value), fallback);
    for (const TextPiece& piece : pieces) {
      if (piece.kept.empty())
        writeText(escape(piece.text), fallback);
      else
        copySource(piece.kept.begin, piece.kept.end);
    }
  }

  // Writes edited code that would not end where its element ends: as writeEdit does, but with its
  // end tags broken up, in the kept pieces too, whose other bytes stay as the source has them.
  void writeBrokenUpCode(std::string_view value, const std::vector<TextPiece>& pieces, std::string_view element,
                         Codec::Fallback fallback) {
    const bool commentOpener = opensScriptComment(value, element);
    if (pieces.empty()) return writeText(breakUpEndTags(value, element, commentOpener), fallback);
    for (const TextPiece& piece : pieces) {
      if (piece.kept.empty()) {
        writeText(breakUpEndTags(piece.text, element, commentOpener), fallback);
        continue;
      }
      // Pieces part at apostrophes, which no end tag holds, so no break straddles two pieces.
      const std::string_view kept = m_doc.source().substr(piece.kept.begin, piece.kept.size());
      uint32_t copied = piece.kept.begin;
      for (size_t at : endTagBreaks(kept, element, commentOpener)) {
        const uint32_t after = piece.kept.begin + static_cast<uint32_t>(at) + 1;
        copySource(copied, after);
        writeText("\\", fallback);
        copied = after;
      }
      copySource(copied, piece.kept.end);
    }
  }

  void writeBytes(std::string_view bytes) { m_out.append(bytes); }
  std::string take() { return std::move(m_out); }

 private:
  const Document& m_doc;
  Serializer::Target m_target;
  TranscodedPageWriter* m_transcoded;
  std::string m_out;
};

}  // namespace

std::string Serializer::write(const Document& document, NodeId root, Target target) {
  const Node& top = document.node(root);
  const bool wholePage = root == 0;
  // The page's own bytes start with its byte order mark; program text has none.
  uint32_t cursor = wholePage && target == Target::PageBytes ? 0 : top.outer.begin;
  if (!document.edited() && wholePage && target == Target::PageBytes) return document.m_bytes;

  std::optional<TranscodedPageWriter> transcoded;
  if (target == Target::PageBytes && document.m_pageCodec)
    transcoded.emplace(std::string_view(document.m_bytes).substr(document.m_bomLength), document.source(),
                       document.m_pageCodec->name());
  Writer writer(document, target, transcoded ? &*transcoded : nullptr);
  if (wholePage && transcoded)
    writer.writeBytes(std::string_view(document.m_bytes).substr(0, document.m_bomLength));
  if (!document.edited()) {
    writer.copySource(cursor, top.outer.end);
    return writer.take();
  }
  const std::string_view source = document.source();
  NodeId id = root;
  while (id != kNoNode) {
    const Node& n = document.node(id);
    if (n.type == NodeType::Text && n.edit >= 0) {
      writer.copySource(cursor, n.outer.begin);
      const Document::TextEdit& edit = document.m_textEdits[static_cast<size_t>(n.edit)];
      switch (n.textKind) {
        case TextKind::RawText: {
          const Node& element = document.node(n.parent);
          const std::string& name = document.lowerName(element);
          const CodeEnd end = document.dataOf(element).endTag.empty() ? CodeEnd::EndOfPage : CodeEnd::EndTag;
          // Each language reads its own escape for a character the page's encoding cannot hold.
          const Codec::Fallback fallback =
              name == "style" ? Codec::Fallback::CssEscape : Codec::Fallback::ScriptEscape;
          // The template's code is judged once its placeholders are filled, where it reads as the
          // page's own code: breaking it up here would leave backslashes in the imported page.
          if (target == Target::TemplateText || codeKeepsItsEnd(edit.value, name, end))
            writer.writeEdit(edit.value, edit.pieces, asIs, fallback);
          else
            writer.writeBrokenUpCode(edit.value, edit.pieces, name, fallback);
          break;
        }
        case TextKind::CData:
          writer.writeText(escapeCData(edit.value), Codec::Fallback::CharacterReference);
          break;
        default:
          writer.writeEdit(edit.value, edit.pieces, escapeText, Codec::Fallback::CharacterReference);
          break;
      }
      cursor = n.outer.end;
    } else if (n.type == NodeType::Element && n.attributesEdited) {
      const SourceRange& startTag = document.dataOf(n).startTag;
      uint32_t insertAt = startTag.begin + 1;
      while (insertAt < startTag.end &&
             std::string_view(" \t\n\f\r/>").find(source[insertAt]) == std::string_view::npos)
        ++insertAt;
      const Document::AttributeIndexes own = document.attributeIndexes(n);
      for (uint32_t i = own.begin; i < own.end; ++i) {
        const Attribute& a = document.m_attributes[i];
        insertAt = a.whole.end;
        auto edit = document.m_attributeEdits.find(i);
        if (edit == document.m_attributeEdits.end()) continue;
        writer.copySource(cursor, a.whole.begin);
        writer.copySource(a.name.begin, a.name.end);
        writer.writeText("=\"" + escapeAttribute(edit->second) + "\"", Codec::Fallback::CharacterReference);
        cursor = a.whole.end;
      }
      auto added = document.m_addedAttributes.find(id);
      if (added != document.m_addedAttributes.end()) {
        writer.copySource(cursor, insertAt);
        cursor = insertAt;
        for (const auto& attribute : added->second)
          writer.writeText(" " + attribute.name + "=\"" + escapeAttribute(attribute.value) + "\"",
                           Codec::Fallback::CharacterReference);
      }
    }
    id = document.nextInOrder(id, root);
  }
  writer.copySource(cursor, top.outer.end);
  return writer.take();
}

}  // namespace tolvane::html
