/*
 * Works out which visible character of a rich text belongs to which link. One scanner splits the
 * text into tags and shown characters and hands them to callbacks, so the plain text and the link
 * ranges follow the same counting rules and their indexes agree. Nothing is cached: a lookup scans
 * the whole text again.
 */
#include "platform/engine/ui/text_links.h"

namespace bc::engine {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx: 0xA9 & 0xC0 is 0x80, while the lead byte 0xC3
// gives 0xC0.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Walks a rich text: `on_tag` gets each tag's inside, `on_char` each shown character.
template <typename OnTag, typename OnChar>
void Walk(std::string_view text, OnTag on_tag, OnChar on_char) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      // A '<' with no '>' after it is ordinary text, so "a<b" shows three characters.
      if (close != std::string_view::npos) {
        on_tag(text.substr(i + 1, close - i - 1));
        i = close + 1;
        continue;
      }
    }
    std::size_t end = i + 1;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    on_char(text.substr(i, end - i));
    i = end;
  }
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string LinkId(std::string_view tag) {
  std::string_view value = tag.substr(5);  // after "link="
  // Quotes go only as a matching pair; the length check keeps a lone quote from counting as both
  // ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

}  // namespace

std::string VisibleText(std::string_view rich_text) {
  std::string shown;
  Walk(
      rich_text,
      [&](std::string_view tag) {
        if (StartsWith(tag, "sprite")) shown += '?';
      },
      [&](std::string_view c) { shown += c; });
  return shown;
}

std::vector<TextLink> FindLinks(std::string_view rich_text) {
  std::vector<TextLink> links;
  int shown = 0;
  bool open = false;
  Walk(
      rich_text,
      [&](std::string_view tag) {
        if (StartsWith(tag, "link=")) {
          // The count starts at 0 and grows while the link is open. With <link="a">Go</link>! the
          // link gets first 0, count 2, and the '!' is character 2. A link that is never closed
          // runs to the end of the text.
          links.push_back({LinkId(tag), shown, 0});
          open = true;
        } else if (tag == "/link") {
          open = false;
        } else if (StartsWith(tag, "sprite")) {
          ++shown;
          if (open) ++links.back().characterCount;
        }
      },
      [&](std::string_view) {
        ++shown;
        if (open) ++links.back().characterCount;
      });
  return links;
}

std::optional<TextLink> FindIntersectingLink(std::string_view rich_text, int character_index) {
  if (character_index < 0) return std::nullopt;
  for (const auto& link : FindLinks(rich_text)) {
    // The range is half open: first 2 and count 3 cover 2, 3 and 4, and a link with no characters
    // matches nothing.
    if (character_index >= link.firstCharacter && character_index < link.firstCharacter + link.characterCount) {
      return link;
    }
  }
  return std::nullopt;
}

}  // namespace bc::engine
