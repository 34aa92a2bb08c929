// The file browsers' drives: the mount table (/etc/mtab) as any bytes.
// Every mount point comes from a "/dev/" line of its own, in the table's
// order; a line of another file system put in front changes nothing, and a
// disk's line put behind adds its mount point at the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/files/cOxFilePath.h"

namespace {

size_t diskLines(const std::string& table) {
  size_t count = table.rfind("/dev/", 0) == 0 ? 1 : 0;
  for (size_t at = table.find("\n/dev/"); at != std::string::npos; at = table.find("\n/dev/", at + 1)) ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string table(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> points = ox3::cOxFilePath::readMountPoints(table);
  if (points.size() > diskLines(table)) std::abort();
  if (ox3::cOxFilePath::readMountPoints("proc /proc proc rw 0 0\n" + table) != points) std::abort();
  std::vector<std::string> more = ox3::cOxFilePath::readMountPoints(table + "\n/dev/sdz9 /media/fuzz vfat rw 0 0\n");
  if (more.empty() || more.back() != "/media/fuzz") std::abort();
  more.pop_back();
  if (more != points) std::abort();
  return 0;
}
