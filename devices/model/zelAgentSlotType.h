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

}  // namespace zel

#endif  // OX_DEVICES_ZELAGENTSLOTTYPE_H
