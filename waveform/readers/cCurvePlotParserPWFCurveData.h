#ifndef OX_WAVEFORM_READERS_CCURVEPLOTPARSERPWFCURVEDATA_H
#define OX_WAVEFORM_READERS_CCURVEPLOTPARSERPWFCURVEDATA_H

#include <cstdint>
#include <map>
#include <vector>

#include "base/cExceptions.h"
#include "waveform/pwf/cOxPWFDataBase.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataType;
class cCurvePlotVariable;

// The PWF database of one open PWF file together with what the PWF reader
// has taken from it so far (types, per-section property and curve counts,
// completeness, change positions), so that a reload of a file still being
// written reads only what is new. Owned by the file record; the types it
// lists belong to the data model. The value loaders copy a curve's values
// from the database into the curve on first use; they log nothing and
// answer 0 or 3. Used by one thread at a time (the database locks itself
// while it talks to a writer's server).
class cCurvePlotParserPWFCurveData : public cOxPWFDataBase<cOxPWFFile, cOxPWFStringTable, cOxPWFVariable> {
 public:
  std::vector<const cCurvePlotDataType*> dataTypes;         // by PWF type index
  std::vector<const cCurvePlotDataType*> sweepMatrixTypes;  // made on demand; null until then
  std::vector<uint32_t> sectionPropertyCounts;
  std::vector<uint32_t> sectionCurveCounts;
  std::vector<bool> sectionComplete;
  std::map<uint64_t, std::vector<uint64_t>> curvePositions;

  ~cCurvePlotParserPWFCurveData() { clearIntermediateStructures(); }

  // Null past the types; the sweep-matrix form registers the matrix kind of
  // a real or complex type once (other kinds stay as they are).
  const cCurvePlotDataType* getTypePtr(unsigned index, bool sweepMatrix, cCurvePlotDataFile& file);
  // New entries: counts 0, not complete.
  void resizeIntermediate(unsigned n);
  void clearIntermediateStructures();
  // The remembered position of a curve, made 0 when new.
  uint64_t& changeIndex(uint64_t section, uint64_t curve);

  // ---- what a file cut short still holds
  // True when the file is closed by its writer and every record its
  // contents list lies inside it, or when its running writer serves it;
  // false for a file cut short or left by a writer that stopped early.
  bool checkFileIsWhole();
  // The section's records load and the curve's value blocks lie inside the
  // file and hold all its values.
  bool checkCurveValuesInFile(uint64_t section, uint64_t curve);
  // Where the furthest record the contents list, of those the file holds,
  // ends: a section's values lie before its record, which lies before its
  // index record, so no load reads past it.
  uint64_t listedRecordsEnd();
  // Where the furthest record the contents list ends, whether or not the
  // file holds it.
  uint64_t contentsEnd() const;

  // ---- value loaders: entry pair 0 of the curve names (section, curve)
  // By the curve's data kind; kind 44 reworks logic texts against the one
  // before. 3 for kinds without a loader.
  returnCode loadCurveValues(cCurvePlotVariable& curve, bool replaceDigitalX);
  returnCode loadDataFromPwfDbDouble(cCurvePlotVariable& curve);
  returnCode loadDataFromPwfDbFloat(cCurvePlotVariable& curve);
  returnCode loadDataFromPwfDbDoubleComplex(cCurvePlotVariable& curve);
  returnCode loadDataFromPwfDbFloatComplex(cCurvePlotVariable& curve);
  returnCode loadDataFromPwfDbParameterizedDouble(cCurvePlotVariable& curve);
  returnCode loadDataFromPwfDbParameterizedDoubleComplex(cCurvePlotVariable& curve);
  returnCode loadDataFromPwfDbParameterizedFloat(cCurvePlotVariable& curve, bool complex);
  returnCode loadDataFromPwfDbString(cCurvePlotVariable& curve);
  returnCode loadDataFromPwfDbInt64SparseLogic(cCurvePlotVariable& curve, unsigned width, bool replaceDigitalX);

 private:
  // Asks the database; false for a missing entry pair or a refused request.
  bool fetch(const cCurvePlotVariable& curve, pwf_data_value_type& record);
  // Copies count x values (when x is set) then the y values behind them.
  returnCode copyValues(cCurvePlotVariable& curve, const void* x, size_t xSize, const void* y, size_t ySize);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CCURVEPLOTPARSERPWFCURVEDATA_H
