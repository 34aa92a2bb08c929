#ifndef OX_WAVEFORM_ACCESS_CFILEREADLAYOUT_H
#define OX_WAVEFORM_ACCESS_CFILEREADLAYOUT_H

#include <cstdint>
#include <string>
#include <vector>

namespace ox3 {

class cOxMemoryFile;

// What a reader saw of a file whose values it left to be read on demand:
// the file's size and last-write time as the read began, the bytes that
// say where the values lie (a plot's header, a document's creation stamp)
// and how many bytes the values need. A file rewritten since (in place or
// by rename, in another encoding or with another variable count, or a
// simulator's rerun within the same second at the same size) no longer
// holds the values at the places the sections name, so every load of
// values from a file first asks whether the file still stands as read. A
// file that only grew still does: its bytes before the old end are
// unchanged. The parse and reload drivers keep the status for every
// reader, so that a reader that keeps offsets into its file and keeps no
// bytes of its own is still held to it. Empty, it takes every file.
class cFileReadLayout {
 public:
  void clear();
  bool empty() const { return mRanges.empty() && mNeededBytes == 0 && !mStatusKept; }
  // The bytes [offset, offset + size) as the reader read them; `what`
  // names them in the reason ("header", "creation stamp").
  void keepLayoutBytes(uint64_t offset, const char* bytes, uint64_t size, const char* what = "header");
  // The values the reader located end at byte `end`.
  void needBytes(uint64_t end);
  uint64_t neededBytes() const { return mNeededBytes; }
  // The file's size and last-write time (nanoseconds since the epoch) as
  // its read began: the time moved at the same size is a rewrite.
  void keepStatusAsRead(uint64_t size, int64_t modifiedNanoseconds);
  // The file's writer still rewrites records in place as it appends (a PWF
  // file its writer has not closed): its time moving at the same size is
  // no rewrite of the document. Until the next clear().
  void acceptWritesInPlace() { mWritesInPlace = true; }

  // Why the file behind `mapping` is no longer the file as read, in words
  // that follow "the file … " ("holds 4096 bytes, fewer than the 8192 its
  // values were read from", "has another header at byte 0 than it was read
  // with", "was written again at the same size since it was read"); empty
  // while it still stands as read. Reads the file through its descriptor
  // (a private copy from memory), so a cut raises no fault.
  std::string whyChanged(const cOxMemoryFile& mapping) const;
  // The same for the file of that name, which no mapping holds (a file cut
  // to 0 bytes cannot be mapped); "cannot be examined" when it cannot be
  // opened.
  std::string whyChanged(const std::string& name) const;

 private:
  struct cRange {
    uint64_t offset = 0;
    std::string bytes;
    std::string what;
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
  // The file's bytes through `descriptor` (or, without one, the `limit`
  // bytes at `data`); `limit` also bounds what a mapping reads.
  std::string whyChangedThrough(int descriptor, const char* data, uint64_t limit) const;
  std::string whyStatusChanged(const cStatus& seen, uint64_t size) const;

  std::vector<cRange> mRanges;
  uint64_t mNeededBytes = 0;
  uint64_t mSizeAsRead = 0;
  int64_t mModifiedAsRead = 0;
  bool mStatusKept = false;
  bool mWritesInPlace = false;
  mutable cStatus mMatched;
  mutable bool mHasMatched = false;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CFILEREADLAYOUT_H
