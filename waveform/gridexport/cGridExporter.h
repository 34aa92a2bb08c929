#ifndef OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTER_H
#define OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTER_H

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "base/cOxVectorMemory.h"
#include "waveform/access/cCurvePlotParserBin.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/gridexport/cExportGridList.h"

namespace ox3 {

class cCurvePlotDataCurveHierarchy;
class cCurvePlotDataFile;
class cCurvePlotParserPlugin;

namespace gridExporterText {
struct cCsvColumn;
}  // namespace gridExporterText

namespace gridExporterVcd {
struct cColumnReader;
class cChangeWriter;
}  // namespace gridExporterVcd

namespace gridExporter {

// One output column of a writer: a grid column whole, or one part of a
// split complex column. kind is 2 (text and digital), 18 (real) or 20
// (both parts of a complex column); the PWF writer also uses 61 for
// digital curves. conversion is 2 for a whole column, else the part's own
// conversion (3 real, 4 imaginary, 5 magnitude, 6 dB, 7 angle).
struct cColumn {
  unsigned gridColumn = 0;
  unsigned part = 0;
  curvePlotProperties::data_type kind = curvePlotProperties::unclear;
  derivedCurveFunction::complex_data_conversion_type conversion = derivedCurveFunction::conversion_unchanged;
  std::string name;  // with its section's qualifier when another column has its name
  std::string qualifier;
  std::string unit;
  uint64_t stringDataSize = 0;     // TDMS: bytes of a text channel's raw data
  uint64_t sizeFieldPosition = 0;  // TDMS: where its total size is written
  uint64_t pwfCurveId = 0;
  std::string vcdType;  // VCD declaration, empty unless asked for
  std::string vcdCode;  // VCD identifier, empty unless the format is VCD
  unsigned bitWidth = 0;
  std::string lastValue;  // the last value text a writer wrote
};

// The binary helpers on an output stream the wrapper refers to; the
// stream must outlive it.
class cStreamWrapper : public cCurvePlotParserBin {
 public:
  explicit cStreamWrapper(std::ostream& out) : stream(&out) {}
  std::ostream* stream;
};

}  // namespace gridExporter

namespace gridExporterMatlab {
struct cMatrixLayout;
}

// Writes an export grid into a file or stream in one format. A caller
// builds one exporter for one export over the data-model root, the export
// options and the grid (all three must outlive it and none is owned),
// calls exactly one writer, reads its bool and destroys the exporter.
// Writers store their format number in the options' exportFormat, report
// refusals on the options' logger and answer false; settings of the grid
// they change for the export (precision, notation, interpolation, digital
// format) are given back before they answer, unless their notes say
// otherwise. They walk the rows in increasing order and read every cell of
// a row before the next, as each read positions the grid. Writers check no
// stream state: the caller checks the stream. One thread at a time.
//
// L is the grid-list type (cExportGridList<S, D> or derived).
template <class L>
class cGridExporter : public cCurvePlotParserBin {
 public:
  using cColumn = gridExporter::cColumn;

  cGridExporter(cCurvePlotDataFile& dataFile, cCurveFileExporterCommonOptions& options, L& gridList)
      : dataFile(dataFile), options(options), gridList(gridList) {}
  cGridExporter(const cGridExporter&) = delete;
  cGridExporter& operator=(const cGridExporter&) = delete;

  // ---- output columns
  // Rebuilds the column list: sweep columns always, curve columns as the
  // options' selectedColumns say; complex columns split into their parts
  // with splitComplex; with filterText, text columns are dropped (dropText)
  // or kept only as one-bit digital columns. With the VCD format a curve
  // column without VCD declaration is dropped and each kept one gets the
  // next identifier code.
  void computeColumnVector(bool splitComplex, bool filterText, bool dropText);
  // At least one curve column after a real sweep column; else false, with
  // the debug message "There are not enough curves to export." or "The
  // sweep variable is not a real variable.".
  bool checkCurvesOverRealSweep() const;
  // Appends "_" and a running number (one counter for the whole list) to
  // every name already used: a, a, a, b, b become a, a_1, a_2, b, b_3.
  void makeColumnNamesUnique();
  void getVariableNames(std::vector<std::string>& names) const;
  void getVariableUnits(std::vector<std::string>& units) const;
  bool checkForComplexColumn() const;
  // Low, high and their mean for high impedance from the options' logic
  // levels; an unknown value leaves `level` as it was.
  void convertLogicValueToDouble(char value, double& level) const;
  std::vector<cColumn>& columnVector() { return columns; }
  const std::vector<cColumn>& columnVector() const { return columns; }

