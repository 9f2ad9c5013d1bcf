#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/http_listener.h"

namespace bc::testsupport {

// A loopback server standing in for the cloud file storage: answers
// GET /{bucket}/{object path} (each one encoded segment, as the SDK sends
// them) with the object's bytes and their Content-Length, or 404. The client
// reads a body larger than its buffer in several pieces. Per-object hooks
// break the transfer in the ways a real network does.
class StorageFake {
 public:
  StorageFake();

  // For CloudSettings::StorageBaseUrl.
  std::string BaseAddress() const { return listener_->BaseAddress(); }

  void Put(const std::string& bucket, const std::string& path, std::string bytes);
  void Remove(const std::string& bucket, const std::string& path);

  // Announces the object's whole length but closes the connection after `bytes` of it.
  void TruncateAfter(const std::string& bucket, const std::string& path, std::size_t bytes);
  // Sends `bytes` (with their own length) in place of the stored object,
  // which stays what the test advertises elsewhere: a tampered transfer.
  void ServeInstead(const std::string& bucket, const std::string& path, std::string bytes);
  // GETs of the object wait, unanswered, until Release.
  void Hold(const std::string& bucket, const std::string& path);
  // Answers the waiting GETs and ends the hold.
  void Release(const std::string& bucket, const std::string& path);
  // Ends every hook of the object; waiting GETs stay until Release.
  void ClearHooks(const std::string& bucket, const std::string& path);

  // GETs that named the object, answered or not, found or not.
  int GetCount(const std::string& bucket, const std::string& path) const;
  // GETs of the object waiting for Release now.
  int HeldCount(const std::string& bucket, const std::string& path) const;

 private:
  using Key = std::pair<std::string, std::string>;
  struct Object {
    std::optional<std::string> bytes;
    std::optional<std::size_t> truncate_after;
    std::optional<std::string> served_instead;
    bool held = false;
    std::vector<net::HttpListener::Responder> waiting;
    int gets = 0;
  };

  void Handle(const net::ListenerRequest& request, const net::HttpListener::Responder& respond);
  static net::ListenerResponse Answer(const Object& object);

  mutable std::mutex mutex_;
  std::map<Key, Object> objects_;
  std::unique_ptr<net::HttpListener> listener_;  // last: stops before the objects go
};

}  // namespace bc::testsupport
