// Bytes read as a WDB or WDB15 file: the first byte picks the storage kind
// and the value count, the rest is the file. Every 0x40 (WDB15) or 0x70
// (WDB) byte starts a recorded block that reaches to the next one; every
// block reader runs over them on both file handles, and the sections are
// decoded from the start of the file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/waveform/fuzzFileHandles.h"
#include "waveform/access/cCurveDbSupport.h"

namespace {

template <class P>
void readEveryWay(ox3::cCurveDbSupport& record, P& handle, unsigned long long size) {
  const unsigned long long n = record.dbSize;
  std::vector<double> x(n + 1), y(3 * n + 1);
  std::vector<float> singles(n + 1);
  std::vector<ox3::double_complex> complexValues(n + 1);
  std::vector<char> characters(n + 1);
  record.loadDataFromWdbDb(handle, x.data());
  record.loadDataFromWdbDb(handle, complexValues.data());
  record.loadDataFromWdb15Db(handle, x.data());
  record.loadDataFromWdb15Db(handle, singles.data());
  record.loadDataFromWdb15Db(handle, complexValues.data());
  record.loadDataFromWdb15DbSmithChart(handle, y.data());
  record.loadDataFromWdb15Db(handle, x.data(), y.data());
  record.loadDataFromWdb15Db(handle, x.data(), complexValues.data());
  record.loadDataFromWdb15Db(handle, x.data(), characters.data());
  handle.setStreamPosition(0);
  ox3::cCurveDbSupport::loadDataFromWdb15DbDoubleSection(handle, size, x.data(), n);
  handle.setStreamPosition(0);
  ox3::cCurveDbSupport::loadDataFromWdb15DbCharSection(handle, size, characters.data(), n, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const bool wdb15 = (data[0] & 0x80) == 0;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  ox3::cFileDbSupport owner("", wdb15 ? ox3::fileDbSupport::db_wdb15 : ox3::fileDbSupport::db_wdb);
  ox3::cCurveDbSupport record(&owner);
  record.setDbSize(data[0] & 0x7F);
  const char marker = wdb15 ? '\x40' : '\x70';
  std::vector<size_t> starts;
  for (size_t i = 0; i < bytes.size() && starts.size() < 16; ++i) {
    if (bytes[i] == marker) starts.push_back(i);
  }
  for (size_t b = 0; b < starts.size(); ++b) {
    record.addDbEntry(starts[b], (b + 1 < starts.size() ? starts[b + 1] : bytes.size()) - starts[b]);
  }

  fuzzFileHandles handles(bytes);
  if (handles.open()) {
    readEveryWay(record, handles.mapped, bytes.size());
    readEveryWay(record, handles.buffered, bytes.size());
  }
  return 0;
}
