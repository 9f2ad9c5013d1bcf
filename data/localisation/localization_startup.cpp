/*
 * Hooks the label refresh to scene loading, then settles the language before the first refresh,
 * because labels read the stored choice.
 */
#include "data/localisation/localization_startup.h"

#include "data/localisation/v_localization.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::data {

void StartLocalization() {
  engine::SceneManager::SceneLoaded().Add([](engine::Scene&, engine::LoadSceneMode) { VLocalization::RefreshComponent(); });
  LocalizationData::Instance()->InitLanguage();
  // InitLanguage refreshes labels only when it goes through ChangeLanguage; with a language
  // already stored, this call does it.
  VLocalization::RefreshComponent();
}

}  // namespace bc::data
