#ifndef OX_VIEWER_DRAWING_SPARSERECORD_H
#define OX_VIEWER_DRAWING_SPARSERECORD_H

#include <limits>

// Sparse records of logic and enumerated curves: an unsigned 64-bit
// little-endian index of the sweep value at which the value starts, then
// the value bytes. Drawing uses the low 32 bits of the index.
namespace sparseRecord {

inline unsigned xIndex(const void* record) {
  const auto* b = static_cast<const unsigned char*>(record);
  return unsigned(b[0]) | unsigned(b[1]) << 8 | unsigned(b[2]) << 16 | unsigned(b[3]) << 24;
}

// The record's x among xCount sweep values; NaN for an index past them,
// which ends every walk over the records.
template <class X>
double xOf(const X* x, unsigned xCount, const void* record) {
  const unsigned i = xIndex(record);
  return i < xCount ? double(x[i]) : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace sparseRecord

#endif  // OX_VIEWER_DRAWING_SPARSERECORD_H
