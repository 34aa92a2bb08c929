#ifndef OX_WAVEFORM_MODEL_CPOSTPROCESSCURVEDESCRIPTION_H
#define OX_WAVEFORM_MODEL_CPOSTPROCESSCURVEDESCRIPTION_H

#include <string>
#include <vector>

#include "waveform/values/derivedCurveFunction.h"

namespace ox3 {

class cAlgebraicCurve;
class cCurvePlotDataSection;
class cCurvePlotDataType;
class cCurvePlotSweepVariable;
class cCurvePlotVariable;

// The value by which calculations name one curve: a section, a curve index
// in it and, in a sweep-matrix section, the sweep permutation (its last
// entry the x-axis sweep) and the cut (one value index per sweep) of one
// sub-curve; with the complex conversion and digital format to show it in.
//
// Owns nothing and may outlive what it names: it is valid while its
// section is set and its index is below the section's curve count, and
// every access checks that. Only curve() and the names built from it throw
// (cLoggedException) for an invalid handle; everything else answers a
// neutral value. Messages go into the caller's text. No locking.
class cPostProcessCurveDescription {
 public:
  using complex_data_conversion_type = derivedCurveFunction::complex_data_conversion_type;
  using digital_data_type = derivedCurveFunction::digital_data_type;

  cCurvePlotDataSection* section = nullptr;  // not owned
  unsigned curveIndex = 0;
  std::vector<unsigned> sweepPermutation;
  std::vector<unsigned> sweepIndices;
  complex_data_conversion_type conversion = derivedCurveFunction::conversion_real;
  unsigned selector = 0;  // travels with copies; nothing here reads it
  bool flag = false;      // likewise
  digital_data_type digitalFormat = derivedCurveFunction::digital_binary;

  cPostProcessCurveDescription() = default;
  cPostProcessCurveDescription(cCurvePlotDataSection* section, unsigned curveIndex);
  cPostProcessCurveDescription(cCurvePlotDataSection* section, unsigned curveIndex,
                               complex_data_conversion_type conversion, unsigned selector, bool flag);

  // ---- setting
  void clear() { *this = cPostProcessCurveDescription(); }
  // Empties the cut; conversion, selector, flag and format are kept.
  void setCurve(cCurvePlotDataSection* section, unsigned curveIndex);
  void setCurve(cCurvePlotDataSection* section, unsigned curveIndex, const std::vector<unsigned>& permutation,
                const std::vector<unsigned>& cut);
  void initForSweepMatrix(const std::vector<unsigned>& permutation, const std::vector<unsigned>& cut);
  void clearSweepMatrix();
  // In a section of n >= 2 sweeps, a permutation shorter than n becomes
  // 0 … n-1 with a cut of n zeros.
  void initForSweepMatrixIfNecessary();

  // Same section object, index and permutation; cuts equal but for the
  // x-axis entry. Conversion, selector, flag and format are not compared.
  bool operator==(const cPostProcessCurveDescription& other) const;

  // ---- validity
  bool check() const;
  // "Bad curve definition." or "Bad curve index.".
  bool check(std::string& message) const;
  // check(), then a real or complex kind (17-20, 23-26, 29-32, 53), else
  // "Incompatible data type.".
  bool checkCurve(std::string& message) const;
  bool checkDataType(const cCurvePlotVariable& curve, std::string& message) const;

