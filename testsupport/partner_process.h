#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bc::testsupport {

// This test program started once more as a second process, for tests that
// need a second whole client: the process-wide state of one client cannot
// be shared by two in one process. The child gets the parent's environment
// without its test-selection variables (shards, filters) plus `environment`,
// and runs only the tests `gtestFilter` names. Its output goes where the
// parent's goes. A child still running when this goes is killed.
class PartnerProcess {
 public:
  // Throws std::system_error when the program cannot be started.
  PartnerProcess(const std::string& gtestFilter, const std::map<std::string, std::string>& environment);
  ~PartnerProcess();
  PartnerProcess(const PartnerProcess&) = delete;
  PartnerProcess& operator=(const PartnerProcess&) = delete;

  // The exit status once the child has ended (a signal gives 128 + its
  // number); none while it runs. Does not block.
  std::optional<int> TryWait();
  // Ends the child at once and reaps it.
  void Kill();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace bc::testsupport
