#include "platform/sim_view/entity_view_updater.h"

#include <cmath>
#include <exception>
#include <numbers>

#include "platform/async/unhandled_error.h"
#include "platform/engine/log_console.h"
#include "platform/engine/resources.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "platform/sim_runner/session_runner.h"

namespace bc::fw {
namespace {

// The view components of an object and its children, inactive ones too:
// a part hidden by its template still follows its entity.
std::vector<EntityViewComponent*> ViewsOf(const engine::GameObject& object) {
  return object.GetComponentsInChildren<EntityViewComponent>(true);
}

// One failing view must not keep the others, or the next entities, unshown.
template <typename Call>
void ForEachView(const engine::GameObject& object, Call call) {
  for (EntityViewComponent* view : ViewsOf(object)) {
    try {
      call(*view);
    } catch (...) {
      async::ReportUnhandledError(std::current_exception());
    }
  }
}

double ToDouble(FP value) { return static_cast<double>(value.Raw()) / static_cast<double>(FP::kOneRaw); }

// x and y from the entity, z kept: the template's depth orders the views.
void PlaceAt(engine::GameObject& object, const Frame& frame, EntityRef entity) {
  if (frame.GetSchema().ComponentSlot(TypeSeq<Transform2D>()) < 0) return;  // a game without placements
  const Transform2D* transform = frame.TryGet<Transform2D>(entity);
  if (transform == nullptr) return;
  const float z = object.position().z;
  object.set_position({static_cast<float>(ToDouble(transform->Position.X)), static_cast<float>(ToDouble(transform->Position.Y)), z});
  const double degrees = ToDouble(transform->Rotation) * 180.0 / std::numbers::pi;
  object.set_rotation(engine::Quaternion::Euler(0, 0, static_cast<float>(degrees)));
}

bool IsShownGame(const Game& game) {
  SessionRunner* runner = SessionRunner::Default();
  return runner != nullptr && runner->GetGame() == &game;
}

}  // namespace

engine::GameObject* EntityViewUpdater::GetView(EntityRef entity) const {
  const auto found = shown_.find(entity);
  if (found == shown_.end() || !engine::IsAlive(found->second.object.get())) return nullptr;
  return found->second.object.get();
}

std::vector<EntityRef> EntityViewUpdater::ViewedEntities() const {
  std::vector<EntityRef> entities;
  for (const auto& [entity, shown] : shown_) entities.push_back(entity);
  return entities;
}

void EntityViewUpdater::OnGameStarted(Game& game, bool /*isResync*/) {
  // The entity references of an earlier run mean nothing in this one.
  if (IsShownGame(game)) HideAll();
}

void EntityViewUpdater::OnUpdateView(Game& game) {
  if (!IsShownGame(game)) return;
  const Frame* frame = game.PredictedFrame();
  if (frame == nullptr || !resolver_) return;

  for (auto it = shown_.begin(); it != shown_.end();) {
    if (frame->Exists(it->first) && engine::IsAlive(it->second.object.get())) {
      ++it;
      continue;
    }
    Hide(it->second);
    it = shown_.erase(it);
  }

  // Entities in index order: the order views are made and activated in is
  // the same on every run of the same frames.
  std::int32_t seen = 0;
  for (std::int32_t index = 0; seen < frame->EntityCount() && index < Frame::kMaxEntities; ++index) {
    const EntityRef entity = frame->EntityAt(index);
    if (entity.IsNone()) continue;
    ++seen;
    if (shown_.contains(entity)) continue;
    std::string path = resolver_(*frame, entity);
    if (path.empty()) continue;
    std::shared_ptr<engine::GameObject> object = Take(path, game);
    if (object == nullptr) continue;
    Show(entity, Shown{std::move(path), std::move(object)}, *frame, game);
  }

  for (auto& [entity, shown] : shown_) {
    if (!engine::IsAlive(shown.object.get())) continue;  // destroyed by a view's own update
    PlaceAt(*shown.object, *frame, entity);
    ForEachView(*shown.object, [](EntityViewComponent& view) { view.OnUpdateView(); });
  }
}

void EntityViewUpdater::OnDestroy() {
  // The view objects are children of this object and go with it.
  shown_.clear();
  free_.clear();
  missing_.clear();
}

std::shared_ptr<engine::GameObject> EntityViewUpdater::Take(const std::string& templatePath, Game& game) {
  auto& free = free_[templatePath];
  while (!free.empty()) {
    std::shared_ptr<engine::GameObject> object = std::move(free.back());
    free.pop_back();
    if (engine::IsAlive(object.get())) return object;
  }
  if (missing_.contains(templatePath)) return nullptr;
  std::shared_ptr<engine::GameObject> made = engine::Resources::Load<engine::GameObject>(templatePath);
  if (made == nullptr) {
    missing_.insert(templatePath);
    engine::LogConsole::LogError("no entity view template at " + templatePath);
    return nullptr;
  }
  // Made inactive: the views are initialised before any of their hooks run.
  made->SetActive(false);
  made->SetParent(&gameObject());
  ForEachView(*made, [&game](EntityViewComponent& view) {
    view.game_ = &game;
    view.OnInitialize();
  });
  return made;
}

void EntityViewUpdater::Show(EntityRef entity, Shown shown, const Frame& frame, Game& game) {
  engine::GameObject& object = *shown.object;
  ForEachView(object, [&](EntityViewComponent& view) {
    view.entity_ = entity;
    view.game_ = &game;
  });
  PlaceAt(object, frame, entity);
  object.SetActive(true);
  ForEachView(object, [&frame](EntityViewComponent& view) { view.OnActivate(frame); });
  shown_.insert_or_assign(entity, std::move(shown));
}

void EntityViewUpdater::Hide(Shown& shown) {
  if (!engine::IsAlive(shown.object.get())) return;
  engine::GameObject& object = *shown.object;
  ForEachView(object, [](EntityViewComponent& view) { view.OnDeactivate(); });
  ForEachView(object, [](EntityViewComponent& view) { view.entity_ = EntityRef::None(); });
  object.SetActive(false);
  free_[shown.templatePath].push_back(std::move(shown.object));
}

void EntityViewUpdater::HideAll() {
  for (auto& [entity, shown] : shown_) Hide(shown);
  shown_.clear();
}

}  // namespace bc::fw
