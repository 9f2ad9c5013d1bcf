#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/errors.h"

namespace bc::backend {

// One step of an accessor chain: the name of what it reaches and whether it
// is a member access (a data member) rather than a call.
struct AccessStep {
  std::string name;
  bool memberAccess = false;
};

// A typed accessor chain over a record, the way a member expression on it
// is written here: FieldPath<User>().Then(&User::Profile, "Profile")
// .Then(&Profile::Name, "Name"). Each step is a pointer to a member of the
// type the chain has reached, with its name; a pointer to a member function
// is a call. Type checking keeps the chain and its names in step.
template <typename Record, typename Current = Record>
class FieldPath {
 public:
  FieldPath() = default;

  // A member of the reached type (or of a base of it).
  template <typename Owner, typename Member>
    requires(std::is_base_of_v<Owner, Current> && !std::is_function_v<Member>)
  FieldPath<Record, Member> Then(Member Owner::*, std::string_view name) const {
    return Extended<Member>(name, true);
  }

  template <typename Owner, typename Result, typename... Args>
    requires std::is_base_of_v<Owner, Current>
  FieldPath<Record, std::remove_cvref_t<Result>> Then(Result (Owner::*)(Args...) const, std::string_view name) const {
    return Extended<std::remove_cvref_t<Result>>(name, false);
  }

  const std::vector<AccessStep>& Steps() const { return steps_; }

 private:
  template <typename, typename>
  friend class FieldPath;

  explicit FieldPath(std::vector<AccessStep> steps) : steps_(std::move(steps)) {}

  template <typename Next>
  FieldPath<Record, Next> Extended(std::string_view name, bool member_access) const {
    auto steps = steps_;
    steps.push_back({std::string(name), member_access});
    return FieldPath<Record, Next>(std::move(steps));
  }

  std::vector<AccessStep> steps_;
};

// The member names of the member-access chain that ends an accessor chain.
template <typename Record>
class FieldPathParser {
 public:
  // Names from the root outward (Profile, then Name). Only the trailing run
  // of member accesses counts: the walk back from the end stops at the
  // first call or at the record itself. A chain that does not end in a
  // member access fails.
  template <typename Current>
  static std::vector<std::string> Parse(const FieldPath<Record, Current>& expression) {
    const auto& steps = expression.Steps();
    if (steps.empty() || !steps.back().memberAccess) {
      throw core::ArgumentException("is not a member access expression. (Parameter 'expression')");
    }
    auto first = steps.size() - 1;
    while (first > 0 && steps[first - 1].memberAccess) --first;
    std::vector<std::string> names;
    for (auto i = first; i < steps.size(); ++i) names.push_back(steps[i].name);
    return names;
  }

  // The same names joined with "." ("Profile.Name").
  template <typename Current>
  static std::string ParseToString(const FieldPath<Record, Current>& expression) {
    const auto names = Parse(expression);
    std::string joined = names.front();
    for (std::size_t i = 1; i < names.size(); ++i) joined.append(".").append(names[i]);
    return joined;
  }

  // A value that forwards to the operations above, for callers that hold
  // the parser as an object.
  struct Forwarder {
    template <typename Current>
    std::vector<std::string> Parse(const FieldPath<Record, Current>& expression) const {
      return FieldPathParser::Parse(expression);
    }
    template <typename Current>
    std::string ParseToString(const FieldPath<Record, Current>& expression) const {
      return FieldPathParser::ParseToString(expression);
    }
  };
  static constexpr Forwarder Instance{};
};

}  // namespace bc::backend
