#ifndef OX_WAVEFORM_PWF_CPWFFILEHEADER_H
#define OX_WAVEFORM_PWF_CPWFFILEHEADER_H

#include <cstdint>

#include "waveform/pwf/cPWFPropertyTable.h"
#include "waveform/pwf/cPWFSerializer.h"
#include "waveform/pwf/pwfInterface.h"

namespace pwf_1 {

// The file-header properties and the format version read from the first of
// them ("pwf version"). A new header holds that property with 1.0; a
// cleared one holds none and keeps version 1.
class cPWFFileHeader {
 public:
  cPWFFileHeader() { mProperties.mEntries.emplace_back(pwf_property_pwf_version, 0, 0, 1.0); }

  void clear() {
    mProperties.clear();
    mVersion = 1;
  }
  void serialize(cPWFSerializer& s) const { mProperties.serialize(s); }
  void deserialize(cPWFSerializer& s);
  // 6 for a version above 1.
  pwf_return_code_type checkFileHeader() const {
    return mVersion > 1 ? pwf_bad_version_index : pwf_ok;
  }

  cPWFPropertyTable mProperties;
  uint64_t mVersion = 1;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFFILEHEADER_H
