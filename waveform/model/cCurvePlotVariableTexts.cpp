// Names, units and value texts of a curve, as the viewer shows them.

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

#include "base/text/cOxString.h"
#include "waveform/calculator/cAlgebraicCurve.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

using namespace curvePlotProperties;
using namespace derivedCurveFunction;

namespace {

// Uses the default stream format, so at most six significant digits remain: 1234567 becomes
// 1.23457e+06 and 0.5 stays 0.5.
std::string number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// The real of the first Scale entry (kind 14) that holds a plain real.
bool findScale(const cCurvePlotProperties* properties, double& scale) {
  // With null properties the lookup is skipped and scale keeps the caller's value, so callers must
  // test the result before they use it.
  return properties != nullptr &&
         properties->findDoubleProperty(curvePlotProperties::property_scale, scale);
}

std::string nameForm(const cCurvePlotDataType* type, complex_data_conversion_type conversion) {
  // A missing type and an unnamed one both give an empty text, so no bare "function()" can appear.
  // A conversion without a function text gives the plain type name.
  if (type == nullptr || type->name.empty()) return std::string();
  const std::string function = cDerivedCurveFunction().getFunctionAsString(conversion);
  return function.empty() ? type->name : function + "(" + type->name + ")";
}

}  // namespace

// Takes what lies between the first '(' and the last ')', so nested brackets survive: "V(out)"
// gives "out" and "I(a(b))" gives "a(b)". Without a pair in that order, or with nothing between
// them as in "V()", the whole name comes back.
std::string cCurvePlotVariable::getStrippedNameCaseSensitive() const {
  const size_t open = name.find('(');
  const size_t close = name.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close <= open + 1) return name;
  return name.substr(open + 1, close - open - 1);
}

std::string cCurvePlotVariable::getStrippedNameLowerCase() const {
  return oxString::to_lower_copy(getStrippedNameCaseSensitive());
}

// Cuts the path inside the brackets before its dot number `level` and returns it in lower case.
// For "V(X1.X2.out)", level 1 gives "x1" and level 2 gives "x1.x2". A level of 0, or one beyond
// the number of dots, gives all but the last part, here "x1.x2". A path without a dot leaves out
// empty.
void cCurvePlotVariable::computeHierarchicalName(std::string& out, unsigned level) const {
  out.clear();
  size_t start = 0, lastSeparator = 0;
  unsigned dots = 0;
  bool inside = false;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (!inside && c == '(') {
      // The first bracket restarts the search, so dots in front of it no longer count. If such a
      // dot already reached the level, the function has returned before it gets here.
      start = lastSeparator = i + 1;
      dots = 0;
      inside = true;
    } else if (c == '.') {
      if (++dots == level) {
        out = oxString::to_lower_copy(name.substr(start, i - start));
        return;
      }
      lastSeparator = i;
    } else if (inside && c == ')') {
      // lastSeparator equals start as long as no dot was seen, which is how a path without
      // hierarchy is told apart and left empty.
      if (lastSeparator > start) out = oxString::to_lower_copy(name.substr(start, lastSeparator - start));
      return;
    }
  }
  // Reached by names without brackets or with a bracket that is not closed; they follow the same
  // rule as at a closing bracket.
  if (lastSeparator > start) out = oxString::to_lower_copy(name.substr(start, lastSeparator - start));
}

// Splits at '.' and '/' alike and treats a run of separators as one: "a..b/c" gives a, b, c. An
// empty name gives no parts at all.
void cCurvePlotVariable::splitHierarchicalName(const std::string& name, std::vector<std::string>& parts) {
  parts.clear();
  if (name.empty()) return;
  auto separator = [](char c) { return c == '.' || c == '/'; };
  size_t i = 0;
  std::string part;
  while (i < name.size() && !separator(name[i])) part += name[i++];
  // The first part is stored even if it is empty, so a leading separator stays visible: ".a" gives
  // an empty part and then "a". Later empty parts are dropped, so "a." gives just "a".
  parts.push_back(part);
  while (i < name.size()) {
    while (i < name.size() && separator(name[i])) ++i;
    part.clear();
    while (i < name.size() && !separator(name[i])) part += name[i++];
    if (!part.empty()) parts.push_back(part);
  }
}

