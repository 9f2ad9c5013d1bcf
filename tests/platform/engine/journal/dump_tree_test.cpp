/*
 * Builds small object trees and compares the complete text that DumpTree writes for them. One test
 * covers the shape of the tree: depth, order, inactive objects and number format. The other
 * dresses a single object with widgets and checks what is appended after its component list.
 * Because whole strings are compared, any change to spacing, decimals or field order has to be
 * made here too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/animation/animator.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/render/text_mesh.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text_label.h"

namespace bc::engine {
namespace {

TEST(DumpTree, WritesTheSubtreeDepthFirstWithInactiveObjectsAndWithoutNegativeZeros) {
  Engine engine;
  auto root = GameObject::Create("root");
  // The negative zero in y must come out as 0.0000, or equal poses could give different text.
  root->transform().localPosition = {1.5f, -0.0f, 0};
  root->AddComponent<Animator>();
  root->AddComponent<AudioSource>();
  GameObject& arm = root->AddChild("arm");
  // Angles are written in the range from 0 up, so -90 about z appears as 270.0000 in the dump.
  arm.transform().localRotation = Quaternion::Euler(0, 0, -90);
  arm.transform().localScale = {2, 2, 1};
  // The inactive hand must still get a line, marked inactive, two levels deep.
  arm.AddChild("hand").SetActive(false);
  root->AddChild("leg");

  // Each level adds two spaces, and arm's child is written before arm's sibling leg. An object
  // without components ends with empty brackets.
  EXPECT_EQ(DumpTree(*root),
            "root active pos=1.5000,0.0000,0.0000 rot=0.0000,0.0000,0.0000 scale=1.0000,1.0000,1.0000 "
            "[Animator, AudioSource]\n"
            "  arm active pos=0.0000,0.0000,0.0000 rot=0.0000,0.0000,270.0000 scale=2.0000,2.0000,1.0000 []\n"
            "    hand inactive pos=0.0000,0.0000,0.0000 rot=0.0000,0.0000,0.0000 scale=1.0000,1.0000,1.0000 []\n"
            "  leg active pos=0.0000,0.0000,0.0000 rot=0.0000,0.0000,0.0000 scale=1.0000,1.0000,1.0000 []\n");
  EXPECT_EQ(DumpTree(arm).substr(0, 4), "arm ") << "a subtree starts unindented";
}

// Each widget's shown state follows the component list in attach order;
// texts stay on their line however they are written.
TEST(DumpTree, ALineEndsWithWhatItsWidgetsShow) {
  Engine engine;
  // The placement of an untouched object, the same in all cases, so that a case spells out only
  // its widget part.
  const std::string placement = "pos=0.0000,0.0000,0.0000 rot=0.0000,0.0000,0.0000 scale=1.0000,1.0000,1.0000 ";
  struct Case {
    const char* name;
    std::function<void(GameObject&)> dress;
    std::string shown;
  };
  const Case cases[] = {
      {"label", [](GameObject& o) { o.AddComponent<TextLabel>().text = "Lv.1"; }, "[TextLabel] text=\"Lv.1\""},
      {"quoted", [](GameObject& o) { o.AddComponent<TextLabel>().text = "a \"b\"\nc"; },
       "[TextLabel] text=\"a \\\"b\\\"\\nc\""},
      {"mesh", [](GameObject& o) { o.AddComponent<TextMesh>().text = "120"; }, "[TextMesh] text=\"120\""},
      {"fill", [](GameObject& o) { o.AddComponent<Image>().set_fillAmount(0.33333f); }, "[Image] fill=0.3333"},
      {"alpha", [](GameObject& o) { o.AddComponent<CanvasGroup>().set_alpha(0.5f); }, "[CanvasGroup] alpha=0.5000"},
      {"slider", [](GameObject& o) { o.AddComponent<Slider>().set_value(0.25f); }, "[Slider] value=0.2500"},
      {"sprite",
       [](GameObject& o) {
         // Both fields belong to one component, so they follow the single bracketed name, flipX
         // before size.
         auto& sprite = o.AddComponent<SpriteRenderer>();
         sprite.flipX = true;
         sprite.size = {0.33f, 2};
       },
       "[SpriteRenderer] flipX=true size=0.3300,2.0000"},
      {"two, in order",
       [](GameObject& o) {
         // Zero and one are the ends of the range and still have to be written. Alpha comes before
         // fill because the group is attached first.
         o.AddComponent<CanvasGroup>().set_alpha(0);
         o.AddComponent<Image>().set_fillAmount(1);
       },
       "[CanvasGroup, Image] alpha=0.0000 fill=1.0000"},
  };
  for (const Case& c : cases) {
    // The object takes the case's name, which is why the expected line starts with it. Names are
    // written without quotes, even "two, in order".
    auto object = GameObject::Create(c.name);
    c.dress(*object);
    EXPECT_EQ(DumpTree(*object), std::string(c.name) + " active " + placement + c.shown + "\n") << c.name;
  }
}

}  // namespace
}  // namespace bc::engine