  // ---- text tables
  // Delimiter-separated text (format 3): a header of the column labels,
  // then one line per row; texts enclosed in the text delimiter, which is
  // doubled inside them. Warning "No data to export." and false without
  // columns.
  bool exportToCsv(std::ostream& out);
  // One HTML 3.2 table (format 4), with &, < and > written as entities.
  bool exportToHtml(std::ostream& out);
  // The options' precision, scientific notation and the interpolation of
  // missing values, on the list and the stream, for a text table.
  void useTextTableSettings(std::ostream& out);

  // ---- SPICE netlist texts (one real sweep column; debug messages)
  bool exportToSpicePwl(std::ostream& out);
  bool exportToXmlSpice(std::ostream& out);
  bool exportToSpiceIc(std::ostream& out);
  bool exportToSpicePwlImpl(std::ostream& out);
  bool exportToSpiceIcImpl(std::ostream& out);
  // ".nodeset <curve name>=<value at the options' initial-condition x>";
  // false when the curve or its value is not found, and with a warning for
  // a curve that is no node voltage or is complex, or whose node is in
  // written (when given) already; the node written is added there.
  bool exportSpiceNodeset(std::ostream& out, const cColumn& column, const std::string& lineEnd,
                          std::set<std::string>* written = nullptr);
  // The curve description whose value a column's node set takes; null
  // when the column is a sweep's or its curve is not found.
  const cPostProcessCurveDescription* nodeSetCurveOf(const cColumn& column) const;
  // The value of the column's curve, or of its cut, at the options'
  // initial-condition x held to the curve's x range.
  bool nodeSetValueOf(const cPostProcessCurveDescription& curve, const cColumn& column, double& value) const;

  // ---- TMF (real) and AMF (complex) files: a header of the column names,
  // then one record of little-endian doubles per row
  bool exportToTmf(std::ostream& out);
  bool exportToAmf(std::ostream& out);
  void exportDolphinHeader(std::ostream& out);
  // The header and the records of the rows from the options' start to
  // their stop: x, then appendColumn(record, column, row) for each other
  // column. False, nothing written, for fewer than two columns or another
  // number of sweep variables than one.
  template <class AppendColumn>
  bool exportDolphinRecords(std::ostream& out, bool splitComplex, AppendColumn appendColumn);

  // ---- exporter plug-in: true when the plug-in opened the file
  bool exportToPlugin(cCurvePlotParserPlugin& plugin, const std::string& exporterName, const std::string& fileName,
                      bool splitComplex);

  // ---- MATLAB MAT-file level 5 (errors "No matrix name defined." and
  // "No data to export.")
  bool exportToMatlabV5(std::ostream& out);
  template <class W>
  bool exportCompressedToMatlabV5(W& writer, const cOxVectorMemory<char>& element, cOxVectorMemory<char>& scratch);
  // The real matrix element from its head and whole columns, compressed
  // when the options ask.
  void exportPlainMatrixToMatlabV5(std::ostream& out, const cOxVectorMemory<char>& head,
                                   const std::vector<exportGridSectionData::cPlainRun>& runs, size_t first,
                                   size_t rows, bool doubles, size_t padding);
  template <class B>
  void exportToMatlabV5ArrayName(B& buffer, const std::string& text, unsigned dataType);
  template <class B>
  bool exportStringVectorToMatlabV5(B& buffer, const std::string& matrixName, const std::vector<std::string>& texts);

  // ---- value change dump (debug messages); a row whose time stamp is
  // not a number or lies outside 64 bits writes nothing
  bool exportToVcd(std::ostream& out);
  void generateVcdScopeRecursive(std::ostream& out, const cCurvePlotDataCurveHierarchy& node,
                                 const std::string& prefix);

  // ---- PWF: one section of a new file (error messages)
  bool exportToPwf(std::string& fileName, const std::string& sectionName);

  // ---- TDMS 2.0: one segment; single quotes in group and channel names
  // are doubled in the object paths
  // out must take seeks: one it refuses fails the export before its first
  // byte.
  bool exportToTdms(std::ostream& out, const std::string& groupName);
  bool exportSegmentToTdms(std::ostream& out, const std::string& groupName);

  // Writes nothing and answers false.
  bool exportToPsfBinReal(std::ostream&) { return false; }

