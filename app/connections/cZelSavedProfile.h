#ifndef OX_APP_CONNECTIONS_CZELSAVEDPROFILE_H
#define OX_APP_CONNECTIONS_CZELSAVEDPROFILE_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zelSavedProfile {

// Saved values of one channel: (saved value code, value) pairs.
struct cChannelProfile {
  std::vector<std::pair<unsigned int, double>> reals;
  std::vector<std::pair<unsigned int, unsigned int>> unsignedValues;
};

// Who one module is and its saved values; channels by channel index.
struct cModuleProfile {
  std::string moduleName;
  std::string moduleIdentification;
  uint32_t deviceKind = 10;
  std::vector<std::pair<unsigned int, double>> reals;
  std::vector<std::pair<unsigned int, unsigned int>> unsignedValues;
  std::vector<cChannelProfile> channels;
};

}  // namespace zelSavedProfile

// The saved device profile that the restore-profile dialog works on: the
// module records in the order they were appended.
class cZelSavedProfile {
 public:
  void clear() { modules.clear(); }
  static unsigned int getDbType() { return 102; }

  std::vector<zelSavedProfile::cModuleProfile> modules;
};

#endif  // OX_APP_CONNECTIONS_CZELSAVEDPROFILE_H
