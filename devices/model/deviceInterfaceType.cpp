#include "devices/model/deviceInterfaceType.h"

#include "base/sockets/cDataBaseSockets.h"

namespace ox3 {
namespace device {

namespace {

bool in(uint32_t kind, uint32_t first, uint32_t last) {
  return kind >= first && kind <= last;
}

std::string decimal(uint32_t value) { return std::to_string(value); }

std::string connectionString(const cConnectionFields& f, bool withCommunity) {
  const std::string scheme = getConnectionScheme(f.kind);
  if (scheme.empty()) return scheme;
  if (checkIsSnmpInterface(f.kind)) {
    std::string text = scheme + std::string(f.host) + ":" + decimal(f.port);
    if (withCommunity) text += ":" + std::string(f.community);
    return text;
  }
  if (checkIsNetworkCanInterface(f.kind)) {
    return scheme + std::string(f.host) + ":" + decimal(f.port) + ":" + decimal(f.secondPort);
  }
  if (checkIsSerialNetworkInterface(f.kind)) {
    return scheme + std::string(f.host) + ":" + decimal(f.port);
  }
  return scheme + std::string(f.portName);
}

}  // namespace

bool checkIsSnmpInterface(uint32_t kind) { return in(kind, 11, 17); }

bool checkIsSerialInterface(uint32_t kind) {
  return in(kind, 18, 23) || in(kind, 28, 47) || in(kind, 100, 131) || kind == 151 || kind == 500;
}

bool checkIsZuzInterface(uint32_t kind) {
  return kind == 19 || kind == 21 || kind == 40 || kind == 42 || kind == 43;
}

bool checkIsDizInterface(uint32_t kind) { return kind == 23 || kind == 41; }

bool checkIsZavInterface(uint32_t kind) { return kind == 46 || kind == 47; }

bool checkIsInterfaceAvoidingTimeout(uint32_t kind) {
  return kind == 41 || kind == 47;
}

bool checkRequiresMirroredCommunication(uint32_t kind) { return in(kind, 42, 45); }

bool checkSetVoltageSupportsFloat(uint32_t kind) {
  return kind != zel::interface_integer_set_voltage;
}

bool checkIsSerialNetworkInterface(uint32_t kind) { return in(kind, 70, 72); }

bool checkIsCanInterface(uint32_t kind) {
  return in(kind, 200, 204) || kind == 300 || in(kind, 304, 316);
}

bool checkIsSocketCanInterface(uint32_t kind) {
  return kind == 300 || kind == 304;
}

bool checkIsNetworkCanInterface(uint32_t kind) {
  return kind == 305 || kind == 306;
}

bool checkIsSerialCanInterface(uint32_t kind) { return in(kind, 307, 311); }

bool checkIsUsbCanInterface(uint32_t kind) { return in(kind, 312, 316); }

uint32_t getCanBusBaudRate(uint32_t kind) {
  switch (kind) {
    case zel::interface_serial_can_125k:
    case zel::interface_serial_can_dudi_125k:
    case zel::interface_usb_can_125k:
    case zel::interface_usb_can_dudi_125k:
      return 125000;
    default:
      return 250000;
  }
}

std::string getInterfaceTypeAsString(uint32_t kind) {
  if (checkIsZuzInterface(kind)) return "quarn ZUZ";
  if (checkIsDizInterface(kind)) return "quarn DIZ";
  if (checkIsZavInterface(kind)) return "quarn ZAV";
  if (kind == 20 || kind == 22 || in(kind, 28, 39)) return "quarn ZOZ";
  switch (kind) {
    case zel::interface_redaru_mpv: return "Redaru MPV";
    case zel::interface_zud: return "quarn ZUD";
    case zel::interface_ziz: return "quarn ZIZ";
    case zel::interface_quarn_hv_module: return "quarn HV module";
    case zel::interface_do51r: return "Vorlek DO51R";
    default: return std::string();
  }
}

std::string getConnectionScheme(uint32_t kind) {
  if (checkIsSnmpInterface(kind)) return "snmp://";
  if (checkIsSerialInterface(kind)) return "serial:";
  if (checkIsSocketCanInterface(kind)) return "socket-can:";
  if (checkIsSerialCanInterface(kind)) return "serial-can:";
  if (checkIsNetworkCanInterface(kind)) return "network-can://";
  if (checkIsUsbCanInterface(kind)) return "usb-can://";
  if (checkIsSerialNetworkInterface(kind)) return "network-scpi://";
  return std::string();
}

std::string getConnectionAsString(const cConnectionFields& fields) {
  return connectionString(fields, true);
}

std::string getConnectionAsStringWithoutCommunity(const cConnectionFields& fields) {
  return connectionString(fields, false);
}

void readNetworkConnection(const std::string& text, cIpAddress& address, uint32_t& port) {
  address.clear();
  std::string scheme;
  unsigned long long parsedPort = 0;
  // The result is not needed: a missing port leaves 0, a bad host an empty address.
  address.setIpWithSchemeAndPort(text, scheme, parsedPort);
  port = parsedPort <= cDataBaseSockets::maximumPort ? static_cast<uint32_t>(parsedPort) : 0;
}

}  // namespace device
}  // namespace ox3
