/*
 * Decides which curves a plot may draw, merges a requested curve into one already shown, and keeps
 * the plot's link to its post-process section and its page. The admission checks share helper
 * tests, and curveRefusal walks through similar tests to put a refusal into words. Reports to the
 * page are dropped while flagPageCallBacks is off. The section is reference counted: this object
 * holds one reference from the time it creates or is given a section until it is replaced or the
 * object is destroyed.
 */
#include "viewer/plots/cPlotWidgetCommon.h"

#include <algorithm>

#include "gui/backend/gtkApplicationRoot.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/curves/wxCurveDescription.h"
#include "viewer/plots/wxAnalogPlotVirtual.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"

using namespace zeruZarurereActionNumber;

namespace {

namespace kinds = ox3::curvePlotProperties;
using ox3::derivedCurveFunction::conversion_none;

// A sweep or x type that can carry an x axis: float or double.
bool plotWidgetCommonRealXType(const ox3::cCurvePlotDataType* type) {
  return type != nullptr && (type->kind == kinds::data_float || type->kind == kinds::data_double);
}

// The kinds whose values are texts, which no x axis carries.
bool plotWidgetCommonTextKind(unsigned kind) {
  // Two of these kinds, sparse_discrete and discrete, are also in the list of drawable kinds
  // below: such a curve can be drawn, but it cannot serve as the x of another.
  switch (kind) {
    case kinds::data_string:
    case kinds::data_uint32_string:
    case kinds::data_constant_size_string:
    case kinds::data_string_double:
    case kinds::scalar_string:
    case kinds::string_vector:
    case kinds::parameterized_discrete:
    case kinds::sparse_discrete:
    case kinds::discrete:
      return true;
    default:
      return false;
  }
}

// Steps 1, 2 and 4 of the admission: kind, the own x type of x/y curves,
// the size of an algebraic expression. Step 3 (the sweep) is the caller's.
bool plotWidgetCommonAdmitsCurve(const ox3::cCurvePlotVariable& curve, bool& parameterized) {
  // On this early return parameterized keeps the caller's value, so callers may read it only after
  // a true result.
  if (!cPlotWidgetCommon::checkCurveCanBePlotted(static_cast<unsigned>(curve.getDataType()))) return false;
  parameterized = curve.checkIsParameterizedCurve();
  // A curve with its own x but no recorded x type is admitted; a recorded type must be float or
  // double.
  return !parameterized || curve.xType == nullptr || plotWidgetCommonRealXType(curve.xType);
}

}  // namespace

cPlotWidgetCommon::cPlotWidgetCommon(gtkApplicationRoot& root, wxZeruZarurereConfiguration& configuration,
                                     wxAnalogPlotVirtual& page)
    : viewerConfiguration(configuration), page(page), applicationRoot(root) {}

// Gives back the one reference taken by createPostProcessSectionPtr or setPostProcessSectionPtr.
cPlotWidgetCommon::~cPlotWidgetCommon() {
  if (postProcessSection != nullptr) postProcessSection->decrementReferenceCounter();
}

// Looks at the kind alone; the overloads add the tests on x and on the size of an expression. A
// kind not listed is refused.
bool cPlotWidgetCommon::checkCurveCanBePlotted(unsigned kind) {
  switch (kind) {
    case kinds::data_float:
    case kinds::data_double:
    case kinds::data_float_complex:
    case kinds::data_double_complex:
    case kinds::data_float_sweep_matrix:
    case kinds::data_double_sweep_matrix:
    case kinds::data_float_complex_sweep_matrix:
    case kinds::data_double_complex_sweep_matrix:
    case kinds::parameterized_float:
    case kinds::parameterized_double:
    case kinds::parameterized_float_complex:
    case kinds::parameterized_double_complex:
    case kinds::double_algebraic:
    case kinds::double_complex_algebraic:
    case kinds::sparse_logic:
    case kinds::sparse_logic_vector:
    case kinds::sparse_logic_with_strength:
    case kinds::sparse_discrete:
    case kinds::discrete:
      return true;
    default:
      return false;
  }
}

