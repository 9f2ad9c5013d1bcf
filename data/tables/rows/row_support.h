#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/service/table_data.h"
#include "platform/engine/ui/sprite_atlas.h"

namespace bc::data {

using IntList = std::vector<std::int32_t>;
using TextList = std::vector<std::string>;

// The atlases the rows' sprite names refer to.
namespace atlas {
inline constexpr std::string_view kOutGame = "Art/Img/UI_OutGame";
inline constexpr std::string_view kUi = "Art/Img/UI";
inline constexpr std::string_view kCharacter = "Art/Img/Character";
}  // namespace atlas

// The number a placeholder's value index names, as a float.
using TableValueOf = std::function<float(std::int32_t index)>;

// The localised text of `key` with its placeholders filled: each "{d" names
// value index d and is renumbered in order of appearance. A text that cannot
// be filled (a placeholder without a digit, a bad format) is logged and given
// back as the unformatted localised text.
std::string FillTableText(std::string_view key, const TableValueOf& value_of);

// The same step on a given text; raises FormatException where the text
// cannot be filled.
std::string RenumberAndFormat(std::string_view text, const TableValueOf& value_of);

// The result of `format`, or, when it fails, `text` unformatted after an
// error naming `key` is logged: a broken text must not break a screen.
std::string FormatOrKeep(std::string_view key, const std::string& text, const std::function<std::string()>& format);

}  // namespace bc::data
