#include "platform/core/client_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/statics.h"

namespace bc::core {
namespace {

std::string Seen();

// Logs, when dropped, what the per-client string holds at that time.
struct Probe {
  std::vector<std::string>* log;
  ~Probe() { log->push_back(Seen()); }
};
std::unique_ptr<Probe>& Dropped() {
  static std::unique_ptr<Probe> value;
  return value;
}
// Registered first, so reset before the string.
const StaticReset reset_dropped{"test.dropped", [] { Dropped().reset(); }, MovesState(Dropped)};

// A per-client static holding something move-only, and a shared one.
std::unique_ptr<std::string>& PerClient() {
  static std::unique_ptr<std::string> value;
  return value;
}
int& Shared() {
  static int value = 0;
  return value;
}
const StaticReset reset_per_client{"test.per_client", [] { PerClient().reset(); }, MovesState(PerClient)};
const StaticReset reset_shared{"test.shared", [] { Shared() = 0; }};

std::string Seen() { return PerClient() ? *PerClient() : "<reset>"; }

TEST(ClientScope, KeepsTwoClientsStaticsApartAndTheProcessOwnAround) {
  PerClient() = std::make_unique<std::string>("process");
  std::vector<std::string> seen;
  {
    ClientScope a;
    ClientScope b;
    {
      ClientScope::Inside in(a);
      seen.push_back(Seen());
      PerClient() = std::make_unique<std::string>("a");
      Shared() = 7;
    }
    seen.push_back(Seen());
    {
      ClientScope::Inside in(b);
      seen.push_back(Seen());
      EXPECT_EQ(Shared(), 7) << "a shared static is not swapped";
      PerClient() = std::make_unique<std::string>("b");
    }
    {
      ClientScope::Inside in(a);
      seen.push_back(Seen());
    }
    {
      ClientScope::Inside in(b);
      seen.push_back(Seen());
    }
  }
  seen.push_back(Seen());
  EXPECT_EQ(seen, (std::vector<std::string>{"<reset>", "process", "<reset>", "a", "b", "process"}));
  ResetAllStatics();
}

TEST(ClientScope, OneScopeAtATime) {
  ClientScope a;
  ClientScope b;
  EXPECT_THROW(a.Exit(), std::logic_error);
  ClientScope::Inside in(a);
  EXPECT_THROW(b.Enter(), std::logic_error);
  EXPECT_THROW(a.Enter(), std::logic_error);
  EXPECT_TRUE(a.IsEntered());
  EXPECT_FALSE(b.IsEntered());
}

// A client's state is dropped while it is its own: what its destruction
// sees is the client's, and the process's state outside is untouched.
TEST(ClientScope, DropsTheClientsStateInsideItsScope) {
  std::vector<std::string> log;
  PerClient() = std::make_unique<std::string>("process");
  {
    ClientScope a;
    {
      ClientScope::Inside in(a);
      PerClient() = std::make_unique<std::string>("a");
      Dropped().reset(new Probe{&log});
    }
    EXPECT_EQ(log, std::vector<std::string>{});
  }
  EXPECT_EQ(log, std::vector<std::string>{"a"});
  EXPECT_EQ(Seen(), "process");
  EXPECT_EQ(Dropped(), nullptr);
  ResetAllStatics();
}

}  // namespace
}  // namespace bc::core
