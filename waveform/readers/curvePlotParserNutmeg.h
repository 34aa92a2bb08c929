#ifndef OX_WAVEFORM_READERS_CURVEPLOTPARSERNUTMEG_H
#define OX_WAVEFORM_READERS_CURVEPLOTPARSERNUTMEG_H

#include <cstdint>
#include <string>
#include <vector>

#include "waveform/readers/cCurveParserIntermediate.h"

namespace ox3::curvePlotParserNutmeg {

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

  // A parametric sweep folded into one real plot: the sweep repeats every
  // period and a curve is constant over each period. Binary values are
  // compared in the file's records, stopping at the first mismatch.
  bool checkDefinesSweepMatix(const char* begin, const char* end);
  // The constant curve becomes the outer sweep ahead of the inner one,
  // which keeps one period; every curve takes a sweep-matrix kind.
  void defineSweepMatrix();

 protected:
  uint32_t sweepPeriod = 0;
  uint32_t sweepCurve = 0;  // the curve found constant over each period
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
  returnCode parseFileImpl(bool reload, const std::string& fileName,
                           const std::vector<cCurvePlotDataSection*>& sections, const char* begin, const char* end);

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
  const char* mBegin = nullptr;
  const char* mEnd = nullptr;
  const char* mPos = nullptr;
  bool mPartial = false;

  bool parseHeader();
  bool parseVariables();
  // False when the data part fails; sets mPartial for cut or short data.
  bool parseData();
  bool parseTextValues();
  bool parseBinaryBlock();
  void skipBlanks();
  void skipBlanksAndLineBreaks();
  void skipLine();
  bool readWord(std::string& word);
  bool readNumber(double& value);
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
  returnCode parseFileImpl(bool reload, const std::string& fileName,
                           const std::vector<cCurvePlotDataSection*>& sections);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CURVEPLOTPARSERNUTMEG_H
