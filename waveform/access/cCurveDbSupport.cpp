#include "waveform/access/cCurveDbSupport.h"

#include <algorithm>
#include <cstring>

#include "base/files/cOxMemoryFile.h"
#include "waveform/access/stridedFieldCopies.h"
#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

void cCurveDbSupport::clearDbSupport(bool resetReferences) {
  dbSize = 0;
  blockStarts.clear();
  blockEnds.clear();
  if (resetReferences) referenceCount = 0;
  valuesFromFile = true;
  localDbType = fileDbSupport::db_none;
}

const std::string& cCurveDbSupport::fileName() const {
  if (file == nullptr) throw cLoggedException("cCurveDbSupport::fileName");
  return file->fullFileName;
}

fileDbSupport::db_type cCurveDbSupport::getLocalOrGlobalDbType() const {
  if (localDbType != fileDbSupport::db_none) return localDbType;
  return file == nullptr ? fileDbSupport::db_none : file->dbType;
}

bool cCurveDbSupport::checkOrAdjustNbValuesFromFileSize(unsigned long long& count, unsigned long long offset,
                                                         unsigned long long stride, unsigned long long fileSize,
                                                         unsigned valueSize) {
  if (count == 0) return true;
  if (offset >= fileSize || fileSize - offset < valueSize) return false;
  // Values whose bytes end inside the file; counted by division, so that no
  // product of a forged count and stride can wrap.
  const unsigned long long room = fileSize - offset - valueSize;
  const unsigned long long fit = stride == 0 ? count : room / stride + 1;
  if (fit < count) count = fit;
  return true;
}

namespace {

// Strided records: raw files (a single-precision file keeps its sweep in
// doubles), strided doubles and singles. The swapped kinds, which are the
// even ones, are byte-reversed.
bool stridedKindReads(int kind, unsigned partSize, unsigned parts) {
  using namespace fileDbSupport;
  if (kind >= db_nutmeg_binary_double && kind <= db_nutmeg_binary_float_swapped) return true;
  if (parts == 1) {
    return partSize == 8
               ? kind == db_strided || kind == db_strided_swapped || kind == db_strided_complex
               : kind == db_strided_float || kind == db_strided_float_swapped;
  }
  return partSize == 8 && kind == db_strided_complex;
}

// A file shorter than the values when the copy starts gives its first
// values, as the size rule gives them for the size it has. A file cut under
// the copy fails it: a writer that cuts a file writes it again, and the
// values after the cut may be of its next run.
returnCode readStridedRecords(cCurveDbSupport& record, cCurvePlotVariable& curve, unsigned partSize, unsigned parts) {
  cStridedField field;
  if (!record.stridedField(partSize, parts, curve.size(), field)) return rc_failed;
  if (field.count == 0) return rc_ok;
  const uint64_t copied = stridedFieldCopies::copyField(field, curve.data);
  if (copied != field.count) return rc_failed;
  // Interleaved curves span nearly every page of the file: once all of
  // them are copied, the pages would only stay resident beside them.
  uint64_t from = 0, to = 0;
  if (copied == field.count && record.file->recordCoverage &&
      record.file->recordCoverage->noteCopied(field.mapping, field.offset, field.stride, field.count,
                                              partSize * parts, from, to)) {
    field.mapping->releasePages(from, to);
  }
  return rc_ok;
}

}  // namespace

bool cCurveDbSupport::stridedField(unsigned partSize, unsigned parts, unsigned long long room, cStridedField& field) {
  const int kind = getLocalOrGlobalDbType();
  if (!stridedKindReads(kind, partSize, parts)) return false;
  const cOxMemoryFile* mapped = file == nullptr ? nullptr : file->memoryFile.get();
  if (mapped == nullptr || mapped->data == nullptr || blockStarts.empty()) return false;
  const unsigned long long offset = blockStarts[0], stride = blockEnds[0];
  if (!checkOrAdjustDbSizeFromFileSize(offset, stride, mapped->size, partSize * parts)) return false;
  dbSize = std::min(dbSize, room);
  field = {mapped,
           offset,
           stride,
           dbSize,
           partSize,
           parts,
           kind != fileDbSupport::db_strided_complex && kind % 2 == 0};
  return true;
}

namespace {

// The integer kinds have no reader but the entry readers.
template <class T>
returnCode loadThroughEntryReadersOnly(cCurveDbSupport& record, cCurvePlotVariable& curve,
                                       curvePlotProperties::data_type type) {
  if (!record.checkEntryReaderKind()) return rc_failed;
  return record.loadDataFromEntryReaders(curve.values<T>(), type);
}

}  // namespace