namespace {

// Shared body of the complete and the cut name; shown may be null.
std::string cutName(const cCurvePlotVariable& curve, const cCurvePlotDataSection& section,
                    const std::vector<unsigned>& permutation, const std::vector<unsigned>& indices,
                    const std::vector<bool>* shown) {
  // Both vectors and the shown flags need one entry per sweep of the section. If a size differs,
  // the caller gets the plain curve name instead of a half-built text.
  const size_t n = section.mSweepVariables.size();
  if (n == 0 || permutation.size() != n || indices.size() != n || (shown != nullptr && shown->size() != n)) {
    return curve.name;
  }
  // The last entry of the permutation names the sweep that serves as x axis. Its entry in indices
  // is not read, because that sweep runs over its whole range.
  if (permutation.back() >= n || section.mSweepVariables[permutation.back()].name.empty()) return curve.name;
  std::string text = curve.name + " vs " + section.mSweepVariables[permutation.back()].name;
  for (size_t k = 0; k + 1 < n; ++k) {
    // The permutation sets the order of the text, while indices and shown are addressed by sweep
    // number. With permutation {2,0,1} and indices {3,5,0}, sweep 1 is x, then sweep 2 is written
    // at value 0 and sweep 0 at value 3.
    const unsigned s = permutation[k];
    // A hidden sweep is skipped before its index and name are tested, so a bad index there does
    // not spoil the text. The s < n test must come first, as it guards the access to the flags.
    if (s < n && shown != nullptr && !(*shown)[s]) continue;
    if (s >= n) return curve.name;
    const cCurvePlotSweepVariable& sweep = section.mSweepVariables[s];
    const unsigned v = indices[s];
    if (v >= sweep.size() || sweep.name.empty()) return curve.name;
    text += " - " + sweep.name + "=" + sweep.getValueAsString(section, v);
  }
  return text;
}

}  // namespace

std::string cCurvePlotVariable::getCompleteName(const cCurvePlotDataSection& section,
                                                const std::vector<unsigned>& sweepPermutation,
                                                const std::vector<unsigned>& sweepIndices) const {
  return cutName(*this, section, sweepPermutation, sweepIndices, nullptr);
}

std::string cCurvePlotVariable::getSweepMatrixCutName(const cCurvePlotDataSection& section,
                                                      const std::vector<unsigned>& sweepPermutation,
                                                      const std::vector<unsigned>& sweepIndices,
                                                      const std::vector<bool>& shownSweeps) const {
  return cutName(*this, section, sweepPermutation, sweepIndices, &shownSweeps);
}

// ---- units

std::string cCurvePlotVariable::getUnitStr() const { return type ? type->unitStr() : std::string(); }

std::string cCurvePlotVariable::getUnitStr(complex_data_conversion_type conversion) const {
  if (type == nullptr) return std::string();
  double scale = 0;
  // Without a Scale entry the type alone decides the unit text.
  if (!findScale(properties, scale)) return type->unitStr(conversion);
  std::string label;
  double factor = 1;
  type->getLabelAndScaleFactor(0, scale, label, factor, conversion);
  // The factor belongs to the label the type chose, and what is left of the scale goes in front as
  // a number. If scale 0.005 comes back with factor 0.001 and label "mV", the text is "5mV"; with
  // scale 0.001 the rest is 1 and just "mV" is shown.
  const double c = scale / factor;
  return c == 1 ? label : number(c) + label;
}

std::string cCurvePlotVariable::getUnitFullStr(complex_data_conversion_type conversion) const {
  if (type == nullptr) return std::string();
  double scale = 0;
  int exponent = 0;
  // The exponent is cut towards zero: 500 has log10 of about 2.7 and gives 2, 0.05 has about -1.3
  // and gives -1. The sign is dropped first because log10 needs a positive argument, and 0 is left
  // out because its logarithm is minus infinity, which does not fit an int. Without a scale the
  // exponent stays 0.
  if (findScale(properties, scale) && scale != 0) exponent = int(std::trunc(std::log10(std::fabs(scale))));
  return curvePlotDataType::unitToFullString(curvePlotDataType::convertType(type->unit, conversion), exponent);
}

std::string cCurvePlotVariable::getUnitName() const { return type ? type->name : std::string(); }

std::string cCurvePlotVariable::getUnitName(complex_data_conversion_type conversion) const {
  return nameForm(type, conversion);
}

std::string cCurvePlotVariable::getXUnitStr() const { return xType ? xType->unitStr() : std::string(); }

std::string cCurvePlotVariable::getXUnitStr(complex_data_conversion_type conversion) const {
  return xType ? xType->unitStr(conversion) : std::string();
}

