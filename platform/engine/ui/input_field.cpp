#include "platform/engine/ui/input_field.h"

#include <utility>

namespace bc::engine {

void InputField::SetText(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  // A copy: a handler may set the text again while this one is raised.
  const std::string changed = text_;
  onValueChanged(changed);
}

void InputField::Type(std::string_view characters) {
  if (characters.empty()) return;
  SetText(text_ + std::string(characters));
}

}  // namespace bc::engine
