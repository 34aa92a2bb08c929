/*
 * Answers what a grid column is, separately for curve columns and sweep columns. Curve columns
 * start from the handle at the index and the conversion stored beside it, which together decide
 * the kind code, the function around the name and the unit. Sweep columns go through the sweep
 * permutation to a section variable, or to the x data of the curve when the object is
 * parameterized. Nothing here changes the object, and an index without a curve or sweep gives the
 * empty text or kind 2.
 */
#ifndef OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDSECTIONDATALABELS_H
#define OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDSECTIONDATALABELS_H

// Members of cExportGridSectionData: what its columns are (kind, VCD
// declaration, header labels, names and units, tool tips). Included where
// the template is instantiated.

#include <sstream>

#include "waveform/gridexport/cExportGridSectionData.h"
#include "waveform/gridexport/cExportGridSectionDataValues.h"

namespace ox3 {

// Gives 2 for a missing curve or a text kind, 20 for a complex curve whose conversion keeps a
// complex result, and 18 for the rest. The conversion matters only when the handle holds complex
// values.
template <class D>
unsigned cExportGridSectionData<D>::getColType(unsigned i) const {
  const cCurvePlotVariable* c = i < curves.size() ? handle(i).getCurvePtr() : nullptr;
  if (c == nullptr || exportGridSectionDataDetail::isTextColumnKind(c->getDataType())) return 2;
  if (!exportGridHandle::holdsComplexValues(handle(i)) ||
      derivedCurveFunction::check_conversion_yields_double(conversions[i]))
    return 18;
  return 20;
}

template <class D>
unsigned cExportGridSectionData<D>::getColDataType(unsigned i) const {
  const cCurvePlotVariable* c = i < curves.size() ? handle(i).getCurvePtr() : nullptr;
  if (c == nullptr) return 2;
  // A curve flagged complex is reported as 18 once its cells come out as single real numbers;
  // otherwise the stored data type goes out as it is, text kinds included, unlike in getColType.
  if (c->flagComplex() && (!exportGridHandle::holdsComplexValues(handle(i)) ||
                           derivedCurveFunction::check_conversion_yields_double(conversions[i])))
    return 18;
  return static_cast<unsigned>(c->getDataType());
}

template <class D>
std::string cExportGridSectionData<D>::getColVcdType(unsigned i, unsigned& width) const {
  width = 0;
  const cCurvePlotVariable* c = i < curves.size() ? handle(i).getCurvePtr() : nullptr;
  if (c == nullptr) return std::string();
  // The width is set before the text is chosen, so a caller gets the vector size even when the
  // declaration is empty or is the fixed real 64.
  width = c->getVectorSize();
  if (const curvePlotProperties::cProperty* kind = c->findProperty(curvePlotProperties::property_variable_type)) {
    std::ostringstream text;
    kind->dumpValue(text);
    const std::string t = text.str();
    if (t == "port") return std::string();
    if (t == "real") return "real 64";
    // A property text of "wire" on a curve of vector size 8 gives "wire 8".
    return t + " " + std::to_string(width);
  }
  return exportGridSectionDataDetail::isTextColumnKind(c->getDataType()) ? std::string() : std::string("real 64");
}

template <class D>
std::string cExportGridSectionData<D>::getVariableColHeaderLabel(unsigned i, bool withSectionName,
                                                                bool sectionNameFlag, bool byCurveName,
                                                                const std::string& qualifier) const {
  const cCurvePlotVariable* c = i < curves.size() ? handle(i).getCurvePtr() : nullptr;
  if (c == nullptr) return std::string();
  const cPostProcessCurveDescription& h = handle(i);
  const std::string function = c->getFunctionAsString(conversions[i]);
  // The matrix cut name is used only with the section name shown and byCurveName clear.
  const std::string name = byCurveName || !withSectionName ? curves[i].getName() : h.getSweepMatrixCutName();
  std::string unit = c->getUnitStr(conversions[i]);
  if (unit.empty()) unit = c->getUnitName(conversions[i]);
  // A unit equal to the name is dropped, so that a column named after its unit does not show the
  // same word twice.
  if (!unit.empty()) unit = unit == name ? std::string() : " [" + unit + "]";
  const std::string sectionText = withSectionName ? h.sectionName(sectionNameFlag) : std::string();
  const std::string inner = sectionText.empty() ? name : name + " - " + sectionText;
  const std::string qualified = qualifier.empty() ? std::string() : " - " + qualifier;
  // With function f, name n, section s, qualifier q and unit u the parts join as "f(n - s) - q
  // [u]"; each empty part takes its separator with it.
  return (function.empty() ? inner : function + "(" + inner + ")") + qualified + unit;
}

template <class D>
std::string cExportGridSectionData<D>::getSweepVarColHeaderLabel(unsigned i, bool allSweeps, bool withUnit) const {
  // The conversion is looked up by column position, so this has to come before i is turned into a
  // variable index below.
  const conversion_type conversion =
      i < tmpValues.size() ? tmpValues[i].complexConversion : derivedCurveFunction::conversion_unchanged;
  if (parameterized) {
    const cCurvePlotVariable* c = i < curves.size() ? handle(i).getCurvePtr() : nullptr;
    if (c == nullptr) return std::string();
    if (c->getXUnitStr().empty()) return c->getXUnitName();
    return withUnit ? c->getXUnitFullStr() : c->getXUnitStr();
  }
  if (section == nullptr) return std::string();
  const unsigned n = static_cast<unsigned>(section->mSweepVariables.size());
  if (const std::vector<unsigned>* permutation = sweepPermutationArray()) {
    // The last permutation entry is the innermost sweep. With no sweep variables n - 1 wraps to
    // the largest unsigned, which fails both range tests and ends in the empty text.
    if (!allSweeps) i = n - 1;
    if (i < permutation->size()) i = (*permutation)[i];
  }
  if (i >= n) return std::string();
  const cCurvePlotSweepVariable& v = section->mSweepVariables[i];
  const std::string unit = v.getUnitStr(conversion);
  // An unnamed sweep is labelled by its full unit text even when withUnit is clear, as it has no
  // other name to show.
  if (v.name.empty()) return v.getUnitFullStr(conversion);
  if (unit.empty() || !withUnit) return v.name;
  return v.name + " [" + unit + "]";
}

template <class D>
std::string cExportGridSectionData<D>::getVariableName(unsigned i, conversion_type conversion,
                                                      std::string& unit) const {
  unit.clear();
  const cCurvePlotVariable* c = i < curves.size() ? handle(i).getCurvePtr() : nullptr;
  if (c == nullptr) return std::string();
  // conversion_unchanged asks for the column's own stored conversion; any other value overrides it
  // for this call only.
  if (conversion == derivedCurveFunction::conversion_unchanged) conversion = conversions[i];
  const std::string function = c->getFunctionAsString(conversion);
  unit = c->getUnitStr(conversion);
  const std::string name = curves[i].getName();
  return function.empty() ? name : function + "(" + name + ")";
}

// Unlike the header label, the name is wrapped in the function of the conversion and the unit is
// handed back apart. The unit may be filled although the returned name is empty.
template <class D>
std::string cExportGridSectionData<D>::getSweepVariableName(unsigned i, conversion_type conversion, std::string& unit,
                                                           bool allSweeps) const {
  unit.clear();
  const std::string function = cDerivedCurveFunction().getFunctionAsString(conversion);
  std::string name;
  if (parameterized) {
    const cCurvePlotVariable* c = i < curves.size() ? handle(i).getCurvePtr() : nullptr;
    if (c == nullptr) return std::string();
    unit = c->getXUnitStr(conversion);
    if (c->xType != nullptr) name = c->xType->getUnitTypeOrName();
  } else {
    if (section == nullptr) return std::string();
    if (const std::vector<unsigned>* permutation = sweepPermutationArray()) {
      if (!allSweeps) i = static_cast<unsigned>(section->mSweepVariables.size()) - 1;
      if (i < permutation->size()) i = (*permutation)[i];
    }
    if (i >= section->mSweepVariables.size()) return std::string();
    const cCurvePlotSweepVariable& v = section->mSweepVariables[i];
    unit = v.getUnitStr(conversion);
    name = v.name;
    if (name.empty() && v.type != nullptr) name = v.type->getUnitTypeOrName();
  }
  if (name.empty()) return std::string();
  return function.empty() ? name : function + "(" + name + ")";
}

template <class D>
std::string cExportGridSectionData<D>::getVariableColHeaderToolTip(unsigned i, bool withoutCut) const {
  const cCurvePlotVariable* c = i < curves.size() ? handle(i).getCurvePtr() : nullptr;
  if (c == nullptr) return std::string();
  const cPostProcessCurveDescription& h = handle(i);
  static const std::vector<unsigned> none;
  // With withoutCut set, empty vectors replace the handle's permutation and indices, so the cut is
  // not passed on to the info text.
  return c->computeFullCurveInfoStr(*section, withoutCut ? none : h.sweepPermutation,
                                    withoutCut ? none : h.sweepIndices, conversions[i]);
}

template <class D>
std::string cExportGridSectionData<D>::getColCutQualifier(unsigned i) const {
  if (i >= curves.size() || handle(i).getCurvePtr() == nullptr || section == nullptr) return std::string();
  const cPostProcessCurveDescription& h = handle(i);
  if (h.sweepIndices.empty()) return std::string();
  const std::string cut = h.getSweepMatrixCutName();
  const size_t parts = cut.find(" - ");
  // Everything after the first separator is kept, later separators included: in "v(out) - run=2"
  // it is found at 6 and the text from 9 on is "run=2".
  return parts == std::string::npos ? std::string() : cut.substr(parts + 3);
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDSECTIONDATALABELS_H
