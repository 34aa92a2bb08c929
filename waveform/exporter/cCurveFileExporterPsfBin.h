#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERPSFBIN_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERPSFBIN_H

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "base/files/cOxFileStream.h"
#include "waveform/access/cCurvePlotParserBin.h"
#include "waveform/exporter/cCurveFileExporterCommon.h"

namespace ox3 {

class cCurvePlotDataType;
class cCurveFileExporterPsfLogFile;

namespace psfBinTags {

// Tag words of the PSF binary layout.
enum tag_type : uint32_t {
  tag_section_type = 1,
  tag_section_sweep = 2,
  tag_section_trace = 3,
  tag_section_value = 4,
  tag_float_real = 9,
  tag_float_complex = 10,
  tag_double_real = 11,
  tag_double_complex = 12,
  tag_end_of_values = 15,
  tag_definition = 16,
  tag_group = 17,
  tag_index = 19,
  tag_padding = 20,
  tag_section_start = 21,
  tag_definition_list = 22,
  tag_property_string = 33,
  tag_property_unsigned = 34,
  tag_property_double = 35
};

}  // namespace psfBinTags

// Streaming writer of PSF binary files with 8-byte values: one file per
// data section in the directory given to `open`, named through the shared
// PSF log, which lists it. Words and reals are big-endian. HEADER, TYPE,
// SWEEP, TRACE and the start of VALUE are written with the section's first
// points; every batch appends its points (one record per point and trace
// for a frequency sweep, value blocks starting at a multiple of 4096 bytes
// for a time sweep) and rewrites the header's point count, sweep range and
// the end of the data in place; `finishSection` writes the trailer with the
// table of contents and closes the file. Destroying the writer closes an
// unfinished file without trailer.
//
// A section whose sweep or curves are not numbers, or that holds complex
// curves over a time sweep, throws "unsupported variable type" before its
// file is started. Other failures throw cCurveFileExporterException: "a
// file has already been opened", "Could not open file <path>", "Number of
// allowed files exceeded!", "Wrong number of sweep variables", "Unknown
// sweep variable type" (neither time nor frequency), and "Failed to write
// the file "<path>"." when the stream fails. The list of used names and
// the log belong to the converter and must outlive the writer.
class cCurveFileExporterPsfBin : public cCurveFileExporterCommon, public cCurvePlotParserBin {
 public:
  cCurveFileExporterPsfBin(std::list<std::string>& usedNames, cCurveFileExporterPsfLogFile* log);
  ~cCurveFileExporterPsfBin() override;

  // Creates the directory and opens the log "logFile" in it (when the log
  // is not open yet); 0.
  returnCode open(const std::string& directory) override;
  void finishSection(const cCurvePlotDataSection& section) override;
  void exportSection(const cCurvePlotDataSection& section) override;
  // finishSection without closing the file.
  void writeFooterSection(const cCurvePlotDataSection& section);

  // Takes a name from the log and opens the file; false, with nothing
  // done, for a section without sweep variable, curves or points.
  bool openFile(const cCurvePlotDataSection& section);
  // The stages; each runs the one before when that one is not in the file.
  void writeHeaderSection(const cCurvePlotDataSection& section);
  void writeTypeSection(const cCurvePlotDataSection& section);
  void writeSweepSection(const cCurvePlotDataSection& section);
  void writeTraceSection(const cCurvePlotDataSection& section);
  void writeValueSection(const cCurvePlotDataSection& section);
  void writeValueSectionOverwriteHeaderData();
  void writeEndOfFile();
  // Empties the per-file state; identifiers keep counting.
  void clear();
  uint32_t computeNextTypeId() { return ++mLastIdentifier; }

  // Encodings: a length word, the bytes and zeros up to a multiple of 4;
  // exactly 4 bytes; property records of a text, a word and a real.
  void putString(std::ostream& out, const std::string& text) const;
  void putShortString(std::ostream& out, const std::string& text) const;
  void putStringStringPair(std::ostream& out, const std::string& name, const std::string& value) const;
  void putStringUnsignedPair(std::ostream& out, const std::string& name, uint32_t value) const;
  void putStringDoublePair(std::ostream& out, const std::string& name, double value) const;
  void putValueBlockSize(std::ostream& out, uint32_t slots, uint32_t values) const;

 protected:
  // The 4-byte form: tags 9 and 10, a + 2 block slots, float slots.
  struct floatForm {};
  cCurveFileExporterPsfBin(std::list<std::string>& usedNames, cCurveFileExporterPsfLogFile* log, floatForm);

 private:
  void putValue(double value);
  void putFiller();
  // The tag and a 0 word to be filled in later; answers where that word
  // stands.
  uint64_t putPlaceholderAfter(uint32_t tag);
  // Fills the word at field with the offset one word past what is written
  // so far, as a section's end word (and the trace list's) says it.
  void putSectionEnd(uint64_t field);
  void writeBlocks(const cCurvePlotDataSection& section, unsigned count);
  void writePoints(const cCurvePlotDataSection& section, unsigned count);
  void checkStream() const;
  void closeFile();

  const bool mFloat;
  std::string mDirectory;
  cOxFileStream mOut;
  std::string mPath;
  uint32_t mLastIdentifier = 0x1900000;
  std::map<const cCurvePlotDataType*, uint32_t> mTypeIdentifiers;
  std::vector<uint32_t> mTraceIdentifiers;
  uint32_t mGroupIdentifier = 0;
  uint32_t mSweepTraceIdentifier = 0;
  bool mPointwise = false;
  bool mHeaderWritten = false;
  bool mTypeWritten = false;
  bool mSweepWritten = false;
  bool mTraceWritten = false;
  bool mValueWritten = false;
  // Offsets of the sections' start words and of the end of the data.
  uint64_t mTypeOffset = 0;
  uint64_t mSweepOffset = 0;
  uint64_t mTraceOffset = 0;
  uint64_t mValueOffset = 0;
  uint64_t mEndOfData = 0;
  uint64_t mValueEndPosition = 0;
  // Where the values of the header's placeholders stand.
  uint64_t mPointsPosition = 0;
  uint64_t mMinimumPosition = 0;
  uint64_t mMaximumPosition = 0;
  uint64_t mTracesPosition = 0;
  uint64_t mBufferSizePosition = 0;
  uint64_t mWindowSizePosition = 0;
  uint32_t mPointsWritten = 0;
  double mSweepMinimum = 0.0;
  double mSweepMaximum = 0.0;
  uint32_t mBlockSlots = 0;
  std::list<std::string>& mUsedNames;
  cCurveFileExporterPsfLogFile* mLog;
};

// The same file with 4-byte float values.
class cCurveFileExporterPsfBinFloat : public cCurveFileExporterPsfBin {
 public:
  cCurveFileExporterPsfBinFloat(std::list<std::string>& usedNames, cCurveFileExporterPsfLogFile* log);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERPSFBIN_H
