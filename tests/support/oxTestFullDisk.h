#ifndef OX_TESTS_SUPPORT_OXTESTFULLDISK_H
#define OX_TESTS_SUPPORT_OXTESTFULLDISK_H

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// A 64 KiB tmpfs of its own in a fresh directory. Files put() there while
// there is room; fill() then takes the last free page, so that every later
// write fails with "No space left on device" while new names, renames and
// removals still work, as on a real full disk. Mounting needs root: check
// ok() and skip without it.
class oxTestFullDisk {
 public:
  oxTestFullDisk() : temp_("oxfulldisk") {
    if (!temp_.ok()) return;
    const std::filesystem::path point = temp_ / "disk";
    std::error_code error;
    std::filesystem::create_directory(point, error);
    if (!error && ::mount("tmpfs", point.c_str(), "tmpfs", 0, "size=64k,mode=0777") == 0) point_ = point;
  }
  ~oxTestFullDisk() {
    if (!point_.empty()) ::umount2(point_.c_str(), MNT_DETACH);
  }
  oxTestFullDisk(const oxTestFullDisk&) = delete;
  oxTestFullDisk& operator=(const oxTestFullDisk&) = delete;

  bool ok() const { return !point_.empty(); }
  const std::filesystem::path& path() const { return point_; }
  std::filesystem::path operator/(const std::string& relative) const { return point_ / relative; }

  // Writes a whole file; false when it did not fit.
  bool put(const std::string& name, const std::string& bytes) const {
    std::ofstream out(point_ / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    return !out.fail();
  }
  // Entries of the disk's root, the filler included: a writer that left a
  // temporary file behind shows here.
  size_t entries() const {
    size_t n = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(point_, error), end; !error && it != end; it.increment(error)) ++n;
    return n;
  }
  // Takes every free page; true once a write fails for want of space.
  bool fill() const {
    const int fd = ::open((point_ / ".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string block(4096, 'f');
    int error = 0;
    for (int i = 0; i < 64 && error == 0; ++i)
      if (::write(fd, block.data(), block.size()) < 0) error = errno;
    while (error == 0 && ::write(fd, "f", 1) == 1) {
    }
    if (error == 0) error = errno;
    ::close(fd);
    return error == ENOSPC;
  }

 private:
  oxTestTempDirectory temp_;
  std::filesystem::path point_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTFULLDISK_H
