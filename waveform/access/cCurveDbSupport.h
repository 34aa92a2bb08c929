#ifndef OX_WAVEFORM_ACCESS_CCURVEDBSUPPORT_H
#define OX_WAVEFORM_ACCESS_CCURVEDBSUPPORT_H

#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "base/parsers/oxComplex.h"
#include "waveform/access/cCurvePlotParserBin.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/access/stridedFieldCopies.h"

namespace ox3 {

class cCurvePlotVariable;
class cInt128;

// Where a curve's values lie in its source file, and who holds them. First
// base of every curve. The file record is not owned. The value readers
// fill the curve's buffer, which the caller has sized for dbSize values;
// each answers 0 on success and 3 when the storage kind has no reader for
// the value type. Strided kinds (5 to 8, 13 to 16, 51) read records from
// the file's mapping (entry pair: offset of the first value, record
// length); values past the end of the file lower dbSize, and a curve of
// which not one value lies in the file, or a file cut under the copy,
// answers 3.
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
  // The size rule for `count` values of `valueSize` bytes, `stride` apart
  // from `offset`, in a file of `fileSize` bytes: true when they all lie in
  // the file, or when `count` could be lowered to the whole values that do;
  // false, `count` unchanged, when the offset lies at or past the end of
  // the file or not one whole value fits. Safe against overflow.
  static bool checkOrAdjustNbValuesFromFileSize(unsigned long long& count, unsigned long long offset,
                                                unsigned long long stride, unsigned long long fileSize,
                                                unsigned valueSize);
  // The same rule on dbSize.
  bool checkOrAdjustDbSizeFromFileSize(unsigned long long offset, unsigned long long stride,
                                       unsigned long long fileSize, unsigned valueSize) {
    return checkOrAdjustNbValuesFromFileSize(dbSize, offset, stride, fileSize, valueSize);
  }
  // Where a strided kind's values of `parts` numbers of `partSize` bytes
  // lie in the file's mapping, dbSize lowered to the whole values the file
  // holds and to `room`; false, nothing else changed, for another kind,
  // without a mapping, or when not one value lies in the file.
  bool stridedField(unsigned partSize, unsigned parts, unsigned long long room, cStridedField& field);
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

  // ---- TDMS values (kinds 35, 53: little-endian; 36: big-endian). Three
  // entry pairs a block: (offset, count), (stride, block bytes), (value
  // size, stored data type); a stride of 0 or of the value size is a
  // contiguous block. The values of all blocks follow one another, dbSize
  // at most; a block cut by the end of the file keeps its whole values.
  // 3 for a null buffer, entry lists of different length, a block starting
  // at or past the end of the file, or a stored type the reader refuses.

  // T an integer type, float, double, float_complex or double_complex;
  // `requested` is the curve's own type (0 converts every block). Blocks of
  // another type convert: strided ones from float and double, contiguous
  // ones from integers too, double_complex from 67 (all real parts, then
  // all imaginary parts). Lowers dbSize to the values read.
  template <class P, class T>
  returnCode loadDataFromTdmsDb(P& handle, T* out, curvePlotProperties::data_type requested);
  // Own type only, each value byte-reversed (complex values part by part).
  template <class P, class T>
  returnCode loadDataFromTdmsDbBigEndian(P& handle, T* out, curvePlotProperties::data_type requested);
  // Time stamps: contiguous blocks only (stride equal to the value size),
  // fraction then seconds. dbSize falls only when the file cuts a block.
  template <class P>
  returnCode loadDataFromTdmsDbInt128(P& handle, cInt128* out);
  // Seconds then fraction, each big-endian.
  template <class P>
  returnCode loadDataFromTdmsDbInt128BigEndian(P& handle, cInt128* out);
  // Replaces the strings of a uint32-string curve by those of the blocks
  // (end offsets, then characters). 3 when a block does not lie whole in
  // the file: nothing is reserved for bytes the file does not hold.
  template <class P>
  returnCode loadDataFromTdmsDbString(P& handle, cCurvePlotVariable& curve, bool bigEndian);

  // ---- tr0, COU, WDF sweep and multi-file values (kinds 21; 9 to 12; 57;
  // 30). The entry pairs say where the values lie; 3 for entries of the
  // wrong shape or a read the file cannot serve. None writes past dbSize
  // values, and none reads past the end of its file.

