#ifndef OX_WAVEFORM_ACCESS_CFILEREADLAYOUT_H
#define OX_WAVEFORM_ACCESS_CFILEREADLAYOUT_H

#include <cstdint>
#include <string>
#include <vector>

namespace ox3 {

class cOxMemoryFile;

// What a reader saw of a file whose values it left to be read on demand:
// the bytes that say where the values lie (a plot's header) and how many
// bytes the values need. A file rewritten since (in place or by rename,
// in another encoding or with another variable count) no longer holds the
// values at the places the sections name, so a load first asks whether the
// file still stands as read. A file that only grew still does: its bytes
// before the old end are unchanged. Empty, it takes every file.
class cFileReadLayout {
 public:
  void clear();
  bool empty() const { return mRanges.empty() && mNeededBytes == 0; }
  // The bytes [offset, offset + size) as the reader read them.
  void keepLayoutBytes(uint64_t offset, const char* bytes, uint64_t size);
  // The values the reader located end at byte `end`.
  void needBytes(uint64_t end);
  uint64_t neededBytes() const { return mNeededBytes; }

  // Why the file behind `mapping` is no longer the file as read, in words
  // that follow "the file … " ("holds 4096 bytes, fewer than the 8192 its
  // values were read from", "has another header at byte 0 than it was read
  // with"); empty while it still stands as read. Reads the file through
  // its descriptor (a private copy from memory), so a cut raises no fault.
  std::string whyChanged(const cOxMemoryFile& mapping) const;

 private:
  struct cRange {
    uint64_t offset = 0;
    std::string bytes;
  };
  // The status of the file when its bytes last matched: a file no writer
  // touched since (same inode, size, and times to the nanosecond) is not
  // compared again, so loading the curves of a file of many plots one at a
  // time reads its headers once.
  struct cStatus {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modified = 0, changed = 0;
    bool operator==(const cStatus&) const = default;
  };
  std::vector<cRange> mRanges;
  uint64_t mNeededBytes = 0;
  mutable cStatus mMatched;
  mutable bool mHasMatched = false;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CFILEREADLAYOUT_H
