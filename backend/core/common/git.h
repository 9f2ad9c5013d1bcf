#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/errors.h"

namespace bc::backend {

// The git command line of a developer machine. Arguments travel as a vector
// straight to the program, never through a shell, so quotes and blanks in
// them stay inside their own argument.
class Git {
 public:
  // A git run that ended with a non-zero exit code.
  class ExecuteException : public core::Exception {
   public:
    ExecuteException(std::string args, std::int32_t exitCode, std::string stdOut, std::string stdErr);
    std::string_view TypeName() const noexcept override { return "ExecuteException"; }

    const std::string& Args() const noexcept { return args_; }
    std::int32_t ExitCode() const noexcept { return exit_code_; }
    const std::string& StdOut() const noexcept { return std_out_; }
    const std::string& StdErr() const noexcept { return std_err_; }

   private:
    std::string args_;
    std::int32_t exit_code_;
    std::string std_out_;
    std::string std_err_;
  };

  // One line of "git status --short".
  class FileStatus {
   public:
    explicit FileStatus(std::string raw);

    const std::string& Raw() const noexcept { return raw_; }
    // The named file as an absolute path against the current directory.
    const std::string& File() const noexcept { return file_; }
    // The two status characters (fewer for a shorter line).
    const std::vector<char>& Status() const noexcept { return status_; }
    bool Staged() const noexcept;
    bool Unstaged() const noexcept;
    const std::string& ToString() const noexcept { return raw_; }

    friend bool operator==(const FileStatus&, const FileStatus&) = default;

   private:
    std::string raw_;
    std::string file_;
    std::vector<char> status_;
  };

  static std::string GetUser();
  static std::string GetLocalBranch();
  static std::string GetOriginBranch();
  static std::string GetHeadRevision();
  static std::string GetHeadRevisionWithMessage();
  static std::string GetHeadRevisionWithFormat(std::string_view format);
  static std::string GetOriginUrl();
  static std::vector<FileStatus> GetStatus();

  // The trimmed standard output of a run that exits with 0; ExecuteException
  // otherwise. A git that cannot be started is an IOException.
  static std::string Execute(const std::vector<std::string>& args);
  // Runs git with both streams drained to their end; returns the exit code.
  static std::int32_t Execute(const std::vector<std::string>& args, std::string& stdOut, std::string& stdErr);
};

}  // namespace bc::backend
