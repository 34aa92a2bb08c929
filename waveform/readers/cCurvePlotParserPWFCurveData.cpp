/*
 * Hands out the model types that belong to the database's types, judges how much of a cut-short
 * file is still readable, and copies curve values out of the database on demand. The file checks
 * compare the records named in the contents list with the file size, without reading any values.
 * Loading starts in loadCurveValues, which picks a loader by data kind; the loader fetches a
 * record, sizes the curve from its value count and then copies. Strings and logic vectors are
 * appended value by value instead. The types, counts and positions kept here last until
 * clearIntermediateStructures drops them together.
 */
#include "waveform/readers/cCurvePlotParserPWFCurveData.h"

#include <algorithm>
#include <cstring>

#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {

using namespace curvePlotProperties;

const cCurvePlotDataType* cCurvePlotParserPWFCurveData::getTypePtr(unsigned index, bool sweepMatrix,
                                                                   cCurvePlotDataFile& file) {
  if (index >= dataTypes.size()) return nullptr;
  if (!sweepMatrix) return dataTypes[index];
  // dataTypes may have grown since the last call, so the cache is stretched to match. Entries made
  // earlier keep their pointers, and new slots start null, meaning not made yet.
  if (sweepMatrixTypes.size() < dataTypes.size()) sweepMatrixTypes.resize(dataTypes.size(), nullptr);
  if (sweepMatrixTypes[index] != nullptr) return sweepMatrixTypes[index];
  const cCurvePlotDataType* base = dataTypes[index];
  if (base == nullptr) return nullptr;
  data_type matrix;
  switch (base->kind) {
    case data_float: matrix = data_float_sweep_matrix; break;
    case data_double: matrix = data_double_sweep_matrix; break;
    case data_float_complex: matrix = data_float_complex_sweep_matrix; break;
    case data_double_complex: matrix = data_double_complex_sweep_matrix; break;
    // Kinds without a matrix form are cached as their own base type, so later calls return at the
    // cache test above.
    default: return sweepMatrixTypes[index] = base;
  }
  return sweepMatrixTypes[index] = file.addType(base->getUnitTypeOrName(), matrix, base->unit);
}

void cCurvePlotParserPWFCurveData::resizeIntermediate(unsigned n) {
  sectionPropertyCounts.resize(n, 0);
  sectionCurveCounts.resize(n, 0);
  sectionComplete.resize(n, false);
}

void cCurvePlotParserPWFCurveData::clearIntermediateStructures() {
  dataTypes.clear();
  sweepMatrixTypes.clear();
  sectionPropertyCounts.clear();
  sectionCurveCounts.clear();
  sectionComplete.clear();
  curvePositions.clear();
}

// The returned reference points into a vector that a later call for the same section may enlarge,
// so read or write it before asking for a higher curve. Asking for curve 5 in a new section makes
// six entries, all 0.
uint64_t& cCurvePlotParserPWFCurveData::changeIndex(uint64_t section, uint64_t curve) {
  std::vector<uint64_t>& positions = curvePositions[section];
  if (positions.size() <= curve) positions.resize(curve + 1, 0);
  return positions[curve];
}

namespace {

bool recordInside(const pwf_1::cPWFFileRecord& record, uint64_t size) {
  // Subtracting from size avoids a sum that could wrap, and the first test keeps the subtraction
  // from going below zero. With size 100, a record at 90 of 20 bytes fails, since only 10 bytes
  // remain.
  return record.mPosition <= size && record.mSize <= size - record.mPosition;
}

}  // namespace

bool cCurvePlotParserPWFCurveData::checkFileIsWhole() {
  if (clientSocket().checkIsConnected()) return true;
  const uint64_t size = getFileSize();
  if (size < identificationSize + getPageSize()) return false;
  // A contents block that still names a following one also counts as not whole, even if the file
  // is marked complete.
  if (!getFlagFileIsComplete() || !contents().mFileNextContents.checkIsEmpty()) return false;
  for (const pwf_1::cPWFFileContentsEntry& entry : contents().mEntries)
    if (!recordInside(entry.mRecord, size)) return false;
  return true;
}

uint64_t cCurvePlotParserPWFCurveData::listedRecordsEnd() {
  const uint64_t size = getFileSize();
  uint64_t end = 0;
  for (const pwf_1::cPWFFileContentsEntry& entry : contents().mEntries)
    if (recordInside(entry.mRecord, size)) end = std::max(end, entry.mRecord.mPosition + entry.mRecord.mSize);
  return end;
}

uint64_t cCurvePlotParserPWFCurveData::contentsEnd() const {
  uint64_t end = 0;
  for (const pwf_1::cPWFFileContentsEntry& entry : contents().mEntries)
    end = std::max(end, entry.mRecord.mPosition + entry.mRecord.mSize);
  return end;
}

