// Bytes read as TDMS values: the first byte picks the reader and the value
// type, the second the value count, then nine entry pairs of 16-bit
// numbers (0xFFFF standing for the largest 64-bit number) make three
// blocks; the rest is the file, read on both file handles.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/parsers/oxComplex.h"
#include "fuzz/waveform/fuzzFileHandles.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

// Nine pairs of two 16-bit numbers take 36 bytes behind the two option bytes, so the file's own
// bytes start at index 38.
constexpr size_t kEntryBytes = 9 * 2 * 2;

// The low byte comes first: 0x34 0x12 gives 0x1234. Only 0xFFFF is widened, to 2^64 - 1, so two
// bytes can also reach the far end of the 64-bit range.
unsigned long long entryNumber(const uint8_t* at) {
  const unsigned n = at[0] | at[1] << 8;
  return n == 0xFFFF ? ~0ull : n;
}

// Builds a new record on each call, because the string case loads into the record itself and must
// not affect the run on the other handle.
template <class P>
void readAll(P& handle, const uint8_t* data) {
  using kind = ox3::curvePlotProperties::data_type;
  const ox3::cCurvePlotDataType type("s", kind::data_uint32_string, ox3::curvePlotDataType::undefined_unit);
  ox3::cCurvePlotVariable record(nullptr, &type, "s");
  // Pair i starts at byte 2 + 4i; the last one, i = 8, ends just before byte 38.
  for (size_t i = 0; i < 9; ++i) record.addDbEntry(entryNumber(data + 2 + 4 * i), entryNumber(data + 4 + 4 * i));
  // Between 0 and 63 values; the output vectors get exactly this many elements, so a reader has no
  // spare room behind them.
  const unsigned count = data[1] % 64;
  record.setDbSize(count);
  // With bit 4 clear the requested type follows from the record's own third block end, modulo 64;
  // with it set, the type is 0.
  const auto requested = static_cast<kind>(data[0] / 16 % 2 == 0 ? record.blockEnds[2] % 64 : 0);
  switch (data[0] % 8) {
    case 0: {
      std::vector<double> out(count);
      record.loadDataFromTdmsDb(handle, out.data(), requested);
      break;
    }
    case 1: {
      std::vector<int16_t> out(count);
      record.loadDataFromTdmsDb(handle, out.data(), requested);
      break;
    }
    case 2: {
      std::vector<float> out(count);
      record.loadDataFromTdmsDbBigEndian(handle, out.data(), requested);
      break;
    }
    case 3: {
      std::vector<ox3::double_complex> out(count);
      record.loadDataFromTdmsDb(handle, out.data(), requested);
      break;
    }
    case 4: {
      std::vector<ox3::float_complex> out(count);
      record.loadDataFromTdmsDbBigEndian(handle, out.data(), requested);
      break;
    }
    case 5:
    case 6: {
      std::vector<ox3::cInt128> out(count);
      if (data[0] % 8 == 5) {
        record.loadDataFromTdmsDbInt128(handle, out.data());
      } else {
        record.loadDataFromTdmsDbInt128BigEndian(handle, out.data());
      }
      break;
    }
    default:
      // Only remainder 7 gets here. The strings are fetched back only after rc_ok, and the top bit
      // of the first byte goes to the reader as its flag.
      if (record.loadDataFromTdmsDbString(handle, record, data[0] & 0x80) == ox3::rc_ok) {
        for (unsigned i = 0; i < record.size(); ++i) record.getUint32StringValue(i);
      }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // At least one byte of file must remain, so the shortest input that runs has 39 bytes.
  if (size <= 2 + kEntryBytes) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data + 2 + kEntryBytes), size - 2 - kEntryBytes);
  fuzzFileHandles handles(bytes);
  if (handles.open()) {
    readAll(handles.mapped, data);
    readAll(handles.buffered, data);
  }
  return 0;
}
