#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERPSFASCII_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERPSFASCII_H

#include <list>
#include <string>

#include "base/files/cOxFileStream.h"
#include "waveform/exporter/cCurveFileExporterCommon.h"

namespace ox3 {

class cCurveFileExporterPsfLogFile;

// Streaming writer of PSF ASCII files: one file per data section in the
// directory given to `open`, named through the shared PSF log, which lists
// it. HEADER, TYPE, SWEEP and TRACE are written with the section's first
// points, then "VALUE" and the points of every batch; `finishSection`
// writes "END" and closes the file. A frequency sweep gets one line per
// point and curve (complex values in parentheses), any other sweep the
// group layout of one number per curve. Reals have six significant digits
// with the decimal point always shown.
//
// A section whose sweep or curves are not numbers, or that holds complex
// curves outside a frequency sweep, throws "unsupported variable type"
// before its file is started. Other failures throw
// cCurveFileExporterException: "a file has already been opened", "Could
// not open file <path>", "Number of allowed files exceeded!", "Wrong number
// of sweep variables" (after the SWEEP lines), and "Failed to write the
// file "<path>"." when the stream fails. The list of used names and the
// log must outlive the writer.
class cCurveFileExporterPsfAscii : public cCurveFileExporterCommon {
 public:
  cCurveFileExporterPsfAscii(std::list<std::string>& usedNames, cCurveFileExporterPsfLogFile* log);
  ~cCurveFileExporterPsfAscii() override;

  returnCode open(const std::string& directory) override;
  void finishSection(const cCurvePlotDataSection& section) override;
  void exportSection(const cCurvePlotDataSection& section) override;
  // finishSection without closing the file.
  void writeFooterSection(const cCurvePlotDataSection& section);

  void openFile(const cCurvePlotDataSection& section);
  // The stages; each runs the one before when that one is not in the file.
  void writeHeaderSection(const cCurvePlotDataSection& section);
  void writeTypeSection(const cCurvePlotDataSection& section);
  void writeSweepSection(const cCurvePlotDataSection& section);
  void writeTraceSection(const cCurvePlotDataSection& section);
  void writeValueSection(const cCurvePlotDataSection& section);

 private:
  void checkStream() const;

  std::string mDirectory;
  cOxFileStream mOut;
  std::string mPath;
  bool mPointwise = false;
  bool mHeaderWritten = false;
  bool mTypeWritten = false;
  bool mTraceWritten = false;
  bool mSweepWritten = false;
  bool mValueKeywordWritten = false;
  std::list<std::string>& mUsedNames;
  cCurveFileExporterPsfLogFile* mLog;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERPSFASCII_H
