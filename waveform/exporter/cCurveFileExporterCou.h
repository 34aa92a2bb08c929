#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCOU_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCOU_H

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "base/files/cOxFileStream.h"
#include "waveform/access/cCurvePlotParserBin.h"
#include "waveform/exporter/cCurveFileExporterCommon.h"

namespace ox3 {

// Streaming writer of COU files (".cou"): 8-byte little-endian reals and
// 40-byte text fields. One file holds a file header, then per section a
// header, sweep and trace section, the points (x, then each curve) and an
// end marker; closing or destroying the writer appends the end block that
// pads the file to a multiple of 256 bytes. Summary values (section count,
// number of points, step, minima and maxima) are written as slots and
// rewritten in place after every batch. Only the first sweep variable is
// written; curves must be in volts or amperes.
//
// A section whose sweep or curves are not real numbers throws "unsupported
// variable type" before anything of it is written. Other failures throw
// cCurveFileExporterException: "Could not open file <path>", "No file
// opened", "unknown analysis type" (neither "tran" nor "ac"), "unknown
// variable unit", and "Failed to write the file "<path>"." when the stream
// fails. The list of used file names must outlive the writer.
class cCurveFileExporterCou : public cCurveFileExporterCommon, public cCurvePlotParserBin {
 public:
  explicit cCurveFileExporterCou(std::list<std::string>& usedFileNames);
  // Closes, with the end block when a file is open.
  ~cCurveFileExporterCou() override;

  returnCode open(const std::string& fileName) override;
  void finishSection(const cCurvePlotDataSection& section) override;
  void exportSection(const cCurvePlotDataSection& section) override;

  // Resets the section state; file header and section counter stay.
  void clear();
  // Writes the end block when a file is open, then closes it.
  void close();
  void writeFooterSection(const cCurvePlotDataSection& section);

  // The stages; each runs the one before when that one is not written.
  void writeFileHeader(const cCurvePlotDataSection& section);
  void writeHeaderSection(const cCurvePlotDataSection& section);
  void writeSweepSection(const cCurvePlotDataSection& section);
  void writeTraceSection(const cCurvePlotDataSection& section);
  void writeValueSection(const cCurvePlotDataSection& section);

  // 40 bytes: the first 38 characters at most, blanks up to 40.
  void writeHeaderString(const std::string& text);
  // The full length as a real, then the text field.
  void writeHeaderStringAndSize(const std::string& text);
  // A sized name and a real value: 56 bytes.
  void writeHeaderStringDouble(const std::string& name, double value);
  void writeHeaderStringUnsigned(const std::string& name, unsigned value);

 private:
  void checkStream() const;

  cOxFileStream mOut;
  std::list<std::string>& mUsedFileNames;
  std::string mPath;
  bool mFileHeaderWritten = false;
  bool mHeaderSectionWritten = false;
  bool mTraceSectionWritten = false;
  bool mSweepSectionWritten = false;
  bool mValuesBegun = false;
  bool mFooterWritten = false;
  uint32_t mSectionCounter = 0;
  uint64_t mSectionCountSlot = 0;
  double mStep = 0.0;
  uint64_t mFirstStepSlot = 0;
  uint64_t mSecondStepSlot = 0;
  uint32_t mPoints = 0;
  uint64_t mPointsSlot = 0;
  double mSweepMinimum = 0.0;
  double mSweepMaximum = 0.0;
  uint64_t mSweepRangeSlot = 0;
  std::vector<double> mCurveMinima;
  std::vector<double> mCurveMaxima;
  std::vector<uint64_t> mCurveRangeSlots;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCOU_H
