#pragma once

#include <functional>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include <boost/core/demangle.hpp>

#include "platform/async/task.h"
#include "platform/core/errors.h"

namespace bc::backend {

namespace detail {

template <typename T>
struct IsStdFunction : std::false_type {};
template <typename R, typename... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// Only steps that can be empty (functions, pointers) are tested for it.
template <typename Step>
bool IsMissing(const Step& step) {
  if constexpr (IsStdFunction<Step>::value || std::is_pointer_v<Step>) {
    return !step;
  } else {
    return false;
  }
}

}  // namespace detail

// Builds an application once, in stages: the service steps (registered on
// TServices), then the application made by CreateInstance, then the
// application steps. TBuilder is the class deriving from this one, so the
// fluent calls return it. A step may be synchronous (returns nothing) or
// asynchronous (returns a Task<void>).
template <typename TApp, typename TBuilder, typename TServices>
class AppBuilder {
 public:
  enum class State { Configuring = 0, ConfiguredServices = 1, ConfiguredApp = 2, Finished = 3 };

  using ConfigureServicesAsyncDelegate = std::function<async::Task<void>(TServices&, TBuilder&)>;
  using ConfigureAppAsyncDelegate = std::function<async::Task<void>(TApp&)>;

  AppBuilder() = default;
  virtual ~AppBuilder() = default;
  AppBuilder(const AppBuilder&) = delete;
  AppBuilder& operator=(const AppBuilder&) = delete;

  // Refused once the service steps have run.
  template <typename Step>
  TBuilder& ConfigureServices(Step step) {
    if (detail::IsMissing(step)) throw core::ArgumentNullException::ForParameter("configureServices");
    ThrowIfPast(State::Configuring);
    using Result = std::invoke_result_t<Step&, TServices&, TBuilder&>;
    if constexpr (std::is_same_v<Result, async::Task<void>>) {
      services_steps_.emplace_back(std::move(step));
    } else {
      services_steps_.emplace_back([step = std::move(step)](TServices& services, TBuilder& builder) {
        step(services, builder);
        return async::CompletedTask();
      });
    }
    return Self();
  }

  // A synchronous step is refused once the application steps have run; an
  // asynchronous one is always appended (after the build it never runs).
  template <typename Step>
  TBuilder& ConfigureApp(Step step) {
    if (detail::IsMissing(step)) throw core::ArgumentNullException::ForParameter("configureApp");
    using Result = std::invoke_result_t<Step&, TApp&>;
    if constexpr (std::is_same_v<Result, async::Task<void>>) {
      app_steps_.emplace_back(std::move(step));
    } else {
      ThrowIfPast(State::ConfiguredServices);
      app_steps_.emplace_back([step = std::move(step)](TApp& app) {
        step(app);
        return async::CompletedTask();
      });
    }
    return Self();
  }

  // Runs once; any error of a stage propagates unchanged and still ends the
  // builder, so a second call is refused either way.
  async::Task<std::shared_ptr<TApp>> BuildAsync() {
    if (state_ == State::Finished) throw core::InvalidOperationException("already called");
    struct FinishOnExit {
      State& state;
      ~FinishOnExit() { state = State::Finished; }
    } finish{state_};
    async::Task<void> pre_build = PreBuildAsync();
    co_await pre_build;
    // Indexed: a step may register further steps.
    for (std::size_t i = 0; i < services_steps_.size(); ++i) {
      async::Task<void> step = services_steps_[i](Services(), Self());
      co_await step;
    }
    state_ = State::ConfiguredServices;
    std::shared_ptr<TApp> app = CreateInstance();
    for (std::size_t i = 0; i < app_steps_.size(); ++i) {
      async::Task<void> step = app_steps_[i](*app);
      co_await step;
    }
    state_ = State::ConfiguredApp;
    co_return app;
  }

  State CurrentState() const noexcept { return state_; }

  // A second object for the same type is an argument error.
  template <typename T>
  void AddBuildingContext(std::shared_ptr<T> context) {
    if (!contexts_.emplace(std::type_index(typeid(T)), std::move(context)).second) {
      std::string message = "An item with the same key has already been added. Key: ";
      message += boost::core::demangle(typeid(T).name());
      throw core::ArgumentException(message);
    }
  }

  template <typename T>
  bool TryGetBuildingContext(std::shared_ptr<T>& context) const {
    const auto it = contexts_.find(std::type_index(typeid(T)));
    context = it == contexts_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    return it != contexts_.end();
  }

  template <typename T>
  std::shared_ptr<T> GetBuildingContext() const {
    std::shared_ptr<T> context;
    if (!TryGetBuildingContext(context)) {
      std::string message = "not exist `";
      message += boost::core::demangle(typeid(T).name());
      message += '`';
      throw core::InvalidOperationException(message);
    }
    return context;
  }

  template <typename T>
  std::shared_ptr<T> GetOrAddBuildingContext(std::function<std::shared_ptr<T>()> buildingContextFactory) {
    if (!buildingContextFactory) {
      throw core::ArgumentNullException::ForParameter("buildingContextFactory");
    }
    std::shared_ptr<T> context;
    if (TryGetBuildingContext(context)) return context;
    context = buildingContextFactory();
    AddBuildingContext(context);
    return context;
  }

  template <typename T>
  std::shared_ptr<T> GetOrAddBuildingContext() {
    return GetOrAddBuildingContext<T>([] { return std::make_shared<T>(); });
  }

 protected:
  virtual TServices& Services() = 0;
  virtual std::shared_ptr<TApp> CreateInstance() = 0;
  // Checks the inputs and may register steps, which then still run.
  virtual async::Task<void> PreBuildAsync() { return async::CompletedTask(); }

 private:
  TBuilder& Self() { return static_cast<TBuilder&>(*this); }

  void ThrowIfPast(State last_allowed) const {
    if (state_ > last_allowed) throw core::InvalidOperationException("already configured");
  }

  std::map<std::type_index, std::shared_ptr<void>> contexts_;
  // Deques: a step may add steps while it runs, and a coroutine step's
  // captures live inside its stored function, which must not move.
  std::deque<ConfigureServicesAsyncDelegate> services_steps_;
  std::deque<ConfigureAppAsyncDelegate> app_steps_;
  State state_ = State::Configuring;
};

}  // namespace bc::backend