std::string cCurvePlotVariable::getXUnitFullStr() const { return xType ? xType->unitFullStr(0) : std::string(); }

std::string cCurvePlotVariable::getXUnitFullStr(complex_data_conversion_type conversion) const {
  return xType ? xType->unitFullStr(conversion) : std::string();
}

std::string cCurvePlotVariable::getXUnitName() const { return xType ? xType->name : std::string(); }

std::string cCurvePlotVariable::getXUnitName(complex_data_conversion_type conversion) const {
  return nameForm(xType, conversion);
}

void cCurvePlotVariable::getLabelAndScaleFactor(const double& min, const double& max, std::string& label,
                                                double& factor, complex_data_conversion_type conversion) const {
  // A curve without a type still fills both outputs, and a factor of 1 leaves values unchanged
  // whether the caller multiplies or divides by it.
  if (type == nullptr) {
    label.clear();
    factor = 1.0;
    return;
  }
  type->getLabelAndScaleFactor(min, max, label, factor, conversion);
}

void cCurvePlotVariable::getLabelAndScaleFactor(const double& min, const double& max, std::string& label,
                                                double& factor, complex_data_conversion_type conversion,
                                                std::vector<std::string>& labels) const {
  if (type == nullptr) {
    label.clear();
    factor = 1.0;
    // The list is emptied too, so no entries of an earlier call stay behind.
    labels.clear();
    return;
  }
  type->getLabelAndScaleFactor(min, max, label, factor, conversion, labels);
}

curvePlotDataType::dataUnit cCurvePlotVariable::guessUnitFromName() const {
  if (type == nullptr) return curvePlotDataType::undefined_unit;
  // The type works on a copy, so the curve's name stays as it is whatever the call does with its
  // argument.
  std::string copy = name;
  return type->guessUnitFromVariableName(copy);
}

void cCurvePlotVariable::getEnumStringValue(unsigned index, std::string& text) const {
  // Without a type the text is left untouched, so a caller that reuses a string has to clear it
  // first.
  if (type != nullptr) type->getEnumStringValue(index, text);
}

// ---- values

std::string cCurvePlotVariable::getValueAsString(const cCurvePlotDataSection& section, unsigned index, double& re,
                                                 double& im) const {
  // Both numbers start as NaN. They stay so for the text kinds, which return early, and for an
  // index out of range; im also stays NaN for a real curve.
  re = im = std::numeric_limits<double>::quiet_NaN();
  const int kind = getDataType();
  if (kind == data_uint32_string) return getUint32StringValue(index);
  if (kind == data_constant_size_string) return getConstantSizeStringValue(index);
  if (kind == data_string) return getStringValue(index);
  const double *xd = nullptr, *yd = nullptr;
  const float *xf = nullptr, *yf = nullptr;
  const double_complex* ydc = nullptr;
  const float_complex* yfc = nullptr;
  unsigned step = 1, count = 0;
  value_monotony_type monotony = monotony_unknown;
  computeDataVectors(section, &xd, &xf, &yd, &yf, &ydc, &yfc, step, 0, count, monotony);
  if (index >= size()) return std::string();
  // Neighbouring values of a curve may lie step elements apart, as when it is one element of a
  // vector variable: with step 3, index 4 is read at offset 12. The product is formed in size_t so
  // that it is not limited to the range of unsigned where size_t is wider.
  const size_t at = size_t(step) * index;
  // A stored NaN is shown as "-", while re and im still hand it to the caller as NaN.
  auto part = [](double v) { return std::isnan(v) ? std::string("-") : number(v); };
  if (yd != nullptr || yf != nullptr) {
    re = yd != nullptr ? yd[at] : double(yf[at]);
    return part(re);
  }
  if (ydc != nullptr || yfc != nullptr) {
    re = ydc != nullptr ? ydc[at].re : double(yfc[at].re);
    im = ydc != nullptr ? ydc[at].im : double(yfc[at].im);
    return "(" + part(re) + "," + part(im) + ")";
  }
  return std::string();
}

std::string cCurvePlotVariable::getValueAsString(const cCurvePlotDataSection& section, unsigned index) const {
  double re, im;
  return getValueAsString(section, index, re, im);
}

