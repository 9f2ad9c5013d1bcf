/*
 * Records the texts that an InputField passes to onValueChanged and checks that an event follows a
 * change of text and not a repeated value, whether it came from Type or SetText.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/input_field.h"

namespace bc::engine {
namespace {

TEST(InputField, TypedAndSetTextRaiseTheSameEventOncePerChange) {
  auto object = GameObject::Create("Field");
  auto& field = object->AddComponent<InputField>();
  EXPECT_EQ(field.keyboardType, InputField::KeyboardType::Default);
  EXPECT_EQ(field.contentType, InputField::ContentType::Standard);
  std::vector<std::string> heard;
  field.onValueChanged.Add([&heard](const std::string& text) { heard.push_back(text); });

  field.Type("12");
  field.SetText("12");  // unchanged: no event
  field.SetText("7");
  // Typing replaces the whole text, so this clears the field; the SetText after it changes nothing
  // and stays silent.
  field.Type("");
  field.SetText("");
  EXPECT_EQ(heard, (std::vector<std::string>{"12", "7", ""}));
}

TEST(InputField, AHandlerThatRewritesTheTextSettles) {
  auto object = GameObject::Create("Field");
  auto& field = object->AddComponent<InputField>();
  std::vector<std::string> heard;
  field.onValueChanged.Add([&](const std::string& text) {
    heard.push_back(text);
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    // Calls back into the same handler with "AB". That inner call finds the text already in upper
    // case, so its own SetText raises no event and the recursion ends.
    field.SetText(upper);
  });
  field.Type("ab");
  EXPECT_EQ(field.text(), "AB");
  EXPECT_EQ(heard, (std::vector<std::string>{"ab", "AB"}));
}

}  // namespace
}  // namespace bc::engine