  // tr0: pair 0 is (offset of the first value, stride), pair 1's first
  // value the index of the file record's block bound where that value's
  // block begins. The stride counts without the gaps between blocks: a
  // position past a block's end goes on in the next block's data. 3 when
  // it runs past the last block. T float or double, little-endian.
  template <class P, class T>
  returnCode loadDataFromTr0Bin(P& handle, T* out);
  // Two T a value, real part first; the parts may lie in two blocks.
  template <class P, class T>
  returnCode loadDataFromTr0BinComplex(P& handle, T* out);
  // COU: pair 0 is (first chunk's offset, chunk stride), pair 1 (values a
  // chunk, chunks). Values the chunks or the file do not hold lower
  // dbSize. T float or double.
  template <class P, class T>
  returnCode loadDataFromCou47DbLittle(P& handle, T* out);
  template <class P, class T>
  returnCode loadDataFromCou47DbBig(P& handle, T* out);
  // WDF sweep: a chain of records from the offset in pair 0; the singles
  // of every record of kind 384 follow one another. 3 at a record whose
  // tag is not 0x40000000, earlier values kept. A chain ends at offset 0,
  // at a record already read, at the end of the file or when dbSize values
  // are read; dbSize falls to the values read.
  template <class P>
  returnCode loadDataFromWdfSweepFloat(P& handle, float* out);
  // Multi-file: per block a pair (partial file number from 1, unused) and
  // a pair (offset, value count); big-endian. The handle reads each partial
  // file in turn; the record's files and the handle are closed after the
  // last block, and when a number is too high or a file will not open.
  // Values the blocks or the files do not hold lower dbSize.
  template <class P, class T>
  returnCode getSeveralMultiFileBlocksOfDataReverse(P& handle, T* out);
  // The per-type loaders' path to the readers above: reads through the
  // file record's mapping. 3 without one, or for a kind the value type
  // has no reader for (53 serves only float, double and complex values).
  bool checkEntryReaderKind() const;
  // T as for loadDataFromTdmsDb; `requested` goes to the TDMS readers.
  template <class T>
  returnCode loadDataFromEntryReaders(T* out, curvePlotProperties::data_type requested);
  returnCode loadDataFromEntryReaders(cInt128* out);
  returnCode loadDataFromEntryReaders(cCurvePlotVariable& strings);

  // ---- WDB and WDB15 blocks (storage kinds 1 and 2; P: either file
  // handle). Each entry pair is a block's offset (at its 0x40 marker in
  // WDB15, at 0x70 in WDB) and its length in bytes; numbers are big-endian.
  // Loads answer 0 or 3: a bad marker or header, a block of another data
  // kind, WDB15 blocks holding more than dbSize values, a refused section or
  // a block cut by the end of the file stop with 3, earlier blocks' values
  // kept. No read leaves the file.

  // The block kind and counts behind the 0x70 marker: `count` is the
  // block's value count; `dataKind` changes only when the header names a
  // kind. False for a WDB block count other than 512, or a header cut by
  // the end of the file.
  template <class P>
  bool loadDataFromWdbDbHeaderCommon(P& handle, unsigned long long& count, int& dataKind);
  // WDB: values fill each block behind its header; a block holding more
  // than the curve's room is cut, and one cut by the end of the file keeps
  // its whole values and lowers dbSize to them. T double or double_complex.
  template <class P, class T>
  returnCode loadDataFromWdbDb(P& handle, T* out);
  template <class P>
  returnCode loadDataFromWdb15Db(P& handle, double* out);
  template <class P>
  returnCode loadDataFromWdb15Db(P& handle, float* out);
  template <class P>
  returnCode loadDataFromWdb15Db(P& handle, double_complex* out);
  // Three doubles per value, in file order.
  template <class P>
  returnCode loadDataFromWdb15DbSmithChart(P& handle, double* out);
  // x/y kinds 30 and 33 (y stored as singles, delivered as doubles).
  template <class P>
  returnCode loadDataFromWdb15Db(P& handle, double* x, double* y);
  template <class P>
  returnCode loadDataFromWdb15Db(P& handle, double* x, double_complex* y);
  template <class P>
  returnCode loadDataFromWdb15Db(P& handle, double* x, char* y);
  // n doubles: the high 32-bit halves, then the low halves when the block
  // has room for them (else they stay 0). `end`: the block's end offset.
  template <class P>
  static bool loadDataFromWdb15DbDoubleSection(P& handle, unsigned long long end, double* out,
                                               unsigned long long n);
  // n 32-bit words coded as a first word and differences, stored in host
  // order sizeof(T) bytes apart from `out` (T float: singles; T double:
  // `out` points at the half of the first double to fill).
  template <class P, class T>
  static bool loadDataFromWdb15DbCompressed(P& handle, unsigned long long end, char* out, unsigned long long n);
  // n bytes, raw or as indices into an alphabet of up to 16 bytes; `stride`
  // is not used, bytes are contiguous.
  template <class P>
  static bool loadDataFromWdb15DbCharSection(P& handle, unsigned long long end, char* out, unsigned long long n,
                                             unsigned stride);
  // The per-type loaders' path for kinds 1 and 2: reads through the file
  // record's mapping; 3 without one or for a kind the value type lacks.
  bool checkWdbKind() const {
    const fileDbSupport::db_type kind = getLocalOrGlobalDbType();
    return kind == fileDbSupport::db_wdb || kind == fileDbSupport::db_wdb15;
  }
  template <class T>
  returnCode loadDataFromWdbFile(T* out);
  returnCode loadDataFromWdbFileSmithChart(double* out);
  template <class Y>
  returnCode loadDataFromWdbFile(double* x, Y* y);

  // ---- SST2 databases (kinds 64 to 70): the file record's SST2 index reads
  // the blocks the entry pairs name from the record's mapping; 3 without a
  // record or a mapping. x/y and logic curves (not kinds 66 and 69) whose
  // load reports no closing point lose their last value.
  bool checkSst2Kind(bool parameterized) const;
  returnCode loadDataFromSst2(double* out);
  returnCode loadDataFromSst2Parameterized(cCurvePlotVariable& curve);
  returnCode loadDataFromSst2Logic(cCurvePlotVariable& curve);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CCURVEDBSUPPORT_H
