#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bc::engine {

// One <link="id">...</link> of a rich text, with the range of visible
// characters it covers.
struct TextLink {
  std::string id;
  int firstCharacter = 0;
  int characterCount = 0;
};

// The visible characters of a rich text: tags are not shown, except that a
// <sprite ...> tag shows as one character. UTF-8 sequences count as one.
std::string VisibleText(std::string_view rich_text);
std::vector<TextLink> FindLinks(std::string_view rich_text);

// The link covering the visible character `character_index`, if any.
std::optional<TextLink> FindIntersectingLink(std::string_view rich_text, int character_index);

}  // namespace bc::engine
