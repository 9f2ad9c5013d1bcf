#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/scene/game_object.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_runner/session_callbacks.h"
#include "platform/sim_view/entity_view_component.h"

namespace bc::fw {

// The template path of an entity's view, or empty for an entity without one.
using EntityViewResolver = std::function<std::string(const Frame&, EntityRef)>;

// Keeps one view object per viewed entity of the predicted frame, placed at
// the entity's Transform2D (x, y; z turn from its rotation). A view object
// is made from its template under the updater's object the first time one
// is needed; its EntityViewComponents get OnInitialize once per object. An
// entity that shows gets an object (a free one of its template when there
// is one) and OnActivate(frame); each update of the run calls OnUpdateView;
// an entity that ended has OnDeactivate called and its object deactivated
// into its template's free list. It follows the default runner's game (the
// run this device shows); a new start of that run ends every view first.
class EntityViewUpdater : public SessionCallbacks {
 public:
  void SetResolver(EntityViewResolver resolver) { resolver_ = std::move(resolver); }

  // The view object of a live entity; none otherwise.
  engine::GameObject* GetView(EntityRef entity) const;
  // The first component of type T on the entity's view object.
  template <typename T>
  T* GetView(EntityRef entity) const {
    engine::GameObject* view = GetView(entity);
    return view != nullptr ? view->GetComponent<T>() : nullptr;
  }
  // The live entities with a view, in entity order.
  std::vector<EntityRef> ViewedEntities() const;

  void OnGameStarted(Game& game, bool isResync) override;
  void OnUpdateView(Game& game) override;
  void OnDestroy() override;

 private:
  struct Shown {
    std::string templatePath;
    std::shared_ptr<engine::GameObject> object;
  };
  // A free object of the template, or a new one made from it; none when
  // nothing is stored at the path.
  std::shared_ptr<engine::GameObject> Take(const std::string& templatePath, Game& game);
  void Show(EntityRef entity, Shown shown, const Frame& frame, Game& game);
  void Hide(Shown& shown);
  void HideAll();
  EntityViewResolver resolver_;
  std::map<EntityRef, Shown> shown_;
  std::map<std::string, std::vector<std::shared_ptr<engine::GameObject>>> free_;
  // Template paths that held nothing, reported once.
  std::set<std::string> missing_;
};

}  // namespace bc::fw
