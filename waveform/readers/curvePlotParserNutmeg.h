#ifndef OX_WAVEFORM_READERS_CURVEPLOTPARSERNUTMEG_H
#define OX_WAVEFORM_READERS_CURVEPLOTPARSERNUTMEG_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "waveform/access/cFileResumePoint.h"
#include "waveform/readers/cCurveParserIntermediate.h"

namespace ox3::curvePlotParserNutmeg {

// Whether the bytes start, past blanks, with the line every raw file
// starts with ("Title: ..."), whether or not the rest of it is there yet.
bool startsWithRawHeaderLine(const char* begin, const char* end);

// Where the value block of a file's last text plot can be read on from:
// the line end after its last whole point, and the state of the value loop
// there.
struct cTextResume {
  cFileResumePoint at;
  unsigned section = 0;        // identifier of the plot's section
  uint64_t points = 0;         // whole points before the place
  uint64_t heldPoints = 0;     // points the curves hold
  uint64_t announcedPoints = 0;
  uint64_t variables = 0;
  double lastIndex = 0;        // of the last point, or the last number skipped
  bool skipping = false;
  bool complex = false;
  bool earlierPartial = false;  // a plot before it was read only in part
  uint64_t headerStart = 0;    // the plot's header, compared whole
  uint64_t headerEnd = 0;
  std::vector<uint32_t> fillOrder;  // the plot's reload fill order
};

// Per-plot state of the raw-file reader on top of the intermediate layer:
// it turns the variable lines into one section with one sweep variable and
// a curve per further variable, sizes the curves for text values, and for
// a binary block records where each curve's values lie so that they are
// read on first use. Counts are 64-bit; a plot whose counts pass 2^32 - 1
// is refused.
class cBase : public cCurveParserIntermediate {
 public:
  uint64_t nbOfVariables = 0;
  uint64_t nbOfPoints = 0;  // 0: not announced
  bool flagComplex = false;
  bool flagBinary = false;
  bool flagDoublePrecision = true;  // kept from plot to plot
  // The layout came from a one-point block, whose scores cannot tell the
  // precisions apart; the next longer block chooses again.
  bool flagLayoutFromOnePoint = false;
  uint64_t nbOfBinaryNumbers = 0;

  cBase(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options);

  // Starts a plot: counts and flags 0, orders empty; the precision stays.
  void clear();
  // The first variable becomes the only sweep variable, every later one a
  // curve, complex in a complex plot unless its unit is real-only.
  void pushBackVariable(const std::string& name, const std::string& typeText);
  // Before a binary block; false, with a level-7 message, when the counts
  // disagree with the variable list.
  bool initForBinary();
  // Record length of the block in the given precision.
  uint64_t computeStride(bool doublePrecision) const;
  // Entry (offset, record length) and value count for the sweep and every
  // curve; single-precision curves k >= 1 lie at 8 + 4(k - 1) (complex:
  // 16 + 8(k - 1)) inside the record.
  void createDbData(uint64_t blockStart);
  static bool checkEndiannessIsOk(fileDbSupport::db_type kind);

  // A nested sweep written as one real plot: the sweep repeats its values
  // every period, two periods or more. A curve constant over each period,
  // with a value of its own per period, names the runs (the outer sweep).
  // Binary values are compared in the file's records, stopping at the first
  // mismatch.
  bool checkDefinesNestedSweep(const char* begin, const char* end);
  // With sweep matrices and a curve naming the runs: that curve becomes
  // the outer sweep ahead of the inner one, which keeps one period; every
  // curve takes a sweep-matrix kind. The sweeps of a binary block then hold
  // their values, read from the bytes, as text sweeps do, and are no
  // longer read from the file: the matrix's cuts are counted on them, on an
  // open and on a reload alike, and releasing unused curves leaves them.
  // False, with what fails in `unheld`, when a sweep cannot hold its
  // values; the section is then half changed and is to be dropped.
  bool defineSweepMatrix(const char* begin, const char* end, std::string& unheld);

