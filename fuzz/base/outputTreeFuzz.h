#ifndef OX_FUZZ_BASE_OUTPUTTREEFUZZ_H
#define OX_FUZZ_BASE_OUTPUTTREEFUZZ_H

// A small tree of folders, links, FIFOs and files that the input plants in
// a scratch folder, some of them another user's and some folders shared
// (mode 1777), and an output path into it: what the door of every writer
// (base/files/outputDoor.h) and the message log's file open are fuzzed on.
//
// The input is a list of records, each a kind byte, an owner byte (odd:
// another user's, where the process may give files away) and a name of
// names from a small alphabet ("a", "b", "c", "x.log") joined by "/",
// ended by a byte 0; a link's record has its target after it, ended the
// same way. The last record names the output path. Names never hold ".."
// and a link's absolute target starts at the tree's root, so that nothing
// outside the scratch folder is ever touched. Each FIFO planted has a
// reader open for as long as the tree lives.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace oxFuzzOutputTree {

constexpr uid_t kOtherUser = 12345;
constexpr const char* kNames[] = {"a", "b", "c", "x.log"};

enum eKind : std::uint8_t { kFolder, kSharedFolder, kFile, kLink, kFifo, kKinds };

// What a regular file of the tree held before the open, by path.
using tContents = std::map<std::string, std::pair<std::string, uid_t>>;

class cTree {
 public:
  explicit cTree(const char* harness)
      : m_root(std::filesystem::temp_directory_path() /
               (std::string(harness) + "." + std::to_string(::getpid())) / "root") {
    std::error_code ignored;
    std::filesystem::remove_all(m_root.parent_path(), ignored);
    std::filesystem::create_directories(m_root, ignored);
  }
  ~cTree() {
    for (const int reader : m_readers)
      if (reader >= 0) ::close(reader);
    std::error_code ignored;
    std::filesystem::remove_all(m_root.parent_path(), ignored);
  }
  cTree(const cTree&) = delete;
  cTree& operator=(const cTree&) = delete;

  const std::filesystem::path& root() const { return m_root; }

  // Plants the records and answers the output path (under the root).
  std::string plant(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    std::string output = (m_root / "x.log").string();
    while (at + 2 <= size) {
      const eKind kind = static_cast<eKind>(data[at] % kKinds);
      const bool others = (data[at + 1] & 1) != 0;
      at += 2;
      // Only a link's target may be absolute (from the root, see make): a
      // name planted or written is always below the root, never the
      // machine's own "/".
      std::string name = namesAt(data, size, at);
      name.erase(0, name.find_first_not_of('/'));
      const std::string target = kind == kLink ? namesAt(data, size, at) : std::string();
      if (name.empty()) continue;
      output = (m_root / name).string();
      if (at >= size) break;
      make(kind, name, target, others);
    }
    return output;
  }

  // Every regular file below the root, with its bytes and owner.
  tContents contents() const {
    tContents found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(m_root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      struct stat info {};
      if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
      std::ifstream in(it->path(), std::ios::binary);
      found[it->path().string()] = {std::string(std::istreambuf_iterator<char>(in), {}), info.st_uid};
    }
    return found;
  }

 private:
  // Names from the alphabet, one per byte, until a byte 0.
  static std::string namesAt(const std::uint8_t* data, std::size_t size, std::size_t& at) {
    std::string joined;
    bool absolute = false;
    while (at < size && data[at] != 0) {
      const std::uint8_t byte = data[at++];
      if (byte == '/') {
        absolute = joined.empty();
        continue;
      }
      if (!joined.empty()) joined += '/';
      joined += kNames[byte % (sizeof kNames / sizeof kNames[0])];
    }
    if (at < size) ++at;
    return absolute ? "/" + joined : joined;
  }

  void make(eKind kind, const std::string& name, const std::string& target, bool others) {
    const std::filesystem::path at = m_root / name;
    std::error_code ignored;
    switch (kind) {
      case kFolder: std::filesystem::create_directory(at, ignored); break;
      case kSharedFolder:
        std::filesystem::create_directory(at, ignored);
        ::chmod(at.c_str(), 01777);
        break;
      case kFile: std::ofstream(at, std::ios::binary) << "planted " << name; break;
      case kLink: {
        const std::string leadsTo = !target.empty() && target.front() == '/' ? m_root.string() + target : target;
        std::filesystem::create_symlink(leadsTo.empty() ? std::string("a") : leadsTo, at, ignored);
        break;
      }
      case kFifo:
        // A reader stays open, so that an open of the user's own FIFO,
        // which waits for one, never holds the harness.
        if (::mkfifo(at.c_str(), 0666) == 0) m_readers.push_back(::open(at.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        break;
      case kKinds: break;
    }
    if (others) [[maybe_unused]] const int given = ::lchown(at.c_str(), kOtherUser, static_cast<gid_t>(-1));
  }

  std::filesystem::path m_root;
  std::vector<int> m_readers;
};

// Whether a file of another user that the open could not have been allowed
// to write changed: a file another user owns in a shared folder.
inline bool anotherUsersFileChanged(const tContents& before, const tContents& after) {
  for (const auto& [path, held] : before) {
    if (held.second != kOtherUser) continue;
    struct stat folder {};
    const std::string parent = std::filesystem::path(path).parent_path().string();
    if (::stat(parent.c_str(), &folder) != 0 || (folder.st_mode & 01002) != 01002) continue;
    if (folder.st_uid == kOtherUser) continue;
    const auto now = after.find(path);
    if (now == after.end() || now->second.first != held.first) return true;
  }
  return false;
}

}  // namespace oxFuzzOutputTree

#endif  // OX_FUZZ_BASE_OUTPUTTREEFUZZ_H