// Kinds without a reader of their own answer 3.
returnCode cCurveDbSupport::loadDataFromDbString(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbUint32String(cCurvePlotVariable& curve) {
  return checkEntryReaderKind() ? loadDataFromEntryReaders(curve) : rc_failed;
}
returnCode cCurveDbSupport::loadDataFromDbInt8(cCurvePlotVariable& curve) {
  return loadThroughEntryReadersOnly<int8_t>(*this, curve, curvePlotProperties::int_8);
}
returnCode cCurveDbSupport::loadDataFromDbUint8(cCurvePlotVariable& curve) {
  return loadThroughEntryReadersOnly<uint8_t>(*this, curve, curvePlotProperties::uint_8);
}
returnCode cCurveDbSupport::loadDataFromDbInt16(cCurvePlotVariable& curve) {
  return loadThroughEntryReadersOnly<int16_t>(*this, curve, curvePlotProperties::int_16);
}
returnCode cCurveDbSupport::loadDataFromDbUint16(cCurvePlotVariable& curve) {
  return loadThroughEntryReadersOnly<uint16_t>(*this, curve, curvePlotProperties::uint_16);
}
returnCode cCurveDbSupport::loadDataFromDbInt32(cCurvePlotVariable& curve) {
  return loadThroughEntryReadersOnly<int32_t>(*this, curve, curvePlotProperties::int_32);
}
returnCode cCurveDbSupport::loadDataFromDbUint32(cCurvePlotVariable& curve) {
  return loadThroughEntryReadersOnly<uint32_t>(*this, curve, curvePlotProperties::uint_32);
}
returnCode cCurveDbSupport::loadDataFromDbInt64(cCurvePlotVariable& curve) {
  return loadThroughEntryReadersOnly<int64_t>(*this, curve, curvePlotProperties::int_64);
}
returnCode cCurveDbSupport::loadDataFromDbUint64(cCurvePlotVariable& curve) {
  return loadThroughEntryReadersOnly<uint64_t>(*this, curve, curvePlotProperties::uint_64);
}
returnCode cCurveDbSupport::loadDataFromDbInt128(cCurvePlotVariable& curve) {
  return checkEntryReaderKind() ? loadDataFromEntryReaders(curve.values<cInt128>()) : rc_failed;
}
returnCode cCurveDbSupport::loadDataFromDbFloat(cCurvePlotVariable& curve) {
  if (checkEntryReaderKind()) return loadDataFromEntryReaders(curve.values<float>(), curvePlotProperties::data_float);
  if (checkWdbKind()) return loadDataFromWdbFile(curve.values<float>());
  return readStridedRecords(*this, curve, 4, 1);
}
returnCode cCurveDbSupport::loadDataFromDbFloatComplex(cCurvePlotVariable& curve) {
  if (checkEntryReaderKind()) {
    return loadDataFromEntryReaders(curve.values<float_complex>(), curvePlotProperties::data_float_complex);
  }
  return readStridedRecords(*this, curve, 4, 2);
}
returnCode cCurveDbSupport::loadDataFromDbDoubleComplex(cCurvePlotVariable& curve) {
  if (checkEntryReaderKind()) {
    return loadDataFromEntryReaders(curve.values<double_complex>(), curvePlotProperties::data_double_complex);
  }
  if (checkWdbKind()) return loadDataFromWdbFile(curve.values<double_complex>());
  return readStridedRecords(*this, curve, 8, 2);
}
returnCode cCurveDbSupport::loadDataFromDbParameterizedFloat(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbParameterizedFloatComplex(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbParameterizedDoubleComplex(cCurvePlotVariable& curve) {
  if (!checkWdbKind()) return rc_failed;
  double* x = curve.values<double>();
  return loadDataFromWdbFile(x, reinterpret_cast<double_complex*>(x + curve.size()));
}
returnCode cCurveDbSupport::loadDataFromDbSmithChart(double* values) {
  return checkWdbKind() ? loadDataFromWdbFileSmithChart(values) : rc_failed;
}
returnCode cCurveDbSupport::loadDataFromDb(double* x, char* y) {
  return checkWdbKind() ? loadDataFromWdbFile(x, y) : rc_failed;
}
returnCode cCurveDbSupport::loadDataFromDbInt64SparseLogic(cCurvePlotVariable& curve, unsigned, bool& sparse) {
  sparse = checkSst2Kind(true);
  return sparse ? loadDataFromSst2Logic(curve) : rc_failed;
}

namespace {

// Writes start + i × step into the first `count` doubles of `x`.
void generate(const cCurvePlotVariable& curve, double* x, unsigned long long count) {
  double start, step;
  curve.getXStartAndStepOrDefault(start, step);
  for (unsigned long long i = 0; i < count; ++i) x[i] = start + static_cast<double>(i) * step;
}

// Storage kind 37: the x values of the first dbSize points, as many as
// the curve holds.
returnCode generateXStartAndStep(const cCurveDbSupport& record, cCurvePlotVariable& curve) {
  const unsigned long long n = std::min<unsigned long long>(record.dbSize, curve.size());
  generate(curve, curve.values<double>(), n);
  return rc_ok;
}

}  // namespace

returnCode cCurveDbSupport::loadDataFromDbDouble(cCurvePlotVariable& curve) {
  if (checkSst2Kind(false)) return loadDataFromSst2(curve.values<double>());
  if (checkEntryReaderKind()) return loadDataFromEntryReaders(curve.values<double>(), curvePlotProperties::data_double);
  if (checkWdbKind()) return loadDataFromWdbFile(curve.values<double>());
  if (getLocalOrGlobalDbType() != fileDbSupport::db_x_start_step) return readStridedRecords(*this, curve, 8, 1);
  return generateXStartAndStep(*this, curve);
}

returnCode cCurveDbSupport::loadDataFromDbParameterizedDouble(cCurvePlotVariable& curve) {
  const fileDbSupport::db_type kind = getLocalOrGlobalDbType();
  if (checkSst2Kind(true)) return loadDataFromSst2Parameterized(curve);
  if (kind == fileDbSupport::db_tdms || kind == fileDbSupport::db_tdms_big_endian) {
    // x from X Start and X Step; y from the file, a little-endian one
    // converting every stored type.
    generate(curve, curve.values<double>(), curve.size());
    return loadDataFromEntryReaders(curve.values<double>() + curve.size(),
                                    kind == fileDbSupport::db_tdms
                                        ? curvePlotProperties::unclear
                                        : curvePlotProperties::data_double);
  }
  if (checkWdbKind()) return loadDataFromWdbFile(curve.values<double>(), curve.values<double>() + curve.size());
  if (getLocalOrGlobalDbType() != fileDbSupport::db_x_start_step) return rc_failed;
  return generateXStartAndStep(*this, curve);
}

}  // namespace ox3
