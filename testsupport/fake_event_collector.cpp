#include "testsupport/fake_event_collector.h"

#include <utility>

namespace bc::testsupport {
namespace {

std::optional<core::Json> RecordOf(const std::string& body) {
  const auto outer = core::Json::parse(body, nullptr, false);
  if (outer.is_discarded() || !outer.is_object() || outer.size() != 1) return std::nullopt;
  const auto data = outer.find("data");
  if (data == outer.end() || !data->is_string()) return std::nullopt;
  auto record = core::Json::parse(data->get<std::string>(), nullptr, false);
  if (record.is_discarded() || !record.is_object()) return std::nullopt;
  return record;
}

std::optional<std::string> Header(const net::ListenerRequest& request, const char* name) {
  for (const auto& [key, value] : request.header_fields) {
    if (key == name) return value;
  }
  return std::nullopt;
}

}  // namespace

FakeEventCollector::FakeEventCollector() { StartListening(); }

FakeEventCollector::~FakeEventCollector() { StopListening(); }

std::string FakeEventCollector::BaseAddress() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FakeEventCollector::Script(std::vector<Answer> answers) {
  std::lock_guard lock(mutex_);
  script_.assign(answers.begin(), answers.end());
}

void FakeEventCollector::SetFallback(Answer fallback) {
  std::lock_guard lock(mutex_);
  fallback_ = fallback;
}

void FakeEventCollector::SetRefusing(bool refusing) {
  if (refusing == (listener_ == nullptr)) return;
  if (refusing) {
    StopListening();
  } else {
    StartListening();
  }
}

void FakeEventCollector::ReleaseHeld(int status) {
  std::vector<net::HttpListener::Responder> held;
  {
    std::lock_guard lock(mutex_);
    held.swap(held_);
  }
  for (auto& respond : held) {
    net::ListenerResponse answer;
    answer.status = status;
    answer.body = "{}";
    respond(std::move(answer));
  }
}

std::size_t FakeEventCollector::HeldCount() const {
  std::lock_guard lock(mutex_);
  return held_.size();
}

std::vector<FakeEventCollector::Request> FakeEventCollector::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t FakeEventCollector::RequestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

std::vector<std::size_t> FakeEventCollector::MalformedOrders() const {
  std::lock_guard lock(mutex_);
  std::vector<std::size_t> orders;
  for (const auto& request : requests_) {
    if (!request.well_formed) orders.push_back(request.order);
  }
  return orders;
}

bool FakeEventCollector::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return arrived_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
}

void FakeEventCollector::Handle(const net::ListenerRequest& request, net::HttpListener::Responder respond) {
  Request recorded;
  recorded.method = request.method;
  recorded.target = request.target;
  recorded.account_id = Header(request, "Velmora-AccountId");
  recorded.game_id = Header(request, "Velmora-GameId");
  recorded.body = request.body;
  recorded.record = RecordOf(request.body);
  recorded.well_formed = recorded.record.has_value();

  Answer answer;
  {
    std::lock_guard lock(mutex_);
    recorded.order = requests_.size();
    requests_.push_back(std::move(recorded));
    if (script_.empty()) {
      answer = fallback_;
    } else {
      answer = script_.front();
      script_.pop_front();
    }
    if (answer.kind == Answer::Kind::Hold) held_.push_back(std::move(respond));
  }
  arrived_.notify_all();

  net::ListenerResponse response;
  switch (answer.kind) {
    case Answer::Kind::Hold:
      return;
    case Answer::Kind::Drop:
      response.drop = true;
      break;
    case Answer::Kind::Status:
      response.status = answer.status;
      response.body = "{}";
      break;
  }
  respond(std::move(response));
}

void FakeEventCollector::StartListening() {
  // The first listener picks a free port; later ones come back to it so the
  // client's base address stays valid.
  listener_ = std::make_unique<net::HttpListener>(
      net::HttpListener::DeferredHandler(
          [this](const net::ListenerRequest& request, net::HttpListener::Responder respond) {
            Handle(request, std::move(respond));
          }),
      port_);
  port_ = listener_->Port();
}

void FakeEventCollector::StopListening() {
  // Held answers keep their connections (and the listener's thread) alive:
  // drop them before the listener goes.
  std::vector<net::HttpListener::Responder> held;
  {
    std::lock_guard lock(mutex_);
    held.swap(held_);
  }
  held.clear();
  listener_.reset();
}

}  // namespace bc::testsupport
