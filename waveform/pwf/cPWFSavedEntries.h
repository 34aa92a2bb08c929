#ifndef OX_WAVEFORM_PWF_CPWFSAVEDENTRIES_H
#define OX_WAVEFORM_PWF_CPWFSAVEDENTRIES_H

#include <cstdint>
#include <vector>

#include "waveform/pwf/cPWFSerializer.h"

namespace pwf_1 {

// The entries of a table that a file saves in steps: each record of it
// holds the entries added since the last save, and the first
// mNbOfEntriesAlreadySaved of them are in the file. A read gives all the
// entries of one record.
template <class Entry>
class cPWFSavedEntries {
 public:
  void clear() {
    mNbOfEntriesAlreadySaved = 0;
    mEntries.clear();
  }
  void serialize(cPWFSerializer& s) const { s.serializeVector(mEntries, mNbOfEntriesAlreadySaved); }
  void deserialize(cPWFSerializer& s) { s.deserializeVector(mEntries); }

  uint64_t mNbOfEntriesAlreadySaved = 0;
  std::vector<Entry> mEntries;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFSAVEDENTRIES_H
