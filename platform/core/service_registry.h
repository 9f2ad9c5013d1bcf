#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>
#include <vector>

namespace bc::core {

class ServiceProvider;

namespace detail {

// How one service the provider made is released: the step calls `done` once,
// with the error or null, when the release has ended.
using DisposalDone = std::function<void(std::exception_ptr)>;
using Disposal = std::function<void(DisposalDone)>;

// A service with `DisposeAsync()` returning a task (OnCompleted, Error) is
// released asynchronously; one with `Dispose()` at once; others need nothing.
template <typename T>
Disposal DisposalOf(const std::shared_ptr<T>& service) {
  if constexpr (requires(T& t) {
                  t.DisposeAsync().OnCompleted(std::function<void()>());
                  t.DisposeAsync().Error();
                }) {
    return [service](DisposalDone done) {
      auto running = service->DisposeAsync();
      running.OnCompleted([running, done = std::move(done)] { done(running.Error()); });
    };
  } else if constexpr (requires(T& t) { t.Dispose(); }) {
    return [service](DisposalDone done) {
      service->Dispose();
      done(nullptr);
    };
  } else {
    return nullptr;
  }
}

struct ServiceRegistration {
  bool transient = false;
  std::shared_ptr<void> instance;  // the singleton, handed in or made on first use
  std::function<std::pair<std::shared_ptr<void>, Disposal>(ServiceProvider&)> make;
};

}  // namespace detail

template <typename T>
using ServiceFactory = std::function<std::shared_ptr<T>(ServiceProvider&)>;

// The services of an application by type. A later registration of a type
// replaces the earlier one.
class ServiceCollection {
 public:
  // An instance made elsewhere: the provider hands it out and leaves its
  // release to its owner.
  template <typename T>
  ServiceCollection& AddSingleton(std::shared_ptr<T> instance) {
    registrations_[typeid(T)] = {false, std::move(instance), nullptr};
    return *this;
  }
  // Made on first use, then shared; released by the provider.
  template <typename T>
  ServiceCollection& AddSingleton(ServiceFactory<T> factory) {
    return Add<T>(false, std::move(factory));
  }
  // Made anew for each resolve; released by the provider.
  template <typename T>
  ServiceCollection& AddTransient(ServiceFactory<T> factory) {
    return Add<T>(true, std::move(factory));
  }

  template <typename T>
  bool Contains() const {
    return registrations_.contains(typeid(T));
  }

  // A provider over a copy of the registrations made so far.
  std::shared_ptr<ServiceProvider> BuildServiceProvider() const;

 private:
  template <typename T>
  ServiceCollection& Add(bool transient, ServiceFactory<T> factory);

  std::map<std::type_index, detail::ServiceRegistration> registrations_;
};

// Resolves services by type. Disposing it releases the services it made, one
// after another in the reverse order of their making, each release awaited
// before the next begins.
class ServiceProvider : public std::enable_shared_from_this<ServiceProvider> {
 public:
  explicit ServiceProvider(std::map<std::type_index, detail::ServiceRegistration> registrations);
  ~ServiceProvider();
  ServiceProvider(const ServiceProvider&) = delete;
  ServiceProvider& operator=(const ServiceProvider&) = delete;

  // Null when T is not registered; ObjectDisposedException after disposal;
  // InvalidOperationException when making T needs T itself.
  template <typename T>
  std::shared_ptr<T> GetService() {
    return std::static_pointer_cast<T>(Resolve(typeid(T)));
  }
  // As GetService, but an unregistered T is an InvalidOperationException.
  template <typename T>
  std::shared_ptr<T> GetRequiredService() {
    return std::static_pointer_cast<T>(Resolve(typeid(T), true));
  }

  // Releases the services made so far and refuses further resolves; `done`
  // gets the first release error (the later releases still run), or null.
  // A second call gets null at once.
  void DisposeAsync(detail::DisposalDone done);

 private:
  std::shared_ptr<void> Resolve(std::type_index type, bool required = false);
  void DisposeFrom(std::size_t count, std::exception_ptr first, detail::DisposalDone done);

  std::recursive_mutex mutex_;
  std::map<std::type_index, detail::ServiceRegistration> registrations_;
  std::vector<std::type_index> making_;
  std::vector<detail::Disposal> disposals_;  // in order of making
  bool disposed_ = false;
};

template <typename T>
ServiceCollection& ServiceCollection::Add(bool transient, ServiceFactory<T> factory) {
  registrations_[typeid(T)] = {transient, nullptr, [factory = std::move(factory)](ServiceProvider& provider) {
                                 std::shared_ptr<T> service = factory(provider);
                                 detail::Disposal disposal = service ? detail::DisposalOf(service) : nullptr;
                                 return std::pair<std::shared_ptr<void>, detail::Disposal>(std::move(service),
                                                                                           std::move(disposal));
                               }};
  return *this;
}

}  // namespace bc::core
