// Boost.Filesystem is not linked: the process library works on std::filesystem.
#define BOOST_PROCESS_USE_STD_FS 1

#include "backend/core/common/git.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/readable_pipe.hpp>
#include <boost/asio/buffer.hpp>
// The process headers read with the standard file system expect these two
// already declared.
#include <boost/optional.hpp>
#include <boost/type_traits.hpp>
#include <boost/process/v2/environment.hpp>
#include <boost/process/v2/process.hpp>
#include <boost/process/v2/stdio.hpp>
#include <boost/system/system_error.hpp>
#include <fmt/format.h>

namespace bc::backend {
namespace {

namespace asio = boost::asio;
namespace bp = boost::process::v2;

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view TrimStart(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view TrimEnd(std::string_view text) {
  const auto last = text.find_last_not_of(kWhiteSpace);
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string JoinArgs(const std::vector<std::string>& args) {
  std::string line;
  for (const auto& arg : args) {
    if (!line.empty()) line += ' ';
    line += arg;
  }
  return line;
}

// Reads `pipe` to its end into `text`; both pipes are read at once on one
// context, so neither can fill up while the other waits.
void DrainInto(asio::readable_pipe& pipe, std::string& text) {
  // The read ends with "end of file" once git closes the stream.
  asio::async_read(pipe, asio::dynamic_buffer(text), [](const boost::system::error_code&, std::size_t) {});
}

}  // namespace

Git::ExecuteException::ExecuteException(std::string args, std::int32_t exitCode, std::string stdOut,
                                        std::string stdErr)
    : core::Exception(fmt::format("git error.\n{0}     : {1}\n{2} : {3}\n{4}   : {5}\n{6}   : {7}", "Args", args,
                                  "ExitCode", exitCode, "StdOut", stdOut, "StdErr", stdErr)),
      args_(std::move(args)),
      exit_code_(exitCode),
      std_out_(std::move(stdOut)),
      std_err_(std::move(stdErr)) {}

Git::FileStatus::FileStatus(std::string raw) : raw_(std::move(raw)) {
  for (std::size_t i = 0; i < raw_.size() && i < 2; ++i) status_.push_back(raw_[i]);
  std::string unquoted;
  for (const char c : raw_) {
    if (c != '"') unquoted += c;
  }
  // The two status columns go first, then the blank before the name:
  // trimming first would leave a blank in front of the name of "M  name".
  const std::string_view file =
      unquoted.size() > 2 ? TrimStart(std::string_view(unquoted).substr(2)) : std::string_view{};
  std::error_code error;
  const auto absolute = std::filesystem::absolute(std::filesystem::path(file), error);
  file_ = error ? std::string(file) : absolute.string();
}

bool Git::FileStatus::Staged() const noexcept {
  return !status_.empty() && status_[0] != ' ' && status_[0] != '?';
}

bool Git::FileStatus::Unstaged() const noexcept { return status_.size() > 1 && status_[1] != ' '; }

std::string Git::GetUser() { return Execute({"config", "--global", "user.name"}); }
std::string Git::GetLocalBranch() { return Execute({"rev-parse", "--abbrev-ref", "HEAD"}); }
std::string Git::GetOriginBranch() { return Execute({"rev-parse", "--abbrev-ref", "--symbolic-full-name", "@{u}"}); }
std::string Git::GetHeadRevision() { return Execute({"rev-parse", "HEAD"}); }
std::string Git::GetHeadRevisionWithMessage() { return GetHeadRevisionWithFormat("%H %s"); }

std::string Git::GetHeadRevisionWithFormat(std::string_view format) {
  std::string pretty = "--pretty=format:";
  pretty += format;
  return Execute({"log", "-1", std::move(pretty)});
}

std::string Git::GetOriginUrl() { return Execute({"config", "--get", "remote.origin.url"}); }

namespace {

// The standard output of a run that exits with 0, untrimmed.
std::string ExecuteOrThrow(const std::vector<std::string>& args) {
  std::string out;
  std::string err;
  const std::int32_t code = Git::Execute(args, out, err);
  if (code != 0) throw Git::ExecuteException(JoinArgs(args), code, std::move(out), std::move(err));
  return out;
}

}  // namespace

std::vector<Git::FileStatus> Git::GetStatus() {
  // Only the end is trimmed: the leading blank of the first line is its
  // staged column.
  const std::string out = ExecuteOrThrow({"status", "--short"});
  std::vector<FileStatus> statuses;
  std::string_view rest = TrimEnd(out);
  while (true) {
    const auto end = rest.find('\n');
    statuses.emplace_back(std::string(TrimEnd(rest.substr(0, end))));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return statuses;
}

std::string Git::Execute(const std::vector<std::string>& args) {
  return std::string(TrimStart(TrimEnd(ExecuteOrThrow(args))));
}

std::int32_t Git::Execute(const std::vector<std::string>& args, std::string& stdOut, std::string& stdErr) {
  const auto program = bp::environment::find_executable("git");
  if (program.empty()) throw core::IOException("The program git was not found on the PATH.");
  asio::io_context context;
  asio::readable_pipe out_pipe(context);
  asio::readable_pipe err_pipe(context);
  boost::system::error_code error;
  std::optional<bp::process> child;
  try {
    child.emplace(context, program, args, bp::process_stdio{nullptr, out_pipe, err_pipe});
  } catch (const boost::system::system_error& e) {
    std::string message = "Starting git failed: ";
    message += e.what();
    throw core::IOException(message);
  }
  stdOut.clear();
  stdErr.clear();
  DrainInto(out_pipe, stdOut);
  DrainInto(err_pipe, stdErr);
  context.run();
  const int code = child->wait(error);
  if (error) {
    std::string message = "Waiting for git failed: ";
    message += error.message();
    throw core::IOException(message);
  }
  return static_cast<std::int32_t>(code);
}

}  // namespace bc::backend
