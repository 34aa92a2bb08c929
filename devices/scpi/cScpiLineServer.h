#ifndef OX_DEVICES_SCPI_CSCPILINESERVER_H
#define OX_DEVICES_SCPI_CSCPILINESERVER_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace ox3 {

// A TCP listener on 127.0.0.1 that serves one client at a time, line by
// line, on its own thread: each line, without its "\n" or "\r\n", goes to
// the answer hook, and what the hook returns is sent back. A new client
// replaces the old one, as after a reconnection. The hook runs on the
// server's thread only and must stay callable until the server is
// destroyed. port() is 0 when nothing could listen.
class cScpiLineServer {
 public:
  struct cAnswer {
    std::string reply;            // nothing is sent when empty
    bool dropConnection = false;  // the client is closed instead, unread lines dropped
  };
  using answer_hook = std::function<cAnswer(const std::string& line)>;

  explicit cScpiLineServer(answer_hook answer);
  // Returns once the thread has ended.
  ~cScpiLineServer();
  cScpiLineServer(const cScpiLineServer&) = delete;
  cScpiLineServer& operator=(const cScpiLineServer&) = delete;

  uint16_t port() const { return port_; }
  // Clients accepted so far.
  unsigned connections() const { return connections_.load(); }
  // Lines handed to the hook so far.
  unsigned answered() const { return answered_.load(); }

 private:
  void serve();
  void closeClient();

  answer_hook answer_;
  int listener_ = -1;
  int client_ = -1;
  int wake_ = -1;  // readable once the server is to stop
  uint16_t port_ = 0;
  std::atomic<unsigned> connections_{0};
  std::atomic<unsigned> answered_{0};
  std::thread worker_;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCPI_CSCPILINESERVER_H
