#ifndef OX_APP_PAGES_ZELPAGEFLAGS_H
#define OX_APP_PAGES_ZELPAGEFLAGS_H

#include <cstddef>

// Positions in cZelGuiMainData::mPageFlags: each flag is true while its
// page is in front (the viewer also while it floats in its own window).
namespace zelPageFlags {

enum page_flag : size_t {
  editor = 0,
  configuration = 1,
  messages = 2,
  viewer = 3,
  connections = 4,
  hardware_browser = 5,
  agent = 6,
  device_information = 7,
  overview = 8,
  channel_list = 9,
  properties = 10,
  flags = 11,
  file_logger = 12
};

}  // namespace zelPageFlags

#endif  // OX_APP_PAGES_ZELPAGEFLAGS_H