bool cPlotWidgetCommon::checkCurveCanBePlotted(const ox3::cCurvePlotVariable& curve,
                                               const ox3::cCurvePlotDataSection& section) {
  bool parameterized = false;
  if (!plotWidgetCommonAdmitsCurve(curve, parameterized)) return false;
  // A curve without its own x is drawn over the section's sweep, so there must be exactly one,
  // with real values. The size is tested first, which keeps the access to element 0 valid when the
  // section has none.
  if (!parameterized &&
      (section.mSweepVariables.size() != 1 || !plotWidgetCommonRealXType(section.mSweepVariables[0].type))) {
    return false;
  }
  const auto kind = curve.getDataType();
  // An expression with exactly maxAlgebraicVariables variables still passes. Unlike the other
  // refusals, this one shows the user a message.
  if ((kind == kinds::double_algebraic || kind == kinds::double_complex_algebraic) &&
      curve.getNbOfVariablesInAlgebraicExpression() > maxAlgebraicVariables) {
    applicationRoot.errorMsg("Too many variables in algebraic expression.");
    return false;
  }
  return true;
}

bool cPlotWidgetCommon::checkCurveCanBePlotted(const ox3::cCurvePlotVariable& curve,
                                               const ox3::cCurvePlotVariable& sweep,
                                               const ox3::cCurvePlotDataSection& section) {
  bool parameterized = false;
  if (!plotWidgetCommonAdmitsCurve(curve, parameterized)) return false;
  // The caller names the sweep here, so a section with several sweep variables is no obstacle,
  // unlike in the overload without a sweep.
  if (!parameterized && !plotWidgetCommonRealXType(sweep.type)) return false;
  const auto kind = curve.getDataType();
  if ((kind == kinds::double_algebraic || kind == kinds::double_complex_algebraic) &&
      curve.getNbOfVariablesInAlgebraicExpression() > maxAlgebraicVariables) {
    applicationRoot.errorMsg("Too many variables in algebraic expression.");
    return false;
  }
  // A vector element is taken from another variable of the same section, so its source index must
  // lie inside mVariables before it is used, and the source must be of a kind that has elements.
  if (curve.derivationConversion == ox3::derivedCurveFunction::conversion_vector_element) {
    if (curve.derivationSource >= section.mVariables.size()) return false;
    const auto sourceKind = section.mVariables[curve.derivationSource].getDataType();
    return sourceKind == kinds::struct_scalar_double || sourceKind == kinds::struct_vector_double ||
           sourceKind == kinds::sparse_logic_vector;
  }
  return true;
}

bool cPlotWidgetCommon::checkCurveCanBePlotted(const wxCurveDescription& description) {
  const ox3::cCurvePlotVariable* curve = description.getCurvePlotVariablePtr();
  const ox3::cCurvePlotDataSection* section = description.postProcessDescription.section;
  // With no curve or no section there is nothing to test, so the description is admitted; a caller
  // that needs the data must check for null itself.
  if (curve == nullptr || section == nullptr) return true;
  const ox3::cCurvePlotSweepVariable* sweep = description.postProcessDescription.getCurvePlotSweepVariablePtr();
  return sweep == nullptr ? checkCurveCanBePlotted(*curve, *section) : checkCurveCanBePlotted(*curve, *sweep, *section);
}