 protected:
  bool holdSweepValues(const char* begin, const char* end, std::string& unheld);

  uint32_t sweepPeriod = 0;  // 0: no nested sweep
  std::optional<uint32_t> runCurve;  // the curve found constant over each period
};

// The syntax of raw files over bytes held in memory (a mapping or a copy).
// Each plot becomes one section with an empty name whose properties are
// the header lines. Text values fill the curves at once; binary values are
// only located. Damaged data gives the complete points or records found
// and 15, or a clean failure; never values read from outside the data.
class cParser : public cBase {
 public:
  using cBase::cBase;

  // 0 ok, 15 partly read, 16 format recognised but nothing read, 3 failed.
  // A last text plot that the data end inside leaves a resume record in
  // the file record; any other outcome removes it.
  returnCode parseFileImpl(bool reload, const std::string& fileName,
                           const std::vector<cCurvePlotDataSection*>& sections, const char* begin, const char* end);
  // Reads a grown file on from the file record's resume record into the
  // same section and curves; further plots become new sections. Answers
  // rc_incompatible, with nothing changed, when the file or the section is
  // no longer as the last read left it; `sections` are the file's sections
  // that are not closing, in model order.
  returnCode readAppended(const std::string& fileName, const std::vector<cCurvePlotDataSection*>& sections,
                          const char* begin, const char* end);

  // Scores of the four layouts decide the storage kind (5 to 8) and the
  // precision; a tie that includes host-order doubles takes them. False,
  // kind 4, when no layout is plausible.
  bool estimateEndianness(cFileDbSupport& file, uint64_t start, uint64_t end);
  // Plausibility of one layout, scored on the complete records present.
  unsigned analyseBinaryData(uint64_t start, uint64_t end, bool byteReversed, bool doublePrecision) const;
  // The point count from the bytes of the block; 0 when no layout fits.
  void esimateNbOfPoints(uint64_t start, uint64_t end);

 private:
  // One-point blocks placed before a longer block chose the layout; they
  // are placed again when it does.
  struct cOnePointBlock {
    cCurvePlotDataSection* section;
    uint64_t start;
    uint64_t variables;
    bool complex;
    std::vector<uint32_t> order;
  };
  std::vector<cOnePointBlock> mOnePointBlocks;
  // The value loop of the current text plot, and the last place it could
  // be read on from.
  struct cTextValues {
    double lastIndex = -1e300;
    uint64_t complete = 0;
    bool skipping = false;
    bool reported = false;
    uint64_t resumeOffset = 0;
    uint64_t resumePoints = 0;
    double resumeIndex = -1e300;
    bool resumeSkipping = false;
    bool resumable = false;  // a place was found and the data end inside the loop
    uint64_t headerStart = 0;
    uint64_t headerEnd = 0;
  };
  cTextValues mValues;
  // The last kept plot's resume record; null when that plot cannot resume.
  std::shared_ptr<cTextResume> mResume;
  const char* mBegin = nullptr;
  const char* mEnd = nullptr;
  const char* mPos = nullptr;
  uint64_t mPlotStart = 0;  // offset of the current plot's first header line
  bool mPartial = false;
  // The file starts as a raw file: a failure is this reader's, whatever
  // else could read the bytes so far (a table of its words).
  bool mStartsAsRaw = false;
  // What the plot read last lacks ("the header ends before its Values/Binary
  // line", "993 of 1000 points read"), for the line that says why; empty
  // when it is whole.
  std::string mFinding;
  // The finding is of a plot whose header counts no points yet, as ngspice
  // writes it until its run ends ("85647 points read").
  bool mStillWritten = false;