bool cCurvePlotVariable::getDigitalCurveValue(const cCurvePlotDataSection& section, std::string& text,
                                              unsigned position, digital_data_type format) const {
  // An unchanged derived curve has its source answer, and that source may itself be forwarded in
  // the same way. Other derivations have no digital text and return false below, with text
  // untouched.
  if (derivationConversion == conversion_unchanged) {
    if (derivationSource >= section.mVariables.size()) return false;
    return section.mVariables[derivationSource].getDigitalCurveValue(section, text, position, format);
  }
  if (derivationConversion != conversion_undefined || type == nullptr) return false;
  const int kind = getDataType();
  // The range test depends on the order of the sparse logic kinds in their enumeration; a kind
  // inserted between the two ends would be handled here as well.
  if (kind >= sparse_logic && kind <= sparse_logic_with_strength) {
    unsigned long long at = 0;
    std::string bytes;
    // position counts stored pairs. The place that comes with the pair is not needed for the text
    // and is dropped.
    getSparseValueVectorPair(position, at, bytes);
    bool undefined = false;
    convertDigitalVectorToString(reinterpret_cast<const unsigned char*>(bytes.data()), unsigned(bytes.size()), text,
                                 undefined, format);
    return !text.empty();
  }
  if (kind == sparse_discrete || kind == discrete) {
    if (kind == discrete && data == nullptr) return false;
    // Cleared first so that an old text cannot survive a position past the end. Such a position,
    // like a byte without an enum text, ends as "?" and still counts as success.
    text.clear();
    if (position < size()) {
      unsigned char byte = 0;
      if (kind == sparse_discrete) {
        unsigned long long at = 0;
        getSparseValuePair(position, at, byte);
      } else {
        byte = uint8Values()[position];
      }
      type->getEnumStringValue(byte, text);
    }
    if (text.empty()) text = "?";
    return true;
  }
  return false;
}

// ---- descriptions

std::string cCurvePlotVariable::computeFullCurveInfoStrWithoutExpression(
    const cCurvePlotDataSection& section, const std::vector<unsigned>& sweepPermutation,
    const std::vector<unsigned>& sweepIndices, complex_data_conversion_type conversion) const {
  std::string unit = getUnitStr(), function;
  // Only a complex curve is shown through the conversion, so function name and converted unit are
  // taken together; a real curve keeps its plain name and unit.
  if (type != nullptr && type->flagComplex()) {
    function = cDerivedCurveFunction().getFunctionAsString(conversion);
    unit = getUnitStr(conversion);
  }
  std::string text = "Variable : " + (function.empty() ? name : function + "(" + name + ")");
  if (!unit.empty()) text += " [" + unit + "]";
  auto line = [&text](const std::string& content) { text += "\n" + content; };
  const size_t n = section.mSweepVariables.size();
  // A parameterized curve brings its own x values, so the unit of its x type is printed and the
  // section's sweeps are not.
  if (checkIsParameterizedCurve()) {
    if (xType != nullptr && !xType->unitStr().empty()) line("Plotted vs : " + xType->unitStr());
  } else if (n >= 1 && sweepPermutation.size() == n && sweepIndices.size() == n) {
    if (sweepPermutation.back() < n) {
      const cCurvePlotSweepVariable& x = section.mSweepVariables[sweepPermutation.back()];
      if (!x.name.empty()) line("Plotted vs : " + x.name);
      for (size_t k = 0; k + 1 < n; ++k) {
        const unsigned s = sweepPermutation[k];
        // An unusable or unnamed sweep costs just its own line here, whereas cutName gives up the
        // whole text in that case.
        if (s >= n || section.mSweepVariables[s].name.empty()) continue;
        const cCurvePlotSweepVariable& sweep = section.mSweepVariables[s];
        line("Sweep Parameter : " + sweep.name + " = " + sweep.getValueAsString(section, sweepIndices[s]));
      }
    }
  } else if (n == 1) {
    // Reached when the permutation or the indices do not match the sweeps. With a single sweep the
    // x axis is still clear, and its unit stands in if it has no name.
    const cCurvePlotSweepVariable& x = section.mSweepVariables[0];
    if (!x.name.empty()) {
      line("Plotted vs : " + x.name);
    } else if (!x.getUnitStr().empty()) {
      line("Plotted vs : " + x.getUnitStr());
    }
  }
  const std::string sectionName = section.completeName(false);
  if (!sectionName.empty()) {
    line("Section : " + sectionName);
    // Run parameters are listed just for a section that has a name. Positions past the entries and
    // entries of another kind are passed over.
    for (unsigned position : section.mStepParameters) {
      if (position >= section.entries.size() || int(section.entries[position].kind) != 2) continue;
      std::ostringstream value;
      section.entries[position].dumpValue(value);
      line("Run Parameter : " + value.str());
    }
  }
  return text;
}

