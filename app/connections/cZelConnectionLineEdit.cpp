#include "app/connections/cZelConnectionLineEdit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/connections/zelConnectionText.h"
#include "base/text/cOxString.h"
#include "devices/model/cDevice.h"
#include "devices/ports/cSerialPortDevice.h"
#include "devices/scan/cScannerThread.h"
#include "devices/serial/cSerialDevice.h"

namespace ox3 {
namespace {

constexpr zel::device_interface_type kSnmpKind = zel::interface_redaru_crate;
constexpr zel::device_interface_type kNetworkScpiKind = zel::interface_network_scpi;
constexpr zel::device_interface_type kSerialKind = zel::interface_serial_port;
constexpr zel::device_interface_type kUnknownKind = zel::interface_not_identified;
constexpr uint64_t kLargestKeptPort = 10000000;

// A typed path is opened only when it is a terminal: writing query text
// into a regular file or some other device would do harm. It is opened for
// this program alone, as the serial scan does, so that a port another
// program holds gets no byte. -1 otherwise, with errno: EBUSY for a held
// port, ENOTTY for one that is no terminal.
int openTerminal(const std::string& path) {
  const int fd = cSerialPortDevice::openForExclusiveUse(path);
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode) || !::isatty(fd)) {
    cSerialPortDevice::releaseExclusiveUse(fd);
    errno = ENOTTY;
    return -1;
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  return fd;
}

// The line of a connection text the field makes nothing of. A connection
// is named without its community, which is a secret.
std::string notMadeText(const std::string& connection, const std::string& why) {
  return "The connection \"" + connection + "\" was not made: " + why + ".";
}

// The line of a kind the field does not take, named by its leading text
// ("network-can://").
std::string notTakenText(const std::string& kind) {
  return "This field does not take " + kind + " connections; it takes snmp://, network-scpi:// and serial: ones.";
}

// Why a typed address makes no connection; wildcardTaken when a "*" as the
// last octet would have been taken.
std::string addressFault(const std::string& address, bool wildcardTaken) {
  if (address.empty()) return "it names no address";
  if (zelConnectionText::checkIsAddressRange(address)) {
    if (wildcardTaken) return address + " is a range of addresses; a search takes one, or \"*\" as the last octet";
    return address + " is a range of addresses, and a connection is made to one";
  }
  if (address.find('*') == std::string::npos) return address + " is no IPv4 address";
  if (wildcardTaken) return "\"*\" may stand only for the last octet of an address range";
  return address + " stands for many addresses, and a connection is made to one";
}

// A "serial" reading that names no port: a kind whose word only begins
// with "serial" ("serial-can:") is one the field does not take.
std::string noSerialPortText(const std::string& typed) {
  cOxString text(typed);
  text.trim();
  cOxString word(text.substr(0, text.find(':')));
  word.lowerCase();
  if (word != "serial") return notTakenText(word + ":");
  return notMadeText(text, "it names no serial port");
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
  if (reading.scheme == "snmp") {
    takeSnmp(reading);
  } else if (reading.scheme == "serial") {
    takeSerial(reading);
  } else if (reading.scheme == "network-scpi") {
    takeNetworkScpi(reading);
  } else if (!reading.scheme.empty()) {
    refuse(notTakenText(reading.scheme + "://"));
  } else if (!reading.addressText.empty()) {
    refuse(notMadeText(reading.addressText, "it names no snmp://, network-scpi:// or serial: connection"));
  }
}

template <class ButtonT>
void cZelConnectionButton<ButtonT>::takeSnmp(zelConnectionText::cReading& reading) {
  if (refusesPort(reading, reading.portMistyped)) return;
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
  // A network SCPI connection has no community: a second field is its port.
  const bool noNumber = !reading.portText.empty() && reading.port == zelConnectionText::kNoPort;
  if (refusesPort(reading, reading.portMistyped || noNumber)) return;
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
  if (reading.serialPort.empty()) {
    refuse(noSerialPortText(this->getText()));
  } else if (immediate_) {
    connectSerial(reading.serialPort);
  } else {
    // The field says it takes serial: texts, so the owner probes the port.
    complete(kSerialPrefix + reading.serialPort);
  }
}

template <class ButtonT>
bool cZelConnectionButton<ButtonT>::refusesPort(const zelConnectionText::cReading& reading, bool mistyped) {
  if (!mistyped) return false;
  // Named without the community, which is a secret.
  const std::string connection = reading.scheme + "://" + reading.addressText + ":" + reading.portText;
  refuse(notMadeText(connection, reading.portText + " is no port; ports run from 1 to " +
                                     std::to_string(zelConnectionText::kLargestPort)));
  return true;
}

template <class ButtonT>
bool cZelConnectionButton<ButtonT>::takesAddress(const zelConnectionText::cReading& reading) {
  // A connection is made to one address; a complete-only field may hand on
  // a range that its wildcard flag lets in.
  const bool taken = immediate_ ? reading.address.checkIsValid() : !reading.host.empty();
  if (!taken) {
    const std::string connection =
        reading.scheme + "://" + reading.addressText + ":" + std::to_string(reading.port);
    refuse(notMadeText(connection, addressFault(reading.addressText, !immediate_ && wildcard_)));
  }
  return taken;
}

template <class ButtonT>
void cZelConnectionButton<ButtonT>::complete(const std::string& connection) {
  completed_ = connection;
  owner_.zelVirtualCallBack(kCompletedAction);
}

template <class ButtonT>
void cZelConnectionButton<ButtonT>::refuse(const std::string& text) {
  cZelAction refused(kStatusAction, text, std::string(), kRefusalSeverity);
  owner_.zelVirtualCallBack(refused);
}

template <class ButtonT>
void cZelConnectionButton<ButtonT>::connectSerial(const std::string& port) {
  cSerialDevice prototype(mainData_.getCurveData());
  prototype.mInterfaceType = kSerialKind;
  prototype.mPortName = port;
  if (mainData_.checkDeviceAlreadyExists(prototype)) return;
  const int fd = openTerminal(port);
  if (fd < 0) {
    const int error = errno;
    cZelAction failed(kStatusAction, cSerialPortDevice::openFailureLine(port, error), std::string(),
                      kRefusalSeverity);
    owner_.zelVirtualCallBack(failed);
    return;
  }
  prototype.mCallBack = this;
  prototype.mInterfaceType = prototype.getModuleType(fd, kSerialKind);
  prototype.closeFileDesciptor();
  prototype.mCallBack = nullptr;
  if (prototype.mInterfaceType == kUnknownKind) {
    refuse(scan::nothingFoundText(port, prototype.checkHeardAnswer()));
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
