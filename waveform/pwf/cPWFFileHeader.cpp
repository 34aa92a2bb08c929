#include "waveform/pwf/cPWFFileHeader.h"

namespace pwf_1 {

void cPWFFileHeader::deserialize(cPWFSerializer& s) {
  mProperties.deserialize(s);
  mVersion = 0;
  if (mProperties.mEntries.empty() ||
      mProperties.mEntries.front().mPropertyCode != pwf_property_pwf_version)
    return;
  const double version = mProperties.mEntries.front().mDoubleValue;
  // A version no unsigned number holds is refused like any too high one.
  if (version >= 18446744073709551615.0)
    mVersion = UINT64_MAX;
  else if (version >= 0.0)
    mVersion = static_cast<uint64_t>(version);
  else if (!(version < 0.0))
    mVersion = UINT64_MAX;
}

}  // namespace pwf_1
