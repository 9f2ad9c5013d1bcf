/*
 * Checks on a live scene that an animated figure cloned with Instantiate refers to its own
 * children and starts its tutorial animation anew on both of its activations. The evidence is the
 * engine journal: Plays counts the recorded animator lines for one object path, and the test
 * compares that running total after the copy is shown, hidden and shown again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/scene/character_tutorial_controller.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/ui/cloneable.h"
#include "tests/battle/scene/battle_stage.h"

namespace bc::battle {
namespace {

// The blanks around the path keep a longer path that begins the same, such as one ending in Body2,
// out of Body's count.
int Plays(const std::string& path) {
  const auto lines = engine::Journal::Current().LinesOf("animator");
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&path](const std::string& line) {
    return line.find(" " + path + " ") != std::string::npos && line.find("Play Tutorial") != std::string::npos;
  }));
}

TEST(TutorialCharacter, EveryShowingOfAPooledCopyPlaysItsOwnTutorialState) {
  testing::BattleStage stage;
  engine::Scene& scene = *engine::SceneManager::GetActiveScene();
  auto& figure = scene.CreateGameObject("Character_tutorial");
  figure.SetActive(false);
  auto& body = figure.AddChild("Body");
  auto& weapon = figure.AddChild("Weapon");
  auto& original = figure.AddComponent<CharacterTutorialController>();
  original.animator = engine::ObjectRef<engine::Animator>(&body.AddComponent<engine::Animator>());
  original.weapon = engine::ObjectRef<engine::SpriteRenderer>(&weapon.AddComponent<engine::SpriteRenderer>());

  engine::GameObject& copy = engine::Instantiate(figure);
  auto* pooled = copy.GetComponent<CharacterTutorialController>();
  ASSERT_NE(pooled, nullptr);
  ASSERT_NE(pooled->animator.Get(), nullptr);
  EXPECT_EQ(&pooled->animator->gameObject(), copy.children().at(0).get());  // its own body
  EXPECT_EQ(&pooled->weapon->gameObject(), copy.children().at(1).get());
  const std::string path = engine::Journal::PathOf(pooled->animator->gameObject());

  copy.SetActive(true);
  EXPECT_EQ(Plays(path), 1);
  copy.SetActive(false);
  copy.SetActive(true);
  EXPECT_EQ(Plays(path), 2);
  // The template was never activated, so a line on its path would mean that the copy drives the
  // wrong animator.
  EXPECT_EQ(Plays(engine::Journal::PathOf(body)), 0);  // the template stays still
}

}  // namespace
}  // namespace bc::battle
