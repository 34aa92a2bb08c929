#ifndef OX_WAVEFORM_READERS_CCURVEPLOTPARSERTABULATEDDATA_H
#define OX_WAVEFORM_READERS_CCURVEPLOTPARSERTABULATEDDATA_H

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "waveform/access/fileDbSupport.h"
#include "waveform/readers/cCurveParserIntermediate.h"
#include "waveform/tables/cCsvParserTempData.h"

namespace ox3 {

class cCurvePlotDataType;
class cCurvePlotProperties;

// Reader of tabulated text (".csv", ".prn", ".tab", ".res" and pasted
// text). The CSV reader splits and types the cells; this reader decides the
// layout of the finished table (a "format" keyword line, the x/y column
// pairs of one simulator's export, runs of a ".prn" file, parameter blocks,
// sweep matrices), names the columns and copies the values into sections
// held in memory. The HTML and TecPlot readers hand it their tables through
// copyTempCsvData. One object serves one parse or one reload; on failure
// the sections it added stay for the driver to remove.
class cCurvePlotParserTabulatedData : public cCurveParserIntermediate {
 public:
  using cTable = cCsvParserTempData;

  std::string fileName;  // empty when a string is read
  fileDbSupport::db_type fileDbType = fileDbSupport::db_tabulated;  // 17 file, 46 HTML, 50 string
  bool flagPrnFile = false;        // several runs may follow one another
  bool flagFormat = false;         // first comment line starts with "format"
  bool flagCadenceFormat = false;  // header of "<name> X" / "<name> Y|Logic|LogicBus" pairs
  bool flagComplexFormat = false;
  bool flag2dSweep = false;
  // How a complex column pair is written in the file.
  enum complexPairForm : unsigned {
    pair_real_imaginary = 0,
    pair_magnitude_degrees = 1,
    pair_magnitude_radians = 2
  };
  unsigned complexRepresentation = pair_real_imaginary;
  std::string sweepParameterName;
  bool flagFloatValues = false;  // from the options' flagConvertToFloat
  static constexpr unsigned noRow = ~0u;
  unsigned colourRow = noRow;
  unsigned lineStyleRow = noRow;
  unsigned symbolRow = noRow;

  cCurvePlotParserTabulatedData(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options);

  // 0 or 15 (as the CSV reader reports) when a table was read and copied;
  // 3 when it has no column, the copy fails or an exception escapes; any
  // other code of the CSV reader unchanged.
  returnCode parseFile(const std::string& path) { return parseFileOrString(path, true); }
  returnCode parseString(const std::string& text) { return parseFileOrString(text, false); }
  // Reads the whole file again into the handed-in sections, in order.
  returnCode reloadFile(const std::string& path, const std::vector<cCurvePlotDataSection*>& sections);
  returnCode parseFileOrString(const std::string& pathOrText, bool isFile);
  // A reload of a file larger than at its last read: a writer is still
  // appending to it.
  bool checkFileGrewSinceRead(const std::string& path, uint64_t size) const;

  // Names and types the columns and fills the model from a finished table.
  bool copyTempCsvData(cTable& table);

  // ---- layout and names
  void defineColNames(cTable& table);
  void analyzeFirstCommentLine(const cTable& table);
  void analyzeFirstNoncommentLine(const cTable& table);
  // Columns [0, p) parameters, [p, p + s) sweeps, the rest values.
  void completeColNames(cTable& table, unsigned p, unsigned s) const;
  // A column's curve name: a trailing "[unit]", after blanks or not (the
  // viewer's own export writes "v(n1) [V]", other tools "time[s]"), is the
  // column's unit, not part of its name, when the brackets hold a unit; the
  // unit itself is read from the whole column name, as the type's guess
  // reads it from brackets with or without a blank before them.
  static std::string nameWithoutUnit(const std::string& name);
  curvePlotProperties::data_type getColumnDataType(const cTable& table, unsigned col, unsigned s,
                                                   unsigned& textSize, bool scalar) const;
  const cCurvePlotDataType* createColType(const std::string& name, curvePlotProperties::data_type kind,
                                          csvParserTempData::col_type colKind, unsigned extra, bool sweep,
                                          const std::set<std::string>& texts);
  void defineCurveProperties(const cTable& table, unsigned col, cCurvePlotProperties& properties) const;

  // ---- sections and column-wise copies
  // b sweep variables; a set redundant flag makes its sweep column a curve.
  void createOrFindNewDataSection(cTable& table, unsigned run, unsigned p, unsigned b,
                                  const std::vector<bool>& redundant, bool mayGrow, bool pairComplex);
  void createOrFindNewDataSection(cTable& table, unsigned run, unsigned p, bool mayGrow, bool pairComplex);
  bool copySingleColTempCsvData(cTable& table);
  void copyUnformatedTempCsvData(cTable& table);
  bool copySweepMatrixTempCsvData(cTable& table);

  // ---- row-wise copies
  void copyFormatedTempCsvData(cTable& table);
  bool copyTempCsvDataWithSeveralRuns(cTable& table);
  bool copyCadenceFormatTmpCsvData(cTable& table);

 private:
  void openSection();
  void addStepParameter(const cTable& table, unsigned row, unsigned col);
  // Sizes the buffer of fill-order entry k for n cells of column col.
  void prepareColumn(const cTable& table, unsigned k, unsigned col, unsigned n);
  // The byte of a discrete value at the position; 255 (no text) for one
  // no byte of 0 to 254 names.
  static unsigned char enumCode(double position);
  // Stores a cell into fill-order entry k; `row` counts data rows of the
  // section for sparse records.
  void storeCell(unsigned k, const cCsvCellStore& cells, size_t at, unsigned long long row);
  // Fill-order entry k, a curve of doubles, takes the reals of column col
  // whole (the table's column reads as NaN afterwards), less the cells of
  // comment rows.
  void takeColumn(cTable& table, unsigned k, unsigned col, const std::vector<char>& comment);
  // Text records a column left unstored read as empty texts.
  void finishColumns();
  void storeReal(unsigned k, double value);
  void storeComplex(unsigned k, double re, double im);
  void storeComplexPair(unsigned k, double a, double b);
  // Copies one data row into the fill order from cell `first` on.
  void storeRowGrowing(const cTable& table, unsigned row, bool pairsByType);
  // `comment` tells each row of the table whether it is a comment row.
  void copyBlocks(cTable& table, const csvParserTempData::cCsvSweepColInformation& node,
                  const std::vector<char>& comment, unsigned depth, unsigned& row, unsigned& run);

  struct cColumnFill {
    unsigned textSize = 0;        // string kinds: slot or longest text
    size_t textUsed = 0;          // uint32 strings: bytes of text stored
    unsigned count = 0;           // values stored
    double lastSparse = -1.0;     // sparse discrete: last stored value
  };
  std::vector<cColumnFill> mColumnFills;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CCURVEPLOTPARSERTABULATEDDATA_H
