#ifndef OX_WAVEFORM_ACCESS_STRIDEDFIELDCOPIES_H
#define OX_WAVEFORM_ACCESS_STRIDEDFIELDCOPIES_H

#include <cstdint>
#include <vector>

namespace ox3 {

class cOxMemoryFile;

// One field of the records of a block in a mapped file: `count` values,
// `stride` bytes apart from `offset`, each of `parts` numbers of
// `partSize` bytes, stored byte-reversed when `reversed`. Every value lay
// in the mapping when it was made; the file may have been cut since.
struct cStridedField {
  const cOxMemoryFile* mapping = nullptr;
  uint64_t offset = 0;
  uint64_t stride = 0;
  uint64_t count = 0;
  unsigned partSize = 8;
  unsigned parts = 1;
  bool reversed = false;
};

namespace stridedFieldCopies {

// The field's values, in host order, into `out` (count × parts × partSize
// bytes); the number copied. A mapped file is read through its descriptor,
// never through the mapping's pages, so a file cut under the copy (as a
// simulator that writes its output anew cuts it) gives the first values,
// those whose bytes lie before its end, and the rest of `out` is left as
// it was.
uint64_t copyField(const cStridedField& field, char* out);

// A field, the buffer it is copied into, and the number of its values
// copied, the first ones, `count` unless the file was cut.
struct cFieldCopy {
  cStridedField field;
  char* out = nullptr;
  uint64_t copied = 0;
};

// Copies every field in one pass over the records, a slice of records at
// a time: a mapped file's slice is read into a buffer of its own, and
// where the file ends before a slice does, the values past its end stay
// uncopied, as copyField leaves them. Reading many curves of a block then
// holds about one slice of the file resident beside the curves, not the
// whole block. The curves' pages are given their memory before the pass,
// in one run. Fields of different mappings or strides, or of records that
// are not the same (two blocks), are passed over in groups of their own.
void copyFieldsTogether(std::vector<cFieldCopy>& copies);

}  // namespace stridedFieldCopies

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_STRIDEDFIELDCOPIES_H
