#pragma once

#include <functional>

namespace bc::engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// Whether the device has a network: a local area network when any interface
// other than loopback is up. Tests may replace the answer.
NetworkReachability InternetReachability();
// An empty function restores the device's own answer.
void SetInternetReachabilitySource(std::function<NetworkReachability()> source);

}  // namespace bc::engine
