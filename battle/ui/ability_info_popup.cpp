#include "battle/ui/ability_info_popup.h"

#include <memory>
#include <vector>

#include "battle/scene/game_scene.h"
#include "battle/scene/scene_support.h"
#include "data/tables/rows/ability_rows.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "sim/state/battle_frame.h"

namespace bc::battle {
namespace {

// Whether a later level of `owned` is owned too, so it stands in its place.
bool NextLevelOwned(const data::AbilityTable& row, const std::vector<sim::PlayerSkillData>& owned) {
  if (row.NextAbilityId.empty()) return false;
  for (const auto& other : owned) {
    if (other.StringId.View() == row.NextAbilityId) return true;
  }
  return false;
}

}  // namespace

void AbilityInfoPopup::Awake() {
  ClearContents();
  if (engine::Button* button = hideButton.Get()) button->onClick.Add([this] { HidePopup(); });
}

void AbilityInfoPopup::OpenPopup() {
  gameObject().SetActive(true);
  ClearContents();
  const fw::Frame* verified = scene_support::DefaultVerifiedFrame();
  const GameScene* scene = GameScene::Instance();
  if (verified == nullptr || scene == nullptr || !item || !contents) return;
  // The skill lookups take the frame mutable but only read it.
  auto& frame = sim::BattleFrame::Of(const_cast<fw::Frame&>(*verified));
  const sim::PlayerSkill* skills = sim::SkillLookup::GetPlayerSkill(frame, scene->PlayerRef.Value());
  if (skills == nullptr) return;
  const std::vector<sim::PlayerSkillData> owned = skills->GetPlayerAbilityDataList(frame);
  for (const auto& ability : owned) {
    const auto row = ability.GetTable<data::AbilityTable>();
    if (!row || NextLevelOwned(*row, owned)) continue;  // an entry without a row has nothing to show
    engine::GameObject& copy = engine::Instantiate(item->gameObject(), contents.Get());
    copy.SetActive(true);
    if (auto* entry = copy.GetComponent<UISkillItem>()) entry->SetData(ability);
  }
}

void AbilityInfoPopup::HidePopup() { gameObject().SetActive(false); }

void AbilityInfoPopup::ClearContents() {
  engine::GameObject* parent = contents.Get();
  if (parent == nullptr) return;
  // A copy: destroying a child takes it out of the list.
  const std::vector<std::shared_ptr<engine::GameObject>> children = parent->children();
  for (const auto& child : children) engine::SceneManager::DestroyImmediate(*child);
}

}  // namespace bc::battle
