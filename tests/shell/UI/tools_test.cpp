/*
 * Tests that SetAlpha changes the alpha of the images and labels it is given and leaves their red,
 * green and blue alone.
 */
#include "shell/UI/tools.h"

#include <gtest/gtest.h>

#include <vector>

namespace bc::shell {
namespace {

TEST(Tools, SetAlphaKeepsTheColourOfImagesAndLabels) {
  engine::Image image;
  image.color = {0.1f, 0.2f, 0.3f, 1};
  engine::TextLabel label;
  label.color = {0.4f, 0.5f, 0.6f, 1};
  // The null entry checks that gaps in the list are skipped.
  const std::vector<engine::Image*> images{&image, nullptr};
  const std::vector<engine::TextLabel*> labels{&label};
  Tools::SetAlpha(images, labels, 0.25f);
  EXPECT_EQ(image.color, (engine::Color{0.1f, 0.2f, 0.3f, 0.25f}));
  EXPECT_EQ(label.color, (engine::Color{0.4f, 0.5f, 0.6f, 0.25f}));
  Tools::SetAlpha({}, labels, 0.5f);  // no image list
  EXPECT_EQ(label.color.a, 0.5f);
}

}  // namespace
}  // namespace bc::shell
