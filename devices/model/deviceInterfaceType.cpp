/*
 * Classifies interface kind numbers and builds the texts derived from them. Each predicate tests a
 * kind against ranges or single values, and the scheme, display name and connection string are all
 * chosen through those predicates, so a new kind has to be added to the right range before its
 * texts come out. The functions keep no state and accept any number; one that matches nothing
 * yields an empty text or, for the bit rate, the default.
 */
#include "devices/model/deviceInterfaceType.h"

#include "base/sockets/cDataBaseSockets.h"

namespace ox3 {
namespace device {

namespace {

// Both ends are inclusive, so numbers between two named kinds match as well: 12 has no enumerator
// but lies in 11 to 17 and counts as SNMP.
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
  // Serial, SocketCAN, serial CAN and USB CAN kinds are left here; they are reached by a port
  // name, so host and port are ignored.
  return scheme + std::string(f.portName);
}

}  // namespace

using namespace zel;

bool checkIsSnmpInterface(uint32_t kind) { return in(kind, interface_snmp, interface_redaru_crate_last); }

// Kinds 24 to 27 are left out: they have a display name but no scheme, so their connection string
// is empty.
bool checkIsSerialInterface(uint32_t kind) {
  return in(kind, interface_serial_port, interface_diz) ||
         in(kind, interface_zoz_variant_first, interface_zav_avoiding_timeout) ||
         in(kind, interface_serial_speed_first, interface_serial_speed_last) || kind == interface_do51r ||
         kind == interface_integer_set_voltage;
}

bool checkIsZuzInterface(uint32_t kind) {
  return kind == interface_zuz || kind == interface_zuz_2 || kind == interface_zuz_variant ||
         kind == interface_zuz_mirrored || kind == interface_zuz_mirrored_2;
}

bool checkIsDizInterface(uint32_t kind) {
  return kind == interface_diz || kind == interface_diz_avoiding_timeout;
}

bool checkIsZavInterface(uint32_t kind) {
  return kind == interface_zav || kind == interface_zav_avoiding_timeout;
}

bool checkIsInterfaceAvoidingTimeout(uint32_t kind) {
  return kind == interface_diz_avoiding_timeout || kind == interface_zav_avoiding_timeout;
}

bool checkRequiresMirroredCommunication(uint32_t kind) {
  return in(kind, interface_zuz_mirrored, interface_mirrored_2);
}

bool checkSetVoltageSupportsFloat(uint32_t kind) {
  return kind != interface_integer_set_voltage;
}

bool checkIsSerialNetworkInterface(uint32_t kind) {
  return in(kind, interface_network_scpi_first, interface_network_scpi_identified);
}

// The last range, 304 to 316, spans the network, serial and USB CAN kinds. Kinds 200 to 204 count
// as CAN too, yet belong to no bus below and get no scheme.
bool checkIsCanInterface(uint32_t kind) {
  return in(kind, interface_can_first, interface_can_last) || kind == interface_socket_can ||
         in(kind, interface_socket_can_dudi, interface_usb_can_dudi_125k);
}

bool checkIsSocketCanInterface(uint32_t kind) {
  return kind == interface_socket_can || kind == interface_socket_can_dudi;
}

bool checkIsNetworkCanInterface(uint32_t kind) {
  return kind == interface_network_can || kind == interface_network_can_dudi;
}

bool checkIsSerialCanInterface(uint32_t kind) {
  return in(kind, interface_serial_can, interface_serial_can_dudi_250k);
}

bool checkIsUsbCanInterface(uint32_t kind) { return in(kind, interface_usb_can, interface_usb_can_dudi_125k); }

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
  if (kind == interface_zoz || kind == interface_zoz_2 ||
      in(kind, interface_zoz_variant_first, interface_zoz_variant_last))
    return "quarn ZOZ";
  switch (kind) {
    case zel::interface_redaru_mpv: return "Redaru MPV";
    case zel::interface_zud: return "quarn ZUD";
    case zel::interface_ziz: return "quarn ZIZ";
    case zel::interface_quarn_hv_module: return "quarn HV module";
    case zel::interface_do51r: return "Vorlek DO51R";
    default: return std::string();
  }
}

// The ranges behind these tests do not overlap, so their order does not affect the result.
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
  // Cleared first so that a text that fails to parse cannot leave the caller's earlier address in
  // place.
  address.clear();
  std::string scheme;
  unsigned long long parsedPort = 0;
  // The result is not needed: a missing port leaves 0, a bad host an empty address.
  address.setIpWithSchemeAndPort(text, scheme, parsedPort);
  // The range is checked on the 64-bit value before narrowing; a cast alone would turn 4294967297
  // into port 1.
  port = parsedPort <= cDataBaseSockets::maximumPort ? static_cast<uint32_t>(parsedPort) : 0;
}

}  // namespace device
}  // namespace ox3
