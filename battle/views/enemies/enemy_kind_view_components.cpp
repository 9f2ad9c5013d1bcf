/*
 * Ties the type names of the enemy views to functions that add the view to a game object and fill
 * its fields from prefab JSON. All of them read the shared enemy fields first; casting views then
 * link their notice, and the boss view links its mask renderer and reads its mask pictures.
 * Registration only stores these functions, so a malformed mask table throws when one of them runs
 * on it.
 */
#include "battle/views/enemies/enemy_kind_view_components.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "battle/views/enemies/e_000002_view.h"
#include "battle/views/enemies/e_000006_view.h"
#include "battle/views/enemies/e_000007_view.h"
#include "battle/views/enemies/e_000008_view.h"
#include "battle/views/enemies/e_000009_view.h"
#include "battle/views/enemies/e_000010_view.h"
#include "battle/views/enemies/e_000013_view.h"
#include "battle/views/enemies/e_000014_view.h"
#include "battle/views/enemies/e_000015_view.h"
#include "battle/views/enemies/skill_enemy_view.h"
#include "battle/views/enemy_prefab_components.h"
#include "platform/core/errors.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/ui/widget_fields.h"

namespace bc::battle {
namespace {

using engine::GameObject;
using engine::PrefabComponents;

// A view that reads no field of its own.
template <typename View>
void RegisterPlain() {
  PrefabComponents::Register(std::string(View::kTypeName), [](GameObject& o, const core::Json& j) {
    ReadEnemyViewFields(o.AddComponent<View>(), j);
  });
}

// View needs an objNotice member, which the casting views inherit from CastingEnemyView.
template <typename View>
void RegisterCasting() {
  PrefabComponents::Register(std::string(View::kTypeName), [](GameObject& o, const core::Json& j) {
    auto& view = o.AddComponent<View>();
    ReadEnemyViewFields(view, j);
    view.LinkObject(j, "objNotice", view.objNotice);
  });
}

std::int32_t MaskKey(const std::string& text) {
  std::int32_t key = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, key);
  // from_chars stops at the first character it can't use without reporting an error, so 12a would
  // pass as 12 if the end were not checked. A leading minus is accepted, which the resting mask's
  // key -1 needs.
  if (error != std::errc() || stop != end) {
    throw core::FormatException("The mask key '" + text + "' must be a whole number.");
  }
  return key;
}

void ReadMasks(const core::Json& fields, E_000015_View& view) {
  const auto it = fields.find("maskSpriteDict");
  // Without a table the map stays empty, and ShowMask then clears the sprite for every key.
  if (it == fields.end() || it->is_null()) return;
  if (!it->is_object()) throw core::FormatException("The field 'maskSpriteDict' must map keys to pictures.");
  for (const auto& [key, picture] : it->items()) {
    // The picture is wrapped in an object because ReadSpriteField takes a field by name. Keys are
    // compared as numbers, so 7 and 07 share one entry.
    engine::ReadSpriteField(core::Json{{"sprite", picture}}, "sprite", view.maskSpriteDict[MaskKey(key)]);
  }
}

}  // namespace

void RegisterEnemyKindViewComponents() {
  // The boss view is registered last, so finding it means an earlier call got through the whole
  // list. A view added after it would not be covered by this check.
  if (PrefabComponents::IsRegistered(std::string(E_000015_View::kTypeName))) return;
  RegisterEnemyPrefabComponents();
  RegisterCasting<E_000002_View>();
  RegisterCasting<E_000006_View>();
  RegisterCasting<SkillEnemyView>();
  RegisterPlain<E_000007_View>();
  RegisterPlain<E_000008_View>();
  RegisterPlain<E_000009_View>();
  RegisterPlain<E_000010_View>();
  RegisterPlain<E_000013_View>();
  RegisterPlain<E_000014_View>();
  PrefabComponents::Register(std::string(E_000015_View::kTypeName), [](GameObject& o, const core::Json& j) {
    auto& view = o.AddComponent<E_000015_View>();
    ReadEnemyViewFields(view, j);
    view.LinkField(j, "maskRenderer", view.maskRenderer);
    ReadMasks(j, view);
  });
}

}  // namespace bc::battle
