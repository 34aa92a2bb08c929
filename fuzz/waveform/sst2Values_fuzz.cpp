// Bytes read as SST2 curve data: the first bytes choose the storage kind,
// the loader and the code tables of a second section, the rest is the
// database file the block references point into; both readers load it.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "waveform/readers/cSST2FileData.h"

namespace {

constexpr size_t kSst2FuzzHead = 3 + 13 * 4 * 3 + 12 * 2;
constexpr uint32_t kSst2FuzzCount = 16;
constexpr uint32_t kSst2FuzzStride = 8 + 6;

// Every tree has an inner root, so each symbol costs at least one bit and
// the decoders' loops end with the data.
ox3::cSST2FileData sst2FuzzIndex(const uint8_t* head) {
  ox3::cSST2FileData index;
  ox3::SST2FileData::cAnalysisData& analysis = index.analysisData(0);
  analysis.scaleFactor = 1e-3;
  ox3::SST2FileData::cCompressionTable byteCode;
  for (uint32_t s = 0; s < 256; ++s) byteCode.tree.insertLeaf(8, static_cast<uint16_t>(s << 8), s);
  for (unsigned t = 0; t < 13; ++t) analysis.sectionData(0).insertCompressionTable(t, byteCode);
  ox3::SST2FileData::cSectionData& fuzzed = analysis.sectionData(1);
  fuzzed.endPosition = 1.0;
  for (unsigned t = 0; t < 13; ++t) {
    ox3::SST2FileData::cCompressionTable table;
    for (unsigned leaf = 0; leaf < 4; ++leaf, head += 3)
      table.tree.insertLeaf(1 + (head[0] & 7u), static_cast<uint16_t>(head[1] << 8), head[2]);
    fuzzed.insertCompressionTable(t, table);
  }
  return index;
}

template <class File>
void sst2FuzzLoad(const ox3::cSST2FileData& index, ox3::cBitWiseParser<File>& reader, const uint8_t* head) {
  const unsigned kind = 64 + head[0] % 7;
  std::vector<unsigned long long> a{0}, b{0};
  const uint8_t* blocks = head + 3 + 13 * 4 * 3;
  const unsigned blockCount = head[1] % 3 == 0 ? 2 : 12;
  for (unsigned k = 0; k < blockCount; ++k) {
    const unsigned long long start = kSst2FuzzHead + blocks[2 * k];
    a.insert(a.end(), {start, blocks[2 * k + 1] & 15ull});
    b.insert(b.end(), {start + 64, static_cast<unsigned long long>(blocks[2 * k + 1] >> 6)});
  }
  bool closing = false;
  if (blockCount == 2) {
    double out[kSst2FuzzCount];
    index.loadDoubleValues(reader, kind, out, kSst2FuzzCount, a, b);
  } else if (head[2] & 1) {
    double x[kSst2FuzzCount], y[kSst2FuzzCount];
    index.loadParameterizedDoubleValues(reader, kind, x, y, kSst2FuzzCount, a, b, closing);
  } else {
    char records[kSst2FuzzCount * kSst2FuzzStride];
    index.loadParameterizedLogicVecorValues(reader, kind, records, kSst2FuzzStride, kSst2FuzzCount, a, b,
                                            closing);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kSst2FuzzHead) return 0;
  const int fd = ::memfd_create("sst2", 0);
  if (fd < 0) return 0;
  if (::write(fd, data, size) != static_cast<ssize_t>(size)) {
    ::close(fd);
    return 0;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  const ox3::cSST2FileData index = sst2FuzzIndex(data + 3);
  ox3::cBitWiseParser<ox3::cOxMemoryFile> mapped;
  if (mapped.file.openFile(path)) sst2FuzzLoad(index, mapped, data);
  ox3::cBitWiseParser<ox3::cOxBinFile> buffered;
  buffered.file.stream = std::fopen(path.c_str(), "rb");
  if (buffered.file.stream != nullptr) sst2FuzzLoad(index, buffered, data);
  ::close(fd);
  return 0;
}
