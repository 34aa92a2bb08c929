// The settings store opened on a file that a writer was killed inside its
// transaction on: the input is the file and the hot journal beside it
// ("<file>-journal"), the first two bytes (little-endian) counting the
// file's bytes, the rest after them the journal's. A read-only open puts
// the journal's pages back through a writable connection before it reads.
// Whatever the bytes, the open and every read either work or fail with an
// exception; a second read-only open after the first reads the same table
// of contents and records, and a writable open can then read and save.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/settings/cDataBaseInterface.h"

namespace {

namespace store = ox3::sqliteDataBaseInterface;

// A folder of this process below the temporary folder, removed at its end.
struct scratchFolder {
  scratchFolder() : folder(std::filesystem::temp_directory_path() / ("ox_hot_journal_fuzz." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
    file = (folder / "settings.db").string();
  }
  ~scratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  std::filesystem::path folder;
  std::string file;
};

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// What one open reads: whether it opened, the keys of its table of
// contents, and each record's bytes (empty for one that does not read).
struct reading {
  bool opened = false;
  bool contentsUnreadable = false;
  std::vector<unsigned long long> keys;
  std::vector<std::string> records;
  bool operator==(const reading&) const = default;
};

reading readStore(const std::string& file, store::flagT mode) {
  reading read;
  try {
    ox3::cDataBaseInterface settings(file, mode);
    read.opened = true;
    read.contentsUnreadable = settings.checkContentsUnreadable();
    const ox3::cDataBaseContents* contents = settings.getDataBaseInterfaceContents();
    if (contents == nullptr) return read;
    for (const auto& entry : contents->entries) {
      read.keys.push_back(entry.entryKey);
      try {
        settings.getDb(entry.entryKey, store::tablePermData);
        read.records.push_back(settings.getBufferAsString());
      } catch (const std::exception&) {
        read.records.emplace_back();
      }
    }
  } catch (const std::exception&) {
  }
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static scratchFolder scratch;
  if (size < 2) return 0;
  const size_t fileBytes = std::min<size_t>(size_t(data[0]) | size_t(data[1]) << 8, size - 2);
  writeFile(scratch.file, data + 2, fileBytes);
  writeFile(scratch.file + "-journal", data + 2 + fileBytes, size - 2 - fileBytes);

  const reading first = readStore(scratch.file, store::flagReadOnly);
  if (readStore(scratch.file, store::flagReadOnly) != first) std::abort();
  readStore(scratch.file, store::flagReadWrite);
  std::error_code error;
  std::filesystem::remove(scratch.file + "-journal", error);
  return 0;
}