bool cCurvePlotParserPWFCurveData::checkCurveValuesInFile(uint64_t section, uint64_t curve) {
  pwf_return_code_type code = pwf_ok;
  Section* loaded = getDataSectionPtr(section, code);
  if (loaded == nullptr || curve >= loaded->variables().size()) return false;
  const cOxPWFVariable& variable = loaded->variables()[curve];
  const uint64_t size = getFileSize();
  uint64_t count = 0;
  for (const pwf_1::cPWFVariableDataBlock& block : variable.mDataBlocks) {
    // The second test stops the running count from wrapping round to a total that matches by
    // accident.
    if (!recordInside(block.mRecord, size) || block.mNbOfValues > UINT64_MAX - count) return false;
    count += block.mNbOfValues;
  }
  // Blocks of 100 and 50 values satisfy a variable of 150, but not one of 151. A variable without
  // blocks passes only if it claims no values.
  return count == variable.mNbOfValues;
}

// ---- value loaders

bool cCurvePlotParserPWFCurveData::fetch(const cCurvePlotVariable& curve, pwf_data_value_type& record) {
  if (curve.blockStarts.empty() || curve.blockEnds.empty()) return false;
  // The record arrives uninitialised from the loader, so it is set up before the request. Callers
  // test fetch first, and the short-circuit keeps them from reading the record when it fails.
  pwf_initialize_value(&record);
  return getCurveValues(curve.blockStarts[0], curve.blockEnds[0], record) == pwf_ok;
}

// Takes its count from the curve, so sizeFor must have run before. All x values come first, then
// all y values: three double x with complex double y need 24 + 48 bytes, with y starting at byte
// 24. Loaders without x pass a size of 0, which puts y at the start.
returnCode cCurvePlotParserPWFCurveData::copyValues(cCurvePlotVariable& curve, const void* x, size_t xSize,
                                                    const void* y, size_t ySize) {
  const unsigned n = curve.size();
  if (n == 0) return rc_ok;
  if (curve.data == nullptr || curve.capacityBytes < static_cast<size_t>(n) * (xSize + ySize)) return rc_failed;
  if (x != nullptr) std::memcpy(curve.data, x, static_cast<size_t>(n) * xSize);
  std::memcpy(curve.data + static_cast<size_t>(n) * xSize, y, static_cast<size_t>(n) * ySize);
  return rc_ok;
}

namespace {

// The value count of the database record becomes the curve's.
bool sizeFor(cCurvePlotVariable& curve, const pwf_data_value_type& record) {
  curve.dbSize = record.mNbOfValues;
  return curve.setSize(record.mNbOfValues, curve.type != nullptr ? curve.type->getDataSize() : curve.elementSize);
}

}  // namespace

// Like the other block-copying loaders, it fails on a missing y vector even when the record counts
// no values.
returnCode cCurvePlotParserPWFCurveData::loadDataFromPwfDbDouble(cCurvePlotVariable& curve) {
  pwf_data_value_type r;
  if (!fetch(curve, r) || r.mDoubleYVector == nullptr || !sizeFor(curve, r)) return rc_failed;
  return copyValues(curve, nullptr, 0, r.mDoubleYVector, sizeof(double));
}

returnCode cCurvePlotParserPWFCurveData::loadDataFromPwfDbFloat(cCurvePlotVariable& curve) {
  pwf_data_value_type r;
  if (!fetch(curve, r) || r.mFloatYVector == nullptr || !sizeFor(curve, r)) return rc_failed;
  return copyValues(curve, nullptr, 0, r.mFloatYVector, sizeof(float));
}

returnCode cCurvePlotParserPWFCurveData::loadDataFromPwfDbDoubleComplex(cCurvePlotVariable& curve) {
  pwf_data_value_type r;
  if (!fetch(curve, r) || r.mDoubleYVector == nullptr || !sizeFor(curve, r)) return rc_failed;
  return copyValues(curve, nullptr, 0, r.mDoubleYVector, 2 * sizeof(double));
}

returnCode cCurvePlotParserPWFCurveData::loadDataFromPwfDbFloatComplex(cCurvePlotVariable& curve) {
  pwf_data_value_type r;
  if (!fetch(curve, r) || r.mFloatYVector == nullptr || !sizeFor(curve, r)) return rc_failed;
  return copyValues(curve, nullptr, 0, r.mFloatYVector, 2 * sizeof(float));
}

// The x/y forms refuse a record without x values rather than copy from it.
returnCode cCurvePlotParserPWFCurveData::loadDataFromPwfDbParameterizedDouble(cCurvePlotVariable& curve) {
  pwf_data_value_type r;
  if (!fetch(curve, r) || r.mDoubleYVector == nullptr || !sizeFor(curve, r)) return rc_failed;
  // Checked here because copyValues skips a null x and would still report success, leaving the x
  // part of the buffer unfilled.
  if (r.mNbOfValues != 0 && r.mDoubleXVector == nullptr) return rc_failed;
  return copyValues(curve, r.mDoubleXVector, sizeof(double), r.mDoubleYVector, sizeof(double));
}

