#pragma once

#include <span>

#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text_label.h"

namespace bc::shell::Tools {

// Sets the alpha of every image's and label's colour, keeping red, green and
// blue. An empty list (or none) and null entries are skipped.
void SetAlpha(std::span<engine::Image* const> imageList, std::span<engine::TextLabel* const> textList, float value);

}  // namespace bc::shell::Tools
