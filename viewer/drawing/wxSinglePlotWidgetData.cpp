/*
 * Keeps a curve's optional comparison record and answers the small questions other code asks about
 * the curve: which parts show, whether it matches another curve, and which x range it covers. The
 * setters reach the record through resultRecord, which allocates it on first use, while clearing
 * and reading test the pointer and accept its absence. The shown checks build on one another, from
 * the conversion of a part up to the whole curve. Everything else is read from the description,
 * style flags and axes held by the base.
 */
#include "viewer/drawing/wxSinglePlotWidgetData.h"

#include <algorithm>
#include <sstream>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

wxSinglePlotWidgetData::wxSinglePlotWidgetData(wxZeruZarurereConfiguration& configuration,
                                               const wxCurveDescription& curve, const wxSinglePlotWidgetAxis& xAxis,
                                               const wxSinglePlotWidgetAxis& yAxis)
    : wxSinglePlotWidgetAnnotations(configuration, curve, xAxis, yAxis) {}

// The record is held by a unique_ptr, which cannot be copied, so its contents are duplicated
// through setResultPtr. The new curve starts with no record, so a source without one leaves it
// without one.
wxSinglePlotWidgetData::wxSinglePlotWidgetData(const wxSinglePlotWidgetData& other)
    : wxSinglePlotWidgetAnnotations(other) {
  setResultPtr(other.comparisonResult.get());
}

wxSinglePlotWidgetData& wxSinglePlotWidgetData::operator=(const wxSinglePlotWidgetData& other) {
  if (this == &other) return *this;
  wxSinglePlotWidgetAnnotations::operator=(other);
  // If other has no record, one already held here is emptied but kept. After the assignment
  // getComparisonPtr can therefore be null in the source and non-null here.
  setResultPtr(other.comparisonResult.get());
  return *this;
}

wxSinglePlotWidgetData::~wxSinglePlotWidgetData() = default;

// ---- comparison result

singlePlotWidgetData::wxCompResult& wxSinglePlotWidgetData::resultRecord() {
  // An existing record is overwritten in place, not replaced, so a pointer from getComparisonPtr
  // stays valid across the setters.
  if (!comparisonResult) comparisonResult = std::make_unique<singlePlotWidgetData::wxCompResult>();
  return *comparisonResult;
}

void wxSinglePlotWidgetData::setResultPtr(const singlePlotWidgetData::wxCompResult* result) {
  if (result != nullptr)
    resultRecord() = *result;
  else if (comparisonResult)
    comparisonResult->clear();
}

void wxSinglePlotWidgetData::setRealComparisonResult(const ox3::cCurvePlotVariableComparison& result) {
  resultRecord().copyToReal(result);
}

void wxSinglePlotWidgetData::setImagComparisonResult(const ox3::cCurvePlotVariableComparison& result) {
  resultRecord().copyRealToImag(result);
}

void wxSinglePlotWidgetData::clearComparisonResult() {
  if (comparisonResult) comparisonResult->clear();
}

// Storing an index is enough to create the record, so a non-null record does not prove that a
// comparison result was set.
void wxSinglePlotWidgetData::setCorrespondingInitialCurveIndex(unsigned kind, unsigned index, bool flag) {
  resultRecord().setCorrespondingInitialCurveIndex(kind, index, flag);
}

bool wxSinglePlotWidgetData::getCorrespondingInitialCurveIndex(unsigned& index, bool& flag) const {
  return comparisonResult && comparisonResult->getCorrespondingInitialCurveIndex(index, flag);
}

// ---- what is shown

bool wxSinglePlotWidgetData::checkRealIsShown() const {
  return realConversion != ox3::derivedCurveFunction::conversion_none;
}

// Complexity is tested first, so an imaginary conversion left set on a real curve has no effect.
bool wxSinglePlotWidgetData::checkImagIsShown() const {
  return checkCurveIsComplex() && imagConversion != ox3::derivedCurveFunction::conversion_none;
}

bool wxSinglePlotWidgetData::checkIsShown(bool imag) const {
  if (!imag) return checkRealIsShown() && (checkRealLineIsShown() || checkRealSymbolIsShown());
  return checkImagIsShown() && (checkImagLineIsShown() || checkImagSymbolIsShown());
}

bool wxSinglePlotWidgetData::checkIsShown() const { return checkIsShown(false) || checkIsShown(true); }

// Looks at the line flag alone, so it is also true for a part that is hidden or shows no symbols;
// combine it with checkIsShown(imag) to know whether points appear.
bool wxSinglePlotWidgetData::getFlagEndPointsOnly(bool imag) const {
  return imag ? !checkImagLineIsShown() : !checkRealLineIsShown();
}

bool wxSinglePlotWidgetData::checkIsMarkedForClosing() const {
  return curveDescription.postProcessDescription.checkIsMarkedForClosing();
}

std::string wxSinglePlotWidgetData::getStringExpression() const {
  const ox3::cCurvePlotVariable* curve = curveDescription.getCurvePlotVariablePtr();
  return curve ? curve->getStringExpression() : std::string();
}

std::string wxSinglePlotWidgetData::getCurveStepParameters() const {
  const ox3::cCurvePlotDataSection* section = curveDescription.postProcessDescription.section;
  if (section == nullptr) return "";
  std::ostringstream text;
  section->addRunParametersToName(text, false, true);
  return text.str();
}

bool wxSinglePlotWidgetData::checkIfPlotIsIdentical(const wxCurveDescriptionBase& other) const {
  return curveDescription.postProcessDescription == other.postProcessDescription;
}

bool wxSinglePlotWidgetData::checkIfPlotIsIdentical(unsigned sectionId, unsigned curveIndex) const {
  const ox3::cPostProcessCurveDescription& handle = curveDescription.postProcessDescription;
  return handle.getSectionId() == sectionId && handle.curveIndex == curveIndex;
}

// Compares names only, so curves that differ in section id can still match here.
bool wxSinglePlotWidgetData::checkIfPlotIsIdentical(const std::string& sectionName,
                                                    const std::string& curveName) const {
  return curveDescription.postProcessDescription.sectionName(false) == sectionName &&
         curveDescription.getName() == curveName;
}

// ---- helpers of the drawing routines

int wxSinglePlotWidgetData::symbolSize() const { return static_cast<int>(viewerConfiguration->symbolSize); }

// With a count of 0 no record index is below it, so a walk over sparse records ends at the first
// one.
unsigned wxSinglePlotWidgetData::sweepValueCount() const {
  const ox3::cCurvePlotSweepVariable* sweep = curveDescription.postProcessDescription.getCurvePlotSweepVariablePtr();
  return sweep ? sweep->size() : 0u;
}

void wxSinglePlotWidgetData::colorizationInterval(double& lo, double& hi) const {
  curveDescription.postProcessDescription.getColorizationInterval(0, lo, hi);
}

// Clip limits 0 to 10 with an interval of 4 to 20 give 4 to 10. An interval of 12 to 20 gives xMin
// 12 and xMax 10: disjoint ranges come back inverted, and callers must treat xMin > xMax as empty.
void wxSinglePlotWidgetData::drawnXRange(double& xMin, double& xMax) const {
  xMin = xAxis->clipMinValue;
  xMax = xAxis->clipMaxValue;
  if (!flagDrawColorized) return;
  double lo = 0, hi = 0;
  colorizationInterval(lo, hi);
  xMin = std::max(xMin, lo);
  xMax = std::min(xMax, hi);
}