returnCode cCurvePlotParserPWFCurveData::loadDataFromPwfDbParameterizedDoubleComplex(cCurvePlotVariable& curve) {
  pwf_data_value_type r;
  if (!fetch(curve, r) || r.mDoubleYVector == nullptr || !sizeFor(curve, r)) return rc_failed;
  if (r.mNbOfValues != 0 && r.mDoubleXVector == nullptr) return rc_failed;
  return copyValues(curve, r.mDoubleXVector, sizeof(double), r.mDoubleYVector, 2 * sizeof(double));
}

returnCode cCurvePlotParserPWFCurveData::loadDataFromPwfDbParameterizedFloat(cCurvePlotVariable& curve,
                                                                             bool complex) {
  pwf_data_value_type r;
  if (!fetch(curve, r) || r.mFloatYVector == nullptr || !sizeFor(curve, r)) return rc_failed;
  if (r.mNbOfValues != 0 && r.mFloatXVector == nullptr) return rc_failed;
  // Only y doubles in width for complex values; x stays a single float. Five complex values take
  // 20 bytes of x and 40 of y.
  return copyValues(curve, r.mFloatXVector, sizeof(float), r.mFloatYVector, (complex ? 2 : 1) * sizeof(float));
}

returnCode cCurvePlotParserPWFCurveData::loadDataFromPwfDbString(cCurvePlotVariable& curve) {
  pwf_data_value_type r;
  // An absent vector is accepted when the count is 0, which yields an empty curve.
  if (!fetch(curve, r) || (r.mStringVector == nullptr && r.mNbOfValues != 0)) return rc_failed;
  curve.dbSize = r.mNbOfValues;
  curve.mayGrow = true;
  curve.recordCount = 0;
  curve.reset();
  // A null entry still pushes a text, so later values keep their index.
  for (unsigned i = 0; i < r.mNbOfValues; ++i)
    curve.pushBackStringValue(r.mStringVector[i] != nullptr ? r.mStringVector[i] : "");
  return rc_ok;
}

returnCode cCurvePlotParserPWFCurveData::loadDataFromPwfDbInt64SparseLogic(cCurvePlotVariable& curve,
                                                                           unsigned width, bool replaceDigitalX) {
  pwf_data_value_type r;
  if (!fetch(curve, r)) return rc_failed;
  if (r.mNbOfValues != 0 && (r.mDataBuffer == nullptr || r.mIntegerXVector == nullptr)) return rc_failed;
  curve.dbSize = r.mNbOfValues;
  curve.mayGrow = true;
  curve.recordCount = 0;
  curve.reset();
  const char* characters = static_cast<const char*>(r.mDataBuffer);
  // The characters lie back to back without separators, so with width 4 the value at index 3
  // starts at character 12.
  for (unsigned i = 0; i < r.mNbOfValues; ++i)
    curve.pushBackSparseValueVectorPair(static_cast<unsigned long long>(r.mIntegerXVector[i]),
                                        characters + static_cast<size_t>(i) * width, width);
  // Done once every value is in place, since each text is reworked against the one before it.
  if (replaceDigitalX) curve.replaceDigitalXRepresentation();
  return rc_ok;
}

// Sweep-matrix kinds share the loader of their base kind, because the values are copied in the
// same layout.
returnCode cCurvePlotParserPWFCurveData::loadCurveValues(cCurvePlotVariable& curve, bool replaceDigitalX) {
  switch (curve.getDataType()) {
    case data_double:
    case data_double_sweep_matrix: return loadDataFromPwfDbDouble(curve);
    case data_float:
    case data_float_sweep_matrix: return loadDataFromPwfDbFloat(curve);
    case data_double_complex:
    case data_double_complex_sweep_matrix: return loadDataFromPwfDbDoubleComplex(curve);
    case data_float_complex:
    case data_float_complex_sweep_matrix: return loadDataFromPwfDbFloatComplex(curve);
    case parameterized_double: return loadDataFromPwfDbParameterizedDouble(curve);
    case parameterized_double_complex: return loadDataFromPwfDbParameterizedDoubleComplex(curve);
    case parameterized_float: return loadDataFromPwfDbParameterizedFloat(curve, false);
    case parameterized_float_complex: return loadDataFromPwfDbParameterizedFloat(curve, true);
    case data_string: return loadDataFromPwfDbString(curve);
    case sparse_logic_vector: return loadDataFromPwfDbInt64SparseLogic(curve, curve.getVectorSize(), replaceDigitalX);
    default: return rc_failed;
  }
}

}  // namespace ox3
