#include "platform/core/service_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/core/errors.h"

namespace bc::core {
namespace {

std::string TypeName(std::type_index type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable != nullptr ? readable : type.name();
  std::free(readable);
  return name;
}

}  // namespace

std::shared_ptr<ServiceProvider> ServiceCollection::BuildServiceProvider() const {
  return std::make_shared<ServiceProvider>(registrations_);
}

ServiceProvider::ServiceProvider(std::map<std::type_index, detail::ServiceRegistration> registrations)
    : registrations_(std::move(registrations)) {}

ServiceProvider::~ServiceProvider() = default;

std::shared_ptr<void> ServiceProvider::Resolve(std::type_index type, bool required) {
  std::lock_guard lock(mutex_);
  if (disposed_) throw ObjectDisposedException("Cannot access a disposed object. Object name: 'ServiceProvider'.");
  const auto it = registrations_.find(type);
  if (it == registrations_.end()) {
    if (!required) return nullptr;
    throw InvalidOperationException("No service for type '" + TypeName(type) +
                                    "' has been registered.");
  }
  detail::ServiceRegistration& registration = it->second;
  if (!registration.transient && (registration.instance || !registration.make)) return registration.instance;
  if (std::find(making_.begin(), making_.end(), type) != making_.end()) {
    throw InvalidOperationException("A circular dependency was detected for the service of type '" +
                                    TypeName(type) + "'.");
  }
  making_.push_back(type);
  struct PopOnExit {
    std::vector<std::type_index>& making;
    ~PopOnExit() { making.pop_back(); }
  } pop{making_};
  auto [service, disposal] = registration.make(*this);
  if (disposal) disposals_.push_back(std::move(disposal));
  if (!registration.transient) registration.instance = service;
  return service;
}

void ServiceProvider::DisposeAsync(detail::DisposalDone done) {
  std::size_t count = 0;
  {
    std::lock_guard lock(mutex_);
    if (!disposed_) count = disposals_.size();
    disposed_ = true;
  }
  DisposeFrom(count, nullptr, std::move(done));
}

// Releases the service made `count`-th, then, when its release has ended,
// the ones before it.
void ServiceProvider::DisposeFrom(std::size_t count, std::exception_ptr first, detail::DisposalDone done) {
  if (count == 0) {
    {
      std::lock_guard lock(mutex_);
      disposals_.clear();
    }
    if (done) done(first);
    return;
  }
  detail::Disposal disposal;
  {
    std::lock_guard lock(mutex_);
    disposal = disposals_[count - 1];
  }
  // The provider stays alive until the last release has ended.
  auto called = std::make_shared<bool>(false);
  auto next = [self = weak_from_this().lock(), this, count, first, called,
               done = std::move(done)](std::exception_ptr error) mutable {
    *called = true;
    DisposeFrom(count - 1, first ? first : error, std::move(done));
  };
  try {
    disposal(next);
  } catch (...) {
    if (!*called) next(std::current_exception());
  }
}

}  // namespace bc::core
