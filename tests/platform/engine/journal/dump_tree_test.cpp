#include <gtest/gtest.h>

#include <string>

#include "platform/engine/animation/animator.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/scene/game_object.h"

namespace bc::engine {
namespace {

TEST(DumpTree, WritesTheSubtreeDepthFirstWithInactiveObjectsAndWithoutNegativeZeros) {
  Engine engine;
  auto root = GameObject::Create("root");
  root->transform().localPosition = {1.5f, -0.0f, 0};
  root->AddComponent<Animator>();
  root->AddComponent<AudioSource>();
  GameObject& arm = root->AddChild("arm");
  arm.transform().localRotation = Quaternion::Euler(0, 0, -90);
  arm.transform().localScale = {2, 2, 1};
  arm.AddChild("hand").SetActive(false);
  root->AddChild("leg");

  EXPECT_EQ(DumpTree(*root),
            "root active pos=1.5000,0.0000,0.0000 rot=0.0000,0.0000,0.0000 scale=1.0000,1.0000,1.0000 "
            "[Animator, AudioSource]\n"
            "  arm active pos=0.0000,0.0000,0.0000 rot=0.0000,0.0000,270.0000 scale=2.0000,2.0000,1.0000 []\n"
            "    hand inactive pos=0.0000,0.0000,0.0000 rot=0.0000,0.0000,0.0000 scale=1.0000,1.0000,1.0000 []\n"
            "  leg active pos=0.0000,0.0000,0.0000 rot=0.0000,0.0000,0.0000 scale=1.0000,1.0000,1.0000 []\n");
  EXPECT_EQ(DumpTree(arm).substr(0, 4), "arm ") << "a subtree starts unindented";
}

}  // namespace
}  // namespace bc::engine
