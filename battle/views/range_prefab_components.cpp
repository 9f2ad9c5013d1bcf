/*
 * Registers, under each component's type name, a factory that adds the component to an object
 * built from a template. Factories of components with references then bind them from the
 * template's JSON fields, while the plain ones ignore the JSON. The render components are
 * registered on the way.
 */
#include "battle/views/range_prefab_components.h"

#include <string>

#include "battle/views/circle_range_controller.h"
#include "battle/views/fixed_range_controller.h"
#include "battle/views/multiple_range_controller.h"
#include "battle/views/plum_skill_range_controller.h"
#include "battle/views/range_view.h"
#include "platform/core/json.h"
#include "platform/engine/render/render_prefab_components.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/ui/widget_fields.h"

namespace bc::battle {

namespace {

// For controllers with nothing to bind: the type name and the component type both come from the
// one template argument, so they cannot be paired wrongly.
template <typename Controller>
void RegisterPlain() {
  engine::PrefabComponents::Register(std::string(Controller::kTypeName),
                                     [](engine::GameObject& o, const core::Json&) { o.AddComponent<Controller>(); });
}

}  // namespace

void RegisterRangePrefabComponents() {
  // The view's name stands for the whole set: once it is known, nothing below runs again.
  if (engine::PrefabComponents::IsRegistered(std::string(RangeView::kTypeName))) return;
  engine::RegisterRenderPrefabComponents();
  engine::PrefabComponents::Register(std::string(RangeView::kTypeName), [](engine::GameObject& o, const core::Json& j) {
    // Bound by reference, since the links must land in the component that now sits on the object.
    auto& view = o.AddComponent<RangeView>();
    view.LinkObject(j, "normalAttackRangeGroup", view.normalAttackRangeGroup);
    view.LinkObject(j, "skillRangeGroup", view.skillRangeGroup);
  });
  engine::PrefabComponents::Register(std::string(CircleRangeController::kTypeName),
                                     [](engine::GameObject& o, const core::Json& j) {
                                       auto& circle = o.AddComponent<CircleRangeController>();
                                       circle.LinkField(j, "circleSprite", circle.circleSprite);
                                       circle.LinkField(j, "centerSprite", circle.centerSprite);
                                       circle.LinkField(j, "lineL", circle.lineL);
                                       circle.LinkField(j, "lineR", circle.lineR);
                                       engine::ReadColorField(j, "defaultColor", circle.defaultColor);
                                     });
  RegisterPlain<FixedRangeController>();
  RegisterPlain<MultipleRangeController>();
  RegisterPlain<PlumSkillRangeController>();
}

}  // namespace bc::battle
