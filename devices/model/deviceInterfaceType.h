#ifndef OX_DEVICES_DEVICEINTERFACETYPE_H
#define OX_DEVICES_DEVICEINTERFACETYPE_H

#include <cstdint>
#include <string>
#include <string_view>

#include "devices/model/cIpAddress.h"

namespace zel {

// How a device is reached and, once identified, what it is. Saved
// configurations and profiles store these numbers, so they never change.
// Any other number behaves like interface_not_identified.
enum device_interface_type : uint32_t {
  interface_not_identified = 10,
  interface_snmp = 11,  // also the kind of a restored SNMP device
  interface_snmp_last = 14,
  interface_redaru_crate_first = 15,
  interface_redaru_crate = 16,  // identified crate
  interface_redaru_crate_last = 17,
  interface_serial_port = 18,
  interface_zuz = 19,
  interface_zoz = 20,
  interface_zuz_2 = 21,
  interface_zoz_2 = 22,
  interface_diz = 23,
  interface_redaru_mpv = 24,
  interface_zud = 25,
  interface_ziz = 26,
  interface_quarn_hv_module = 27,
  interface_zoz_variant_first = 28,
  interface_zoz_variant_last = 39,
  interface_zuz_variant = 40,
  interface_diz_avoiding_timeout = 41,
  interface_zuz_mirrored = 42,
  interface_zuz_mirrored_2 = 43,
  interface_mirrored = 44,
  interface_mirrored_2 = 45,
  interface_zav = 46,
  interface_zav_avoiding_timeout = 47,
  interface_network_scpi_first = 70,
  interface_network_scpi = 71,             // set by the connection editor and on restore
  interface_network_scpi_identified = 72,  // module identified
  interface_serial_speed_first = 100,
  interface_serial_speed_last = 131,
  interface_do51r = 151,
  interface_can_first = 200,
  interface_can_last = 204,
  interface_socket_can = 300,
  interface_socket_can_dudi = 304,
  interface_network_can = 305,
  interface_network_can_dudi = 306,
  interface_serial_can = 307,
  interface_serial_can_125k = 308,
  interface_serial_can_dudi_125k = 309,
  interface_serial_can_250k = 310,
  interface_serial_can_dudi_250k = 311,
  interface_usb_can = 312,
  interface_usb_can_250k = 313,
  interface_usb_can_dudi_250k = 314,
  interface_usb_can_125k = 315,
  interface_usb_can_dudi_125k = 316,
  interface_integer_set_voltage = 500,
};

}  // namespace zel

// What the kind of a device (zel::device_interface_type) tells: predicates,
// the CAN bit rate, the display name and the connection string. Kinds are
// taken as plain numbers, since saved files and callers hold any value;
// unknown numbers behave like interface_not_identified.
namespace ox3 {
namespace device {

// --- kind predicates (cDevice offers each as a static and a member) ---
bool checkIsSnmpInterface(uint32_t kind);
// The plain serial kinds, the ZOZ variants to ZAV, the serial speeds, DO51R
// and interface_integer_set_voltage (18-23, 28-47, 100-131, 151 and 500).
bool checkIsSerialInterface(uint32_t kind);
bool checkIsZuzInterface(uint32_t kind);
bool checkIsDizInterface(uint32_t kind);
bool checkIsZavInterface(uint32_t kind);
bool checkIsInterfaceAvoidingTimeout(uint32_t kind);
bool checkRequiresMirroredCommunication(uint32_t kind);
// False only for interface_integer_set_voltage.
bool checkSetVoltageSupportsFloat(uint32_t kind);
bool checkIsSerialNetworkInterface(uint32_t kind);
bool checkIsCanInterface(uint32_t kind);
bool checkIsSocketCanInterface(uint32_t kind);
bool checkIsNetworkCanInterface(uint32_t kind);
bool checkIsSerialCanInterface(uint32_t kind);
bool checkIsUsbCanInterface(uint32_t kind);

// 125000 for the 125 kbit/s CAN kinds, 250000 for every other kind.
uint32_t getCanBusBaudRate(uint32_t kind);
// Display name ("quarn ZUZ", "Vorlek DO51R", ...); empty for most kinds.
std::string getInterfaceTypeAsString(uint32_t kind);
// "snmp://", "serial:", "socket-can:", "serial-can:", "network-can://",
// "usb-can://" or "network-scpi://"; empty for a kind without a connection.
std::string getConnectionScheme(uint32_t kind);

// The fields of a device that make up its connection string. Views only:
// build it from the device's own fields right where it is used.
struct cConnectionFields {
  uint32_t kind = zel::interface_not_identified;
  std::string_view host = {};  // text form of the address
  uint32_t port = 0;
  uint32_t secondPort = 0;
  std::string_view community = {};
  std::string_view portName = {};  // serial port, SocketCAN interface or USB adapter
};

// The one-line form of a connection; nothing is escaped. The SNMP form
// carries the community: "snmp://host:port:community".
std::string getConnectionAsString(const cConnectionFields& fields);
// As getConnectionAsString, but the SNMP form ends after the port
// ("snmp://host:port"). Use it for logs, data-log headers and messages,
// which must not reveal the community.
std::string getConnectionAsStringWithoutCommunity(const cConnectionFields& fields);

// Reads "scheme://host:port" for a network SCPI connection; the scheme is not
// checked. The port is 0 when the text has none or it is no TCP port (above
// 65535); the address is empty when the host is no address.
void readNetworkConnection(const std::string& text, cIpAddress& address, uint32_t& port);

}  // namespace device
}  // namespace ox3

#endif  // OX_DEVICES_DEVICEINTERFACETYPE_H
