/*
 * Runs the Git wrapper against a shell script instead of a real git, so that argument passing,
 * output trimming, exit codes and status parsing all have fixed expected values. StubGit writes
 * the script into a temporary folder and puts that folder first on PATH for as long as the object
 * lives, so a test creates it before its first Git call. The last test empties PATH instead, so
 * the program cannot be found.
 */
#include "backend/core/common/git.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "testsupport/scoped_environment_variable.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::backend {
namespace {

// A stub "git" first on PATH: it answers each command with fixed output and
// echoes the arguments it got, one per line in brackets.
class StubGit {
 public:
  StubGit() {
    const auto script = folder_.Path() / "git";
    std::ofstream(script) << "#!/bin/sh\n"
                             "case \"$1\" in\n"
                             "  status) printf ' M a.txt\\nM  \"b c.txt\"  \\n?? new.txt\\n' ;;\n"
                             "  fail) printf 'out'; printf 'err' >&2; exit 3 ;;\n"
                             "  loud) head -c 300000 /dev/zero | tr '\\0' e >&2; printf '  done \\n' ;;\n"
                             "  *) for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done ;;\n"
                             "esac\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The old value is copied into path_value_ before PATH is replaced, since the pointer from
    // getenv may not survive a change of the environment. The old folders stay on the list because
    // the script itself needs head and tr.
    const char* old = std::getenv("PATH");
    path_value_ = folder_.Path().string() + ":" + (old ? old : "");
    path_.emplace("PATH", path_value_.c_str());
  }

 private:
  engine::testing_support::TempFolder folder_;
  std::string path_value_;
  // Declared last so that it is destroyed first, while the string and the folder it refers to
  // still exist. It is optional because its value is known only once the constructor has the
  // folder's path.
  std::optional<testsupport::ScopedEnvironmentVariable> path_;
};

TEST(Git, CommandsPassEachArgumentWhole) {
  StubGit git;
  struct Case {
    std::string output;
    std::string expected;
  };
  for (const Case& c : {
           // An argument split at its space, such as "%H %s", would show up as two bracketed
           // lines. The stub ends its output with a newline that the expected texts lack, because
           // the wrapper trims it.
           Case{Git::GetUser(), "[config]\n[--global]\n[user.name]"},
           Case{Git::GetOriginBranch(), "[rev-parse]\n[--abbrev-ref]\n[--symbolic-full-name]\n[@{u}]"},
           Case{Git::GetHeadRevisionWithMessage(), "[log]\n[-1]\n[--pretty=format:%H %s]"},
           // A quote in the format stays inside its argument.
           Case{Git::GetHeadRevisionWithFormat("a\" b"), "[log]\n[-1]\n[--pretty=format:a\" b]"},
           Case{Git::GetOriginUrl(), "[config]\n[--get]\n[remote.origin.url]"},
       }) {
    EXPECT_EQ(c.output, c.expected);
  }
}

TEST(Git, BothStreamsAreDrainedAndFailuresCarryThem) {
  StubGit git;
  std::string out;
  std::string err;
  // The stub fills stderr with 300000 bytes before it prints to stdout. That is more than a pipe
  // usually holds, so a reader that waited for stdout to end first would hang together with the
  // child.
  EXPECT_EQ(Git::Execute({"loud"}, out, err), 0);
  EXPECT_EQ(err.size(), 300000u);
  EXPECT_EQ(Git::Execute({"loud"}), "done");
  try {
    Git::Execute({"fail", "x y"});
    FAIL();
  } catch (const Git::ExecuteException& e) {
    EXPECT_EQ(e.ExitCode(), 3);
    // The arguments are joined with plain spaces, so "x y" is not marked as a single argument in
    // the message.
    EXPECT_EQ(e.Args(), "fail x y");
    EXPECT_STREQ(e.what(), "git error.\nArgs     : fail x y\nExitCode : 3\nStdOut   : out\nStdErr   : err");
  }
}

TEST(Git, StatusLinesGiveFileStatuses) {
  StubGit git;
  // The first line begins with a space that is its staged column, so the output as a whole must
  // not be trimmed at the front. Trailing blanks do go, as the second line shows.
  const auto statuses = Git::GetStatus();
  ASSERT_EQ(statuses.size(), 3u);
  const auto here = std::filesystem::current_path();
  struct Case {
    std::string raw;
    std::string file;
    bool staged;
    bool unstaged;
  };
  const std::vector<Case> cases{{" M a.txt", (here / "a.txt").string(), false, true},
                                {"M  \"b c.txt\"", (here / "b c.txt").string(), true, false},
                                {"?? new.txt", (here / "new.txt").string(), false, true}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(statuses[i].Raw(), cases[i].raw);
    EXPECT_EQ(statuses[i].ToString(), cases[i].raw);
    EXPECT_EQ(statuses[i].File(), cases[i].file);
    EXPECT_EQ(statuses[i].Staged(), cases[i].staged) << cases[i].raw;
    EXPECT_EQ(statuses[i].Unstaged(), cases[i].unstaged) << cases[i].raw;
  }
  EXPECT_EQ(statuses[0].Status(), (std::vector<char>{' ', 'M'}));
}

TEST(Git, MissingProgramIsAnInputOutputError) {
  testsupport::ScopedEnvironmentVariable path("PATH", "");
  EXPECT_THROW(Git::GetUser(), core::IOException);
}

}  // namespace
}  // namespace bc::backend
