// Bytes of a PWF file server's reply, read as a reader reads each kind: a
// change record with its sections and the four table vectors, a section, or
// a curve's description with its pending values.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "waveform/pwf/cOxPWFDataBaseChanges.h"
#include "waveform/pwf/cOxPWFDataBaseTypes.h"
#include "waveform/pwf/cPWFDataSection.h"
#include "waveform/pwf/cPWFFileHeader.h"
#include "waveform/pwf/cPWFTypeTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pwf_1::cPWFSerializer s;
  s.put(reinterpret_cast<const char*>(data), size);
  uint64_t code = 0;
  try {
    s.deserializeBasic(code);
    if (code == 11) {
      ox3::cOxPWFDataBaseChanges record;
      record.deserialize(s, true);
      std::vector<pwf_1::cPWFPropertyTableEntry> header;
      std::vector<pwf_1::cPWFFileContentsEntry> contents;
      std::vector<pwf_1::cPWFStringTableEntry> strings;
      std::vector<pwf_1::cPWFTypeTableEntry> types;
      s.deserializeVector(header);
      s.deserializeVector(contents);
      s.deserializeVector(strings);
      s.deserializeVector(types);
    } else if (code == 12) {
      pwf_1::cPWFDataSection<ox3::cOxPWFVariable> section;
      section.deserialize(s);
    } else if (code == 13) {
      ox3::cOxPWFVariable variable(0, 0, 0, pwf_1::cPWFTypeTableEntry(4, 0, pwf_format_double, 0, {}));
      variable.deserialize(s);
      uint64_t pending = 0;
      s.deserializeBasic(pending);
      variable.appendValuesFromBuffer(s, pending);
      pwf_data_value_type values;
      variable.getValues(values);
    } else if (code == 14) {
      pwf_1::cPWFFileRecord record;
      record.deserialize(s);
    }
  } catch (const std::exception&) {
  }
  return 0;
}
