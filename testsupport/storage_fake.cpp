/*
 * Serves stored objects over loopback HTTP and lets a test cut short, replace or delay their
 * transfer. Handle finds the object's record by bucket and path, counts the GET, and either parks
 * its responder or sends what Answer builds. Release later answers the parked responders. Records
 * are shared between test calls and request handling under one mutex, and responders are called
 * after it is let go.
 */
#include "testsupport/storage_fake.h"

#include <boost/url/parse.hpp>

namespace bc::testsupport {

namespace {

net::ListenerResponse Status(int status, std::string text) {
  net::ListenerResponse response;
  response.status = status;
  response.body = std::move(text);
  response.content_type = "text/plain";
  return response;
}

}  // namespace

// The deferred form hands over a responder that can be kept, which is what makes Hold possible.
StorageFake::StorageFake()
    : listener_(std::make_unique<net::HttpListener>(net::HttpListener::DeferredHandler(
          [this](const net::ListenerRequest& r, const net::HttpListener::Responder& respond) { Handle(r, respond); }))) {}

void StorageFake::Put(const std::string& bucket, const std::string& path, std::string bytes) {
  std::lock_guard lock(mutex_);
  // Replaces the bytes alone; hooks and the GET count of an existing record stay.
  objects_[{bucket, path}].bytes = std::move(bytes);
}

void StorageFake::Remove(const std::string& bucket, const std::string& path) {
  std::lock_guard lock(mutex_);
  // The record itself remains, so its count, hooks and waiting GETs outlive the object.
  objects_[{bucket, path}].bytes.reset();
}

void StorageFake::TruncateAfter(const std::string& bucket, const std::string& path, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  objects_[{bucket, path}].truncate_after = bytes;
}

void StorageFake::ServeInstead(const std::string& bucket, const std::string& path, std::string bytes) {
  std::lock_guard lock(mutex_);
  objects_[{bucket, path}].served_instead = std::move(bytes);
}

void StorageFake::Hold(const std::string& bucket, const std::string& path) {
  std::lock_guard lock(mutex_);
  objects_[{bucket, path}].held = true;
}

void StorageFake::Release(const std::string& bucket, const std::string& path) {
  std::vector<net::HttpListener::Responder> waiting;
  net::ListenerResponse answer;
  {
    std::lock_guard lock(mutex_);
    auto& object = objects_[{bucket, path}];
    object.held = false;
    // Taking the list out under the lock means no responder is answered twice, and a GET arriving
    // later no longer joins it.
    waiting = std::exchange(object.waiting, {});
    // Built once for all waiting GETs from the state at release, so a Put or Remove made during
    // the hold shows in the answer.
    answer = Answer(object);
  }
  for (auto& respond : waiting) respond(answer);
}

void StorageFake::ClearHooks(const std::string& bucket, const std::string& path) {
  std::lock_guard lock(mutex_);
  auto& object = objects_[{bucket, path}];
  object.truncate_after.reset();
  object.served_instead.reset();
  object.held = false;
}

int StorageFake::GetCount(const std::string& bucket, const std::string& path) const {
  std::lock_guard lock(mutex_);
  // A lookup with find adds no record for an object nobody has named.
  auto found = objects_.find({bucket, path});
  return found == objects_.end() ? 0 : found->second.gets;
}

int StorageFake::HeldCount(const std::string& bucket, const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = objects_.find({bucket, path});
  return found == objects_.end() ? 0 : static_cast<int>(found->second.waiting.size());
}

net::ListenerResponse StorageFake::Answer(const Object& object) {
  // Checked first, so replacement bytes are served only while a stored object exists.
  if (!object.bytes) return Status(404, "no such object");
  const std::string& body = object.served_instead ? *object.served_instead : *object.bytes;
  net::ListenerResponse response;
  // With a 10-byte body and a limit of 4, the header announces 10 and 4 bytes follow. A limit of
  // 10 or more leaves the answer whole. The limit applies to replacement bytes too.
  if (object.truncate_after && *object.truncate_after < body.size()) {
    response.raw = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                   body.substr(0, *object.truncate_after);
    return response;
  }
  response.body = body;
  response.content_type = "application/octet-stream";
  return response;
}

void StorageFake::Handle(const net::ListenerRequest& request, const net::HttpListener::Responder& respond) {
  // The decoded path would merge an encoded "/" of the object name with the
  // separators, so the segments are read from the target as sent.
  auto target = boost::urls::parse_origin_form(request.target);
  if (!target || target->segments().size() != 2) return respond(Status(404, "not a bucket and object path"));
  auto segment = target->segments().begin();
  // Each segment is decoded on reading: "/b/x%2Fy" has two segments and names the object "x/y" in
  // bucket "b".
  Key key{*segment, *std::next(segment)};
  if (request.method != "GET") return respond(Status(405, "only GET"));
  net::ListenerResponse answer;
  {
    std::lock_guard lock(mutex_);
    auto& object = objects_[key];
    // Counted before the hold and before the bytes are looked at, so waiting and missing objects
    // count too.
    ++object.gets;
    if (object.held) {
      object.waiting.push_back(respond);
      return;
    }
    answer = Answer(object);
  }
  respond(std::move(answer));
}

}  // namespace bc::testsupport
