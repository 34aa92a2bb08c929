#ifndef OX_TESTS_SUPPORT_OXTESTLOOPBACKPROXY_H
#define OX_TESTS_SUPPORT_OXTESTLOOPBACKPROXY_H

// A TCP proxy on 127.0.0.1 between a program and a peer on another
// loopback port, on a thread of its own: every client accepted gets a
// connection of its own to the peer, and bytes are passed on both ways as
// they come. It can cut every link at once (a dropped line) or stall the
// line (it goes quiet while staying open: what the peer sends is
// swallowed, or held back and let through late when the stall ends or
// just after the client's next line passed, and no further client is
// taken in), or delay every reply of the peer by a span, as a slow
// network or a busy module does. It counts accepted
// clients and the line feeds that clients sent, so a test can tell how
// many requests went out and how many of them got no reply.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/oxTestLoopback.h"

namespace ox3::test {

class oxTestLoopbackProxy {
 public:
  explicit oxTestLoopbackProxy(uint16_t peerPort) : peerPort_(peerPort) {
    if (listener_.fd < 0 || ::listen(listener_.fd, 8) != 0 || ::pipe(wake_) != 0) return;
    port_ = listener_.boundPort;
    worker_ = std::thread([this] { serve(); });
  }
  ~oxTestLoopbackProxy() {
    if (worker_.joinable()) {
      const char stop = 's';
      if (::write(wake_[1], &stop, 1) != 1) worker_.detach();
      if (worker_.joinable()) worker_.join();
    }
    for (const cLink& link : links_) closeLink(link);
    for (int fd : wake_)
      if (fd >= 0) ::close(fd);
  }
  oxTestLoopbackProxy(const oxTestLoopbackProxy&) = delete;
  oxTestLoopbackProxy& operator=(const oxTestLoopbackProxy&) = delete;

  // 0 when nothing could listen.
  uint16_t port() const { return port_; }
  unsigned clients() const { return clients_.load(); }
  // Line feeds sent by all clients so far, and since the peer's last bytes
  // that were passed on.
  unsigned requests() const { return requests_.load(); }
  unsigned unansweredRequests() const { return unanswered_.load(); }
  // Closes both ends of every link; later clients are served as before.
  void dropLinks() { command('d'); }
  enum class lateBytes { swallowed, delivered, deliveredAfterNextRequest };
  // While stalled the peer's bytes are read and thrown away, or kept and
  // passed on in one go when the stall ends, or once the stall has ended
  // just after the client's next line went to the peer, so that they
  // arrive while the client waits for that line's answer.
  // With `clientToo` the client's lines are swallowed as well while the
  // stall lasts (counted, never passed on): a line the program handed to
  // its socket then never reaches the peer.
  void stall(bool on, lateBytes late = lateBytes::swallowed, bool clientToo = false) {
    if (on) {
      late_.store(late);
      clientSwallowed_.store(clientToo);
    }
    stalled_.store(on);
    command('w');
  }
  // The peer's bytes held back on links that are still up, not yet passed on.
  std::size_t heldBytes() const { return heldBytes_.load(); }
  // Each of the peer's bytes reaches the client that long after the peer
  // sent it, in order; 0 passes them at once.
  void delayReplies(std::chrono::milliseconds delay) {
    delayMs_.store(delay.count());
    command('w');
  }

 private:
  struct cLink {
    int client;
    int peer;
    std::string held;  // the peer's bytes of a stall, for the client
    // The peer's bytes of a delay, each with the time it is due.
    std::deque<std::pair<std::chrono::steady_clock::time_point, std::string>> delayed;
  };

  static void closeLink(const cLink& link) {
    ::close(link.client);
    ::close(link.peer);
  }

  // Wakes the proxy's thread for the command ('d' drops the links, 's'
  // stops, others only wake it) and returns once it is done.
  void command(char what) {
    std::unique_lock<std::mutex> lock(doneMutex_);
    const unsigned before = done_;
    if (::write(wake_[1], &what, 1) != 1) return;
    doneChanged_.wait(lock, [&] { return done_ != before; });
  }

  int connectToPeer() const {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(peerPort_);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
  }

  void accept() {
    const int client = ::accept(listener_.fd, nullptr, nullptr);
    if (client < 0) return;
    const int peer = connectToPeer();
    if (peer < 0) {
      ::close(client);
      return;
    }
    links_.push_back({client, peer, {}, {}});
    ++clients_;
  }

