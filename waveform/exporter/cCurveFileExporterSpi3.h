#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERSPI3_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERSPI3_H

#include <cstdint>
#include <list>
#include <string>

#include "base/files/cOxFileStream.h"
#include "waveform/access/cCurvePlotParserBin.h"
#include "waveform/exporter/cCurveFileExporterCommon.h"

namespace ox3 {

class cCurveFileExporterValues;

// Streaming writer of SPICE3 raw files in ASCII form (".spi3asc", values
// after "Values:"). Sections follow one another in one file, each with its
// Plotname block; only the first sweep variable is written, as the x axis.
// The header parts of a section are written with its first batch that has
// points; every batch appends its points and rewrites the 10-character
// point-count field in place. Sections are real, "ac" sections complex:
// every value as real and imaginary part, the frequency and real curves
// with imaginary part 0.
//
// The plot name is the one SPICE3 raw files give the section's analysis
// kind, a neutral one for a kind they do not name; variable lines give the
// unit symbol, else the type's name. A section whose sweep or curves cannot
// be read as numbers (texts, logic values, complex values outside "ac"...)
// throws "unsupported variable type" before anything of it is written, and
// the file stays for further sections. Failures throw
// cCurveFileExporterException, whose text is the message: "Could not open
// file <path>", "No file opened", and "Failed to write the file "<path>"."
// when the stream fails, which first closes and removes the file. The list
// of used file names belongs to the converter and must outlive the writer.
class cCurveFileExporterSpi3Ascii : public cCurveFileExporterCommon, public cCurvePlotParserBin {
 public:
  explicit cCurveFileExporterSpi3Ascii(std::list<std::string>& usedFileNames);
  ~cCurveFileExporterSpi3Ascii() override;

  // Replaces the name's extension, records the path and creates the file;
  // 0 without a change while a file is open.
  returnCode open(const std::string& fileName) override;
  void finishSection(const cCurvePlotDataSection& section) override;
  void exportSection(const cCurvePlotDataSection& section) override;

  // Resets the section state; the file header stays written.
  void clear();
  // Closes without writing anything more.
  void close();
  // The writing part of finishSection, without the reset.
  void writeFooterSection(const cCurvePlotDataSection& section);

  // The stages; each runs the one before when that one is not written.
  void writeFileHeader(const cCurvePlotDataSection& section);
  void writeHeaderSection(const cCurvePlotDataSection& section);
  void writeSweepSection(const cCurvePlotDataSection& section);
  void writeTraceSection(const cCurvePlotDataSection& section);
  void writeValueSection(const cCurvePlotDataSection& section);

  // The point counter left-aligned in 10 characters.
  std::string createStringForNbOfSweepPoints() const;
  void overwriteStringForNbOfSweepPoints();

  const std::string& path() const { return mPath; }

 protected:
  cCurveFileExporterSpi3Ascii(std::list<std::string>& usedFileNames, const char* extension,
                              const char* valuesKeyword);
  // Writes the points of one batch and advances the point counter.
  virtual void writeValues(const cCurvePlotDataSection& section, unsigned points, bool complex);
  // When the stream failed: closes and removes the file, then throws the
  // write failure.
  void checkStream();

  cOxFileStream mOut;
  std::list<std::string>& mUsedFileNames;
  bool mFileHeaderWritten = false;
  bool mHeaderSectionWritten = false;
  bool mTraceSectionWritten = false;
  bool mSweepSectionWritten = false;
  bool mValuesBegun = false;
  bool mFooterWritten = false;
  uint32_t mPointCounter = 0;
  uint64_t mPointCountPosition = 0;

 private:
  const char* mExtension;
  const char* mValuesKeyword;
  std::string mPath;
};

// The binary form (".spi3", values after "Binary:"): per point the x value
// and each curve's value as big-endian doubles, two per value in "ac"
// sections.
class cCurveFileExporterSpi3Bin : public cCurveFileExporterSpi3Ascii {
 public:
  explicit cCurveFileExporterSpi3Bin(std::list<std::string>& usedFileNames);

 protected:
  void writeValues(const cCurvePlotDataSection& section, unsigned points, bool complex) override;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERSPI3_H
