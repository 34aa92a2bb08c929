// Named curves, writes into curves, random and simplified curves.
#include <cmath>

#include "waveform/expression/waveformExpressionEvaluator.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {
namespace waveformExpressionEvaluator {

using namespace baseExpression;

// Finds the variable called name in section, or adds one, and copies the values of source into it.
// The position goes out through index before any copying, so index already names a variable when a
// later copy fails. An empty source is not an error: the variable is set to size zero, a warning
// is given and the result is true.
bool cEvaluator::defineOrUpdateNumericCurve(cCurvePlotDataSection& section, const cPostProcessCurveDescription& source,
                                            const std::string& name, unsigned& index) {
  if (m_dataFile == nullptr || !source.check()) return false;
  index = section.findVariableIndex(name);
  // A search result at or past the end of mVariables means the name is not there yet. A new
  // variable starts with the type of the source.
  if (index >= section.mVariables.size()) index = section.addVariable(source.curve().type, name);
  cPostProcessCurveDescription target(&section, index);
  // An algebraic source is copied before its values are counted. If that copy fails, control goes
  // on to the numeric steps below.
  if (source.checkIsAlgebraicCurve() && copyToVariableSameType(*m_dataFile, target, source)) return true;
  // This test has to come before the numeric copy, so that a source without values ends in a
  // warning and an empty curve and not in a copy failure.
  if (source.curve().getNbOfValuesForDerivedVariable(*source.section) == 0) {
    section.mVariables[index].setSize(0);
    warnMsg("The curve \"" + name + "\" is empty.");
    return true;
  }
  if (!copyToVariableSameType(*m_dataFile, target, source)) return false;
  // Undefined values are unified in the copy, not in source. The returns above for algebraic and
  // empty sources do not pass through here.
  unifyUndefinedValues(target);
  return true;
}

// Takes the target name from the left-hand side of node and passes it on to the overload with a
// name. Without such a name it fails and leaves index untouched.
bool cEvaluator::defineOrUpdateNumericCurve(cCurvePlotDataSection& section, const cPostProcessCurveDescription& source,
                                            const cWaveformExpression& node, unsigned& index) {
  std::string name;
  if (!node.getLhsVariableName(name)) return false;
  return defineOrUpdateNumericCurve(section, source, name, index);
}

// Writes source into the target section under name and then makes that name refer to the new
// curve. Without a target section or with an invalid source it fails silently; a failed copy gives
// a message.
bool cEvaluator::defineOrUpdateCurve(const std::string& name, const cPostProcessCurveDescription& source,
                                     unsigned& index) {
  // The largest 32-bit value lies past the end of the variable list, so an early failure cannot be
  // mistaken for a found curve.
  index = 4294967295u;
  if (m_targetSection == nullptr || !source.check()) return false;
  if (!defineOrUpdateNumericCurve(*m_targetSection, source, name, index)) {
    errorMsg("Failed to define curve from \"" + name + "\".");
    return false;
  }
  // The name is rebound after the copy has succeeded, so a failed definition leaves the loaded
  // curves and user expressions as they were. The user expression of the same name is removed so
  // that the name does not stand for two things.
  insertLoadedCurve(name, cPostProcessCurveDescription(m_targetSection, index));
  removeUserDefinedExpression(name);
  return true;
}

// Handles an assignment to indexed values of a curve in the target section. A node whose left side
// has no vector name is handed back with its own operator and nothing is written.
int cEvaluator::assignCurveValue(cWaveformExpression& node, const cPostProcessCurveDescription& curve) {
  // The null test is needed as well: a curve without a section would compare equal to a missing
  // target section.
  if (curve.section != m_targetSection || m_targetSection == nullptr) return op_failure;
  std::string name;
  if (!node.getLhsVectorName(name)) return node.getOperator();
  double start = 0, step = 1, stop = 0;
  bool isRange = false;
  // The core lowers both bounds when indices count from one.
  const int accepted = defineVectorRange(node.operands()[0].operands()[1], start, step, stop, isRange);
  // Any result other than op_real_range is passed on to the caller after the message, and no value
  // is written.
  if (accepted != op_real_range) {
    errorMsg("The curve \"" + name + "\" is read-only.");
    return accepted;
  }
  return assignCurveValues(curve, start, step, stop, node.operands()[1]) ? node.getOperator() : op_failure;
}

// Walks from start to stop inclusive and writes into the curve's own arrays. A scalar is repeated
// at each position, a vector is used up value by value. With start 2, step 2, stop 6 and the
// vector {7, 8, 9}, a curve of ten values gets 7 at index 2, 8 at 4 and 9 at 6.
bool cEvaluator::assignCurveValues(const cPostProcessCurveDescription& handle, double start, double step, double stop,
                                   const cWaveformExpression& values) {
  if (!handle.check()) return false;
  cCurvePlotVariable& curve = const_cast<cPostProcessCurveDescription&>(handle).curve();
  cWritableCurveDataVectors v;
  curve.computeDataVectorsParameterized(v);
  const int kind = values.getOperator();
  const bool complexCurve = v.ydc != nullptr || v.yfc != nullptr;
  // Real values fit both real and complex curves; complex values need a curve with complex
  // storage.
  const bool accepted = kind == op_integer || kind == op_double || kind == op_double_vector ||
                        (complexCurve && (kind == op_complex || kind == op_complex_vector));
  if (!accepted) {
    errorMsg("The data type is not compatible.");
    return false;
  }
  double last = stop;
  // The limit is the count and not the last index. A position equal to the count passes the loop
  // test but is dropped in writeOne.
  if (last > v.count) last = v.count;
  if (last < 0) last = 0;
  const std::vector<double>& source = values.doubleValues();
  size_t at = 0;
  auto writeOne = [&](double position) {
    double re = NAN, im = NAN;
    switch (kind) {
      case op_integer: case op_double:
        re = source.empty() ? NAN : source[0];
        // A real number put into a complex curve gets the imaginary part 0, but an undefined one
        // becomes undefined in both parts.
        im = std::isnan(re) ? NAN : 0.0;
        break;
      case op_complex:
        re = source.size() > 0 ? source[0] : NAN;
        im = source.size() > 1 ? source[1] : NAN;
        break;
      case op_double_vector:
        // The value is consumed before the index is tested, so a position outside the curve still
        // uses one up. With start -1, step 1 and {5, 6, 7}, the 5 is dropped, index 0 gets 6 and
        // index 1 gets 7, provided stop is at least 1.
        re = source[at++];
        im = std::isnan(re) ? NAN : 0.0;
        break;
      default:
        re = source[at];
        im = source[at + 1];
        at += 2;
        break;
    }
    const double index = std::trunc(position);
    // The condition is negated so that a NaN position, which fails both comparisons, is skipped
    // before the cast to an integer.
    if (!(index >= 0 && index < v.count)) return;
    const size_t i = static_cast<size_t>(index);
    if (v.yd != nullptr) {
      v.yd[i] = re;
    } else if (v.yf != nullptr) {
      v.yf[i] = static_cast<float>(re);
    } else if (v.ydc != nullptr) {
      v.ydc[i].re = re, v.ydc[i].im = im;
    } else if (v.yfc != nullptr) {
      v.yfc[i].re = static_cast<float>(re), v.yfc[i].im = static_cast<float>(im);
    }
  };
  const size_t width = kind == op_complex_vector ? 2 : 1;
  const bool isVector = kind == op_double_vector || kind == op_complex_vector;
  // A scalar never runs out. A vector needs one number left, or two for a complex value, which
  // keeps the reads in writeOne within source.
  auto valuesLeft = [&]() { return !isVector || at + width <= source.size(); };
  // A step too small to move the position ends the walk, as does the
  // number of values the curve holds.
  double position = start;
  for (size_t written = 0; written <= v.count && valuesLeft(); ++written) {
    // Upward walks stop above last and downward walks below it. A step of zero or NaN ends the
    // loop at once, with nothing written and the result still true.
    if (!(step > 0 ? position <= last : step < 0 ? position >= last : false)) break;
    writeOne(position);
    const double next = position + step;
    if (next == position) break;
    position = next;
  }
  return true;
}

// Checks the five operands, namely two type names, count, step and distribution, and returns the
// name of the new curve. An empty string means failure, which createOrFindWaveform turns into
// op_bad_arguments.
std::string cEvaluator::createRandomWaveform(const cWaveformExpression& node) {
  if (node.size() != 5) return std::string();
  std::string xTypeName, yTypeName;
  if (!createWaveformGetTypeStrings(node, xTypeName, yTypeName)) {
    errorMsg("Bad arguments for \"create_waveform()\".");
    return std::string();
  }
  const cWaveformExpression& countNode = node.operands()[2];
  int count = 0;
  double step = 0;
  // The count must arrive as an op_double node that converts to a positive integer; an op_integer
  // node is refused.
  if (countNode.getOperator() != op_double || !countNode.getAsInteger(count) || count <= 0) return std::string();
  // Writing the test as a negated comparison refuses a NaN step along with zero and negative ones.
  if (node.getChildOperator(3) != op_double || !node.operands()[3].getAsDouble(step) || !(step > 0)) {
    return std::string();
  }
  const cWaveformExpression& distribution = node.operands()[4];
  if (distribution.getOperator() == op_double) return std::string();
  double a = 0, b = 0;
  if (distribution.size() != 2 || distribution.getChildOperator(0) != op_double ||
      distribution.getChildOperator(1) != op_double || !distribution.getChildAsDouble(0, a) ||
      !distribution.getChildAsDouble(1, b)) {
    return std::string();
  }
  if (distribution.getOperator() != op_normal_distribution) return std::string();
  return createRandomWaveformConstNormalImpl(xTypeName, yTypeName, count, step, a, b);
}

std::string cEvaluator::createRandomWaveformConstNormalImpl(const std::string& xTypeName,
                                                            const std::string& yTypeName, int count, double step,
                                                            double mean, double deviation) {
  // The sign is tested first, so the cast to unsigned cannot turn a negative count into a huge
  // one.
  if (count <= 0 || static_cast<uint32_t>(count) > getMaximumVectorSize()) return std::string();
  cPostProcessCurveDescription* entry = createWaveformNewCurve(xTypeName, yTypeName, false);
  if (entry == nullptr || !entry->check()) return std::string();
  cCurvePlotVariable& curve = entry->curve();
  // The curve gets its size before the data vectors are fetched, because the loops below fill the
  // storage that those pointers refer to.
  if (!curve.setSize(static_cast<unsigned>(count))) return std::string();
  cWritableCurveDataVectors v;
  curve.computeDataVectorsParameterized(v);
  // The random values are written to double storage, so a curve without it is refused here.
  if (!createEquiDistantXVector(v.count, step, v.xd, v.xf) || v.yd == nullptr) return std::string();
  for (unsigned i = 0; i < v.count; ++i) v.yd[i] = computeRandomNumberGaussDistribution(mean, deviation);
  // The values were written straight into the array, so extremes remembered from before would no
  // longer match them.
  curve.resetMinMaxInitialized();
  return curve.name;
}

// Turns a complex curve whose imaginary part is zero into a real one. True means that a new
// temporary curve was made and name holds its name. The in-place form returns false even after
// converting, since there is no new name to hand out.
bool cEvaluator::simplifyWaveform(cPostProcessCurveDescription& curve, bool inPlace, std::string& name) {
  if (!curve.check() || m_dataFile == nullptr || !curve.checkCurveIsComplex()) return false;
  bool isComplex = false;
  if (!checkImagPartIsZero(curve, isComplex, 0.0)) return false;
  if (inPlace) {
    makeVariableReal(*m_dataFile, curve);
    return false;
  }
  cPostProcessCurveDescription* entry = generateNewTmpCurve(name);
  if (!createNewTemporaryCurve(curve, *entry, name, false)) return false;
  cCurvePlotVariable& result = entry->curve();
  // The new curve was created from a complex one, so its type is switched to the real counterpart
  // before the real part is copied in.
  result.setType(m_dataFile->addRealType(result.type));
  return copyRealPartOfVariable(*entry, curve);
}

}  // namespace waveformExpressionEvaluator
}  // namespace ox3
