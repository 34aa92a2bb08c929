/*
 * Fills a stamp from a single stat call; on failure the stamp keeps its default values, so any two
 * failed stamps compare equal.
 */
#include "editor/view/oxScintillaFileStamp.h"

#include <sys/stat.h>

namespace oxScintilla {

cFileStamp cFileStamp::of(const std::string& path) {
  cFileStamp stamp;
  struct stat status {};
  if (path.empty() || ::stat(path.c_str(), &status) != 0) return stamp;
  stamp.exists = true;
  stamp.seconds = static_cast<int64_t>(status.st_mtim.tv_sec);
  stamp.nanoseconds = static_cast<int64_t>(status.st_mtim.tv_nsec);
  stamp.size = static_cast<uint64_t>(status.st_size);
  return stamp;
}

}  // namespace oxScintilla
