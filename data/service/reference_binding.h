/*
 * Connects reference members to the rows their keys name. ReferenceList entries hold binders that
 * work in two stages: called with the registry, a binder looks up the target maps once and returns
 * a step, which then runs for each row. BuildReferenceRoutine pairs each reference with its key
 * member by name and picks the binder by the key's shape. A key that finds nothing is reported
 * instead of thrown, so one pass collects many faults, and the recorded text then fails the load.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/csv/member_list.h"
#include "data/service/diagnostic_reporter.h"
#include "data/service/reference_list.h"
#include "data/service/reference_registry.h"
#include "platform/core/format.h"

namespace bc::data {

namespace reference_detail {

// Null means either that the target has no maps or that the key is unknown; callers report both
// alike.
template <typename Target>
std::shared_ptr<const Target> FindSingle(const ReferenceMaps<Target>* maps, const std::string& key) {
  if (maps == nullptr) return nullptr;
  auto it = maps->by_string_id.find(key);
  return it == maps->by_string_id.end() ? nullptr : it->second;
}

template <typename Container, typename Target>
Container MakeContainer(std::vector<std::shared_ptr<const Target>> rows) {
  if constexpr (std::is_same_v<Container, std::vector<std::shared_ptr<const Target>>>) return rows;
  else return Container(std::move(rows));
}

// Binders of a reference member that holds several rows: by keys (Array) or
// by one group key (Group).
template <typename Row, typename Target, typename Container, typename Member>
void SetMany(ReferenceEntry<Row>& entry, Member member) {
  const std::string target = entry.target_name;
  entry.bind_text = [member, target](const ReferenceRegistry& registry,
                                     std::function<const std::string*(const Row&)> key_of) {
    return [member, target, maps = registry.Find<Target>(), key_of](Row& row) {
      const std::string& key = *key_of(row);
      // An empty key means no reference: the member keeps its value and nothing is reported.
      if (key.empty()) return;
      // The order matters: maps must exist before it is read, and contains guards the at() below,
      // which throws for an absent key.
      if (maps == nullptr || !maps->grouped || !maps->by_group.contains(key)) {
        DiagnasticReporter::Report("not found " + target + " group. group:" + key);
        return;
      }
      row.*member = MakeContainer<Container, Target>(maps->by_group.at(key));
    };
  };
  entry.bind_texts = [member, target](const ReferenceRegistry& registry,
                                      std::function<const std::vector<std::string>*(const Row&)> keys_of) {
    return [member, target, maps = registry.Find<Target>(), keys_of](Row& row) {
      std::vector<std::shared_ptr<const Target>> rows;
      for (const auto& key : *keys_of(row)) {
        auto found = FindSingle(maps.get(), key);
        // A missing row is reported, yet its null is still added, so positions match the keys: a,
        // x, b with x unknown gives A, null, B. Empty keys are looked up too, unlike the
        // single-key case.
        if (!found) DiagnasticReporter::Report("not found " + target + " Array item. id:" + key);
        rows.push_back(std::move(found));
      }
      row.*member = MakeContainer<Container, Target>(std::move(rows));
    };
  };
}

}  // namespace reference_detail

template <typename Row>
template <typename Class, typename Target>
  requires std::is_base_of_v<Class, Row>
ReferenceList<Row>& ReferenceList<Row>::Add(std::string_view name, std::shared_ptr<const Target> Class::*member) {
  ReferenceEntry<Row> entry;
  entry.name = std::string(name);
  entry.shape = ReferenceShape::Single;
  entry.target_name = csv::TypeDisplayName<Target>();
  entry.type_name = entry.target_name;
  std::shared_ptr<const Target> Row::*own = member;
  // The steps capture this copy because the entry itself is moved into the list below.
  const std::string target = entry.target_name;
  // Only bind_text is set for a single reference; bind_texts stays unset, so BuildReferenceRoutine
  // must reject a key list for this shape before calling it.
  entry.bind_text = [own, target](const ReferenceRegistry& registry,
                                  std::function<const std::string*(const Row&)> key_of) {
    return [own, target, maps = registry.Find<Target>(), key_of](Row& row) {
      const std::string& key = *key_of(row);
      if (key.empty()) return;
      auto found = reference_detail::FindSingle(maps.get(), key);
      if (!found) {
        DiagnasticReporter::Report("not found " + target + ". id:" + key);
        return;
      }
      row.*own = std::move(found);
    };
  };
  entries_.push_back(std::move(entry));
  return *this;
}

template <typename Row>
template <typename Container, typename Target, typename Member>
ReferenceList<Row>& ReferenceList<Row>::AddMany(std::string_view name, ReferenceShape shape, std::string type_name,
                                                Member member) {
  ReferenceEntry<Row> entry;
  entry.name = std::string(name);
  entry.shape = shape;
  entry.target_name = csv::TypeDisplayName<Target>();
  entry.type_name = std::move(type_name);
  // Sets both binders, since the key member's shape is known only when the routine is built: one
  // text selects a group, a list of texts selects single rows.
  reference_detail::SetMany<Row, Target, Container>(entry, member);
  entries_.push_back(std::move(entry));
  return *this;
}

template <typename Row>
template <typename Class, typename Target>
  requires std::is_base_of_v<Class, Row>
ReferenceList<Row>& ReferenceList<Row>::Add(std::string_view name,
                                            std::vector<std::shared_ptr<const Target>> Class::*member) {
  using Container = std::vector<std::shared_ptr<const Target>>;
  Container Row::*own = member;
  return AddMany<Container, Target>(name, ReferenceShape::Array, csv::TypeDisplayName<Target>() + "[]", own);
}

template <typename Row>
template <typename Class, typename Target>
  requires std::is_base_of_v<Class, Row>
ReferenceList<Row>& ReferenceList<Row>::Add(std::string_view name,
                                            csv::ReadOnlyList<std::shared_ptr<const Target>> Class::*member) {
  using Container = csv::ReadOnlyList<std::shared_ptr<const Target>>;
  Container Row::*own = member;
  return AddMany<Container, Target>(name, ReferenceShape::List, "IReadOnlyList`1", own);
}

// The binding routine of a row class: one step per resolvable reference
// member. Members whose key cannot serve are reported and skipped.
template <typename Row>
std::vector<std::function<void(Row&)>> BuildReferenceRoutine(const ReferenceRegistry& registry) {
  std::vector<std::function<void(Row&)>> steps;
  const auto references = ReferenceList<Row>::Of();
  const auto members = csv::MemberList<Row>::Of();
  for (const auto& reference : references.Entries()) {
    std::string key_name = reference.name;
    // Drops each "Ref", case-sensitively, to get the key member's name: "HeroRef" and "RefHero"
    // both give "Hero". The search restarts from the front after each erase.
    for (auto at = key_name.find("Ref"); at != std::string::npos; at = key_name.find("Ref")) key_name.erase(at, 3);
    const csv::MemberEntry<Row>* key = nullptr;
    // There is no early exit, so the last member of that name would win. The pointer stays valid
    // because members lives until the function returns.
    for (const auto& member : members.Entries()) {
      if (member.name == key_name) key = &member;
    }
    if (key == nullptr) {
      DiagnasticReporter::Report("not found reference source!. " + reference.name);
    } else if (key->key_shape == csv::KeyShape::Text) {
      // The key accessor is passed by value, so the step can outlive the local lists.
      steps.push_back(reference.bind_text(registry, key->text_key));
    } else if (key->key_shape == csv::KeyShape::Other) {
      DiagnasticReporter::Report(core::Format("unknown source type!. source:{0} {1}. target:{2} {3}", key->name,
                                              key->type_name, reference.name, reference.type_name));
    } else if (reference.shape == ReferenceShape::Single) {
      DiagnasticReporter::Report(core::Format("unknown reference pair!. source:{0} {1}, target:{2} {3}", key->name,
                                              "String", reference.name, reference.type_name));
    } else {
      steps.push_back(reference.bind_texts(registry, key->text_keys));
    }
  }
  return steps;
}

}  // namespace bc::data
