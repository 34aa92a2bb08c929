#ifndef OX_DEVICES_SCPI_CSCPISIMULATEDSERVER_H
#define OX_DEVICES_SCPI_CSCPISIMULATEDSERVER_H

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "devices/scpi/quarnScpiDevices.h"

namespace ox3 {

// A simulated SCPI module behind a TCP listener on 127.0.0.1: the module's
// agent answers each line of one client at a time, as a module on the
// network would. Used where no hardware is present (the demo launcher) and
// by the application's tests. port() is 0 when nothing could listen.
class cScpiSimulatedServer {
 public:
  cScpiSimulatedServer();
  ~cScpiSimulatedServer();
  cScpiSimulatedServer(const cScpiSimulatedServer&) = delete;
  cScpiSimulatedServer& operator=(const cScpiSimulatedServer&) = delete;

  uint16_t port() const { return port_; }
  // "network-scpi://127.0.0.1:<port>", the connection string of the module.
  std::string connection() const;
  // Lines answered so far.
  unsigned answered() const { return answered_.load(); }
  // The simulated module; take its mMutex while reading or changing it.
  cQuarnScpiSerialDevice& module() { return module_; }

 private:
  std::string reply(const std::string& line);
  void serve();

  cQuarnScpiSerialDevice module_;
  int listener_ = -1;
  int client_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<unsigned> answered_{0};
  std::thread worker_;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCPI_CSCPISIMULATEDSERVER_H