// Gives the reason for a refusal as a phrase to follow the curve's name, or an empty string when
// none is found. It shows no message itself. The order of tests follows the checks above, so the
// first obstacle met is the one named; a change to those checks has to be repeated here.
std::string cPlotWidgetCommon::curveRefusal(const ox3::cCurvePlotVariable& curve, const ox3::cCurvePlotVariable* sweep,
                                            const ox3::cCurvePlotDataSection& section) const {
  const auto kind = curve.getDataType();
  if (!checkCurveCanBePlotted(static_cast<unsigned>(kind))) {
    if (kind == kinds::unclear) return "it holds no values";
    // A table's column with one text among its numbers is a column of texts.
    return plotWidgetCommonTextKind(static_cast<unsigned>(kind)) ? "it holds texts, not numbers"
                                                                 : "a plot draws no values of its kind";
  }
  // An x without a type counts as holding no real numbers, not as texts.
  const auto xWords = [](const ox3::cCurvePlotVariable& x) -> std::string {
    const bool texts = x.type != nullptr && plotWidgetCommonTextKind(x.type->kind);
    return "its x \"" + x.name + (texts ? "\" holds texts, not numbers" : "\" holds no real numbers");
  };
  // A curve with its own x never reaches the sweep tests, whatever the section holds. For other
  // curves a given sweep takes the place of the section's: a section with two x variables is
  // reported only when sweep is null.
  if (curve.checkIsParameterizedCurve()) {
    if (curve.xType != nullptr && !plotWidgetCommonRealXType(curve.xType)) return "its own x holds no real numbers";
  } else if (sweep != nullptr) {
    if (!plotWidgetCommonRealXType(sweep->type)) return xWords(*sweep);
  } else if (section.mSweepVariables.size() != 1) {
    return section.mSweepVariables.empty() ? std::string("its section has no x")
                                           : "its section has " + std::to_string(section.mSweepVariables.size()) +
                                                 " x variables, a plot draws over one";
  } else if (!plotWidgetCommonRealXType(section.mSweepVariables[0].type)) {
    return xWords(section.mSweepVariables[0]);
  }
  if ((kind == kinds::double_algebraic || kind == kinds::double_complex_algebraic) &&
      curve.getNbOfVariablesInAlgebraicExpression() > maxAlgebraicVariables)
    return "its expression has too many variables";
  // The source is not examined here, so this phrase fits only a curve that the check with a sweep
  // has already refused.
  if (sweep != nullptr && curve.derivationConversion == ox3::derivedCurveFunction::conversion_vector_element)
    return "its source is no structure of reals nor a logic vector";
  return {};
}

// Looks for the first shown curve identical to the description and tries to fit the two requested
// conversions into its real and imaginary channels. True means the request is now shown, with
// changed telling whether a free channel had to be filled. An occupied channel is never
// overwritten. index ends at the identical curve even when the answer is false, or at the number
// of curves visited when there is none.
bool cPlotWidgetCommon::checkIfPlotAlreadyExists(const wxCurveDescription& description,
                                                 complex_data_conversion_type primary,
                                                 complex_data_conversion_type secondary, bool& changed, unsigned& index,
                                                 unsigned limit) {
  index = 0;
  changed = false;
  // Only the first limit curves are searched, and a limit beyond the end is cut to the size.
  const size_t visited = std::min<size_t>(limit, curves.size());
  for (; index < visited; ++index) {
    wxSinglePlotWidgetData& shown = curves[index];
    if (!shown.checkIfPlotIsIdentical(description)) continue;
    // The conversions are copied before anything is set, while own refers to the shown curve's
    // style and is changed in place.
    const complex_data_conversion_type real = shown.realConversion, imag = shown.imagConversion;
    const wxCurveStyle& style = description.curveStyle;
    wxCurveStyle& own = shown.curveDescription.curveStyle;
    // The channel takes the conversion and the named half of the style.
    auto takeReal = [&](complex_data_conversion_type conversion, bool fromImagHalf) {
      shown.setRealConversion(conversion);
      fromImagHalf ? own.copyImagToRealStyle(style) : own.copyRealStyle(style);
      changed = true;
      addToAddedCurvesRealPart(shown);
      return true;
    };
    auto takeImag = [&](complex_data_conversion_type conversion, bool fromImagHalf) {
      shown.setImagConversion(conversion);
      fromImagHalf ? own.copyImagStyle(style) : own.copyRealToImagStyle(style);
      changed = true;
      addToAddedCurvesImagPart(shown);
      return true;
    };
    const bool aNone = primary == conversion_none, bNone = secondary == conversion_none;
    // The primary is already in the real channel or not wanted, which leaves the secondary to
    // place. With A and B as conversions, shown (A, none) and requested (A, B) becomes (A, B), the
    // imaginary channel taking the imaginary half of the style.
    if (primary == real || aNone) {
      if (secondary == imag || bNone) return true;
      if (imag == conversion_none) return takeImag(secondary, true);
      if (real == conversion_none) return takeReal(secondary, true);
    }
    // The same with the channels swapped: shown (A, none) and requested (B, A) becomes (A, B), so
    // B lands in the imaginary channel but with the real half of the requested style. A lone
    // request (B, none) ends the same way.
    if (secondary == real || bNone) {
      if (primary == imag || aNone) return true;
      if (real == conversion_none) return takeReal(primary, false);
      if (imag == conversion_none) return takeImag(primary, false);
    }
    // The primary sits in the imaginary channel and the real one is free: shown (none, B) and
    // requested (B, C) becomes (C, B).
    if (primary == imag && real == conversion_none) return takeReal(secondary, true);
    // The secondary is already in place: shown (none, B) and requested (A, B) becomes (A, B).
    if (secondary == imag || bNone) {
      if (real == conversion_none) return takeReal(primary, false);
      if (imag == conversion_none) return takeImag(primary, false);
    }
    // The request does not fit: shown (A, B) and requested (A, C) has no free channel, and shown
    // (A, none) and requested (B, C) has just one for two new conversions. Later curves are not
    // tried.
    return false;
  }
  return false;
}

