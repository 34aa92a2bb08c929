#ifndef OX_TESTS_SUPPORT_OXTESTSHAREDFOLDER_H
#define OX_TESTS_SUPPORT_OXTESTSHAREDFOLDER_H

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// A folder like /tmp (every user may write to it, sticky bit set) beside a
// private one of the test's user, where the test plants what another user
// would: links, FIFOs and devices owned by a user id nobody has. Planting
// another user's file needs root, as the tests run in CI; ok() is false
// where the process may not give a file away.
class oxTestSharedFolder {
 public:
  static constexpr uid_t kOtherUser = 12345;

  explicit oxTestSharedFolder(mode_t sharedMode = 01777) {
    if (!temp_.ok()) return;
    std::filesystem::create_directory(shared());
    std::filesystem::create_directory(home());
    // mkdir's mode goes through the umask; chmod gives the bits whole.
    ::chmod(shared().c_str(), sharedMode);
    ::chmod(home().c_str(), 0700);
    ok_ = ::lchown(shared().c_str(), ::geteuid(), static_cast<gid_t>(-1)) == 0 && mayGiveAway();
  }

  bool ok() const { return ok_; }
  std::filesystem::path shared() const { return temp_ / "shared"; }
  std::filesystem::path home() const { return temp_ / "home"; }

  // A file of the test's user in its private folder, holding bytes.
  std::filesystem::path ownFile(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = home() / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  // A link in the shared folder to target, owned by owner.
  std::filesystem::path link(const std::string& name, const std::filesystem::path& target,
                             uid_t owner = kOtherUser) const {
    const std::filesystem::path at = shared() / name;
    std::filesystem::create_symlink(target, at);
    giveTo(at, owner);
    return at;
  }
  std::filesystem::path fifo(const std::string& name, uid_t owner = kOtherUser) const {
    const std::filesystem::path at = shared() / name;
    ::mkfifo(at.c_str(), 0666);
    giveTo(at, owner);
    return at;
  }
  // A character device that takes what is written as /dev/null does.
  std::filesystem::path device(const std::string& name, uid_t owner = kOtherUser) const {
    const std::filesystem::path at = shared() / name;
    ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3));
    giveTo(at, owner);
    return at;
  }
  // The shared folder itself given to owner, as /tmp is root's.
  void giveSharedFolderTo(uid_t owner) const { giveTo(shared(), owner); }

 private:
  static void giveTo(const std::filesystem::path& at, uid_t owner) {
    [[maybe_unused]] const int ignored = ::lchown(at.c_str(), owner, static_cast<gid_t>(-1));
  }
  bool mayGiveAway() const {
    const std::filesystem::path probe = temp_ / "probe";
    std::ofstream(probe) << "";
    const bool given = ::lchown(probe.c_str(), kOtherUser, static_cast<gid_t>(-1)) == 0;
    std::filesystem::remove(probe);
    return given;
  }

  oxTestTempDirectory temp_{"oxshared"};
  bool ok_ = false;
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTSHAREDFOLDER_H
