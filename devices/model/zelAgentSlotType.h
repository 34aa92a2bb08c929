#ifndef OX_DEVICES_ZELAGENTSLOTTYPE_H
#define OX_DEVICES_ZELAGENTSLOTTYPE_H

#include <cstdint>

namespace zel {

// Kind of a slot of a simulated crate; any other value is an empty slot.
enum zel_agent_slot_type : uint32_t {
  zel_agent_slot_empty = 0,
  zel_agent_slot_quarn_hv = 1,   // eight-output high-voltage module
  zel_agent_slot_redaru_lv = 2,  // eight-output low-voltage module
};

// Kind of simulated Quarn device a module device is turned into; 21 and 22
// make a ZAV module without CAN address, 23 one with, 25 a ZUD module of a
// network CAN bus, any other value a ZUD module of SocketCAN.
using zel_agent_device_type = uint32_t;
// Simulated serial modules: 1 to 5 and 8 to 20 ZOZ/ZUZ variants, 6 and 7
// DIZ modules, 26 the DO51R amplifier.
constexpr zel_agent_device_type zel_agent_device_zoz = 1;
constexpr zel_agent_device_type zel_agent_device_zuz = 2;
constexpr zel_agent_device_type zel_agent_device_diz = 6;
constexpr zel_agent_device_type zel_agent_device_diz_avoiding_timeout = 7;
constexpr zel_agent_device_type zel_agent_device_do51r = 26;
// Simulated module devices.
constexpr zel_agent_device_type zel_agent_device_zav = 21;
constexpr zel_agent_device_type zel_agent_device_zav_2 = 22;
constexpr zel_agent_device_type zel_agent_device_zav_with_can_address = 23;
constexpr zel_agent_device_type zel_agent_device_zud = 24;  // of SocketCAN, as any other value
constexpr zel_agent_device_type zel_agent_device_zud_network_can = 25;

}  // namespace zel

#endif  // OX_DEVICES_ZELAGENTSLOTTYPE_H
