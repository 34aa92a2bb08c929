// Bytes read as tr0, COU, WDF sweep and multi-file values: the first byte
// picks the reader, the second the value count, then six 16-bit numbers
// (0xFFFF standing for the largest 64-bit number) make the entry pairs and
// four more the block bounds; the rest is the file, which is also each of
// two partial files. Read on both file handles.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/waveform/fuzzFileHandles.h"
#include "waveform/access/cCurveDbSupport.h"

namespace {

constexpr size_t kHeadBytes = 2 + 10 * 2;

unsigned long long chainNumber(const uint8_t* at) {
  const unsigned n = at[0] | at[1] << 8;
  return n == 0xFFFF ? ~0ull : n;
}

template <class P>
void readChain(P& handle, const uint8_t* data, const std::string& path) {
  ox3::cFileDbSupport source;
  source.addPartialFile(path, 0, 0);
  source.addPartialFile(path + "/missing", 0, 0);
  for (size_t i = 0; i < 4; ++i) source.blockBounds.push_back(chainNumber(data + 14 + 2 * i));
  ox3::cCurveDbSupport record(&source);
  for (size_t i = 0; i < 3; ++i) record.addDbEntry(chainNumber(data + 2 + 4 * i), chainNumber(data + 4 + 4 * i));
  // The WDF reader takes the three pairs; the others drop the last.
  const unsigned count = data[1] % 64;
  record.setDbSize(count);
  std::vector<double> doubles(2 * count);
  std::vector<float> floats(2 * count);
  switch (data[0] % 6) {
    case 0:
      record.blockStarts.pop_back();
      record.blockEnds.pop_back();
      record.loadDataFromTr0Bin(handle, floats.data());
      break;
    case 1:
      record.blockStarts.pop_back();
      record.blockEnds.pop_back();
      record.loadDataFromTr0BinComplex(handle, doubles.data());
      break;
    case 2:
      record.blockStarts.pop_back();
      record.blockEnds.pop_back();
      if (data[0] & 0x80) {
        record.loadDataFromCou47DbBig(handle, doubles.data());
      } else {
        record.loadDataFromCou47DbLittle(handle, floats.data());
      }
      break;
    case 3:
      record.loadDataFromWdfSweepFloat(handle, floats.data());
      break;
    default:
      record.blockStarts.pop_back();
      record.blockEnds.pop_back();
      record.getSeveralMultiFileBlocksOfDataReverse(handle, doubles.data());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size <= kHeadBytes) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data + kHeadBytes), size - kHeadBytes);
  fuzzFileHandles handles(bytes);
  if (handles.open()) {
    readChain(handles.mapped, data, handles.path);
    readChain(handles.buffered, data, handles.path);
  }
  return 0;
}
