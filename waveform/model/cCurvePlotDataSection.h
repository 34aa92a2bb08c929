#ifndef OX_WAVEFORM_MODEL_CCURVEPLOTDATASECTION_H
#define OX_WAVEFORM_MODEL_CCURVEPLOTDATASECTION_H

#include <list>
#include <ostream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "waveform/calculator/cAlgebraicCurve.h"
#include "waveform/model/cClosingCurveIndex.h"
#include "waveform/model/cCurvePlotDataCurveHierarchy.h"
#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

class cCurvePlotDataFile;
class cWaveformExpression;

namespace curvePlotDataSection {

// Analysis kinds, 0 to 31; 32 for none known.
enum analysisType : int {
  dc = 0, op = 1, tran = 2, ac = 3, sst = 4, sstnoise = 5, fsst = 6, tsst = 7, extract = 8, modsst = 9,
  tmodsst = 10, fmodsst = 11, fourmodsst = 12, digital = 13, noise = 14, sstxf = 15, sstac = 16, fft = 17,
  post_process = 18, sstjitter = 19, network = 20, calculator = 21, transfer_function = 22, dc_sweep = 23,
  ac_sweep = 24, violations = 25, info = 26, info_primitives = 27, info_subcircuits = 28, s_parameters = 29,
  transient_s_parameters = 30, sweep = 31, unknown_analysis = 32
};

std::string typeToString(analysisType type);
// Lower-cases the text first; unknown_analysis for anything unknown.
analysisType stringToType(const std::string& text);

}  // namespace curvePlotDataSection

// One data section of a waveform source (one analysis or run): its own
// properties, sweep variables and curves held by value, the records its
// curves point at (kept in lists so that their addresses survive the
// curves' vector growing), the curve tree, and the name parts by which the
// user tells sections apart. The file record belongs to the data model
// root. A copy's curves keep pointing at the records of the original, so a
// copy of a filled section is usable only while the original lives. No
// locking: used under the root's mutex.
class cCurvePlotDataSection : public cCurvePlotProperties {
 public:
  using analysisType = curvePlotDataSection::analysisType;

  cCurvePlotDataCurveHierarchy mCurveHierarchy;
  cFileDbSupport* mFileDbSupport = nullptr;  // not owned; may be null
  std::string mName;
  unsigned mStepIndex = 0;  // run index; 0 = no run
  std::vector<unsigned> mStepParameters;  // positions of Run Parameters, in step order
  unsigned mAlterIndex = 0;
  unsigned mAdditionalDifferentiatorIndex = 0;
  bool mShowSectionName = false;
  bool mShowAnalysisType = false;
  std::vector<cCurvePlotSweepVariable> mSweepVariables;
  std::vector<cCurvePlotVariable> mVariables;
  std::list<cAlgebraicCurve> mAlgebraicCurves;
  std::list<cCurvePlotProperties> mCurvePropertyLists;
  analysisType mAnalysisType = curvePlotDataSection::unknown_analysis;
  bool mCurveHierarchyCreated = false;
  bool mMustClose = false;
  int mReferenceCounter = 0;  // never below 0
  unsigned mReloadFlags = 0;
  unsigned mIdentifier = 0;
  unsigned mNextUniqueCurveNameIndex = 1;

  // Curve positions by each name form, built on the first lookup after the
  // curves changed; every list is in curve order.
  struct cCurveNameIndex {
    size_t builtFor = ~size_t(0);
    std::unordered_map<std::string, std::vector<unsigned>> forms[8];
  };
  mutable cCurveNameIndex mNameIndex;
  // The curves marked to close, for the reload matching.
  mutable cClosingCurveIndex mClosingIndex;

  cCurvePlotDataSection(cFileDbSupport& file, unsigned identifier);
  cCurvePlotDataSection(const std::string& name, cFileDbSupport* file, unsigned identifier);
  cCurvePlotDataSection(const std::string& name, cFileDbSupport& file, unsigned identifier);

  void initAtConstruction();
  // Drops curves, sweep variables and their property records.
  void clear();
  // Marks everything to close and empties what the reader refills.
  void initForReload(bool resetValues);

  // ---- identity and file
  const std::string& name() const { return mName; }
  void setName(const std::string& text) { mName = text; }
  fileDbSupport::db_type getDbType() const;
  std::string fileName() const;
  std::string uniqueShortFileName() const;
  const std::string& uniqueShortFileNameOrSectionName() const;
  bool checkDbSupportActive() const;
  bool checkSectionNameIsUniqueByConstruction() const;
  bool checkCanBeReloaded() const;
  bool getFlagReloaded() const;
  // Clearing it clears the reload bits too.
  void setFlagReloaded(bool on);

