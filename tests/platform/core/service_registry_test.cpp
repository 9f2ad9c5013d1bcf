/*
 * Checks how services are registered, resolved and released. Factories and disposals write to a
 * Journal or a counter, so the tests can compare what happened, and in what order, with an exact
 * list. PendingDisposal stands in for an asynchronous release that ends only when the test calls
 * Complete, which lets a test stop the provider halfway through its disposal and look at the
 * state.
 */
#include "platform/core/service_registry.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/errors.h"

namespace bc::core {
namespace {

using Journal = std::vector<std::string>;

struct Clock {};

// Released synchronously through Dispose. It keeps a reference to the journal, so the journal must
// outlive every counter, and the provider that releases them.
struct Counter {
  explicit Counter(Journal& journal) : journal(journal) {}
  void Dispose() { journal.push_back("counter disposed"); }
  Journal& journal;
};

// The part of a task the provider relies on: completion callbacks and the error.
class PendingDisposal {
 public:
  struct State {
    std::vector<std::function<void()>> continuations;
    std::exception_ptr error;
    bool completed = false;
  };
  void OnCompleted(std::function<void()> continuation) const {
    // A continuation added after completion runs at once; otherwise it would wait for a Complete
    // that has already happened.
    if (state_->completed) {
      continuation();
    } else {
      state_->continuations.push_back(std::move(continuation));
    }
  }
  std::exception_ptr Error() const { return state_->error; }
  void Complete(std::exception_ptr error = nullptr) const {
    // The error and the flag are set before the continuations run, so a continuation that asks for
    // either sees the finished state. The list is swapped out first, which means the loop walks a
    // vector that no continuation can change, and a second Complete runs none of them again.
    state_->error = error;
    state_->completed = true;
    for (auto& continuation : std::exchange(state_->continuations, {})) continuation();
  }

 private:
  // Copies share this state. That is how a test completing Connection::release also completes the
  // copy that DisposeAsync returned to the provider.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Released asynchronously; its release ends when the test completes it.
struct Connection {
  Connection(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
  PendingDisposal DisposeAsync() {
    journal.push_back(name + " disposing");
    return release;
  }
  Journal& journal;
  std::string name;
  PendingDisposal release;
};

// Has no release method of its own; it only shows which connection its factory was given.
struct Session {
  std::shared_ptr<Connection> connection;
};

TEST(ServiceRegistry, SingletonsAreSharedAndTransientsMadeForEachResolve) {
  Journal journal;
  auto clock = std::make_shared<Clock>();
  int counters_made = 0;
  ServiceCollection services;
  services.AddSingleton<Clock>(clock)
      .AddSingleton<Connection>([&](ServiceProvider&) { return std::make_shared<Connection>(journal, "main"); })
      .AddTransient<Session>([](ServiceProvider& provider) {
        // The factory resolves through the provider it is handed, so both sessions get the same
        // singleton connection while being distinct objects themselves.
        return std::make_shared<Session>(Session{provider.GetRequiredService<Connection>()});
      })
      .AddTransient<Counter>([&](ServiceProvider&) {
        ++counters_made;
        return std::make_shared<Counter>(journal);
      });
  auto provider = services.BuildServiceProvider();

  EXPECT_EQ(provider->GetService<Clock>(), clock);
  EXPECT_EQ(provider->GetService<Connection>(), provider->GetService<Connection>());
  const auto first = provider->GetService<Session>();
  const auto second = provider->GetService<Session>();
  EXPECT_NE(first, second);
  EXPECT_EQ(first->connection, second->connection);
  EXPECT_NE(provider->GetService<Counter>(), provider->GetService<Counter>());
  // Two resolves made two counters, so nothing was built at registration or when the provider was
  // created.
  EXPECT_EQ(counters_made, 2);

  // An unregistered type gives null from GetService, and an exception only from
  // GetRequiredService.
  EXPECT_EQ(provider->GetService<std::string>(), nullptr);
  EXPECT_THROW(provider->GetRequiredService<std::string>(), InvalidOperationException);
  EXPECT_TRUE(journal.empty()) << "nothing is released before disposal";
}

TEST(ServiceRegistry, DisposalReleasesWhatItMadeInReverseOrderAwaitingEach) {
  Journal journal;
  ServiceCollection services;
  auto shared = std::make_shared<Connection>(journal, "handed in");
  services.AddSingleton<Connection>(shared)
      .AddTransient<Counter>([&](ServiceProvider&) { return std::make_shared<Counter>(journal); });
  // Services are found by their type, so two more connections need types of their own; the
  // inherited constructors keep them otherwise identical.
  struct Late : Connection {
    using Connection::Connection;
  };
  struct Early : Connection {
    using Connection::Connection;
  };
  services.AddSingleton<Early>([&](ServiceProvider&) { return std::make_shared<Early>(journal, "early"); })
      .AddSingleton<Late>([&](ServiceProvider&) { return std::make_shared<Late>(journal, "late"); });
  auto provider = services.BuildServiceProvider();
  // The order of these resolves sets the order of release: early, counter, late are made in turn
  // and so are released as late, counter, early, whatever the order of registration.
  const auto early = provider->GetService<Early>();
  provider->GetService<Connection>();
  const auto counter = provider->GetService<Counter>();
  const auto late = provider->GetService<Late>();

  bool ended = false;
  std::exception_ptr outcome;
  provider->DisposeAsync([&](std::exception_ptr error) {
    ended = true;
    outcome = error;
  });
  EXPECT_EQ(journal, (Journal{"late disposing"})) << "the next release waits for this one";
  // Resolving is refused as soon as disposal has begun, even though the first release is still
  // pending.
  EXPECT_THROW(provider->GetService<Counter>(), ObjectDisposedException);
  // Complete runs the provider's continuation before it returns. The counter is released on the
  // spot and early is then started, so the journal can be checked on the next line.
  late->release.Complete(std::make_exception_ptr(std::runtime_error("late broke")));
  EXPECT_EQ(journal, (Journal{"late disposing", "counter disposed", "early disposing"}))
      << "a failed release does not stop the others; a handed-in instance is its owner's";
  EXPECT_FALSE(ended);
  early->release.Complete();
  ASSERT_TRUE(ended);
  ASSERT_NE(outcome, nullptr);
  // The error from late is held back until the last release has ended and is then handed to the
  // callback.
  EXPECT_THROW(std::rethrow_exception(outcome), std::runtime_error);

  bool again = false;
  // A second disposal reports success at once, without repeating the earlier error or releasing
  // anything again.
  provider->DisposeAsync([&](std::exception_ptr error) { again = error == nullptr; });
  EXPECT_TRUE(again);
  EXPECT_EQ(journal.size(), 3u) << "released once";
}

TEST(ServiceRegistry, ASingletonNeedingItselfIsRefused) {
  ServiceCollection services;
  services.AddSingleton<Session>([](ServiceProvider& provider) {
    // Asks for the singleton while it is still being made. Unless the provider noticed, the
    // factory would call itself without end; the exception travels out through the outer
    // GetService.
    provider.GetService<Session>();
    return std::make_shared<Session>();
  });
  auto provider = services.BuildServiceProvider();
  EXPECT_THROW(provider->GetService<Session>(), InvalidOperationException);
}

}  // namespace
}  // namespace bc::core
