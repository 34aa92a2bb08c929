#ifndef OX_DEVICES_ZELAGENTCRATETYPE_H
#define OX_DEVICES_ZELAGENTCRATETYPE_H

#include <cstdint>

namespace zel {

// Kind of a simulated crate; any value other than 2 and 3 is the MPOD crate.
enum zel_agent_crate_type : uint32_t {
  zel_agent_crate_mpod = 1,
  zel_agent_crate_linux = 2,  // crate behind a Linux controller
  zel_agent_crate_muhse = 3,  // MUHSE controller with twelve outputs
};

}  // namespace zel

#endif  // OX_DEVICES_ZELAGENTCRATETYPE_H
