// The calculator functions made for curves: the moving average and the
// Fourier transform of a curve and its inverse.
#include <cmath>
#include <limits>
#include <vector>

#include "waveform/expression/waveformExpressionEvaluator.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUserSmoothing.h"

namespace ox3 {
namespace waveformExpressionEvaluator {

using namespace baseExpression;

template <class Op>
bool cEvaluator::applyFilterOperatorToFirstCurve(cWaveformExpression& node, const kind_list& kinds, op_type, Op& op) {
  if (kinds.empty() || kinds[0] != op_string || node.size() == 0) return false;
  cPostProcessCurveDescription source;
  bool temporary = false;
  if (!defineOperandCurve(node.operands()[0], source, temporary)) return false;
  std::string name;
  if (temporary) {
    if (!node.operands()[0].getAsString(name) || !applyFilterOperatorToSingleCurve(source, op)) return false;
  } else {
    cPostProcessCurveDescription* result = generateNewTmpCurve(name);
    if (!createNewTemporaryCurve(source, *result, name, false) ||
        !applyFilterOperatorToSingleCurve(*result, source, op)) {
      return false;
    }
  }
  setStringValue(node, name);
  return true;
}

int cEvaluator::computeSmoothAverage(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  int halfWidth = 2;
  if (kinds.size() == 2) {
    if (!node.operands()[1].getAsInteger(halfWidth)) return op_string;
    if (halfWidth < 1) halfWidth = 1;
  } else if (kinds.size() != 1) {
    return op_string;
  }
  baseExpressionOperator::cOpSmoothAverage op(static_cast<unsigned>(halfWidth));
  // Without a curve the numeric form has nothing to smooth: the node stays.
  applyFilterOperatorToFirstCurve(node, kinds, maximum, op);
  return op_string;
}

bool cEvaluator::computeCurveFFT(cWaveformExpression& node, bool inverse) {
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (node.size() != 1 || !defineCurveFromString(node.operands()[0], curve, temporary)) return false;
  const cCurvePlotVariable* values = curve.getCurvePtr();
  if (values == nullptr) return false;
  const curveOperatorForms::cSourceValues points(curve, *values);
  return points.count > 0 && points.count <= unsigned(std::numeric_limits<int>::max()) &&
         computeCurveFFT(node, static_cast<int>(points.count), inverse);
}

namespace {

// How far a bin may stand from its place on the grid, in bins: the bins
// of a transform are i times one step, a few roundings off at most.
constexpr double kGridTolerance = 1e-9;

// The x values of a curve of exactly count points that stand one step
// apart from the first on, increasing; empty for any other curve.
std::vector<double> uniformGrid(const cPostProcessCurveDescription& curve, const cCurvePlotVariable& values,
                                unsigned count, double& step) {
  const curveOperatorForms::cSourceValues points(curve, values);
  std::vector<double> grid;
  if (points.count != count || count < 2) return grid;
  curveOperatorForms::visitX(points, [&](auto* x) {
    for (unsigned k = 0; k < count; ++k) grid.push_back(double(x[k]));
    return true;
  });
  if (grid.size() != count) return {};
  step = (grid.back() - grid.front()) / (count - 1);
  if (!(step > 0) || !std::isfinite(step)) return {};
  for (unsigned k = 0; k < count; ++k)
    if (!(std::fabs(grid[k] - (grid.front() + k * step)) <= kGridTolerance * step)) return {};
  return grid;
}

}  // namespace

bool cEvaluator::computeCurveFFT(cWaveformExpression& node, int count, bool inverse) {
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (m_dataFile == nullptr || count < 1 || node.size() == 0 ||
      !defineCurveFromString(node.operands()[0], curve, temporary)) {
    return false;
  }
  std::string name;
  cPostProcessCurveDescription* entry = generateNewTmpCurve(name);
  if (!createNewTemporaryCurve(curve, *entry, name, false)) return false;
  // A spectrum that already stands on count bins is turned back on those
  // bins: resampled between them it would no longer be the transform of
  // the samples it came from.
  double binStep = 0;
  const std::vector<double> bins =
      inverse && curve.getCurvePtr() != nullptr ? uniformGrid(curve, *curve.getCurvePtr(), unsigned(count), binStep)
                                                : std::vector<double>();
  if (!bins.empty()) {
    if (!resampleCurve(*m_dataFile, *entry, curve, bins) ||
        !cPostProcessCurveDescriptionUser::computeInverseFFT(*m_dataFile, *entry, binStep)) {
      return false;
    }
    nameNode(node, name);
    return true;
  }
  const double first = curve.getMinXAxisValue(), last = curve.getMaxXAxisValue();
  const double step = (last - first) / (count + 1);
  if (!resampleCurve(*m_dataFile, *entry, curve, first, step, last - step) ||
      !(inverse ? cPostProcessCurveDescriptionUser::computeInverseFFT(*m_dataFile, *entry, step)
                : cPostProcessCurveDescriptionUser::computeFFT(*m_dataFile, *entry, step))) {
    return false;
  }
  nameNode(node, name);
  return true;
}

}  // namespace waveformExpressionEvaluator
}  // namespace ox3
