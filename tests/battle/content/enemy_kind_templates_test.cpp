/*
 * Loads the authored enemy templates one at a time through shell::LoadShellTemplate and inspects
 * the view component on each root. The fixture registers the component types first; the tests then
 * check that the view has its kind's class and that its fields are bound. A table of template
 * names and type tests drives the first test, while the second looks only at the mask pictures of
 * E_000015.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/scene/game_scene_builder.h"
#include "battle/views/enemies/casting_enemy_view.h"
#include "battle/views/enemies/e_000002_view.h"
#include "battle/views/enemies/e_000006_view.h"
#include "battle/views/enemies/e_000007_view.h"
#include "battle/views/enemies/e_000008_view.h"
#include "battle/views/enemies/e_000009_view.h"
#include "battle/views/enemies/e_000010_view.h"
#include "battle/views/enemies/e_000013_view.h"
#include "battle/views/enemies/e_000014_view.h"
#include "battle/views/enemies/e_000015_view.h"
#include "battle/views/view_resolver.h"
#include "shell/shell_prefab_components.h"
#include "tests/battle/effects/pool_fixture.h"

namespace bc::battle {
namespace {

class EnemyKindTemplatesTest : public PoolFixture {
 protected:
  EnemyKindTemplatesTest() {
    shell::RegisterShellPrefabComponents();
    RegisterBattleSceneComponents();
  }
};

template <typename View>
bool Is(const EnemyView* view) {
  // False for a null view, and true for a class derived from View as well as for View itself.
  return dynamic_cast<const View*>(view) != nullptr;
}

// Each kind's template carries its kind's view with every reference bound,
// casting kinds also their notice.
TEST_F(EnemyKindTemplatesTest, EachKindsTemplateCarriesItsViewWithEveryReference) {
  const struct {
    const char* row;
    bool (*is)(const EnemyView*);
  } cases[] = {
      {"E_000002", Is<E_000002_View>}, {"E_000006", Is<E_000006_View>}, {"E_000007", Is<E_000007_View>},
      {"E_000008", Is<E_000008_View>}, {"E_000009", Is<E_000009_View>}, {"E_000010", Is<E_000010_View>},
      {"E_000013", Is<E_000013_View>}, {"E_000014", Is<E_000014_View>}, {"E_000015", Is<E_000015_View>},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // root owns the object, so the view pointer below stays valid until this pass of the loop
    // ends.
    const std::shared_ptr<engine::GameObject> root =
        shell::LoadShellTemplate(std::string(ViewResolver::kEnemyFolder) + c.row);
    ASSERT_NE(root, nullptr);
    const auto* view = root->GetComponent<EnemyView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(c.is(view));
    EXPECT_TRUE(view->anim && view->monsterBodySprite && view->objHpSliderGroup && view->hpSlider &&
                view->objTrailEffect);
    // One material bound to both fields would pass a null check but fails here.
    EXPECT_NE(view->defaultMaterial, view->damageEffectMaterial);
    // The cast picks out the casting kinds, so the table need not mark them.
    if (const auto* casting = dynamic_cast<const CastingEnemyView*>(view)) {
      EXPECT_TRUE(casting->objNotice);
    }
  }
}

// The boss's mask has a picture for each pattern it readies and for rest.
TEST_F(EnemyKindTemplatesTest, BossMaskHasAPictureForEveryPatternAndRest) {
  const auto root = shell::LoadShellTemplate(std::string(ViewResolver::kEnemyFolder) + "E_000015");
  ASSERT_NE(root, nullptr);
  const auto* view = root->GetComponent<E_000015_View>();
  ASSERT_TRUE(view != nullptr && view->maskRenderer);
  // The patterns are written out here as keys 0 to 2; a further pattern needs its key added.
  for (const int key : {E_000015_View::kRestingMask, 0, 1, 2}) {
    EXPECT_TRUE(view->maskSpriteDict.contains(key)) << key;
  }
}

}  // namespace
}  // namespace bc::battle
