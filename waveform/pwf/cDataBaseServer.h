#ifndef OX_WAVEFORM_PWF_CDATABASESERVER_H
#define OX_WAVEFORM_PWF_CDATABASESERVER_H

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <list>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "base/cOxMutex.h"
#include "base/cOxThread.h"
#include "waveform/pwf/cDataBaseServerSocket.h"

namespace ox3 {

template <class BASE_T, class CLIENT_T, class BUFFER_T>
class cDataBaseServer;

namespace dataBaseServer {

// One connected reader.
template <class BUFFER_T>
class cDataBaseServerClient : public cDataBaseServerSocket<BUFFER_T> {
 public:
  explicit cDataBaseServerClient(int descriptor) : cDataBaseServerSocket<BUFFER_T>(descriptor) {}
};

// Requests are small; a reader that announces more is dropped.
constexpr uint64_t maxRequestSize = 64 * 1024;

// The server thread: accepts readers on the listening socket and hands each
// data message to the database through the server, one at a time. It ends
// only once its owner has cleared the back-pointer; a peer's shutdown
// message merely ends that peer's connection.
template <class SERVER_T, class CLIENT_T, class BUFFER_T>
class cDataBaseServerImpl final : public cOxThread {
 public:
  explicit cDataBaseServerImpl(SERVER_T* server)
      : cOxThread("cDataBaseServerImpl"), mServer(server), mRunLock("cDataBaseServerImpl::run") {}
  cDataBaseServerImpl(const cDataBaseServerImpl&) = delete;
  cDataBaseServerImpl& operator=(const cDataBaseServerImpl&) = delete;
  ~cDataBaseServerImpl() { closeWakePipe(); }

  void executeThread() override { run(); }
  // Called by the owner: no request reaches the server afterwards, and the
  // thread wakes up and ends.
  void detachServer() {
    {
      cOxScopedLock lock(mRunLock);
      mServer = nullptr;
    }
    if (mWakeWrite >= 0) {
      const char byte = 1;
      [[maybe_unused]] const ssize_t n = ::write(mWakeWrite, &byte, 1);
    }
  }
  bool openWakePipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    mWakeRead = ends[0];
    mWakeWrite = ends[1];
    return true;
  }

 private:
  void run();
  void runMainLoop(int listener);
  // False when the client is to be dropped.
  bool handleRequest(CLIENT_T& client);
  bool serverAttached() {
    cOxScopedLock lock(mRunLock);
    return mServer != nullptr;
  }
  void closeWakePipe() {
    if (mWakeRead >= 0) ::close(mWakeRead);
    if (mWakeWrite >= 0) ::close(mWakeWrite);
    mWakeRead = mWakeWrite = -1;
  }

  SERVER_T* mServer;
  cOxMutex mRunLock;
  std::list<std::unique_ptr<CLIENT_T>> mClients;
  int mWakeRead = -1;
  int mWakeWrite = -1;
};

}  // namespace dataBaseServer

// The file server of one database: listens on the first free port of its
// range, on the listen address (127.0.0.1 unless set otherwise), publishes
// that address and port through the database, and answers each reader's
// requests under the server lock, which the database also holds for each of
// its own operations while the server runs. Stop it before destroying the
// database; never while holding the server lock.
template <class BASE_T, class CLIENT_T, class BUFFER_T>
class cDataBaseServer {
 public:
  using Impl = dataBaseServer::cDataBaseServerImpl<cDataBaseServer, CLIENT_T, BUFFER_T>;

  explicit cDataBaseServer(BASE_T& base) : mBase(base), mLock("cDataBaseServer") {}
  cDataBaseServer(const cDataBaseServer&) = delete;
  cDataBaseServer& operator=(const cDataBaseServer&) = delete;
  ~cDataBaseServer() { shutDownServer(nullptr); }

