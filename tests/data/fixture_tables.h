/*
 * Declares three row types whose Describe methods tie CSV column names to members, and gathers
 * their containers in FixtureCenter. Monster rows also carry a pointer to an item row, bound from
 * a key column rather than read from a cell. Snapshot flattens a loaded center into text to hold
 * against kExpectedSnapshot, so loads from different sources compare as plain strings.
 */
#pragma once

// A small data center of three tables that the table-engine tests load from
// every kind of source.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/service/container_list.h"
#include "data/service/data_container.h"
#include "data/service/reference_binding.h"
#include "data/service/table_data.h"
#include "platform/core/enum_names.h"
#include "platform/crypto/bytes.h"

namespace bc::data::test {

#define FIXTURE_ITEM_KIND(X) X(None, 0) X(Fire, 1) X(Ice, 2)
BC_NAMED_ENUM(EItemKind, std::int32_t, FIXTURE_ITEM_KIND)

struct ItemTable : ITableData {
  std::string Name;
  float Power = 0;
  EItemKind Kind = EItemKind::None;
  std::vector<std::int32_t> Tags;
  static void Describe(csv::MemberList<ItemTable>& m) {
    DescribeTableData(m);
    m.Add("Name", &ItemTable::Name).Add("Power", &ItemTable::Power).Add("Kind", &ItemTable::Kind).Add("Tags", &ItemTable::Tags);
  }
};

struct MonsterTable : ITableData {
  std::int64_t Hp = 0;
  std::string Item;
  // Has no column of its own: the binder pairs "ItemRef" with the member "Item" and looks that key
  // up among the items. An empty key leaves it null.
  std::shared_ptr<const ItemTable> ItemRef;
  static void Describe(csv::MemberList<MonsterTable>& m) {
    DescribeTableData(m);
    m.Add("Hp", &MonsterTable::Hp).Add("Item", &MonsterTable::Item);
  }
  static void DescribeReferences(ReferenceList<MonsterTable>& r) { r.Add("ItemRef", &MonsterTable::ItemRef); }
};

struct StageTable : ITableData {
  std::string GroupId;
  std::vector<std::int32_t> Waves;
  static void Describe(csv::MemberList<StageTable>& m) {
    DescribeTableData(m);
    m.Add("GroupId", &StageTable::GroupId).Add("Waves", &StageTable::Waves);
  }
};

struct FixtureCenter : IGameDataCenter {
  DataContainer<ItemTable> Items;
  DataContainer<MonsterTable> Monsters;
  DataContainer<StageTable> Stages;
  static void Describe(ContainerList<FixtureCenter>& c) {
    // Tables are requested from the loader in this order, and data_service_test.cpp checks it.
    c.Add(&FixtureCenter::Items).Add(&FixtureCenter::Monsters).Add(&FixtureCenter::Stages);
  }
};

inline std::filesystem::path FixtureDir() { return std::filesystem::path(BC_SOURCE_DIR) / "tests/data/fixtures"; }

inline crypto::Bytes ReadBytes(const std::filesystem::path& path) {
  // Binary mode keeps line endings and encrypted bytes unchanged on every platform.
  std::ifstream file(path, std::ios::binary);
  return crypto::Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Lists the tables in the same order as FixtureCenter::Describe; keep the two in step when adding
// one.
inline const std::vector<std::string>& FixtureTableNames() {
  static const std::vector<std::string> names = {"ItemTable", "MonsterTable", "StageTable"};
  return names;
}

// Every row of the data center as text, for comparing loads.
inline std::string Snapshot(const FixtureCenter& center) {
  std::string out;
  for (const auto& row : center.Items.Values()) {
    // std::to_string prints a float with six decimals, so 1.5 becomes "1.500000". A Kind without a
    // name prints as its number, as the 3 of item 3 does.
    out += "item " + std::to_string(row.Id) + " " + row.StringId + " " + row.Name + " " + std::to_string(row.Power) +
           " " + core::EnumToString(row.Kind) + " [";
    for (auto tag : row.Tags) out += std::to_string(tag) + ";";
    out += "]\n";
  }
  for (const auto& row : center.Monsters.Values()) {
    // A monster without an item has an empty Item, which leaves two spaces before the arrow: "1
    // -> none".
    out += "monster " + std::to_string(row.Id) + " " + row.StringId + " " + std::to_string(row.Hp) + " " + row.Item +
           " -> " + (row.ItemRef ? row.ItemRef->Name : std::string("none")) + "\n";
  }
  for (const auto& row : center.Stages.Values()) {
    out += "stage " + std::to_string(row.Id) + " " + row.StringId + " " + row.GroupId + " [";
    for (auto wave : row.Waves) out += std::to_string(wave) + ";";
    out += "]\n";
  }
  return out;
}

inline const char* kExpectedSnapshot =
    "item 1 sword Sword 1.500000 Fire [1;2;]\n"
    "item 2 shield Shield, big 0.250000 Ice []\n"
    "item 3 bow Bow -3.000000 3 [7;]\n"
    "monster 10 slime 1000 sword -> Sword\n"
    "monster 11 golem 2500000 shield -> Shield, big\n"
    "monster 12 ghost 1  -> none\n"
    "stage 100 s1 A [1;2;3;]\n"
    "stage 101 s2 A []\n"
    "stage 102 s3 B [4;]\n";

}  // namespace bc::data::test