// Works out the conversions itself: a complex curve is split by complexRepresentation, any other
// asks for the real part alone. This is more than a query, since a true answer may have filled a
// free channel of a shown curve; changed and index are not passed on.
bool cPlotWidgetCommon::checkIfPlotAlreadyExists(const wxCurveDescription& description, unsigned limit) {
  complex_data_conversion_type primary = ox3::derivedCurveFunction::conversion_real, secondary = conversion_none;
  if (description.getCurvePlotVariablePtr() != nullptr && description.getCurvePlotVariablePtr()->flagComplex()) {
    ox3::derivedCurveFunction::split_conversion_type(complexRepresentation, primary, secondary);
  }
  bool changed = false;
  unsigned index = 0;
  return checkIfPlotAlreadyExists(description, primary, secondary, changed, index, limit);
}

ox3::cCurvePlotDataSection* cPlotWidgetCommon::createPostProcessSectionPtr() {
  // The section is made on first need, and only with a data file loaded and page call-backs on.
  // When the page returns null the pointer stays null and the next call asks again, so callers
  // must handle null.
  if (postProcessSection == nullptr && viewerConfiguration.dataFile != nullptr && flagPageCallBacks) {
    postProcessSection = page.analogPlotVirtualCreateNewToolBoxSection(plotName);
    if (postProcessSection != nullptr) postProcessSection->incrementReferenceCounter();
  }
  return postProcessSection;
}

void cPlotWidgetCommon::setPostProcessSectionPtr(ox3::cCurvePlotDataSection* section) {
  // Setting the same section again must not touch its count. Otherwise the new section is retained
  // before the old one is released; null just releases the old one.
  if (section == postProcessSection) return;
  if (section != nullptr) section->incrementReferenceCounter();
  if (postProcessSection != nullptr) postProcessSection->decrementReferenceCounter();
  postProcessSection = section;
}

// Withdraws a pending close of the post-process section by clearing its flag; a section not marked
// for closing is left alone.
void cPlotWidgetCommon::vetoProcessSectionClosing() {
  if (postProcessSection != nullptr && postProcessSection->checkMustClose())
    postProcessSection->setFlagMustClose(false);
}

void cPlotWidgetCommon::passToPage(wxZeruZarurereAction& action) {
  if (flagPageCallBacks) page.zeruZarurereVirtualCallBackAction(action);
}

