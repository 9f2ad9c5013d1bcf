#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/net/http_listener.h"

namespace bc::testsupport {

// The event collector on 127.0.0.1 (port 0): records every request it gets
// and answers each as scripted. A request body is well formed when it is an
// object whose one member "data" is a text that itself parses as a JSON
// object (the event record).
class FakeEventCollector {
 public:
  struct Answer {
    enum class Kind { Status, Drop, Hold };
    Kind kind = Kind::Status;
    int status = 200;

    static Answer Ok() { return {}; }
    static Answer WithStatus(int status) { return {Kind::Status, status}; }
    // Closes the connection without a word.
    static Answer Drop() { return {Kind::Drop, 0}; }
    // Keeps the request waiting until ReleaseHeld.
    static Answer Hold() { return {Kind::Hold, 0}; }
  };

  struct Request {
    std::size_t order = 0;  // 0 for the first request received
    std::string method;
    std::string target;
    std::optional<std::string> account_id;  // "Velmora-AccountId"
    std::optional<std::string> game_id;     // "Velmora-GameId"
    std::string body;
    bool well_formed = false;
    std::optional<core::Json> record;  // the parsed "data" when well formed
  };

  FakeEventCollector();
  ~FakeEventCollector();
  FakeEventCollector(const FakeEventCollector&) = delete;
  FakeEventCollector& operator=(const FakeEventCollector&) = delete;

  // "http://127.0.0.1:<port>"; the port stays the same across SetRefusing.
  std::string BaseAddress() const;

  // The answers to the next requests, in order; once they are used up every
  // request gets `fallback` (200 unless changed).
  void Script(std::vector<Answer> answers);
  void SetFallback(Answer fallback);

  // While refusing, nothing listens on the port, so connections are refused;
  // held requests are dropped unanswered.
  void SetRefusing(bool refusing);

  // Answers every held request with `status`.
  void ReleaseHeld(int status = 200);
  std::size_t HeldCount() const;

  std::vector<Request> Requests() const;
  std::size_t RequestCount() const;
  // Bodies that were not {"data": text of a JSON object}, by order.
  std::vector<std::size_t> MalformedOrders() const;

  // Blocks until `count` requests have arrived or `limit` of real time has
  // passed; returns whether they did.
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

 private:
  void Handle(const net::ListenerRequest& request, net::HttpListener::Responder respond);
  void StartListening();
  void StopListening();

  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::deque<Answer> script_;
  Answer fallback_;
  std::vector<Request> requests_;
  std::vector<net::HttpListener::Responder> held_;
  std::uint16_t port_ = 0;
  std::unique_ptr<net::HttpListener> listener_;
};

}  // namespace bc::testsupport
