// A viewer XML command or curve-list document read into its records, with
// the look-ups the viewer makes afterwards.

#include <cstddef>
#include <cstdint>
#include <string>

#include "waveform/tables/cDidIvovXmlParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ox3::cDidIvovXmlParser parser;
  if (!parser.parseXmlString(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  for (unsigned i = 0; i < parser.mCurves.size(); ++i) {
    parser.findSectionIndexForCurve(i);
    parser.mCurves[i].checkUnitIsCurrent();
  }
  std::string name;
  parser.findHighestLevelInstanceName(name);
  return 0;
}
