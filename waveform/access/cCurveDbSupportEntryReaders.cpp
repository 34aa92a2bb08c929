/*
 * Picks the reader that fits the record's database kind and the caller's element type, and runs it
 * over the file record's existing memory mapping. checkEntryReaderKind tells whether a kind is
 * handled here at all, and the loadDataFromEntryReaders overloads then do the load for numbers,
 * 128-bit values or strings. A handled kind can still answer rc_failed when its reader does not
 * serve the wanted element type. The handle made for the load borrows the mapping, so the file
 * record must keep it in place until the call returns.
 */
#include <type_traits>

#include "base/files/cOxMemoryFile.h"
#include "base/parsers/oxComplex.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/model/cCurvePlotProperties.h"

namespace ox3 {

namespace {

using fileDbSupport::db_type;

// The file record's mapping as a handle that only looks at it: closing the
// handle leaves the mapping alone, and a partial file the handle maps on
// its own is released with it.
template <class Read>
returnCode readThroughRecordMapping(const cCurveDbSupport& record, Read read) {
  // The handle below is built from this mapping, so a record without a file, a mapping or mapped
  // data fails before read is called.
  const cOxMemoryFile* mapped = record.file == nullptr ? nullptr : record.file->memoryFile.get();
  if (mapped == nullptr || mapped->data == nullptr) return rc_failed;
  // The handle is local to this call, so read must not keep a reference to it.
  cBitWiseParser<cOxMemoryFile> handle;
  handle.file.data = mapped->data;
  handle.file.size = mapped->size;
  return read(handle);
}

template <class T>
constexpr bool kEntryReal = std::is_same_v<T, float> || std::is_same_v<T, double>;
template <class T>
constexpr bool kEntryComplex = std::is_same_v<T, float_complex> || std::is_same_v<T, double_complex>;

}  // namespace

// These kinds must stay in step with the switch in loadDataFromEntryReaders. True says nothing
// about the element type: db_wdf_sweep is listed, yet it loads only into float.
bool cCurveDbSupport::checkEntryReaderKind() const {
  switch (getLocalOrGlobalDbType()) {
    case fileDbSupport::db_cou_double: case fileDbSupport::db_cou_double_swapped: case fileDbSupport::db_cou_float:
    case fileDbSupport::db_cou_float_swapped: case fileDbSupport::db_tr0: case fileDbSupport::db_multi_file:
    case fileDbSupport::db_tdms: case fileDbSupport::db_tdms_big_endian: case fileDbSupport::db_tdms_2:
    case fileDbSupport::db_wdf_sweep:
      return true;
    default:
      return false;
  }
}

// The kind is chosen at run time and T at compile time, so each case guards its call with if
// constexpr. For other types the call is dropped before it is instantiated, and the case falls
// through to rc_failed. Only the TDMS readers get requested.
template <class T>
returnCode cCurveDbSupport::loadDataFromEntryReaders(T* out, curvePlotProperties::data_type requested) {
  const db_type kind = getLocalOrGlobalDbType();
  return readThroughRecordMapping(*this, [&](cBitWiseParser<cOxMemoryFile>& handle) -> returnCode {
    switch (kind) {
      case fileDbSupport::db_tdms: return loadDataFromTdmsDb(handle, out, requested);
      case fileDbSupport::db_tdms_2:
        // Integer element types are refused for this kind, while db_tdms passes each T on.
        if constexpr (kEntryReal<T> || kEntryComplex<T>) return loadDataFromTdmsDb(handle, out, requested);
        break;
      case fileDbSupport::db_tdms_big_endian: return loadDataFromTdmsDbBigEndian(handle, out, requested);
      case fileDbSupport::db_tr0:
        if constexpr (kEntryReal<T>) return loadDataFromTr0Bin(handle, out);
        // The complex reader fills plain parts, so the array is handed over as floats or doubles.
        // This needs the complex types to be laid out as bare parts with nothing between them.
        if constexpr (std::is_same_v<T, float_complex>) {
          return loadDataFromTr0BinComplex(handle, reinterpret_cast<float*>(out));
        }
        if constexpr (std::is_same_v<T, double_complex>) {
          return loadDataFromTr0BinComplex(handle, reinterpret_cast<double*>(out));
        }
        break;
      // The four db_cou kinds do not convert precision: a double kind asked for float, or a float
      // kind asked for double, ends in rc_failed.
      case fileDbSupport::db_cou_double:
        if constexpr (std::is_same_v<T, double>) return loadDataFromCou47DbLittle(handle, out);
        break;
      case fileDbSupport::db_cou_double_swapped:
        if constexpr (std::is_same_v<T, double>) return loadDataFromCou47DbBig(handle, out);
        break;
      case fileDbSupport::db_cou_float:
        if constexpr (std::is_same_v<T, float>) return loadDataFromCou47DbLittle(handle, out);
        break;
      case fileDbSupport::db_cou_float_swapped:
        if constexpr (std::is_same_v<T, float>) return loadDataFromCou47DbBig(handle, out);
        break;
      case fileDbSupport::db_multi_file:
        if constexpr (kEntryReal<T>) return getSeveralMultiFileBlocksOfDataReverse(handle, out);
        break;
      case fileDbSupport::db_wdf_sweep:
        if constexpr (std::is_same_v<T, float>) return loadDataFromWdfSweepFloat(handle, out);
        break;
      default:
        break;
    }
    // Reached by unknown kinds and by known kinds whose reader does not take T.
    return rc_failed;
  });
}

// 128-bit values come from db_tdms and db_tdms_big_endian only; db_tdms_2 fails here although
// checkEntryReaderKind accepts it.
returnCode cCurveDbSupport::loadDataFromEntryReaders(cInt128* out) {
  const db_type kind = getLocalOrGlobalDbType();
  return readThroughRecordMapping(*this, [&](cBitWiseParser<cOxMemoryFile>& handle) {
    if (kind == fileDbSupport::db_tdms) return loadDataFromTdmsDbInt128(handle, out);
    if (kind == fileDbSupport::db_tdms_big_endian) return loadDataFromTdmsDbInt128BigEndian(handle, out);
    return rc_failed;
  });
}

// One reader serves both byte orders and is told by a flag which one applies. Other kinds are
// turned away before the mapping is looked at.
returnCode cCurveDbSupport::loadDataFromEntryReaders(cCurvePlotVariable& strings) {
  const db_type kind = getLocalOrGlobalDbType();
  if (kind != fileDbSupport::db_tdms && kind != fileDbSupport::db_tdms_big_endian) return rc_failed;
  return readThroughRecordMapping(*this, [&](cBitWiseParser<cOxMemoryFile>& handle) {
    return loadDataFromTdmsDbString(handle, strings, kind == fileDbSupport::db_tdms_big_endian);
  });
}

// The template body is visible only in this source file, so each element type needs its instance
// here. The cInt128 and string overloads are plain methods and need none.
template returnCode cCurveDbSupport::loadDataFromEntryReaders<int8_t>(int8_t*, curvePlotProperties::data_type);
template returnCode cCurveDbSupport::loadDataFromEntryReaders<uint8_t>(uint8_t*, curvePlotProperties::data_type);
template returnCode cCurveDbSupport::loadDataFromEntryReaders<int16_t>(int16_t*, curvePlotProperties::data_type);
template returnCode cCurveDbSupport::loadDataFromEntryReaders<uint16_t>(uint16_t*, curvePlotProperties::data_type);
template returnCode cCurveDbSupport::loadDataFromEntryReaders<int32_t>(int32_t*, curvePlotProperties::data_type);
template returnCode cCurveDbSupport::loadDataFromEntryReaders<uint32_t>(uint32_t*, curvePlotProperties::data_type);
template returnCode cCurveDbSupport::loadDataFromEntryReaders<int64_t>(int64_t*, curvePlotProperties::data_type);
template returnCode cCurveDbSupport::loadDataFromEntryReaders<uint64_t>(uint64_t*, curvePlotProperties::data_type);
template returnCode cCurveDbSupport::loadDataFromEntryReaders<float>(float*, curvePlotProperties::data_type);
template returnCode cCurveDbSupport::loadDataFromEntryReaders<double>(double*, curvePlotProperties::data_type);
template returnCode cCurveDbSupport::loadDataFromEntryReaders<float_complex>(float_complex*,
                                                                             curvePlotProperties::data_type);
template returnCode cCurveDbSupport::loadDataFromEntryReaders<double_complex>(double_complex*,
                                                                              curvePlotProperties::data_type);

}  // namespace ox3