  // ---- analysis kind
  void setAnalysisType(analysisType type) { mAnalysisType = type; }
  // False when the text names no kind (32 is stored).
  bool setAnalysisType(const std::string& text);
  std::string analysisTypeString() const { return curvePlotDataSection::typeToString(mAnalysisType); }
  void setAnalysisTypeFromSweepVariable();
  void updateAnlysisTypeFromSweepVariable(curvePlotDataType::dataUnit unit);

  // ---- names for the user
  std::string completeName(bool withRunParameters) const;
  // Five entries: file and name, kind, alter, run, differentiator.
  std::string completeName(const std::vector<bool>& selection, bool withRunParameters) const;
  void addRunParametersToName(std::ostream& out, bool withRunIndex, bool withParameters) const;

  // ---- marks, counters and reload bits
  void setFlagMustClose(bool on);
  bool checkMustClose() const;
  bool checkSomethingChanged() const;
  void incrementReferenceCounter() { ++mReferenceCounter; }
  // Never below 0; whether it was above 0.
  bool decrementReferenceCounter();
  bool checkCurvesAreReferedTo() const;
  bool checkIsReferedTo() const { return mReferenceCounter > 0 || checkCurvesAreReferedTo(); }
  bool checkAllVariablesMustClose() const;
  bool clearCurvesInToolBoxSection();
  void setReloadFlag(unsigned n, bool on);
  bool checkReloadFlag(unsigned n) const { return (mReloadFlags & (1u << (n % 32))) != 0; }
  void setReloadNameChanged(bool on) { setReloadFlag(0, on); }
  bool checkReloadNameChanged() const { return checkReloadFlag(0); }
  void setReloadVariablesAdded(bool on) { setReloadFlag(1, on); }
  bool checkReloadVariablesAdded() const { return checkReloadFlag(1); }
  void setReloadVariablesRemoved(bool on) { setReloadFlag(2, on); }
  bool checkReloadVariablesRemoved() const { return checkReloadFlag(2); }
  void setReloadNewSection(bool on) { setReloadFlag(3, on); }
  bool checkReloadNewSection() const { return checkReloadFlag(3); }
  void setReloadValueChanged(bool on) { setReloadFlag(4, on); }
  bool checkReloadValueChanged() const { return checkReloadFlag(4); }
  void setReloadSweepValueChanged(bool on) { setReloadFlag(5, on); }
  bool checkReloadSweepValueChanged() const { return checkReloadFlag(5); }

  // ---- whole-section value maintenance
  // Releases the values nobody holds, when the file can read them again.
  void collectGarbage();
  void reloadReferencedCurvesFromDb();
  // Loads the curves of the given indices (out of range ones are passed
  // over), and the sweeps first when asked, as each curve's loadDataFromDb
  // does; those whose values share the records of a binary block are read
  // in one pass over the records, the file's pages let go behind it. True
  // when every curve loaded.
  bool loadCurvesFromDb(cOxLogger* logger, const std::vector<unsigned>& curves, bool withSweeps);
  // Every sweep and every curve.
  bool loadAllCurvesFromDb(cOxLogger* logger);
  // Extremes of every item whose values are present (not closing, not
  // released); sweeps and x/y curves also get their monotony.
  void computeMinMaxValuesOfLoadedCurves();
  void resetMinMaxInitialized();
  void decolorizeAllCurves();
  void createCurveHierarchy(unsigned mergeLimit, bool groupComponents);
  curvePlotDataType::dataUnit getXAxisUnitIdentifier() const;
  bool containsComplexCurves() const;
  bool checkVariablesHaveDoublePrecision() const;
  unsigned getCompleteNumberOfVariables() const { return static_cast<unsigned>(mVariables.size()); }

  // ---- adding curves and sweep variables
  unsigned addVariable(const cCurvePlotDataType* type, const std::string& name);
  unsigned addSweepVariable(const cCurvePlotDataType* type, const std::string& name, unsigned direction);
  // The first identical sweep variable, else a new one.
  unsigned findSweepVariable(const cCurvePlotDataType* type, const std::string& name, unsigned direction);
  // The text, or the text with "_" and the section's rising counter.
  std::string generateUniqueCurveName(const std::string& text);

