/*
 * Adapts a connectivity checker, held by reference, to the analytics interface. The checker must
 * outlive this object, and handler ids pass through unchanged, so an id is only good for the
 * checker that issued it.
 */
#include "analytics/internet_connectivity.h"

#include <utility>

#include "support/connectivity/velmora_internet.h"

namespace bc::analytics {

InternetConnectivity::InternetConnectivity() : InternetConnectivity(support::connectivity::VelmoraInternet::StaticShared()) {}

InternetConnectivity::InternetConnectivity(support::connectivity::VelmoraInternet& internet) : internet_(internet) {
  internet_.StartCheckingLoop(kCheckingIntervalMilliSeconds);
}

bool InternetConnectivity::IsConnected() const { return internet_.CachedConnectivity(); }

core::HandlerId InternetConnectivity::AddConnected(std::function<void()> handler) {
  return internet_.AddOnConnected(std::move(handler));
}

bool InternetConnectivity::RemoveConnected(core::HandlerId id) { return internet_.RemoveOnConnected(id); }

}  // namespace bc::analytics
