#ifndef OX_WAVEFORM_ACCESS_CCURVEDBSUPPORT_H
#define OX_WAVEFORM_ACCESS_CCURVEDBSUPPORT_H

#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "waveform/access/cCurvePlotParserBin.h"
#include "waveform/access/cFileDbSupport.h"

namespace ox3 {

class cCurvePlotVariable;

// Where a curve's values lie in its source file, and who holds them. First
// base of every curve. The file record is not owned. The value readers
// fill the curve's buffer, which the caller has sized for dbSize values;
// each answers 0 on success and 3 when the storage kind has no reader for
// the value type. Strided kinds (5 to 8, 13 to 16, 51) read records from
// the file's mapping (entry pair: offset of the first value, record
// length); values past the end of the file lower dbSize.
class cCurveDbSupport : public cCurvePlotParserBin {
 public:
  cFileDbSupport* file = nullptr;
  fileDbSupport::db_type localDbType = fileDbSupport::db_none;  // 0: the file's kind
  unsigned long long dbSize = 0;                                 // values in the file
  std::vector<unsigned long long> blockStarts;
  std::vector<unsigned long long> blockEnds;
  int referenceCount = 0;       // holders of the loaded values; 0 or below is free
  bool valuesFromFile = true;   // false: computed values a load must keep

  cCurveDbSupport() = default;
  explicit cCurveDbSupport(cFileDbSupport* sourceFile) : file(sourceFile) {}

  void clearDbSupport(bool resetReferences);
  void setDbSize(unsigned long long count) { dbSize = count; }
  void addDbEntry(unsigned long long first, unsigned long long second) {
    blockStarts.push_back(first);
    blockEnds.push_back(second);
  }
  // The size rule: `count` values of `valueSize` bytes, `stride` apart from
  // `offset`, lowered to those that end inside `fileSize`. False when it
  // was lowered. Safe against overflow for any input.
  static bool checkOrAdjustNbValuesFromFileSize(unsigned long long& count, unsigned long long offset,
                                                unsigned long long stride, unsigned long long fileSize,
                                                unsigned valueSize);
  bool checkDbSupportActive() const { return file != nullptr && file->checkDbSupportActive(); }
  bool openFile() { return file != nullptr && file->openFile(); }
  bool checkFileExists() const { return file != nullptr && file->flagFileExists; }
  // Throws cLoggedException without a file.
  const std::string& fileName() const;
  fileDbSupport::db_type getLocalOrGlobalDbType() const;

  returnCode loadDataFromDbString(cCurvePlotVariable& curve);
  returnCode loadDataFromDbUint32String(cCurvePlotVariable& curve);
  returnCode loadDataFromDbInt8(cCurvePlotVariable& curve);
  returnCode loadDataFromDbUint8(cCurvePlotVariable& curve);
  returnCode loadDataFromDbInt16(cCurvePlotVariable& curve);
  returnCode loadDataFromDbUint16(cCurvePlotVariable& curve);
  returnCode loadDataFromDbInt32(cCurvePlotVariable& curve);
  returnCode loadDataFromDbUint32(cCurvePlotVariable& curve);
  returnCode loadDataFromDbInt64(cCurvePlotVariable& curve);
  returnCode loadDataFromDbUint64(cCurvePlotVariable& curve);
  returnCode loadDataFromDbInt128(cCurvePlotVariable& curve);
  returnCode loadDataFromDbFloat(cCurvePlotVariable& curve);
  // Storage kind 37 generates X Start + i × X Step.
  returnCode loadDataFromDbDouble(cCurvePlotVariable& curve);
  returnCode loadDataFromDbFloatComplex(cCurvePlotVariable& curve);
  returnCode loadDataFromDbDoubleComplex(cCurvePlotVariable& curve);
  returnCode loadDataFromDbParameterizedFloat(cCurvePlotVariable& curve);
  // Storage kind 37 generates the x values; the y values stay.
  returnCode loadDataFromDbParameterizedDouble(cCurvePlotVariable& curve);
  returnCode loadDataFromDbParameterizedFloatComplex(cCurvePlotVariable& curve);
  returnCode loadDataFromDbParameterizedDoubleComplex(cCurvePlotVariable& curve);
  returnCode loadDataFromDbSmithChart(double* values);
  returnCode loadDataFromDb(double* x, char* y);
  // `sparse` is set when the values come as x/y logic data to be turned
  // into sparse records.
  returnCode loadDataFromDbInt64SparseLogic(cCurvePlotVariable& curve, unsigned digits, bool& sparse);

  // ---- typed value blocks, read from the handle's position in host order
  // (P: either file handle). No read leaves the file.

  // `count` values stored as `sourceKind` (integer kinds 7 to 14, float
  // 17, double 18) converted to T as the language converts; reals outside
  // an integer T's range saturate, NaN gives 0. False for another kind,
  // nothing read. A short read lowers `count` to the values stored.
  template <class P, class T>
  static bool getBlockOfData(P& handle, T* out, unsigned& count, int sourceKind);
  // Appends one block of `strings` end offsets then characters (`bytes`
  // in all) to a uint32-string curve; the caller carries the two running
  // counts from block to block, starting at 0. False when the block was
  // cut or malformed: only its whole strings are kept and the counts say so.
  template <class P>
  static bool getBlockOfUi32StringData(P& handle, cCurvePlotVariable& curve, unsigned strings, unsigned bytes,
                                       unsigned& stringsSoFar, unsigned& bytesSoFar, bool bigEndianOffsets);
  // Copies the blocks of the entry pairs (offset, value count) unchanged,
  // dbSize values at most; a block cut by the end of the file lowers
  // dbSize to the values read and ends the copy. Always 0.
  template <class P, class T>
  returnCode getBlockOfDataAny(P& handle, T* out);
  // As above, each block holding its x doubles and then its y doubles.
  template <class P>
  returnCode getBlockOfDataDoubleParameterized(P& handle, double* x, double* y);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CCURVEDBSUPPORT_H