  // ---- sweep matrix
  bool checkDefinesSweepMatrix() const { return mSweepVariables.size() > 1; }
  void getDefaultSweepPermutationArray(std::vector<unsigned>& out) const;
  unsigned computeNbOfCutsPerCurve(const std::vector<unsigned>& permutation) const;
  unsigned computeNbOfCutsPerCurve() const;
  unsigned computeSweepMatrixCurveIndex(unsigned curveNumber, const std::vector<unsigned>& permutation,
                                        const std::vector<unsigned>& cut, unsigned& product) const;
  bool computeSweepIndicesForCut(unsigned cutNumber, const std::vector<unsigned>& permutation,
                                 std::vector<unsigned>& cut) const;
  void computeSweepDataVectors(const double** doubles, const float** floats, const unsigned long long** integers,
                               unsigned sweepNumber, unsigned& count,
                               derivedCurveFunction::value_monotony_type& monotony) const;

  // ---- per-curve properties and step parameters
  cCurvePlotProperties* getCurvePropertyPtr(unsigned n);
  void addCurveProperties(unsigned n, const cCurvePlotProperties& properties);
  void addSweepVariableProperties(unsigned n, const cCurvePlotProperties& properties);
  void setCurveProperties(unsigned n, const cCurvePlotProperties& properties);
  void removeCurveProperties(unsigned n);
  void clearCurveProperties();
  void pushBackStepParameter(const std::string& name, const std::string& value);
  void pushBackStepParameter(const std::string& name, const double& value);
  void pushBackStepParameter(const std::string& name, const double& real, const double& imaginary);
  void setStepParameters(const std::list<std::pair<std::string, double>>& parameters);
  void computeListOfStepParameters(std::vector<curvePlotProperties::cProperty>& out) const;
  const cCurvePlotDataType* getDerivedVariableXAxisType(const cCurvePlotVariable& curve) const;

  // ---- curves by name; "not found" is the curve count
  // Eight passes from `start`: exact, lower case, stripped (inside the
  // parentheses), lower-case stripped, and the same with "/" read as ".".
  unsigned findVariableIndex(unsigned start, const std::string& name) const;
  unsigned findVariableIndex(const std::string& name) const { return findVariableIndex(0, name); }
  unsigned findVariableIndexCaseSensitive(unsigned start, const std::string& name) const;
  unsigned findVariableIndex(unsigned start, const cCurvePlotDataType* type, const std::string& name) const;
  unsigned findCurrentVariableIndex(const std::string& name) const;
  unsigned findVoltageVariableIndex(const std::string& name) const;
  unsigned findVoltageOrLogicVariableIndex(const std::string& name) const;
  void findAllVariableIndices(const std::string& name, bool wildcards, std::vector<unsigned>& out) const;
  void findAllVariableIndicesVoltageOrLogic(const std::string& name, bool wildcards, std::vector<unsigned>& out) const;
  unsigned findSweepVariableIndex(unsigned start, const std::string& name) const;
  unsigned findSweepVariableIndex(const std::string& name) const { return findSweepVariableIndex(0, name); }
  // Among curves marked to close; `start` follows a reader that re-adds
  // curves in their old order.
  unsigned findClosingVariableIndexUpdateStart(unsigned& start, const std::string& name) const;
  // A reference to one cut, "curve [vs x] - sweep=value - …", naming every
  // sweep but the x axis: the curve with the permutation (x axis last) and
  // the value indices; the curve count when it does not resolve.
  unsigned findVariableIndexForSweepMatrix(const std::string& reference, std::vector<unsigned>& permutation,
                                           std::vector<unsigned>& cut) const;
  unsigned findClosingVariableIndex(const std::string& name) const;
  unsigned findVariableCheckType(const cCurvePlotDataType* type, const std::string& name);
  unsigned findNextVariableCheckType(unsigned start, const cCurvePlotDataType* type, const std::string& name);
  unsigned findVariableDontCheckType(const cCurvePlotDataType* type, const std::string& name);
  unsigned findNextVariableDontCheckType(unsigned start, const cCurvePlotDataType* type, const std::string& name);
  unsigned findClosingVariableDontCheckType(const cCurvePlotDataType* type, const std::string& name);
  unsigned findClosingNextVariableUpdateStart(unsigned& start, const cCurvePlotDataType* type, const std::string& name);
  unsigned findClosingNextVariableDontCheckType(unsigned start, const cCurvePlotDataType* type,
                                               const std::string& name);
  // Curve names may change only through the section, or callers drop the
  // name indices after renaming curves themselves.
  void invalidateCurveNameIndex() const {
    mNameIndex.builtFor = ~size_t(0);
    mClosingIndex.drop();
  }