  // Whether the PWF or plug-in writer opened its output file (and may
  // have left part of it behind).
  bool getFlagOutputOpened() const { return outputOpened; }

 private:
  std::string lineEnd() const { return options.flagLineFeedOnly ? "\n" : "\r\n"; }
  static std::string htmlText(const std::string& text);
  // How the CSV writer reads each grid column over rows 0 to nRows - 1.
  std::vector<gridExporterText::cCsvColumn> csvColumns(unsigned nRows) const;
  std::string number(double value) const;
  // The steps of exportToVcd. The time scale fails with a debug message;
  // the readers read plain double columns straight from their runs.
  bool setVcdTimeScale(double& multiplier);
  void writeVcdDefinitions(std::ostream& out);
  double vcdColumnValue(const cColumn& column, unsigned row, std::vector<double>& pair);
  double vcdRealValue(const std::vector<gridExporterVcd::cColumnReader>& readers, std::vector<double>& pair,
                      size_t k, unsigned row);
  double vcdSweepValue(const std::vector<gridExporterVcd::cColumnReader>& readers, unsigned row);
  void writeVcdChanges(std::ostream& out, double multiplier);
  // The first row at or after the export start, the last row if none is.
  unsigned firstVcdRow(const std::vector<gridExporterVcd::cColumnReader>& readers, unsigned nRows);
  void writeVcdDumpVars(gridExporterVcd::cChangeWriter& writer, std::vector<gridExporterVcd::cColumnReader>& readers,
                        std::vector<double>& pair, unsigned first);
  // The changes after the first row; the number of rows whose x has no
  // time stamp in the file's time scale (beyond 64 bits), which are left out.
  unsigned writeVcdChangeRows(gridExporterVcd::cChangeWriter& writer,
                              std::vector<gridExporterVcd::cColumnReader>& readers, std::vector<double>& pair,
                              unsigned first, unsigned nRows, double multiplier, int64_t previous);
  // One real sweep column and a curve column, else false (debug messages).
  bool spiceChecks();
  // The "<time> <value>" points of the column's source within the export
  // start and stop, each followed by the separator.
  void appendSpicePwlPoints(std::string& text, const cColumn& column, const std::string& separator);
  // The steps of exportToMatlabV5. The options' variable names must be
  // names MATLAB loads and distinct, else false with an error naming the
  // name. The runs are empty unless every column
  // is a plain real column in memory; the row range is that of the export
  // start and stop over a real first column, else all rows.
  bool checkMatlabVariableNames();
  std::vector<exportGridSectionData::cPlainRun> plainMatlabRuns(unsigned nRows, bool complex);
  void matlabRowRange(const std::vector<exportGridSectionData::cPlainRun>& runs, unsigned nRows, unsigned& first,
                      unsigned& end);
  void writeMatlabFileHeader(std::ostream& out);
  // The column names and units as cell arrays, when the options name them.
  void writeMatlabNameVectors(std::ostream& out, gridExporter::cStreamWrapper& writer, cOxVectorMemory<char>& buffer,
                              cOxVectorMemory<char>& scratch);
  // One element, compressed when the options ask.
  void writeMatlabElement(std::ostream& out, gridExporter::cStreamWrapper& writer,
                          const cOxVectorMemory<char>& buffer, cOxVectorMemory<char>& scratch);
  void putMatlabMatrixHead(cOxVectorMemory<char>& buffer, size_t rows, size_t cols, bool doubles, bool complex);
  void fillMatlabMatrix(cOxVectorMemory<char>& buffer, const gridExporterMatlab::cMatrixLayout& layout, size_t first,
                        size_t rows, bool doubles, bool complex);
  // The steps of exportSegmentToTdms. The row range is that of the export
  // start and stop over a real first column, else all rows.
  void tdmsRowRange(unsigned& first, unsigned& end);
  void putTdmsText(std::ostream& out, const std::string& text);
  void writeTdmsMetaData(std::ostream& out, const std::string& group, uint64_t count);
  void writeTdmsRawData(std::ostream& out, cColumn& column, unsigned first, unsigned end, uint64_t count);
  void writeTdmsTextData(std::ostream& out, cColumn& column, unsigned first, unsigned end, uint64_t count);

  cCurvePlotDataFile& dataFile;
  cCurveFileExporterCommonOptions& options;
  L& gridList;
  std::vector<cColumn> columns;
  uint64_t segmentStart = 0;
  bool outputOpened = false;
};

extern template class cGridExporter<cPostProcessExportGridList>;

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTER_H
