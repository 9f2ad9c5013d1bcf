#include "battle/views/base_entity_view_component.h"

#include "platform/sim_view/entity_view_updater.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

void BaseEntityViewComponent::ResolveTemplateLinks() {
  // The template's root is the object the updater holds, or the topmost one
  // when the view object was made elsewhere.
  engine::GameObject* root = &gameObject();
  while (root->parent() != nullptr && root->parent()->GetComponent<fw::EntityViewUpdater>() == nullptr) {
    root = root->parent();
  }
  root->VisitHierarchy(true, [root](const engine::GameObject& object) {
    for (const auto& component : object.components()) {
      if (auto* linked = dynamic_cast<shell::TemplateLinked*>(component.get())) linked->ResolveLinks(*root);
    }
  });
}

}  // namespace bc::battle
