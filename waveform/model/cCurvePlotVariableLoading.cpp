/*
 * Brings the values of one curve from its result file into memory on demand and gives them back
 * again. A load checks that the curve may be read, opens the file, sizes the buffer from the
 * stored count and picks a reader by file kind and data type. The file is tested as unchanged both
 * before and after the read, and a failed load reports through its return code. The section
 * overload adds derived curves, sparse conversion and a plugin fallback on top of the plain load.
 * The strided start only prepares the buffer, and the release frees it and marks the curve as
 * loadable again.
 */
#include <exception>

#include "base/cOxLogger.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/pluginHost/cCurvePlotParserPlugin.h"
#include "waveform/readers/cCurvePlotParserPWFCurveData.h"

namespace ox3 {

using namespace curvePlotProperties;

namespace {

// Expects the buffer to be sized already, since the readers fill it in place. Sets sparse through
// the sparse_logic_vector reader alone; the other kinds leave it as the caller set it.
returnCode readValues(cCurvePlotVariable& curve, bool& sparse) {
  const fileDbSupport::db_type kind = curve.getLocalOrGlobalDbType();
  // These two file kinds have a reader of their own, so they are settled before the data type is
  // looked at.
  if (kind == fileDbSupport::db_pwf || kind == fileDbSupport::db_pwf_digital) {
    if (curve.file == nullptr || curve.file->pwfData == nullptr) return rc_failed;
    return curve.file->pwfData->loadCurveValues(curve, kind == fileDbSupport::db_pwf_digital);
  }
  switch (curve.getDataType()) {
    case data_string: return curve.loadDataFromDbString(curve);
    case data_uint32_string: return curve.loadDataFromDbUint32String(curve);
    case int_8: return curve.loadDataFromDbInt8(curve);
    case uint_8: return curve.loadDataFromDbUint8(curve);
    case int_16: return curve.loadDataFromDbInt16(curve);
    case uint_16: return curve.loadDataFromDbUint16(curve);
    case int_32: return curve.loadDataFromDbInt32(curve);
    case uint_32: return curve.loadDataFromDbUint32(curve);
    case int_64: return curve.loadDataFromDbInt64(curve);
    case uint_64: return curve.loadDataFromDbUint64(curve);
    case int_128:
    case int_128_unnamed: return curve.loadDataFromDbInt128(curve);
    case data_float:
    case data_float_sweep_matrix: return curve.loadDataFromDbFloat(curve);
    case data_double:
    case data_double_sweep_matrix: return curve.loadDataFromDbDouble(curve);
    case data_float_complex:
    case data_float_complex_sweep_matrix: return curve.loadDataFromDbFloatComplex(curve);
    case data_double_complex:
    case data_double_complex_sweep_matrix: return curve.loadDataFromDbDoubleComplex(curve);
    case parameterized_float: return curve.loadDataFromDbParameterizedFloat(curve);
    case parameterized_double: return curve.loadDataFromDbParameterizedDouble(curve);
    case parameterized_float_complex: return curve.loadDataFromDbParameterizedFloatComplex(curve);
    case parameterized_double_complex: return curve.loadDataFromDbParameterizedDoubleComplex(curve);
    case double_smith_chart: return curve.loadDataFromDbSmithChart(curve.doubleValues());
    case sparse_logic_vector:
      return curve.loadDataFromDbInt64SparseLogic(curve, curve.getVectorSize(), sparse);
    case parameterized_discrete: {
      // The buffer holds all x doubles first and the one-byte values behind them: with 100 values
      // the second column starts at byte 800. The qualified name picks the base class overload,
      // past those of cCurvePlotVariable.
      double* x = curve.doubleValues();
      return curve.cCurveDbSupport::loadDataFromDb(x, reinterpret_cast<char*>(x + curve.size()));
    }
    default:
      return rc_failed;
  }
}

}  // namespace

returnCode cCurvePlotVariable::loadDataFromDb(cOxLogger* logger, bool& sparse) {
  sparse = false;
  // Nothing to read counts as success: support is off, the curve is referenced, or its values do
  // not come from a file. Callers must not take rc_ok as proof that a read took place.
  if (!cCurveDbSupport::checkDbSupportActive() || referenceCount > 0 || !valuesFromFile) return rc_ok;
  if (reloadState == reload_must_close) {
    if (logger) logger->noclMsg("The variable \"" + name + "\" must close.");
    return rc_failed;
  }
  if (!openFile() || type == nullptr) {
    // A file there that cannot be mapped may have been cut to nothing:
    // its record says what changed, as for any load.
    if (!checkFileExists()) {
      if (logger) logger->errorMsg("The file \"" + fileName() + "\" does no longer exist.");
    } else if (file != nullptr) {
      file->checkStillAsRead(logger);
    }
    return rc_could_not_open_file;
  }
  // Old values go before the count is looked at, so a curve with a stored count of 0 ends up empty
  // and still succeeds.
  clearValues();
  if (dbSize == 0) return rc_ok;
  const unsigned size = type->getDataSize();
  if (size == 0) {
    if (logger) logger->noclMsg("The variable \"" + name + "\" has empty data size.");
    return rc_failed;
  }
  // Value counts are 32-bit; a file count beyond that, or a byte count the
  // buffer refuses, is not cut down but refused.
  if (dbSize > 0xFFFFFFFFull || !setSize(static_cast<unsigned>(dbSize), size)) {
    if (logger) {
      logger->errorMsg("The variable \"" + name + "\" holds " + std::to_string(dbSize) +
                       " values, more than a curve can hold.");
    }
    freeStorage();
    return rc_failed;
  }
  // A reader may change dbSize to the count it really delivered, so the count from the record is
  // kept for comparison and for restoring after a failure.
  const unsigned long long expected = dbSize;
  returnCode result = rc_failed;
  try {
    // A file rewritten since its read holds other values, or none, where
    // the section names them; one changed under the read mixes two runs.
    // Either is not read as that section, and its count stays for the
    // reload that reads the file as it is.
    if (file->checkStillAsRead(logger)) {
      result = readValues(*this, sparse);
      if (result == rc_ok && !file->checkStillAsRead(logger)) result = rc_failed;
    }
    if (result != rc_ok) {
      dbSize = expected;
    } else if (dbSize != expected) {
      if (dbSize == 0) {
        freeStorage();
        return rc_failed;
      }
      // Fits the buffer to the delivered count: 1000 expected and 800 read leaves a curve of 800
      // values.
      if (dbSize > 0xFFFFFFFFull || !setSize(static_cast<unsigned>(dbSize), size)) result = rc_failed;
    }
  } catch (const std::exception&) {
    result = rc_failed;
  }
  if (result == rc_ok) return rc_ok;
  if (logger) logger->noclMsg("cCurvePlotVariable::loadDataFromDb failed for curve " + name);
  // For a plugin database the buffer stays, because the section overload may next hand this curve
  // to the plugin to be filled.
  if (file == nullptr || file->dbType != fileDbSupport::db_plugin_database) freeStorage();
  return result;
}

returnCode cCurvePlotVariable::loadDataFromDb(cOxLogger* logger) {
  bool sparse = false;
  return loadDataFromDb(logger, sparse);
}

// Loads a curve in the context of its section; index is its place among the variables, or among
// the sweep variables if isSweepVariable is set.
returnCode cCurvePlotVariable::loadDataFromDb(cOxLogger* logger, cCurvePlotDataSection& section, unsigned index,
                                              bool isSweepVariable) {
  // A derived curve has its values in its source, so the source is loaded in its place, and a
  // source that is itself derived passes the call on. Sweep variables skip this.
  if (!isSweepVariable && derivationConversion != derivedCurveFunction::conversion_undefined &&
      derivationSource < section.mVariables.size()) {
    return section.mVariables[derivationSource].loadDataFromDb(logger, section, derivationSource, false);
  }
  bool sparse = false;
  const returnCode result = loadDataFromDb(logger, sparse);
  if (result == rc_ok) {
    if (!sparse) return rc_ok;
    // The sparse flag means the values just read still have to be converted, which needs the
    // section and the index; the load counts as done once that succeeds.
    return section.convertParameterizedDataToSparse(index) ? rc_ok : rc_failed;
  }
  // Second chance through the plugin after a failed database read. If it delivers nothing either,
  // the caller gets the code of the first failure.
  if (file != nullptr && file->plugin != nullptr && file->dbType == fileDbSupport::db_plugin_database &&
      reloadState != reload_must_close) {
    const bool delivered = isSweepVariable ? file->plugin->loadSweepVariableDataDbAccess(&section, index, *this)
                                           : file->plugin->loadVariableDataDbAccess(&section, index, *this);
    if (delivered) return rc_ok;
  }
  return result;
}

// Prepares a load whose values are filled in by the caller: on true, field describes where they
// lie and the buffer has room for them. On false the curve has to go through the ordinary load.
bool cCurvePlotVariable::beginStridedLoad(cStridedField& field) {
  if (!cCurveDbSupport::checkDbSupportActive() || referenceCount > 0 || !valuesFromFile ||
      reloadState == reload_must_close) {
    return false;
  }
  if (derivationConversion != derivedCurveFunction::conversion_undefined || type == nullptr) return false;
  unsigned partSize = 8, parts = 1;
  switch (getDataType()) {
    case data_float:
    case data_float_sweep_matrix: partSize = 4; break;
    case data_double:
    case data_double_sweep_matrix: break;
    case data_float_complex:
    case data_float_complex_sweep_matrix:
      partSize = 4;
      parts = 2;
      break;
    case data_double_complex:
    case data_double_complex_sweep_matrix: parts = 2; break;
    default: return false;
  }
  const unsigned size = type->getDataSize();
  // A file no longer as read is refused by the single load, with its line.
  if (size != partSize * parts || dbSize == 0 || dbSize > 0xFFFFFFFFull || !openFile() ||
      !file->checkStillAsRead(nullptr))
    return false;
  // Asked before clearValues, so a refusal up to here leaves the values already held untouched.
  if (!stridedField(partSize, parts, dbSize, field)) return false;
  clearValues();
  if (!setSize(static_cast<unsigned>(dbSize), size)) {
    freeStorage();
    return false;
  }
  return true;
}

void cCurvePlotVariable::releaseDb() {
  // A referenced curve keeps its buffer, as others may still be using it.
  if (!cCurveDbSupport::checkDbSupportActive() || referenceCount > 0 || capacityBytes == 0) return;
  freeStorage();
  // Without this flag loadDataFromDb would return early and the freed values would not come back.
  valuesFromFile = true;
}

}  // namespace ox3