  // False when the link has ended.
  bool pass(int from, int to, bool fromClient) {
    char buffer[4096];
    const ssize_t n = ::recv(from, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    if (fromClient) {
      const auto lines = static_cast<unsigned>(std::count(buffer, buffer + n, '\n'));
      requests_ += lines;
      unanswered_ += lines;
      if (stalled_.load() && clientSwallowed_.load()) return true;
      if (::send(to, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n) return false;
      if (lines > 0 && !stalled_.load() && late_.load() == lateBytes::deliveredAfterNextRequest)
        deliverHeldBytes(linkOf(from, &cLink::client));
      return true;
    }
    if (stalled_.load()) {
      if (late_.load() != lateBytes::swallowed) {
        linkOf(from, &cLink::peer).held.append(buffer, static_cast<size_t>(n));
        heldBytes_ += static_cast<std::size_t>(n);
      }
      return true;
    }
    if (const long long delay = delayMs_.load(); delay > 0) {
      linkOf(from, &cLink::peer)
          .delayed.emplace_back(std::chrono::steady_clock::now() + std::chrono::milliseconds(delay),
                                std::string(buffer, static_cast<size_t>(n)));
      return true;
    }
    unanswered_ = 0;
    return ::send(to, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) == n;
  }

  // Passes on the delayed bytes that are due; the milliseconds until the
  // next are due, -1 when none wait.
  int deliverDueBytes() {
    const auto now = std::chrono::steady_clock::now();
    auto next = std::chrono::steady_clock::time_point::max();
    for (cLink& link : links_) {
      while (!link.delayed.empty() && link.delayed.front().first <= now) {
        unanswered_ = 0;
        const std::string& bytes = link.delayed.front().second;
        (void)::send(link.client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        link.delayed.pop_front();
      }
      if (!link.delayed.empty()) next = std::min(next, link.delayed.front().first);
    }
    if (next == std::chrono::steady_clock::time_point::max()) return -1;
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
    return static_cast<int>(std::max<long long>(1, wait + 1));
  }

  cLink& linkOf(int fd, int cLink::*end) {
    return *std::find_if(links_.begin(), links_.end(), [&](const cLink& l) { return l.*end == fd; });
  }

  void deliverHeldBytes(cLink& link) {
    if (link.held.empty()) return;
    unanswered_ = 0;
    // A client that has gone ends its link at the next poll.
    (void)::send(link.client, link.held.data(), link.held.size(), MSG_NOSIGNAL);
    heldBytes_ -= link.held.size();
    link.held.clear();
  }

  void serve() {
    while (true) {
      const short accepting = stalled_.load() ? 0 : POLLIN;
      std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listener_.fd, accepting, 0}};
      for (const cLink& link : links_) {
        watched.push_back({link.client, POLLIN, 0});
        watched.push_back({link.peer, POLLIN, 0});
      }
      if (::poll(watched.data(), watched.size(), deliverDueBytes()) < 0) continue;
      if (watched[0].revents != 0) {
        char what = 0;
        if (::read(wake_[0], &what, 1) != 1 || what == 's') return;
        if (what == 'd') {
          for (const cLink& link : links_) closeLink(link);
          links_.clear();
          heldBytes_ = 0;
        }
        if (what == 'w' && !stalled_.load() && late_.load() == lateBytes::delivered)
          for (cLink& link : links_) deliverHeldBytes(link);
        {
          const std::lock_guard<std::mutex> lock(doneMutex_);
          ++done_;
        }
        doneChanged_.notify_all();
        continue;
      }
      const size_t watchedLinks = links_.size();
      if (watched[1].revents != 0) accept();
      std::vector<cLink> kept;
      for (size_t i = 0; i < links_.size(); ++i) {
        if (i >= watchedLinks) {
          kept.push_back(links_[i]);
          continue;
        }
        const int client = links_[i].client;
        const int peer = links_[i].peer;
        const short fromClient = watched[2 + 2 * i].revents;
        const short fromPeer = watched[3 + 2 * i].revents;
        const bool alive = (fromClient == 0 || pass(client, peer, true)) &&
                           (fromPeer == 0 || pass(peer, client, false));
        if (alive) {
          kept.push_back(std::move(links_[i]));
        } else {
          heldBytes_ -= links_[i].held.size();
          closeLink(links_[i]);
        }
      }
      links_ = std::move(kept);
    }
  }

  uint16_t peerPort_;
  oxTestLoopbackSocket listener_{SOCK_STREAM, 0};
  int wake_[2] = {-1, -1};
  uint16_t port_ = 0;
  std::vector<cLink> links_;  // the proxy's thread only, until it has ended
  std::atomic<unsigned> clients_{0};
  std::atomic<unsigned> requests_{0};
  std::atomic<unsigned> unanswered_{0};
  std::atomic<bool> stalled_{false};
  std::atomic<bool> clientSwallowed_{false};
  std::atomic<lateBytes> late_{lateBytes::swallowed};
  std::atomic<std::size_t> heldBytes_{0};
  std::atomic<long long> delayMs_{0};
  std::mutex doneMutex_;
  std::condition_variable doneChanged_;
  unsigned done_ = 0;  // commands carried out
  std::thread worker_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTLOOPBACKPROXY_H
