/*
 * Routes taps on the object to its text label and opens the address held by the link under the
 * tapped character.
 */
#include "support/user_agreement/tmp_text_link_opener.h"

#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/text_label.h"
#include "platform/engine/ui/text_links.h"
#include "support/connectivity/velmora_internet.h"

namespace bc::support::user_agreement {

void TmpTextLinkOpener::Awake() {
  auto* tap = gameObject().GetComponent<engine::PointerTap>();
  if (tap == nullptr) tap = &gameObject().AddComponent<engine::PointerTap>();
  // The handler holds an ObjectRef instead of a raw pointer and checks it at each tap, so it does
  // nothing once the reference yields null.
  engine::ObjectRef<TmpTextLinkOpener> self(this);
  tap->AddHandler([self](const engine::PointerEventData& data) {
    if (auto* opener = self.Get()) opener->OnPointerClick(data);
  });
}

void TmpTextLinkOpener::OnPointerClick(const engine::PointerEventData& data) {
  const auto* label = gameObject().GetComponent<engine::TextLabel>();
  if (label == nullptr) return;
  const auto link = engine::FindIntersectingLink(label->text, data.characterIndex);
  if (!link) return;
  // The link's id is itself passed as the address, so label markup must put the full address
  // there.
  connectivity::VelmoraNative::OpenURL(link->id);
}

}  // namespace bc::support::user_agreement
