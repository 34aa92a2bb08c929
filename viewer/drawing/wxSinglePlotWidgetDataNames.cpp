/*
 * Builds the display names of a curve in layers: the short or complete name from the description,
 * a conversion function around it where one applies, and the section name at the end. Complex
 * curves choose between the real and the imaginary conversion, while other curves are wrapped only
 * if they need a conversion.
 */
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/values/cDerivedCurveFunction.h"

namespace {

// The name in the function of the conversion ("Mag(v)"), unchanged when
// the conversion has no function name.
std::string nameInFunction(const std::string& name, ox3::derivedCurveFunction::complex_data_conversion_type c) {
  const std::string function = ox3::cDerivedCurveFunction().getFunctionAsString(c);
  return function.empty() ? name : function + "(" + name + ")";
}

// Appends the section after a separator: "v" and "s1" give "v - s1", and an empty section leaves
// the name without a trailing dash.
std::string withSection(std::string name, const std::string& section) {
  if (!section.empty()) name += " - " + section;
  return name;
}

}  // namespace

std::string wxSinglePlotWidgetData::getRealPartCurveName(bool complete) const {
  return nameInFunction(complete ? curveDescription.getCompleteName() : curveDescription.getName(), realConversion);
}

std::string wxSinglePlotWidgetData::getImagPartCurveName(bool complete) const {
  return nameInFunction(complete ? curveDescription.getCompleteName() : curveDescription.getName(), imagConversion);
}

std::string wxSinglePlotWidgetData::getRealCurveName(bool complete) const {
  if (curveNeedsConversion()) return getRealPartCurveName(complete);
  return complete ? curveDescription.getCompleteName() : curveDescription.getName();
}

// The imag flag matters only for complex curves; for others it is ignored.
std::string wxSinglePlotWidgetData::getCurveName(bool imag, bool complete) const {
  if (checkCurveIsComplex()) return imag ? getImagPartCurveName(complete) : getRealPartCurveName(complete);
  return getRealCurveName(complete);
}

std::string wxSinglePlotWidgetData::getCurveNameWithShortSectionName(
    bool imag, const std::vector<bool>& namePartSelection, bool flagParameterValues,
    const std::map<const ox3::cCurvePlotDataSection*, std::vector<bool>>& sweepSelections) const {
  const ox3::cPostProcessCurveDescription& handle = curveDescription.postProcessDescription;
  const std::string section = handle.sectionName(namePartSelection, flagParameterValues);
  // A sweep matrix section takes its name from the selection stored for exactly this section
  // pointer. Without an entry the ordinary curve name below is used.
  if (handle.section != nullptr && handle.section->checkDefinesSweepMatrix()) {
    const auto entry = sweepSelections.find(handle.section);
    if (entry != sweepSelections.end()) {
      const std::string result = withSection(handle.getSweepMatrixCutName(entry->second), section);
      if (!checkCurveIsComplex()) return result;
      // The function encloses cut name and section together, as in "Mag(c - s)", whereas the
      // fallback below gives "Mag(v) - s".
      return nameInFunction(result, imag ? imagConversion : realConversion);
    }
  }
  return withSection(getCurveName(imag, false), section);
}

std::string wxSinglePlotWidgetData::getFullCurveName(bool imag) const {
  return withSection(getCurveName(imag, true), curveDescription.postProcessDescription.sectionName(
                                                   viewerConfiguration->checkBrowserShowsParameterValues()));
}

std::string wxSinglePlotWidgetData::getFullCurveName() const {
  return withSection(getCurveName(true, false), curveDescription.postProcessDescription.sectionName(
                                                    viewerConfiguration->checkBrowserShowsParameterValues()));
}
