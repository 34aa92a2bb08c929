#ifndef OX_VIEWER_CURVES_WXCURVEDESCRIPTION_H
#define OX_VIEWER_CURVES_WXCURVEDESCRIPTION_H

#include <string>
#include <vector>

#include "base/parsers/oxComplex.h"
#include "viewer/curves/wxCurveStyle.h"
#include "waveform/model/cPostProcessCurveDescription.h"

namespace ox3 {
class cCurvePlotDataSection;
class cCurvePlotSweepVariable;
class cCurvePlotVariable;
}  // namespace ox3

// The viewer's handle on one curve: which section, which curve of it,
// which sweep-matrix cut (the handle's two vectors), which digital
// representation, and how it is drawn. It names and styles a curve and
// answers questions about it, but loads nothing: see wxCurveDescription.
//
// Valid when the handle's section is set and its curve index lies below
// the section's number of curves. An x/y curve carries its own x values;
// every other curve takes them from the x-axis sweep variable, the one
// the last entry of the sweep permutation names (0 when it is empty).
// Questions on an invalid description answer 0, "", "x", false, null or
// leave their outputs untouched, except where a throw is stated
// (ox3::cLoggedException). The section is not owned and must outlive the
// description's use. A value: copies copy every member.
class wxCurveDescriptionBase {
 public:
  wxCurveStyle curveStyle;
  ox3::cPostProcessCurveDescription postProcessDescription;

  // Default style, no section, curve index 0, digital representation 2.
  wxCurveDescriptionBase() = default;
  wxCurveDescriptionBase(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const wxCurveStyle& style);
  wxCurveDescriptionBase(ox3::cCurvePlotDataSection* section, unsigned curveIndex);

  // ---- pointing at a curve; both sweep-matrix vectors are emptied. A
  // section with fewer curves than the index gives an empty description.
  void init(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const wxCurveStyle& style);
  // The style stays.
  void init(ox3::cCurvePlotDataSection* section, unsigned curveIndex);
  // init only when section or index differ; otherwise nothing, the style
  // included.
  void initIfNecessary(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const wxCurveStyle& style);
  // Section null, index 0, vectors empty.
  void invalidate();

  // ---- the curve
  bool checkIsVariable() const;
  bool checkIsExpressionVariable() const { return false; }
  ox3::cCurvePlotVariable* getCurvePlotVariablePtr();
  const ox3::cCurvePlotVariable* getCurvePlotVariablePtr() const;
  // Throw "wxCurveDescriptionBase::curvePlotVariable" without a section
  // and the handle's exception for a bad index.
  ox3::cCurvePlotVariable& curvePlotVariable();
  const ox3::cCurvePlotVariable& curvePlotVariable() const;
  // The source of an identical copy (derivation kind 2), else the curve.
  ox3::cCurvePlotVariable& curvePlotVariableOrIdentical();
  // Throws "wxCurveDescriptionBase::curvePlotSweepVariable" without one.
  ox3::cCurvePlotSweepVariable& curvePlotSweepVariable();
  const ox3::cCurvePlotSweepVariable& curvePlotSweepVariable() const;

  // ---- values: the buffer as that element type, null when the curve's
  // kind stores another; throw like curvePlotVariable when not valid
  const float* floatVariable() const;
  const double* doubleVariable() const;
  const ox3::float_complex* floatComplexVariable() const;
  const ox3::double_complex* doubleComplexVariable() const;
  // The x-axis sweep variable's values; without one an x/y curve's own
  // (its x values come first), null for any other curve and without a
  // section; a bad index without a sweep variable throws.
  const float* floatSweepVariable() const;
  const double* doubleSweepVariable() const;
  unsigned size() const;

