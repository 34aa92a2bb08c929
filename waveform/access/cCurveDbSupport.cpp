#include "waveform/access/cCurveDbSupport.h"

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

// The readers of file layouts come with the file access layer; until then
// every kind but the generated one has no reader.
returnCode cCurveDbSupport::loadDataFromDbString(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbUint32String(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbInt8(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbUint8(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbInt16(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbUint16(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbInt32(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbUint32(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbInt64(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbUint64(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbInt128(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbFloat(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbFloatComplex(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbDoubleComplex(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbParameterizedFloat(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbParameterizedFloatComplex(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbParameterizedDoubleComplex(cCurvePlotVariable&) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbSmithChart(double*) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDb(double*, char*) { return rc_failed; }
returnCode cCurveDbSupport::loadDataFromDbInt64SparseLogic(cCurvePlotVariable&, unsigned, bool& sparse) {
  sparse = false;
  return rc_failed;
}

namespace {

// Writes start + i × step into the first `count` doubles of `x`.
void generate(const cCurvePlotVariable& curve, double* x, unsigned long long count) {
  double start, step;
  curve.getXStartAndStepOrDefault(start, step);
  for (unsigned long long i = 0; i < count; ++i) x[i] = start + static_cast<double>(i) * step;
}

}  // namespace

returnCode cCurveDbSupport::loadDataFromDbDouble(cCurvePlotVariable& curve) {
  if (getLocalOrGlobalDbType() != fileDbSupport::db_x_start_step) return rc_failed;
  const unsigned long long n = std::min<unsigned long long>(dbSize, curve.size());
  generate(curve, curve.values<double>(), n);
  return rc_ok;
}

returnCode cCurveDbSupport::loadDataFromDbParameterizedDouble(cCurvePlotVariable& curve) {
  if (getLocalOrGlobalDbType() != fileDbSupport::db_x_start_step) return rc_failed;
  const unsigned long long n = std::min<unsigned long long>(dbSize, curve.size());
  generate(curve, curve.values<double>(), n);
  return rc_ok;
}

}  // namespace ox3
