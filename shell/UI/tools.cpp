/*
 * Gives images and labels one shared opacity by writing it straight into their colours, without
 * clamping the value.
 */
#include "shell/UI/tools.h"

namespace bc::shell::Tools {

void SetAlpha(std::span<engine::Image* const> imageList, std::span<engine::TextLabel* const> textList, float value) {
  for (engine::Image* image : imageList) {
    if (image != nullptr) image->color.a = value;
  }
  for (engine::TextLabel* text : textList) {
    if (text != nullptr) text->color.a = value;
  }
}

}  // namespace bc::shell::Tools
