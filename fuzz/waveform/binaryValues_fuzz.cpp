// Bytes read as binary waveform values: the first byte picks a value kind
// for the PSF value reader, the rest is read as big-endian values, as
// variable-length codes, and as blocks of strings on both file handles.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/waveform/fuzzFileHandles.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

class binReader : public ox3::cCurvePlotParserBin {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto kind = static_cast<ox3::curvePlotProperties::data_type>(data[0] % 64);
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  const ox3::cCurvePlotDataType type("v", kind, ox3::curvePlotDataType::undefined_unit);
  ox3::cCurvePlotVariable curve(nullptr, &type, "v");
  curve.mayGrow = true;
  std::istringstream in(bytes);
  binReader reader;
  for (int i = 0; i < 64 && in.good(); ++i) {
    if (!reader.parseOneValueForOneVariablePsf(in, curve, data[1] % 8)) break;
  }
  std::istringstream codes(bytes);
  std::vector<uint64_t> values;
  reader.readVariableLengthUnsignedVector(codes, values, 16);
  std::vector<char> previous(4, 0);
  double out = 0;
  const std::string padded = bytes + std::string(8, '\0');
  const char* cursor = padded.data();
  while (cursor < padded.data() + bytes.size() &&
         reader.readCompressedReverseVariableSizeFirst4BytesDouble(&cursor, out, previous)) {
  }

  fuzzFileHandles handles(bytes);
  if (handles.open()) {
    const ox3::cCurvePlotDataType textType("s", ox3::curvePlotProperties::data_uint32_string,
                                           ox3::curvePlotDataType::undefined_unit);
    ox3::cCurvePlotVariable texts(nullptr, &textType, "s"), again(nullptr, &textType, "s");
    unsigned strings = 0, stored = 0, strings2 = 0, stored2 = 0;
    const unsigned count = data[1] % 16, length = static_cast<unsigned>(bytes.size());
    // An empty block (no strings, no characters) reads nothing and is
    // whole, so the blocks are counted rather than read to a failure.
    for (int block = 0;
         block < 64 &&
         ox3::cCurveDbSupport::getBlockOfUi32StringData(handles.mapped, texts, count, length / 2, strings, stored, false) &&
         ox3::cCurveDbSupport::getBlockOfUi32StringData(handles.buffered, again, count, length / 2, strings2, stored2,
                                                        true);
         ++block) {
    }
    for (unsigned i = 0; i < texts.size(); ++i) texts.getUint32StringValue(i);
  }
  return 0;
}