  // ---- value layout conversions
  // Every x/y curve gets the contiguous layout.
  void balanceParameterizedCurves();
  // Integer sweeps and curves get double types (their bytes stay).
  void convertIntVariablesToReal(cCurvePlotDataFile& file);
  // With exactly one sweep, position-x curves get their own x values; when
  // every curve did, the sweep goes. False on the first curve that fails.
  bool convertSparseVariablesToParameterizedVariables(cCurvePlotDataFile& file);
  // A logic-vector curve read with its own x values comes to index the
  // single sweep variable; x values the sweep lacks are merged into it in
  // one pass and the other sparse curves follow the shifted positions.
  bool convertParameterizedDataToSparse(unsigned curveNumber);
  bool convertDoubleParameterizedLogicVectorToSparse(cCurvePlotVariable& curve, cCurvePlotVariable& sweep,
                                                     std::vector<unsigned>& insertedPositions) const;
  // Repeats a logic curve's last value at the end of the x range.
  bool duplicateLastValueIfNecessary(cCurvePlotVariable& curve) const;

  // ---- properties for plug-ins and embedding programs. Texts handed out
  // are appended to `strings`, which must outlive the record; positions
  // past the end leave the record untouched (id 0 ends an enumeration).
  // Reading a change entry clears what it reports.

  void getSectionProperty(int k, _ox_wp_prop_type* record, std::list<std::string>& strings);
  // Items count the sweep variables first, then the curves.
  void getCurveProperty(int item, int k, _ox_wp_prop_type* record, std::list<std::string>& strings);
  // Section property k as a model property; k is consumed on the way.
  bool getSectionProperty(int& k, curvePlotProperties::cProperty& out) const;
  // Property k of a curve in text form: enumeration texts of kind 64 and
  // the type name first.
  bool getCurveProperty(int curve, int& k, curvePlotProperties::data_type& type, std::string& name,
                        std::string& value, double& real) const;
  // Inert parts of the interface.
  void getVariableProperty(int, int, _ox_wp_prop_type*) const {}
  const double* getVariableDataDouble(int) const { return nullptr; }
  void copyVariableDataDouble(int, double*, int) const {}

  // ---- sweeps computed from a start and a step, and algebraic curves

  // Sweep 0 (created when there is none) becomes a generated sweep of
  // `count` values start + i × step (file kind 37); a NaN start or step
  // adds no X Start and X Step. Answers 0.
  int updateOrCreateArtSweepVariable(const cCurvePlotDataType* type, const std::string& name, double xStart,
                                     double xStep, unsigned count);
  // The sweep "x" of values 0, 1, 2, ….
  int updateOrCreateTrivialArtSweepVariable(cCurvePlotDataFile& file, unsigned count);
  // From the X Start, X Step, x names and units of the section and its
  // curves; -1 (nothing changed) when the curves disagree on a start and
  // step.
  int updateOrCreateArtSweepVariable(cCurvePlotDataFile& file);
  // Gives the curve an algebraic record owned by the section (reused when
  // it has one) holding the text and expression.
  void defineOrUpdateAlgebraicCurve(cCurvePlotVariable& curve, const std::string& text,
                                    const cWaveformExpression& expression);
  // The same, typing the curve as algebraic and its x axis after the
  // expression's variable.
  void defineOrUpdateAlgebraicCurve(cCurvePlotDataFile& file, cCurvePlotVariable& curve, const std::string& text,
                                    const cWaveformExpression& expression);
  // The curve of that name, added when there is none.
  bool defineOrUpdateAlgebraicCurve(cCurvePlotDataFile& file, const std::string& text, const std::string& curveName,
                                    const cWaveformExpression& expression, unsigned& curveNumber);
  // The curve an assignment names; false for other expressions.
  bool defineOrUpdateAlgebraicCurve(cCurvePlotDataFile& file, const std::string& text,
                                    const cWaveformExpression& expression, unsigned& curveNumber);
  bool updateAlgebraicCurveValues(const std::string& curveName, double from, double to, double step,
                                  bool logarithmic, double yTolerance);

  // ---- debug output to standard output
  void pSectionInfo() const;
  void pVariableInfo() const;
  void pReferenceCounters() const;

 private:
  // The tolerant searches' last pass: a sweep-matrix reference.
  unsigned sweepMatrixPass(const std::string& name) const;
  void addRecord(cCurvePlotVariable& curve, const cCurvePlotProperties& properties);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CCURVEPLOTDATASECTION_H