  // The address to bind and to publish; "0.0.0.0" listens on every
  // interface and publishes the machine's greatest IPv4 address.
  void setListenAddress(const std::string& address) { mListenAddress = address; }
  // The longest one reader may take to send one message.
  void setMessageTimeOutMilliseconds(int milliseconds) { mMessageTimeOutMs = milliseconds; }
  // (0, 0) the configured range, (p, 0) port p alone, (p, q) p to q.
  bool startServer(uint64_t firstPort, uint64_t lastPort, cOxLogger* logger);
  bool shutDownServer(cOxLogger* logger);
  // Only the owner's thread starts and stops the server, so the owner may
  // ask without the lock.
  bool checkIsRunning() const { return mFlagStarted; }
  bool checkIsPublished() {
    cOxScopedLock lock(mLock);
    return mFlagPublished;
  }
  uint64_t getPortIndex() {
    cOxScopedLock lock(mLock);
    return mPortIndex;
  }
  std::string getIpAddress() {
    cOxScopedLock lock(mLock);
    return mIpAddress;
  }
  cOxMutex& serverLock() { return mLock; }

  // ---- for the thread ----
  // Listens on the range; -1 when no port is free.
  int openListener();
  void signalServerIsRunning(uint64_t port);
  void handleServerRequest(cDataBaseServerSocket<BUFFER_T>& socket, bool& replyReady);
  int messageTimeOutMilliseconds() const { return mMessageTimeOutMs; }

 private:
  BASE_T& mBase;
  std::unique_ptr<Impl> mThread;
  uint64_t mFirstPort = 2117;
  uint64_t mLastPort = 32117;
  uint64_t mPortIndex = 2117;
  std::string mListenAddress = "127.0.0.1";
  std::string mIpAddress;
  std::string mHostName;
  bool mFlagPublished = false;
  bool mFlagStarted = false;
  int mMessageTimeOutMs = 10000;
  cOxMutex mLock;
};

// ---- server ----

template <class BASE_T, class CLIENT_T, class BUFFER_T>
bool cDataBaseServer<BASE_T, CLIENT_T, BUFFER_T>::startServer(uint64_t firstPort, uint64_t lastPort,
                                                               cOxLogger* logger) {
  if (mFlagStarted) return false;
  if (logger != nullptr)
    logger->noclMsg("cDataBaseServer<BASE_T, CLIENT_T, BUFFER_T>::startServer : Starting server.");
  {
    cOxScopedLock lock(mLock);
    mPortIndex = 0;
    if (firstPort != 0) mFirstPort = mLastPort = firstPort;
    if (mLastPort < lastPort) mLastPort = lastPort;
    mHostName = "localhost";
    mIpAddress = mListenAddress;
    if (mListenAddress == "0.0.0.0") {
      cDataBaseSockets probe;
      std::set<std::string> hardware, ipv4, names, other;
      mIpAddress = "localhost";
      if (probe.getAdresses(hardware, ipv4, names, other) == rc_ok)
        for (const std::string& address : ipv4)
          if (!address.empty()) mIpAddress = address;
    }
  }
  mThread = std::make_unique<Impl>(this);
  if (!mThread->openWakePipe() || !mThread->createThread()) {
    mThread.reset();
    return false;
  }
  mFlagStarted = true;
  return true;
}

template <class BASE_T, class CLIENT_T, class BUFFER_T>
bool cDataBaseServer<BASE_T, CLIENT_T, BUFFER_T>::shutDownServer(cOxLogger* logger) {
  if (!mFlagStarted) return true;
  if (logger != nullptr)
    logger->noclMsg(
        "cDataBaseServer<BASE_T, CLIENT_T, BUFFER_T>::shutDownServer : Shutting down server.");
  mThread->detachServer();
  mThread->joinOrInterruptThread(1000);
  mThread.reset();
  cOxScopedLock lock(mLock);
  mPortIndex = 0;
  mIpAddress.clear();
  mHostName.clear();
  mFlagPublished = false;
  mFlagStarted = false;
  return true;
}

template <class BASE_T, class CLIENT_T, class BUFFER_T>
int cDataBaseServer<BASE_T, CLIENT_T, BUFFER_T>::openListener() {
  uint64_t first = 0, last = 0;
  std::string address;
  {
    cOxScopedLock lock(mLock);
    first = mPortIndex != 0 ? mPortIndex : mFirstPort;
    last = mPortIndex != 0 ? mPortIndex : mLastPort;
    address = mListenAddress;
  }
  sockaddr_in where{};
  where.sin_family = AF_INET;
  if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) return -1;
  for (uint64_t port = first; port <= last && port <= 65535; ++port) {
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return -1;
    where.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0 &&
        ::listen(descriptor, 10) == 0) {
      cOxScopedLock lock(mLock);
      mPortIndex = port;
      return descriptor;
    }
    ::close(descriptor);
  }
  return -1;
}

