/*
 * Connects clients to servers inside one process through a registry of names. A client's Send runs
 * the server's handler directly under that server's mutex, while frames from the server go into a
 * queue shared by both ends, which Poll empties. The registry refers to servers weakly; the
 * endpoint and the open links own the entry, so it can outlive its endpoint, and a null handler
 * then marks it as shut down.
 */
#include "platform/relay/in_process_link.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "platform/core/errors.h"

namespace bc::relay {
namespace {

// The events queued for one client link.
class EventQueue {
 public:
  void Push(LinkEvent event) {
    std::lock_guard lock(mutex_);
    // Closed is the last event a queue takes: a later frame or a second close is dropped here.
    if (closed_) return;
    if (event.Type == LinkEvent::Kind::Closed) closed_ = true;
    events_.push_back(std::move(event));
  }
  std::optional<LinkEvent> Pop() {
    std::lock_guard lock(mutex_);
    if (events_.empty()) return std::nullopt;
    LinkEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
  }
  // Stops further events without queueing a Closed one.
  void Seal() {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }

 private:
  std::mutex mutex_;
  std::deque<LinkEvent> events_;
  bool closed_ = false;
};

class Registry;

// The server side of one in-process link.
class Connection final : public ServerConnection {
 public:
  explicit Connection(std::shared_ptr<EventQueue> queue) : queue_(std::move(queue)) {}
  void Send(std::vector<std::byte> frame) override { queue_->Push(LinkEvent{LinkEvent::Kind::Frame, std::move(frame), {}}); }
  void Close() override { queue_->Push(LinkEvent{LinkEvent::Kind::Closed, {}, DisconnectCause::ServerLogic}); }

 private:
  // Shared with the client link, so a server still holding this connection after the link is gone
  // pushes into a live but sealed queue.
  std::shared_ptr<EventQueue> queue_;
};

// One registered server. Its mutex keeps the handler alive for the length
// of every call into it; Shutdown waits for calls in flight.
struct ServerEntry {
  // Not recursive: from inside a callback, a handler must not open, send on or close a client link
  // to its own server, nor shut its endpoint down.
  std::mutex mutex;
  ServerLinkHandler* handler = nullptr;
  std::set<std::shared_ptr<Connection>> connections;
};

class Registry {
 public:
  static Registry& Instance() {
    static Registry registry;
    return registry;
  }
  std::shared_ptr<ServerEntry> Add(const std::string& name, ServerLinkHandler& handler) {
    std::lock_guard lock(mutex_);
    auto& slot = servers_[name];
    // An expired slot counts as free, so a name can be reused once its entry is gone.
    if (auto live = slot.lock()) throw core::ArgumentException("an in-process relay server named '" + name + "' is running");
    auto entry = std::make_shared<ServerEntry>();
    entry->handler = &handler;
    slot = entry;
    return entry;
  }
  std::shared_ptr<ServerEntry> Find(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = servers_.find(name);
    return it == servers_.end() ? nullptr : it->second.lock();
  }
  void Remove(const std::string& name, const std::shared_ptr<ServerEntry>& entry) {
    std::lock_guard lock(mutex_);
    auto it = servers_.find(name);
    if (it != servers_.end() && it->second.lock() == entry) servers_.erase(it);
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::weak_ptr<ServerEntry>> servers_;
};

class Endpoint final : public InProcessEndpoint {
 public:
  Endpoint(std::string name, std::shared_ptr<ServerEntry> entry) : name_(std::move(name)), entry_(std::move(entry)) {}
  ~Endpoint() override { Shutdown(); }
  void Shutdown() override {
    if (!entry_) return;
    // The name goes first, so new connects no longer find the entry; the lock below then waits out
    // a running call before the handler is cleared.
    Registry::Instance().Remove(name_, entry_);
    std::set<std::shared_ptr<Connection>> connections;
    {
      std::lock_guard lock(entry_->mutex);
      entry_->handler = nullptr;
      connections.swap(entry_->connections);
    }
    for (const auto& c : connections) c->Close();
    entry_.reset();
  }

 private:
  std::string name_;
  std::shared_ptr<ServerEntry> entry_;
};

class InProcessClientLink final : public ClientLink {
 public:
  explicit InProcessClientLink(std::shared_ptr<ServerEntry> entry)
      : entry_(std::move(entry)), queue_(std::make_shared<EventQueue>()), connection_(std::make_shared<Connection>(queue_)) {
    std::lock_guard lock(entry_->mutex);
    // The server may shut down between the registry lookup and this lock; the link then reports
    // only Closed.
    if (entry_->handler == nullptr) {
      queue_->Push(LinkEvent{LinkEvent::Kind::Closed, {}, DisconnectCause::ExceptionOnConnect});
      entry_.reset();
      return;
    }
    entry_->connections.insert(connection_);
    // Runs before the constructor returns, so frames sent from OnOpen are already queued for the
    // first Poll.
    entry_->handler->OnOpen(connection_);
  }
  ~InProcessClientLink() override { Close(); }

  void Send(std::vector<std::byte> frame) override {
    if (!entry_) return;
    std::lock_guard lock(entry_->mutex);
    if (entry_->handler != nullptr) entry_->handler->OnFrame(connection_, std::move(frame));
  }
  std::optional<LinkEvent> Poll() override { return queue_->Pop(); }
  void Close() override {
    // Sealed before OnClosed runs, so nothing the handler sends in answer is queued for this
    // client.
    queue_->Seal();
    if (!entry_) return;
    {
      std::lock_guard lock(entry_->mutex);
      if (entry_->handler != nullptr && entry_->connections.erase(connection_) > 0) entry_->handler->OnClosed(connection_);
    }
    // Released after the lock's scope ends: this may be the last owner, and freeing the entry
    // destroys its mutex. The null pointer also makes the destructor's Close harmless after an
    // explicit one.
    entry_.reset();
  }

 private:
  std::shared_ptr<ServerEntry> entry_;
  std::shared_ptr<EventQueue> queue_;
  std::shared_ptr<Connection> connection_;
};

class DeadLink final : public ClientLink {
 public:
  explicit DeadLink(DisconnectCause cause) : cause_(cause) {}
  void Send(std::vector<std::byte>) override {}
  std::optional<LinkEvent> Poll() override {
    if (reported_) return std::nullopt;
    reported_ = true;
    return LinkEvent{LinkEvent::Kind::Closed, {}, cause_};
  }
  // Closing before the first poll uses up the report, so no Closed event follows.
  void Close() override { reported_ = true; }

 private:
  DisconnectCause cause_;
  bool reported_ = false;
};

}  // namespace

std::unique_ptr<InProcessEndpoint> RegisterInProcessServer(const std::string& name, ServerLinkHandler& handler) {
  auto entry = Registry::Instance().Add(name, handler);
  return std::make_unique<Endpoint>(name, std::move(entry));
}

std::unique_ptr<ClientLink> ConnectInProcessLink(const std::string& name) {
  auto entry = Registry::Instance().Find(name);
  if (!entry) return ClosedLink(DisconnectCause::ExceptionOnConnect);
  return std::make_unique<InProcessClientLink>(std::move(entry));
}

std::unique_ptr<ClientLink> ClosedLink(DisconnectCause cause) { return std::make_unique<DeadLink>(cause); }

}  // namespace bc::relay
