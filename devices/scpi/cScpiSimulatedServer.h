#ifndef OX_DEVICES_SCPI_CSCPISIMULATEDSERVER_H
#define OX_DEVICES_SCPI_CSCPISIMULATEDSERVER_H

#include <cstdint>
#include <string>

#include "devices/scpi/cScpiLineServer.h"
#include "devices/scpi/quarnScpiDevices.h"

namespace ox3 {

// A simulated SCPI module behind a TCP listener on 127.0.0.1: the module's
// agent answers each line of one client at a time, as a module on the
// network would. Used where no hardware is present (the demo launcher) and
// by the application's tests. port() is 0 when nothing could listen.
class cScpiSimulatedServer {
 public:
  cScpiSimulatedServer();
  cScpiSimulatedServer(const cScpiSimulatedServer&) = delete;
  cScpiSimulatedServer& operator=(const cScpiSimulatedServer&) = delete;

  uint16_t port() const { return server_.port(); }
  // "network-scpi://127.0.0.1:<port>", the connection string of the module.
  std::string connection() const;
  // Lines answered so far.
  unsigned answered() const { return server_.answered(); }
  // The simulated module; take its mMutex while reading or changing it.
  cQuarnScpiSerialDevice& module() { return module_; }

 private:
  std::string reply(const std::string& line);

  cQuarnScpiSerialDevice module_;
  // Last, so that its thread has ended before the module goes.
  cScpiLineServer server_;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCPI_CSCPISIMULATEDSERVER_H
