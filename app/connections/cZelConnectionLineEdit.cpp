#include "app/connections/cZelConnectionLineEdit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/connections/zelConnectionText.h"
#include "base/text/cOxString.h"
#include "devices/model/cDevice.h"
#include "devices/ports/cSerialPortDevice.h"
#include "devices/serial/cSerialDevice.h"

namespace ox3 {
namespace {

constexpr zel::device_interface_type kSnmpKind = zel::interface_redaru_crate;
constexpr zel::device_interface_type kNetworkScpiKind = zel::interface_network_scpi;
constexpr zel::device_interface_type kSerialKind = zel::interface_serial_port;
constexpr zel::device_interface_type kUnknownKind = zel::interface_not_identified;

// The severity of the line a stored connection gives for a port that does
// not open.
constexpr unsigned kOpenFailedSeverity = 2;

// A typed path is opened only when it is a terminal: writing query text
// into a regular file or some other device would do harm. It is opened for
// this program alone, as the serial scan does, so that a port another
// program holds gets no byte. -1 otherwise, with `error` the reason: EBUSY
// for a held port, ENOTTY for one that is no terminal.
int openTerminal(const std::string& path, int& error) {
  const int fd = cSerialPortDevice::openForExclusiveUse(path);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode) || !::isatty(fd)) {
    cSerialPortDevice::releaseExclusiveUse(fd);
    error = ENOTTY;
    return -1;
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  return fd;
}

// The module on the port the field opened: a line end first, so that bytes
// an earlier program left in the module's input end there, its answer
// awaited as a question's answer is; then the families' questions, each
// answer awaited as the connection's own identification awaits it. A
// module whose answers a slow line holds so answers every question in its
// turn, and none is taken for the answer to the next.
zel::device_interface_type identify(cSerialDevice& prototype, int fd) {
  if (!prototype.setFileDesciptor(fd, kSerialKind)) return kUnknownKind;
  constexpr unsigned kLinesOfAnAnswer = 2;  // the echo and the answer
  if (prototype.writeToFd("\r\n") == 2) {
    cOxString answer;
    prototype.readSerialImpl(answer, kLinesOfAnAnswer);
  }
  return prototype.getModuleType();
}

}  // namespace

template <class ButtonT>
cZelConnectionButton<ButtonT>::cZelConnectionButton(gtkOxWidget* parent, cZelGuiMainData& mainData,
                                                    cZelVirtual& owner, long eventId)
    : ButtonT(parent, eventId), mainData_(mainData), owner_(owner) {
  this->setWidgetLabel("cZelConnectionButton<ButtonT>");
}

template <class ButtonT>
void cZelConnectionButton<ButtonT>::on_focusLost() {
  if constexpr (std::is_same_v<ButtonT, gtkOxSingleLineEdit>) ButtonT::on_focusLost();
  updateConnection();
}

template <class ButtonT>
void cZelConnectionButton<ButtonT>::updateConnection() {
  completed_.clear();
  zelConnectionText::cReading reading =
      zelConnectionText::read(this->getText(), defaultScheme_, wildcard_);
  if (reading.scheme == "snmp")
    takeSnmp(reading);
  else if (reading.scheme == "serial")
    takeSerial(reading);
  else if (reading.scheme == "network-scpi")
    takeNetworkScpi(reading);
}

template <class ButtonT>
void cZelConnectionButton<ButtonT>::takeSnmp(zelConnectionText::cReading& reading) {
  if (reading.port > kLargestKeptPort) reading.port = kDefaultSnmpPort;
  if (reading.community.empty()) reading.community = defaultCommunity_;
  if (!takesAddress(reading)) return;
  if (!immediate_) {
    complete(reading.scheme + "://" + reading.host + ":" + std::to_string(reading.port) + ":" + reading.community);
    return;
  }
  cDevice prototype;
  prototype.clear();
  prototype.mInterfaceType = kSnmpKind;
  prototype.mIpAddress = reading.address;
  prototype.mPort = static_cast<uint32_t>(reading.port);
  prototype.mSecondPort = 0;
  prototype.mCommunity = reading.community;
  reconnectToDevice(prototype);
}

template <class ButtonT>
void cZelConnectionButton<ButtonT>::takeNetworkScpi(zelConnectionText::cReading& reading) {
  if (reading.port > kLargestKeptPort) reading.port = kDefaultScpiPort;
  if (!takesAddress(reading)) return;
  if (!immediate_) {
    complete(reading.scheme + "://" + reading.host + ":" + std::to_string(reading.port));
    return;
  }
  cDevice prototype;
  prototype.clear();
  prototype.mInterfaceType = kNetworkScpiKind;
  prototype.mIpAddress = reading.address;
  prototype.mPort = static_cast<uint32_t>(reading.port);
  reconnectToDevice(prototype);
}

template <class ButtonT>
void cZelConnectionButton<ButtonT>::takeSerial(const zelConnectionText::cReading& reading) {
  if (reading.serialPort.empty() || !immediate_) return;
  connectSerial(reading.serialPort);
}

template <class ButtonT>
bool cZelConnectionButton<ButtonT>::takesAddress(const zelConnectionText::cReading& reading) const {
  // A connection is made to one address; a complete-only field may hand on
  // a range that its wildcard flag lets in.
  return immediate_ ? reading.address.checkIsValid() : !reading.host.empty();
}

template <class ButtonT>
void cZelConnectionButton<ButtonT>::complete(const std::string& connection) {
  completed_ = connection;
  owner_.zelVirtualCallBack(kCompletedAction);
}

template <class ButtonT>
void cZelConnectionButton<ButtonT>::connectSerial(const std::string& port) {
  cSerialDevice prototype(mainData_.getCurveData());
  prototype.mInterfaceType = kSerialKind;
  prototype.mPortName = port;
  if (mainData_.checkDeviceAlreadyExists(prototype)) return;
  // The editor is the prototype's call-back while it probes, so what the
  // module's line says reaches the owner as a connection's lines do.
  prototype.mCallBack = this;
  int error = 0;
  const int fd = openTerminal(port, error);
  if (fd < 0) {
    prototype.logCrateMessage(kOpenFailedSeverity, cSerialPortDevice::openFailureLine(port, error));
    prototype.mInterfaceType = kUnknownKind;
  } else {
    prototype.mInterfaceType = identify(prototype, fd);
  }
  prototype.closeFileDesciptor();
  prototype.mCallBack = nullptr;
  // A port typed is a connection asked for: the others close whatever
  // the probe found.
  if (prototype.mInterfaceType == kUnknownKind) {
    owner_.zelVirtualCallBack(kCloseAllAction);
    return;
  }
  reconnectToDevice(prototype);
}

template <class ButtonT>
void cZelConnectionButton<ButtonT>::reconnectToDevice(const cDevice& prototype) {
  if (prototype.mInterfaceType == kUnknownKind) return;
  if (mainData_.checkDeviceAlreadyExists(prototype)) return;
  const cSerialDevice* serial = dynamic_cast<const cSerialDevice*>(&prototype);
  cDevice* device = serial != nullptr ? mainData_.appendFoundDevice(*serial)
                                      : mainData_.appendFoundDevice(prototype);
  if (device == nullptr) return;
  owner_.zelVirtualCallBack(kCloseAllAction);
  owner_.zelVirtualCallBack(kControlAction, static_cast<int>(device->mDeviceId));
}

template class cZelConnectionButton<gtkOxSingleLineEdit>;
template class cZelConnectionButton<gtkOxComboBox>;

}  // namespace ox3