  bool parseHeader();
  bool parseVariables();
  // False when the data part fails; sets mPartial for cut or short data.
  bool parseData();
  bool parseTextValues();
  // Reads points into the fill order until the numbers end; a point cut
  // short is taken off again. True when the data end inside the points
  // (not at a next plot).
  bool readTextPoints();
  // Takes the line end after the current position as the place to read on
  // from, if there is one.
  void markResumePlace(cTextValues& values) const;
  // A plot the data end inside: its finding, whole points `read` of the
  // `announced` ones (0: none counted yet, as while ngspice runs).
  void notePointsRead(uint64_t read, uint64_t announced);
  void keepResumeOfPlot(bool earlierPartial);
  bool sweepMayTurnOutNested() const;
  // The plots from the current position on; counts kept plots.
  void parsePlots(bool reload, const std::string& fileName, unsigned& plots, bool& partial);
  bool formSweepMatrix();
  returnCode finishRead(unsigned plots, bool partial);
  bool parseBinaryBlock();
  // Where the plots go on after a binary block at `start` whose header
  // counts `counted` of the `available` whole records.
  uint64_t nextPlotAfterBlock(uint64_t start, uint64_t counted, uint64_t available) const;
  void skipBlanks();
  void skipBlanksAndLineBreaks();
  void skipLine();
  bool readWord(std::string& word);
  bool readNumber(double& value);
  // A number of a value block, false also for one the data may have cut;
  // the position stays before it.
  bool readWholeNumber(double& value);
  void rerecord(const cOnePointBlock& block);
  void dropSection();
  returnCode failure();
  double readDouble(uint64_t offset, bool reversed) const;
  float readFloat(uint64_t offset, bool reversed) const;
};

}  // namespace ox3::curvePlotParserNutmeg

namespace ox3 {

// Reader of SPICE3/Nutmeg raw files, text and binary: maps the file (or
// reads it into memory when it cannot be mapped) and runs the syntax.
class cCurvePlotParserNutmeg {
 public:
  cCurvePlotDataFile& mDataFile;
  cCurvePlotParserOptions& mOptions;
  bool mFlagInterrupted = false;

  cCurvePlotParserNutmeg(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options)
      : mDataFile(dataFile), mOptions(options) {}

  returnCode parseFile(const std::string& fileName) { return parseFileImpl(false, fileName, {}); }
  returnCode reloadFile(const std::string& fileName, const std::vector<cCurvePlotDataSection*>& sections) {
    return parseFileImpl(true, fileName, sections);
  }
  // A grown text file read on from where its last read stopped; see
  // cParser::readAppended.
  returnCode reloadAppended(const std::string& fileName, const std::vector<cCurvePlotDataSection*>& sections) {
    return readImpl(true, true, fileName, sections);
  }
  returnCode parseFileImpl(bool reload, const std::string& fileName,
                           const std::vector<cCurvePlotDataSection*>& sections) {
    return readImpl(reload, false, fileName, sections);
  }
  // Whether the file's first line is a raw file's first header line; false
  // also when it cannot be read.
  static bool checkStartsAsRawFile(const std::string& fileName);

 private:
  // A file cut under a read of its mapping is read again as it is then,
  // what that read made undone first; a read that goes on finding it cut
  // reads a private copy, which a cut only shortens. A grown file read on
  // that is cut answers rc_incompatible, so that it is read whole.
  returnCode readImpl(bool reload, bool appended, const std::string& fileName,
                      const std::vector<cCurvePlotDataSection*>& sections);
  // One read of the bytes, from the mapping when `mapping` and it can be
  // mapped, else from a copy; `cut` when the file lost bytes the read used.
  returnCode readOnce(bool reload, bool appended, bool mapping, const std::string& fileName,
                      const std::vector<cCurvePlotDataSection*>& sections, bool& cut);
  // Leaves the sections as they were before a read: those it made go, the
  // reloaded ones are made ready again.
  void undoRead(unsigned sectionsBefore, const std::vector<cCurvePlotDataSection*>& sections);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CURVEPLOTPARSERNUTMEG_H
