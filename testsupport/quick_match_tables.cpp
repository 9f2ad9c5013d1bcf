#include "testsupport/quick_match_tables.h"

#include <memory>
#include <utility>
#include <vector>

#include "data/tables/rows/stage_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/resources.h"
#include "sim/assembly/battle_setup.h"

namespace bc::testsupport {

void UseBattleTablesForQuickMatch() {
  sim::BattleSetup::LoadTables(sim::BattleContent::Below(engine::Resources::Root()).Tables);
  auto rows = std::make_shared<std::vector<data::ModeTable>>();
  for (const auto& row : data::TableLoader::GetTableList<data::ModeTable>().value_or(
           std::vector<std::shared_ptr<const data::ModeTable>>{})) {
    data::ModeTable changed = *row;
    changed.QuickSearchCount = 0;
    changed.MatchWaitingTime = 600;
    rows->push_back(std::move(changed));
  }
  auto center = std::make_shared<data::GameDataCenter>(*data::TableLoader::GameDataCenter());
  center->ModeTable = data::DataContainer<data::ModeTable>(rows);
  data::TableLoader::SetGameDataCenter(center);
}

}  // namespace bc::testsupport
