#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/core/log/log_writer.h"

namespace bc::backend {

// The modules searched for default writers and formatters, in this order
// after any the caller names.
inline constexpr std::string_view kCoreLoggingModule = "Nimbrel.V2.Core";
inline constexpr std::string_view kClientLoggingModule = "Nimbrel.V2.Client";

// One candidate for the default of kind K. `read` gives the candidate's
// shared instance (making it on first read); a read that fails or gives
// null drops the candidate. The lower priority wins: `gcpPriority` when the
// process runs as a hosted service, `normalPriority` otherwise.
template <typename K>
struct LoggingDefaultCandidate {
  std::string name;
  std::int32_t normalPriority = 0;
  std::int32_t gcpPriority = 0;
  std::function<std::shared_ptr<K>()> read;
};

// Modules declare their default candidates here at start-up (a static
// registration inside a static library could be dropped by the linker).
class LoggingDefaults {
 public:
  // The process's table: the core's console candidates, then what start-up
  // added. Its reset keeps only the core's.
  static LoggingDefaults& Process();

  // Candidates keep the order they were added in within their module.
  void Add(std::string_view module, LoggingDefaultCandidate<ILogWriter> candidate);
  void Add(std::string_view module, LoggingDefaultCandidate<ILogFormatter> candidate);
  bool HasModule(std::string_view module) const;

  // The candidates of kind K, best first, from the modules `moduleNames`
  // then the core's and the client's (each once; unknown names skipped).
  // Equal priorities keep the search order.
  template <typename K>
  std::vector<std::shared_ptr<K>> FindAll(bool hosted, const std::vector<std::string>& moduleNames = {}) const;
  // The best candidate; none raises "can not found default '<kind>' object".
  template <typename K>
  std::shared_ptr<K> Find(bool hosted, const std::vector<std::string>& moduleNames = {}) const;

  void Clear();

 private:
  template <typename K>
  struct Module {
    std::string name;
    std::vector<LoggingDefaultCandidate<K>> candidates;
  };
  template <typename K>
  std::vector<Module<K>>& ModulesOf();
  template <typename K>
  const std::vector<Module<K>>& ModulesOf() const;
  template <typename K>
  void AddTo(std::string_view module, LoggingDefaultCandidate<K> candidate);

  mutable std::mutex mutex_;
  std::vector<Module<ILogWriter>> writers_;
  std::vector<Module<ILogFormatter>> formatters_;
};

}  // namespace bc::backend
