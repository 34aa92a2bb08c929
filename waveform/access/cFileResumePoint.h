#ifndef OX_WAVEFORM_ACCESS_CFILERESUMEPOINT_H
#define OX_WAVEFORM_ACCESS_CFILERESUMEPOINT_H

#include <cstdint>
#include <string>

namespace ox3 {

// A place in a file from which a reader may read the file on once it has
// grown, instead of reading it again from its start; with what shows that
// the bytes before it are still the ones read: the same file (device and
// inode), and the same bytes at its start, in one span the reader names
// (the header the bytes after the place are read by) and just before the
// place. The other bytes are not compared, since that would cost the full
// read a resume avoids; a writer that rewrites a file or a header changes
// those, one that only appends changes none.
class cFileResumePoint {
 public:
  static constexpr uint64_t kComparedBytes = 4096;  // at the start and before the offset

  uint64_t offset = 0;

  // Takes the place `at` in the bytes [begin, begin + at) of the named file,
  // with the span [spanStart, spanEnd) below it compared whole; false,
  // nothing taken, when the file cannot be examined.
  bool record(const std::string& fileName, const char* begin, uint64_t at, uint64_t spanStart, uint64_t spanEnd);
  // True when the named file is still the one recorded, its bytes
  // [begin, begin + size) reach the offset, and the compared bytes match.
  bool checkStillHolds(const std::string& fileName, const char* begin, uint64_t size) const;

 private:
  uint64_t device_ = 0;
  uint64_t inode_ = 0;
  uint64_t spanStart_ = 0;
  uint64_t spanEnd_ = 0;
  uint64_t fingerprint_ = 0;

  static bool identify(const std::string& fileName, uint64_t& device, uint64_t& inode);
  uint64_t fingerprint(const char* begin) const;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CFILERESUMEPOINT_H
