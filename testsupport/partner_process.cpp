#include "testsupport/partner_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

extern char** environ;

namespace bc::testsupport {
namespace {

// Variables that would make the child select other tests than asked.
bool SelectsTests(std::string_view entry) {
  return entry.starts_with("GTEST_FILTER=") || entry.starts_with("GTEST_TOTAL_SHARDS=") ||
         entry.starts_with("GTEST_SHARD_INDEX=") || entry.starts_with("GTEST_SHARD_STATUS_FILE=");
}

int StatusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return -1;
}

}  // namespace

PartnerProcess::PartnerProcess(const std::string& gtestFilter, const std::map<std::string, std::string>& environment) {
  std::vector<std::string> arguments{"/proc/self/exe", "--gtest_filter=" + gtestFilter, "--gtest_brief=1"};
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const auto name = text.substr(0, text.find('='));
    if (SelectsTests(text) || environment.contains(std::string(name))) continue;
    variables.emplace_back(text);
  }
  for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);

  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  const int error = ::posix_spawn(&pid_, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data());
  if (error != 0) throw std::system_error(error, std::generic_category(), "posix_spawn of the partner process");
}

PartnerProcess::~PartnerProcess() {
  if (!TryWait()) Kill();
}

std::optional<int> PartnerProcess::TryWait() {
  if (status_ || pid_ <= 0) return status_;
  int waitStatus = 0;
  const pid_t reaped = ::waitpid(pid_, &waitStatus, WNOHANG);
  if (reaped == pid_) status_ = StatusOf(waitStatus);
  if (reaped < 0 && errno == ECHILD) status_ = -1;
  return status_;
}

void PartnerProcess::Kill() {
  if (status_ || pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int waitStatus = 0;
  while (::waitpid(pid_, &waitStatus, 0) < 0 && errno == EINTR) {
  }
  status_ = StatusOf(waitStatus);
}

}  // namespace bc::testsupport
