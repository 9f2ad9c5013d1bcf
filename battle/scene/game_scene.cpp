#include "battle/scene/game_scene.h"

namespace bc::battle {

namespace {
GameScene* instance = nullptr;
}

GameScene* GameScene::Instance() { return instance; }

}  // namespace bc::battle
