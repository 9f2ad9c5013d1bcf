/*
 * Answers from a replaceable source if one is set, otherwise from a scan of the network
 * interfaces. InternetReachability copies the source under SourceMutex and calls it after
 * unlocking, so a source may itself call SetInternetReachabilitySource.
 */
#include "platform/engine/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <mutex>

#include "platform/core/statics.h"

namespace bc::engine {
namespace {

std::mutex& SourceMutex() {
  static std::mutex mutex;
  return mutex;
}

std::function<NetworkReachability()>& Source() {
  static std::function<NetworkReachability()> source;
  return source;
}

core::StaticReset reset_source{"engine.InternetReachability", [] { SetInternetReachabilitySource({}); }};

NetworkReachability FromInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  NetworkReachability answer = NetworkReachability::NotReachable;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    // ifa_addr can be null, and an interface without an address does not count. One match settles
    // the answer, and the carrier value is not returned by this scan.
    if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) && entry->ifa_addr) {
      answer = NetworkReachability::ReachableViaLocalAreaNetwork;
      break;
    }
  }
  // The loop leaves by break and not by return so that the list from getifaddrs is freed on both
  // outcomes.
  freeifaddrs(list);
  return answer;
}

}  // namespace

NetworkReachability InternetReachability() {
  std::function<NetworkReachability()> source;
  {
    std::lock_guard lock(SourceMutex());
    source = Source();
  }
  return source ? source() : FromInterfaces();
}

void SetInternetReachabilitySource(std::function<NetworkReachability()> source) {
  std::lock_guard lock(SourceMutex());
  Source() = std::move(source);
}

}  // namespace bc::engine