template <class BASE_T, class CLIENT_T, class BUFFER_T>
void cDataBaseServer<BASE_T, CLIENT_T, BUFFER_T>::signalServerIsRunning(uint64_t port) {
  cOxScopedLock lock(mLock);
  mFlagPublished = true;
  mPortIndex = port;
  mBase.signalServerIsRunning(mIpAddress, port, mHostName);
}

template <class BASE_T, class CLIENT_T, class BUFFER_T>
void cDataBaseServer<BASE_T, CLIENT_T, BUFFER_T>::handleServerRequest(
    cDataBaseServerSocket<BUFFER_T>& socket, bool& replyReady) {
  cOxScopedLock lock(mLock);
  mBase.handleServerRequest(socket, replyReady);
}

// ---- thread ----

namespace dataBaseServer {

template <class SERVER_T, class CLIENT_T, class BUFFER_T>
void cDataBaseServerImpl<SERVER_T, CLIENT_T, BUFFER_T>::run() {
  mClients.clear();
  int listener = -1;
  uint64_t port = 0;
  {
    cOxScopedLock lock(mRunLock);
    if (mServer != nullptr) {
      listener = mServer->openListener();
      port = mServer->getPortIndex();
    }
  }
  if (listener >= 0) {
    {
      cOxScopedLock lock(mRunLock);
      if (mServer != nullptr) mServer->signalServerIsRunning(port);
    }
    runMainLoop(listener);
    ::close(listener);
  }
  mClients.clear();
}

template <class SERVER_T, class CLIENT_T, class BUFFER_T>
void cDataBaseServerImpl<SERVER_T, CLIENT_T, BUFFER_T>::runMainLoop(int listener) {
  int timeOutMs = 10000;
  {
    cOxScopedLock lock(mRunLock);
    if (mServer == nullptr) return;
    timeOutMs = mServer->messageTimeOutMilliseconds();
  }
  std::vector<pollfd> watch;
  while (serverAttached()) {
    watch.clear();
    watch.push_back({mWakeRead, POLLIN, 0});
    watch.push_back({listener, POLLIN, 0});
    for (const auto& client : mClients) watch.push_back({client->getSocketId(), POLLIN, 0});
    if (::poll(watch.data(), watch.size(), 3600 * 1000) < 0) continue;
    if (watch[0].revents != 0 || !serverAttached()) return;
    if (watch[1].revents & (POLLERR | POLLNVAL)) return;
    if (watch[1].revents & POLLIN) {
      const int descriptor = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (descriptor >= 0) {
        auto client = std::make_unique<CLIENT_T>(descriptor);
        client->setTimeoutMilliseconds(timeOutMs);
        client->setMaxMessageSize(maxRequestSize);
        mClients.push_back(std::move(client));
      }
    }
    size_t index = 2;
    for (auto it = mClients.begin(); it != mClients.end() && index < watch.size(); ++index) {
      const short events = watch[index].revents;
      bool keep = true;
      if (events & (POLLERR | POLLNVAL))
        keep = false;
      else if (events & (POLLIN | POLLHUP))
        keep = handleRequest(**it);
      if (keep) {
        ++it;
      } else {
        (*it)->closeSocket(true);
        it = mClients.erase(it);
      }
    }
  }
}

template <class SERVER_T, class CLIENT_T, class BUFFER_T>
bool cDataBaseServerImpl<SERVER_T, CLIENT_T, BUFFER_T>::handleRequest(CLIENT_T& client) {
  if (client.receive(true, true) != rc_ok) return false;
  // A reader's shutdown message ends its own connection, never the server.
  if (client.checkIsShutdown()) return false;
  if (!client.checkIsData()) return true;
  do {
    bool replyReady = false;
    {
      cOxScopedLock lock(mRunLock);
      if (mServer == nullptr) return false;
      mServer->handleServerRequest(client, replyReady);
    }
    if (replyReady && client.transmit() != rc_ok) return false;
  } while (client.shiftBuffer());
  return true;
}

}  // namespace dataBaseServer
}  // namespace ox3

#endif  // OX_WAVEFORM_PWF_CDATABASESERVER_H
