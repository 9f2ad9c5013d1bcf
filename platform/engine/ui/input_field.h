#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/engine/scene/component.h"

namespace bc::engine {

// A one-line text entry of the retained UI. Headless, typing is a call of
// Type (tests and the input layer); a change made by code through SetText
// raises the same value-changed event as typed text, so a handler that
// rewrites the text (a filter) sees every change once and settles.
class InputField : public Component {
 public:
  // The on-screen keyboard the device opens for the field.
  enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, EmailAddress };
  // The kind of text the field is meant for. A headless device has no
  // keyboard to shape, so both settings are kept for the input layer and
  // filter nothing here: a screen that must refuse characters does it in
  // its value-changed handler.
  enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password, Pin };

  KeyboardType keyboardType = KeyboardType::Default;
  ContentType contentType = ContentType::Standard;
  // Raised with the new text after every change; not raised when the text stays the same.
  core::Event<const std::string&> onValueChanged;

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  // The player typing `characters` at the end of the text.
  void Type(std::string_view characters);

 private:
  std::string text_;
};

}  // namespace bc::engine