std::string cCurvePlotVariable::computeFullCurveInfoStr(const cCurvePlotDataSection& section,
                                                        const std::vector<unsigned>& sweepPermutation,
                                                        const std::vector<unsigned>& sweepIndices,
                                                        complex_data_conversion_type conversion) const {
  std::string text = computeFullCurveInfoStrWithoutExpression(section, sweepPermutation, sweepIndices, conversion);
  const int kind = getDataType();
  // The kind is tested as well as the pointer, so a curve that holds an expression but has another
  // data kind gets no expression line.
  if (algebraicCurve != nullptr && (kind == double_algebraic || kind == double_complex_algebraic))
    text += "\nExpression : " + algebraicCurve->expressionText;
  return text;
}

std::string cCurvePlotVariable::getVariableKindAsString() const {
  // An expression wins over the kind stored in the properties.
  if (algebraicCurve != nullptr) return "expression (" + algebraicCurve->expressionText + ")";
  return properties != nullptr ? properties->getVariableKindAsString() : std::string();
}

bool cCurvePlotVariable::checkIsCurrentPlotForDeviceCaseInsensitive(const std::set<std::string>& devices) const {
  // The curve's name is lowered but the set is not, so its entries must already be in lower case:
  // "I(M1)" is found as "m1", never as "M1".
  return type != nullptr && type->checkIsCurrentPlot() && devices.count(getStrippedNameLowerCase()) != 0;
}

bool cCurvePlotVariable::checkIsVoltagePlotForNodeCaseInsensitive(const std::set<std::string>& nodes) const {
  // The node names must be in lower case for the same reason as the devices above.
  return type != nullptr && type->checkIsVoltagePlot() && nodes.count(getStrippedNameLowerCase()) != 0;
}

// ---- debug dumps

std::string cCurvePlotVariable::pNValToString(unsigned n) const {
  const int kind = getDataType();
  if (kind >= sparse_logic && kind <= sparse_logic_with_strength) return std::string();
  cCurveDataVectors vectors;
  computeDataVectorsParameterized(vectors);
  // Dense real curves are their own y.
  if (kind == data_double && vectors.yd == nullptr)
    vectors.yd = doubleValues(), vectors.count = size();
  if (kind == data_float && vectors.yf == nullptr)
    vectors.yf = floatValues(), vectors.count = size();
  // n is an upper limit; a shorter curve is printed in full.
  if (vectors.count > n) vectors.count = n;
  // Infinities and subnormal numbers count as undefined, as NaN does: a double of 1e-310 prints
  // "undef". Floats are widened to double before the test, so a float of 1e-40 is a normal number
  // here and is printed.
  auto valid = [](double v) {
    const int c = std::fpclassify(v);
    return c == FP_NORMAL || c == FP_ZERO;
  };
  std::ostringstream out;
  auto real = [&](double v) {
    if (valid(v)) {
      out << " " << v;
    } else {
      out << " undef";
    }
  };
  auto complex = [&](double re, double im) {
    // One bad part makes the whole complex value undefined, so a half-valid pair is not shown.
    if (valid(re) && valid(im)) {
      out << " (" << re << "," << im << ")";
    } else {
      out << " (undef, undef)";
    }
  };
  if (vectors.yd != nullptr) {
    for (unsigned i = 0; i < vectors.count; ++i) real(vectors.yd[i]);
  } else if (vectors.ydc != nullptr) {
    for (unsigned i = 0; i < vectors.count; ++i) complex(vectors.ydc[i].re, vectors.ydc[i].im);
  } else if (vectors.yfc != nullptr) {
    for (unsigned i = 0; i < vectors.count; ++i) complex(vectors.yfc[i].re, vectors.yfc[i].im);
  } else if (vectors.yf != nullptr) {
    for (unsigned i = 0; i < vectors.count; ++i) real(vectors.yf[i]);
  } else {
    // An algebraic curve without a value vector shows its expression instead of numbers.
    return algebraicCurve != nullptr ? algebraicCurve->expressionText : std::string();
  }
  return out.str();
}

void cCurvePlotVariable::pVal() const {
  // pInfo runs first so that its output stands before the values.
  pInfo();
  std::cout << pValToString() << std::endl;
}

}  // namespace ox3
