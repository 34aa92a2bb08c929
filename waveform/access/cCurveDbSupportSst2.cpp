/*
 * Loads SST2 curves as plain doubles, parameterized doubles or logic values by handing the
 * record's block lists and a borrowed view of its mapping to the file's SST2 data object. The two
 * curve loaders also drop the last value when the reader reports through closing that it does not
 * belong. The curve must have its size and storage before either is called.
 */
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/readers/cSST2FileData.h"

namespace ox3 {

namespace {

// A bit reader over the record's mapping, borrowed: it neither maps nor
// unmaps. The mapping's spare bytes cover the reads behind the data.
class cSst2MappingReader {
 public:
  explicit cSst2MappingReader(const cOxMemoryFile& mapping) {
    reader.file.data = mapping.data;
    reader.file.size = mapping.size;
  }
  // This body runs before reader itself is destroyed, so reader's own destructor finds a null
  // pointer instead of the record's mapping.
  ~cSst2MappingReader() {
    reader.file.data = nullptr;
    reader.file.size = 0;
  }
  cSst2MappingReader(const cSst2MappingReader&) = delete;
  cSst2MappingReader& operator=(const cSst2MappingReader&) = delete;

  cBitWiseParser<cOxMemoryFile> reader;
};

}  // namespace

// The range test needs the SST2 kinds to stay numbered without a gap between db_sst2 and
// db_sst2_last. The two design kinds have no parameterized form.
bool cCurveDbSupport::checkSst2Kind(bool parameterized) const {
  const int kind = getLocalOrGlobalDbType();
  if (kind < fileDbSupport::db_sst2 || kind > fileDbSupport::db_sst2_last) return false;
  return !parameterized || (kind != fileDbSupport::db_sst2_design_values &&
                            kind != fileDbSupport::db_sst2_design_sweep);
}

returnCode cCurveDbSupport::loadDataFromSst2(double* out) {
  if (file == nullptr || file->memoryFile == nullptr || file->memoryFile->data == nullptr) return rc_failed;
  cSst2MappingReader mapped(*file->memoryFile);
  return file->getSST2FileDataPtr()->loadDoubleValues(mapped.reader, getLocalOrGlobalDbType(), out,
                                                      static_cast<uint32_t>(dbSize), blockStarts, blockEnds);
}

returnCode cCurveDbSupport::loadDataFromSst2Parameterized(cCurvePlotVariable& curve) {
  if (file == nullptr || file->memoryFile == nullptr || file->memoryFile->data == nullptr) return rc_failed;
  cSst2MappingReader mapped(*file->memoryFile);
  // One buffer holds the x values and then the y values: with size 100, y starts at x[100].
  double* x = curve.values<double>();
  bool closing = false;
  const returnCode result = file->getSST2FileDataPtr()->loadParameterizedDoubleValues(
      mapped.reader, getLocalOrGlobalDbType(), x, x + curve.size(), static_cast<uint32_t>(dbSize), blockStarts,
      blockEnds, closing);
  if (result == rc_ok && !closing && curve.size() > 0) curve.removeLastValue();
  return result;
}

returnCode cCurveDbSupport::loadDataFromSst2Logic(cCurvePlotVariable& curve) {
  if (file == nullptr || file->memoryFile == nullptr || file->memoryFile->data == nullptr) return rc_failed;
  cSst2MappingReader mapped(*file->memoryFile);
  // Starts as true, unlike in the parameterized load: if the reader leaves it alone, the last
  // value stays here but is removed there.
  bool closing = true;
  const returnCode result = file->getSST2FileDataPtr()->loadParameterizedLogicVecorValues(
      mapped.reader, getLocalOrGlobalDbType(), curve.data, curve.elementSize, static_cast<uint32_t>(dbSize),
      blockStarts, blockEnds, closing);
  if (result == rc_ok && !closing && curve.size() > 0) curve.removeLastValue();
  return result;
}

}  // namespace ox3
