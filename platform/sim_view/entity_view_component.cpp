#include "platform/sim_view/entity_view_component.h"

namespace bc::fw {

const Frame* EntityViewComponent::PredictedFrame() const { return game_ != nullptr ? game_->PredictedFrame() : nullptr; }

const Frame* EntityViewComponent::VerifiedFrame() const { return game_ != nullptr ? game_->VerifiedFrame() : nullptr; }

}  // namespace bc::fw
