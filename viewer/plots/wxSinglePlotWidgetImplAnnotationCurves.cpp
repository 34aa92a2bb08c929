/*
 * Copies annotations onto a curve and backs them with computed curves in the post-process section.
 * Each copy is rebuilt from its source's data points, looked up again in the target curve's real
 * or imaginary list, and then turned into an expression that is evaluated and stored as an
 * algebraic curve. The curve index kept in the annotation links it to its computed variable across
 * calls.
 */
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/expression/cWaveformExpression.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

using singlePlotWidgetAnnotations::wxAnnotation;

namespace {

// The free variable of the computed curve is named after the x unit, so
// that its x type carries that unit.
std::string annotationCurveVariableName(const wxSinglePlotWidgetData& curve) {
  std::string unit;
  // A missing type, an empty unit or an exception while reading the sweep variable all end in the
  // fallback name "x".
  try {
    const ox3::cCurvePlotSweepVariable& sweep = curve.curveDescription.curvePlotSweepVariable();
    if (sweep.type != nullptr) unit = sweep.type->unitStr();
  } catch (...) {
    unit.clear();
  }
  return unit.empty() ? std::string("x") : unit;
}

}  // namespace

bool wxSinglePlotWidgetImpl::createOrUpdatePostProcessCurveForAnnotation(wxSinglePlotWidgetData& curve,
                                                                         wxAnnotation& annotation, bool imaginary) {
  ox3::cWaveformExpression expression;
  // An annotation that yields no expression needs no curve, so this counts as success, not
  // failure.
  if (!annotation.buildExpressionFromAnnotation(expression, annotationCurveVariableName(curve))) return true;
  ox3::cCurvePlotDataSection* section = createPostProcessSectionPtr();
  if (section == nullptr || viewerConfiguration.dataFile == nullptr) return false;
  // Must be read before addVariable can grow the list, because the closing notification expects
  // the count from before this call.
  const unsigned n = static_cast<unsigned>(section->mVariables.size());
  // Evaluation rewrites the tree; the curve keeps the expression as built.
  const ox3::cWaveformExpression definition = expression;
  ox3::cWaveformExpressionEvaluator evaluator;
  evaluator.clearEvaluator();
  evaluator.setLoggerCallBack(applicationRoot.getLoggerCallBack());
  evaluator.initStd();
  if (!evaluateIntoSection(evaluator, expression, section)) return false;
  ox3::cCurvePlotDataFile& file = *viewerConfiguration.dataFile;
  unsigned index = annotation.getCurveIndex();
  // With 5 variables, an index of 0 to 4 redefines that curve in place, while 5 or more adds a
  // uniquely named one and records its index for the next update.
  if (index >= section->mVariables.size()) {
    const std::string name = section->generateUniqueCurveName("annotation");
    index = section->addVariable(file.addType(), name);
    annotation.setCurveIndex(index);
  }
  ox3::cCurvePlotVariable& computed = section->mVariables[index];
  const wxSinglePlotWidgetAxis& yAxis = imaginary ? *curve.imagYAxis : *curve.realYAxis;
  file.initWithCorrespondingAlgebraicTypes(computed, "", ox3::curvePlotDataType::dataUnit(xAxis.dataType), "",
                                           ox3::curvePlotDataType::dataUnit(yAxis.dataType), false);
  section->defineOrUpdateAlgebraicCurve(computed, definition.getExpressionAsString(), definition);
  adjustGlobalCurveStyle(section, index, curve.curveDescription.curveStyle);
  postProcessCurveAddedOrUpdated(n, computed.name, std::string());
  return true;
}

void wxSinglePlotWidgetImpl::copyAnnotationsToCurveData(wxSinglePlotWidgetData& curve,
                                                        const std::vector<wxAnnotation>& annotations, bool imaginary) {
  for (const wxAnnotation& source : annotations) {
    wxAnnotation annotation;
    // Only type and text are carried over; the source's curve index is not, so the copy does not
    // claim the source's computed curve.
    annotation.type = source.type;
    annotation.text = source.text;
    annotation.clearTextDimensions();
    std::vector<double> values;
    source.createDataPointVectorForCopy(values);
    curve.annotationPermanentFromAction(imaginary, xAxis.flagLogarithmic, annotation, values, legend);
    if (annotation.type == singlePlotWidgetAnnotations::annotation_none) continue;
    std::vector<wxAnnotation>& list = imaginary ? curve.imagAnnotations : curve.realAnnotations;
    // Searching from the back picks the latest of several equal annotations. The stored element is
    // passed on, not the local copy, so that the new curve index persists in the list.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (!(*it == annotation)) continue;
      createOrUpdatePostProcessCurveForAnnotation(curve, *it, imaginary);
      break;
    }
  }
}
