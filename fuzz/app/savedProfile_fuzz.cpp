// Profile records as a profile file's store hands them over. A record that
// reads is written again and reads back to the same modules.

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/connections/cZelSavedProfile.h"
#include "base/settings/cDataBaseSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ox3::cDataBaseSerializer in;
  in.setBufferString(std::string(reinterpret_cast<const char*>(data), size));
  cZelSavedProfile profile;
  try {
    profile.deserialize(in);
  } catch (const std::exception&) {
    return 0;
  }
  ox3::cDataBaseSerializer out;
  profile.serialize(out);
  cZelSavedProfile again;
  again.deserialize(out);
  if (again.modules.size() != profile.modules.size()) std::abort();
  for (size_t i = 0; i < again.modules.size(); ++i)
    if (again.modules[i].channels.size() != profile.modules[i].channels.size() ||
        again.modules[i].moduleIdentification != profile.modules[i].moduleIdentification)
      std::abort();
  return 0;
}