  // ---- names and units
  std::string getName() const;
  // The name with the sweep-matrix cut in a sweep-matrix section.
  std::string getCompleteName() const;
  // waveform("<section's complete name>","<curve name>"), names written
  // unchanged; the flag names runs by their parameter values.
  std::string getFullCurveName(bool withRunParameters) const;
  std::string getSweepVariableName() const;
  std::string getFileName() const;
  // Throws like curvePlotVariable when not valid.
  std::string getVariableUnitStr() const;
  std::string getSweepVariableUnitStr() const;
  int getVariableUnitIdentifier() const;
  int getSweepVariableUnitIdentifier() const;
  // Label with SI prefix, scale factor and enumeration labels for the
  // range min..max.
  void getVariableLabelAndScaleFactor(const double& min, const double& max, std::string& label, double& factor,
                                      ox3::derivedCurveFunction::complex_data_conversion_type conversion,
                                      std::vector<std::string>& labels) const;
  // An x/y curve answers for its own x range, not the given one.
  void getSweepVariableLabelAndScaleFactor(const double& min, const double& max, std::string& label,
                                           double& factor) const;

  // ---- ranges (NaN from the curve when not computed)
  double getMinX() const;
  double getMaxX() const;
  double getRealMinY() const;
  double getRealMaxY() const;
  double getImagMinY() const;
  double getImagMaxY() const;
  bool checkForLogarithmicSweepVariable() const;
  // False when both pens agree; otherwise whether the curve is complex.
  bool checkIfImagPenIsDifferentAndCurveIsComplex() const;
  // The digital value at a position in the description's representation.
  bool getDigitalCurveValue(std::string& text, unsigned position) const;

 protected:
  // The x-axis sweep variable, null when there is none.
  const ox3::cCurvePlotSweepVariable* xAxisSweepVariable() const;
};

// A description that keeps its curve's values in memory: init loads the
// curve and the sweep variables it needs and takes one load reference on
// each; re-initialising, assigning or destroying it gives back exactly the
// references it took, no more, so the data model may free the values of
// curves nobody shows.
//
// References are taken on the curve, on its derivation source when it is
// derived, and on every sweep variable of the section when it is not an
// x/y curve. A failed init throws ox3::cLoggedException and leaves the
// description on its curve holding the references counted so far; a
// failed construction gives them back before the exception leaves. The
// counters are plain integers: one thread at a time.
class wxCurveDescription : public wxCurveDescriptionBase {
 public:
  wxCurveDescription() = default;
  wxCurveDescription(ox3::cCurvePlotDataSection* section, unsigned curveIndex);
  wxCurveDescription(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const wxCurveStyle& style);
  // Same curve, style, cut and digital representation, own references.
  wxCurveDescription(const wxCurveDescription& other);
  // init(other): the digital representation stays.
  wxCurveDescription& operator=(const wxCurveDescription& other);
  ~wxCurveDescription();

  // Gives back, points at the curve, loads and takes references. A curve
  // of one value with "no symbol" and no Symbol property gets crosses.
  void init(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const wxCurveStyle& style);
  // With a default-constructed style.
  void init(ox3::cCurvePlotDataSection* section, unsigned curveIndex);
  // The other's section, index, style and cut.
  void init(const wxCurveDescription& other);
  // False, nothing changed, when section and index are the present ones.
  bool initIfNecessary(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const wxCurveStyle& style);
  // Gives back what the description holds; it still points at its curve.
  void decrementReferenceCounters();
  // Empties the description and forgets its references without giving
  // them back: for owners that outlive the sections.
  void invalidate();

 private:
  // The references taken, in the order init takes them.
  struct cHeldReferences {
    ox3::cCurvePlotDataSection* section = nullptr;
    unsigned sweepVariables = 0;  // sweep variables 0 .. n-1
    bool source = false;
    unsigned sourceIndex = 0;
    bool curve = false;
    unsigned curveIndex = 0;
  };
  cHeldReferences held;

  void initOrGiveBack(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const wxCurveStyle& style);
  void loadAndTakeReferences();
};

#endif  // OX_VIEWER_CURVES_WXCURVEDESCRIPTION_H