// The page is told of the new style first; the action that carries it further follows only when
// flagGlobalStyleChanges is set.
void cPlotWidgetCommon::styleChangedCommon(const wxCurveDescription& description) {
  if (!flagPageCallBacks) return;
  page.analogPlotVirtualStyleChanged(description);
  if (!flagGlobalStyleChanges) return;
  const wxCurveStyle& style = description.curveStyle;
  wxZeruZarurereAction action(false, act_set_curve_style);
  action.objectPointer = description.postProcessDescription.section;
  // The position in the array is the argument number: 0 is the curve index, 1 to 4 the real half
  // and 5 to 8 the imaginary half, each as line style, symbol, width and colour. The loop bound
  // must match the array's length.
  const long long arguments[] = {
      static_cast<long long>(description.postProcessDescription.curveIndex),
      static_cast<long long>(static_cast<unsigned>(style.realLineStyle)),
      static_cast<long long>(static_cast<unsigned>(style.realSymbol)),
      static_cast<long long>(style.realLineWidth),
      static_cast<long long>(style.realColour),
      static_cast<long long>(static_cast<unsigned>(style.imagLineStyle)),
      static_cast<long long>(static_cast<unsigned>(style.imagSymbol)),
      static_cast<long long>(style.imagLineWidth),
      static_cast<long long>(style.imagColour),
  };
  for (unsigned i = 0; i < 9; ++i) action.setIntArgument(arguments[i], i);
  passToPage(action);
}

void cPlotWidgetCommon::adjustGlobalCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                                               const wxCurveStyle& style) {
  wxZeruZarurereAction action(false, act_set_curve_style);
  action.objectPointer = section;
  // Sends the same action with five arguments: line style and symbol go out as 0, width and colour
  // come from the real half, and the imaginary arguments are not set. flagGlobalStyleChanges is
  // not consulted here.
  const long long arguments[] = {static_cast<long long>(curveIndex), 0, 0, static_cast<long long>(style.realLineWidth),
                                 static_cast<long long>(style.realColour)};
  for (unsigned i = 0; i < 5; ++i) action.setIntArgument(arguments[i], i);
  passToPage(action);
}

void cPlotWidgetCommon::adjustGlobalCurveStyle(const wxCurveDescription& description) {
  adjustGlobalCurveStyle(description.postProcessDescription.section, description.postProcessDescription.curveIndex,
                         description.curveStyle);
}

bool cPlotWidgetCommon::postProcessCurveAddedOrUpdated(unsigned firstNewIndex, const std::string& curveName,
                                                       const std::string& targetPlotName) {
  ox3::cCurvePlotDataSection* section = createPostProcessSectionPtr();
  // Without a section nothing can be plotted, so this succeeds only if no target plot was named.
  if (section == nullptr) return targetPlotName.empty();
  // A first new index inside the section means that variables were added: with 5 variables, 3
  // stands for two new ones and refreshes the browser. An index of 5 means none were added and an
  // existing curve was updated.
  if (firstNewIndex < section->mVariables.size()) {
    wxZeruZarurereAction refresh(false, act_update_browser_section);
    refresh.objectPointer = section;
    passToPage(refresh);
  } else {
    const unsigned found = section->findVariableIndex(curveName);
    // findVariableIndex is taken to have found nothing when its result is not below the size; no
    // redraw is then sent.
    if (found < section->mVariables.size()) {
      // The flag marks the one curve to redraw and is set only while the page handles the action,
      // so the page has to read it during the call.
      section->mVariables[found].setFlagReloaded(true);
      wxZeruZarurereAction redraw(false, act_reloaded_curves_changed);
      redraw.objectPointer = section;
      passToPage(redraw);
      section->mVariables[found].setFlagReloaded(false);
    }
  }
  if (!targetPlotName.empty()) {
    wxZeruZarurereAction plot(targetPlotName, act_plot_curve);
    plot.objectPointer = section;
    // The page gets the section's name and the curve's name as strings besides the section
    // pointer, and its handled mark becomes the result.
    plot.setStringArgument(section->completeName(false), 0);
    plot.setStringArgument(curveName, 1);
    passToPage(plot);
    return plot.handled;
  }
  return true;
}