  // ---- the curve
  // Throw cLoggedException ("cFFTAnalysisArguments::resultCurve") for an
  // invalid handle.
  cCurvePlotVariable& curve();
  const cCurvePlotVariable& curve() const;
  cCurvePlotVariable* getCurvePtr();
  const cCurvePlotVariable* getCurvePtr() const;
  unsigned getSectionId() const;
  // The last permutation entry, 0 when empty.
  unsigned getSweepVariableIndex() const;
  cCurvePlotSweepVariable* getCurvePlotSweepVariablePtr();
  const cCurvePlotSweepVariable* getCurvePlotSweepVariablePtr() const;
  bool checkIsSweepMatrixVariable() const;
  const cCurvePlotDataType* getYAxisTypePtr() const;
  // x/y curves: their x type; others: the type of the sweep at permutation
  // position n-1 (sweep n-1 when the permutation does not name one).
  const cCurvePlotDataType* getXAxisTypePtr() const;
  unsigned getTypeVectorSize() const;
  bool checkCurveIsComplex() const;
  bool checkCurveIsDigitalBus() const;
  bool checkCurveIsDigital() const;
  bool checkIsDiscreteCurve() const;
  bool checkIsSparseCurve() const;
  bool checkIsAlgebraicCurve() const;
  cAlgebraicCurve* getAlgCurvePtr() const;
  // The derivation source of a derived curve when it exists, else the curve.
  cCurvePlotVariable* getDerived();
  const cCurvePlotVariable* getDerived() const;
  // The same for identical copies (derivation kind 2) only.
  cCurvePlotVariable* getCurvePtrOrIdenticalDerived();
  const cCurvePlotVariable* getCurvePtrOrIdenticalDerived() const;
  bool checkTypeEnumCanBeExtended(std::vector<std::string>& strings) const;

  // ---- colorization: triples of colour, lower bound, upper bound
  bool checkCurveIsColorized() const;
  unsigned getColorizationColor(unsigned n) const;
  // -1e300 and 1e300 where the triple has no bound.
  void getColorizationInterval(unsigned n, double& lower, double& upper) const;

  // ---- values
  // Reads the curve (or its derivation source) and its sweeps when needed,
  // and computes the x extremes and monotony; with checkMonotone an x axis
  // that is not monotone fails. False with a message.
  bool load(bool checkMonotone, std::string& message);
  static bool load(cCurvePlotDataSection* section, unsigned curveIndex, const std::vector<unsigned>& permutation,
                   const std::vector<unsigned>& cut, bool checkMonotone, std::string& message);
  static bool loadImpl(cCurvePlotDataSection& section, cCurvePlotVariable& curve,
                       const std::vector<unsigned>& permutation, const std::vector<unsigned>& cut,
                       bool checkMonotone, std::string& message, unsigned curveIndex, bool loadFlag);
  // Values along x: an x/y curve's count, else the smaller of the curve's
  // and its x sweep's (derived curves count their source).
  unsigned getNbOfValues() const;
  double getMinXAxisValue() const;
  double getMaxXAxisValue() const;
  // start 0, step 1, count 0 and false when the cut does not fit.
  bool computeSweepMatrixCoordinates(unsigned& start, unsigned& step, unsigned& count) const;
  bool checkCurveDataTypeCanBePostProcessed() const;
  bool checkCurveCanBeReduced() const;
  bool checkVariableWasReloaded() const;
  // The section, curve, x sweep or cut is going away.
  bool checkIsMarkedForClosing() const;
  bool findInterpolatedValue(double x, unsigned sweepIndex, unsigned start, unsigned step, unsigned count,
                             unsigned& index, double& real, double& imaginary) const;
  // An algebraic curve's value at (x, y).
  bool findInterpolatedValue(double x, double y, unsigned& index, double& real, double& imaginary) const;

  // ---- names
  std::string getName() const;
  // Throws for an invalid handle.
  std::string getCompleteName() const;
  std::string sectionName(bool withRunParameters) const;
  std::string sectionName(const std::vector<bool>& selection, bool withRunParameters) const;
  std::string getSweepMatrixCutName(const std::vector<bool>& selection) const;
  std::string getSweepMatrixCutName() const;
  // "[1,2,3]".
  void createVectorString(const std::vector<unsigned>& values, std::string& text) const;

  // ---- result curves
  // An invalid handle appends an unnamed curve of the type to the section
  // and names it; a valid one gives its curve the type when one is given.
  bool createVariableIfNecessary(const cCurvePlotDataType* type, cCurvePlotDataSection* section,
                                 std::string& message);

 private:
  // The x-axis sweep at permutation position n-1.
  const cCurvePlotSweepVariable* lastPositionSweep() const;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CPOSTPROCESSCURVEDESCRIPTION_H
