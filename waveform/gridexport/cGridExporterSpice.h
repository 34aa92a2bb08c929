#ifndef OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERSPICE_H
#define OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERSPICE_H

// SPICE writers of cGridExporter: piecewise-linear sources, plain or in
// the XML curve list, and initial conditions. Included where the template
// is instantiated.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "waveform/gridexport/cGridExporter.h"
#include "waveform/gridexport/gridNumberText.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/curvePlotDataType.h"

namespace ox3 {

namespace gridExporterSpice {

// "v" or, for a unit beginning with i or I, "i", then the name with every
// character but letters, digits and "_" made "_": a netlist reads the
// others as separators, expressions or comments.
inline std::string sourceName(const std::string& name, const std::string& unit) {
  std::string source = !unit.empty() && (unit[0] == 'i' || unit[0] == 'I') ? "i" : "v";
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    source += plain ? c : '_';
  }
  return source;
}

// A name as a simulator compares it, without regard to case.
inline std::string foldedName(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The names made distinct as a simulator compares them, without regard to
// case: a name met before gets "_" and the next free number.
inline void makeSourceNamesUnique(std::vector<std::string>& names) {
  std::set<std::string> used;
  for (std::string& name : names) {
    std::string candidate = name;
    for (unsigned k = 1; used.count(foldedName(candidate)) != 0; ++k) candidate = name + "_" + std::to_string(k);
    name = candidate;
    used.insert(foldedName(name));
  }
}

// The nodes of source k (from 0) of a file of sources: "n0 n1", "n2 n3",
// and so on, so that no two sources are tied in parallel.
inline std::string sourceNodes(size_t k) {
  return "n" + std::to_string(2 * k) + " n" + std::to_string(2 * k + 1);
}

// The name under which a simulator takes an initial guess for a curve:
// "v(<node>)" as it is; a bare node name of a voltage or logic curve
// wrapped as "v(<node>)"; empty for anything else (a current, a
// differential voltage, an expression), which a node set cannot hold.
inline std::string nodeVoltageName(const std::string& name, curvePlotDataType::dataUnit unit, bool logic) {
  auto isNode = [](const std::string& node) {
    return !node.empty() && node.find_first_of("(),= \t") == std::string::npos;
  };
  if (name.size() > 3 && (name[0] == 'v' || name[0] == 'V') && name[1] == '(' && name.back() == ')' &&
      isNode(name.substr(2, name.size() - 3))) {
    return name;
  }
  if (isNode(name) && (logic || curvePlotDataType::checkUnitsCompatible(curvePlotDataType::volt, unit))) {
    return "v(" + name + ")";
  }
  return std::string();
}

}  // namespace gridExporterSpice

template <class L>
bool cGridExporter<L>::exportToSpicePwl(std::ostream& out) {
  options.exportFormat = curveFileExporterCommon::export_spice_pwl;
  return exportToSpicePwlImpl(out);
}

template <class L>
bool cGridExporter<L>::exportToXmlSpice(std::ostream& out) {
  options.exportFormat = curveFileExporterCommon::export_spice_pwl_xml;
  return exportToSpicePwlImpl(out);
}

template <class L>
bool cGridExporter<L>::exportToSpiceIc(std::ostream& out) {
  options.exportFormat = curveFileExporterCommon::export_spice_ic;
  return exportToSpiceIcImpl(out);
}

template <class L>
bool cGridExporter<L>::spiceChecks() {
  if (gridList.getNumberOfSweepVariables() != 1) return false;
  computeColumnVector(true, true, false);
  return checkCurvesOverRealSweep();
}

template <class L>
void cGridExporter<L>::appendSpicePwlPoints(std::string& text, const cColumn& column, const std::string& separator) {
  const unsigned nRows = gridList.getNumberOfRows();
  const unsigned sweep = columns[0].gridColumn;
  unsigned i = 0;
  double x = nRows > 0 ? gridList.getDoubleValueImpl(sweep, 0) : 0.0;
  while (i + 1 < nRows && x < options.exportStart) x = gridList.getDoubleValueImpl(sweep, ++i);
  if (i < nRows) {
    double level = 0.0, previousLevel = 1e-300, previousX = x;
    std::vector<double> parts;
    while (!(x > options.exportStop) && !std::isnan(x)) {
      // A time written with the precision alone may repeat its neighbour,
      // which a simulator refuses in a source; it gets the digits it needs.
      auto point = [&](double at, const std::string& value) {
        text += gridNumberText::exactRealText(at, options.precision, true) + " " + value + separator;
      };
      if (column.kind == curvePlotProperties::data_double) {
        const double v = gridList.getDoubleValueImpl(column.gridColumn, i);
        if (!std::isnan(v)) point(x, number(v));
      } else if (column.kind == curvePlotProperties::data_double_complex) {
        gridList.getDoubleVectorValueImpl(column.gridColumn, i, parts);
        const double v = column.part < parts.size() ? parts[column.part] : NAN;
        if (!std::isnan(v)) point(x, number(v));
      } else {
        const std::string t = gridList.getValueImpl(column.gridColumn, i);
        if (column.bitWidth == 1 && t.size() == 1) {
          convertLogicValueToDouble(t[0], level);
          if (level != previousLevel) {
            const double hold = options.logicTransitionTime;
            if (hold >= 0 && x - hold > previousX) point(x - hold, number(previousLevel));
            point(x, number(level));
            previousLevel = level;
            previousX = x;
          }
        } else if (!t.empty()) {
          point(x, t);
        }
      }
      if (++i >= nRows) break;
      x = gridList.getDoubleValueImpl(sweep, i);
    }
  }
}

template <class L>
bool cGridExporter<L>::exportToSpicePwlImpl(std::ostream& out) {
  using exportGridHandle::handleOf;
  if (!spiceChecks()) return false;
  const unsigned savedPrecision = gridList.getPrecision();
  const bool savedScientific = gridList.getFlagScientific();
  const bool savedInterpolate = gridList.getInterpolateMissingValues();
  gridList.setPrecision(options.precision);
  gridList.setFlagScientific(true);
  gridList.setInterpolateMissingValues(false);
  const bool xml = options.exportFormat == curveFileExporterCommon::export_spice_pwl_xml;
  const std::string end = lineEnd();
  const std::string separator = xml ? std::string(" ") : end + "+ ";
  std::vector<std::string> names;
  for (size_t k = 1; k < columns.size(); ++k) {
    names.push_back(gridExporterSpice::sourceName(columns[k].name, columns[k].unit));
  }
  gridExporterSpice::makeSourceNamesUnique(names);
  if (xml) {
    options.printXmlHeader(out);
  } else {
    out << "* Creation Date : " << options.getCreationDate() << end << "* Created by Marnel Software" << end
        << "* This file contains the following piecewise linear spice voltage and current sources :" << end;
    for (const std::string& name : names) out << "*       " << name << end;
  }
  for (size_t k = 1; k < columns.size(); ++k) {
    const cColumn& column = columns[k];
    if (xml) {
      const auto* curve = gridList.getDescPtrFromColIndex(column.gridColumn - 1);
      options.printXmlVar(out, curve != nullptr ? &handleOf(*curve) : nullptr);
      out << "<spice_pwl_src>" << end;
    }
    // An element of the XML list is one source on its own.
    const std::string nodes = xml ? gridExporterSpice::sourceNodes(0) : gridExporterSpice::sourceNodes(k - 1);
    std::string text = names[k - 1] + " " + nodes + " pwl ( " + separator;
    appendSpicePwlPoints(text, column, separator);
    out << text << ")" << end;
    if (xml) {
      out << "</spice_pwl_src>" << end << "<spice_nodeset>" << end;
      exportSpiceNodeset(out, column, end);
      out << "</spice_nodeset>" << end;
      options.printXmlVarFooter(out);
    }
  }
  if (xml) options.printXmlFooter(out);
  gridList.setPrecision(savedPrecision);
  gridList.setFlagScientific(savedScientific);
  gridList.setInterpolateMissingValues(savedInterpolate);
  return true;
}

template <class L>
bool cGridExporter<L>::exportToSpiceIcImpl(std::ostream& out) {
  if (!spiceChecks()) return false;
  const std::string end = lineEnd();
  out << "* Creation Date : " << options.getCreationDate() << end << "* Created by Marnel Software" << end
      << "* This file contains initial condition settings for Spice simulations" << end
      << "* It was created for x = " << number(options.initialConditionX) << end;
  // A simulator takes one guess per node: a second curve of a node (the
  // next cut of a sweep, the same node of another section) gets none.
  std::set<std::string> written;
  unsigned sets = 0;
  for (size_t k = 1; k < columns.size(); ++k)
    if (exportSpiceNodeset(out, columns[k], end, &written)) ++sets;
  // Comment lines alone set nothing in a simulation: no file is better.
  return sets > 0;
}

template <class L>
const cPostProcessCurveDescription* cGridExporter<L>::nodeSetCurveOf(const cColumn& column) const {
  using exportGridHandle::handleOf;
  const unsigned sweeps = gridList.getNumberOfSweepVariables();
  if (column.gridColumn < sweeps) return nullptr;
  const auto* curve = gridList.getDescPtrFromColIndex(column.gridColumn - sweeps);
  if (curve == nullptr) return nullptr;
  const cPostProcessCurveDescription& h = handleOf(*curve);
  if (h.getCurvePtrOrIdenticalDerived() == nullptr || h.section == nullptr) return nullptr;
  return &h;
}

template <class L>
bool cGridExporter<L>::nodeSetValueOf(const cPostProcessCurveDescription& h, const cColumn& column,
                                      double& value) const {
  const cCurvePlotVariable* c = h.getCurvePtrOrIdenticalDerived();
  // A cut of a sweep matrix reads its own run along its own x sweep.
  const unsigned sweep = h.section->checkDefinesSweepMatrix() ? h.getSweepVariableIndex() : 0;
  double x = options.initialConditionX;
  const double minimum = c->getMinXAxisValue(*h.section, sweep), maximum = c->getMaxXAxisValue(*h.section, sweep);
  if (x < minimum) x = minimum;
  if (x > maximum) x = maximum;
  unsigned index = 0;
  double imaginary = 0;
  if (!h.section->checkDefinesSweepMatrix() || c->checkIsParameterizedCurve()) {
    return c->findInterpolatedValue(*h.section, x, index, value, imaginary, column.conversion, false, 0.0);
  }
  unsigned start = 0, step = 1, count = 0;
  if (!h.computeSweepMatrixCoordinates(start, step, count)) return false;
  return c->findInterpolatedValue(*h.section, x, sweep, start, step, count, index, value, imaginary,
                                  column.conversion, false, 0.0);
}

template <class L>
bool cGridExporter<L>::exportSpiceNodeset(std::ostream& out, const cColumn& column, const std::string& end,
                                          std::set<std::string>* written) {
  const cPostProcessCurveDescription* found = nodeSetCurveOf(column);
  if (found == nullptr) return false;
  const cPostProcessCurveDescription& h = *found;
  const cCurvePlotVariable* c = h.getCurvePtrOrIdenticalDerived();
  const bool logic = c->getDataType() == curvePlotProperties::sparse_logic_vector;
  const std::string node = gridExporterSpice::nodeVoltageName(
      c->name, c->type != nullptr ? c->type->unit : curvePlotDataType::no_unit, logic);
  if (node.empty()) {
    options.warnMsg("The curve \"" + c->name + "\" is no node voltage; it gets no initial condition.");
    return false;
  }
  // A node set holds one real voltage of its node: the parts of a complex
  // curve, whole or split into columns of their own, would be lines of one
  // name. Said once, at the curve's first column.
  if (c->flagComplex() || column.kind == curvePlotProperties::data_double_complex) {
    const auto first = std::find_if(columns.begin(), columns.end(), [&](const cColumn& other) {
      const cPostProcessCurveDescription* shown = nodeSetCurveOf(other);
      return shown != nullptr && shown->getCurvePtrOrIdenticalDerived() == c;
    });
    if (first == columns.end() || &*first == &column) {
      options.warnMsg("The curve \"" + c->name +
                      "\" is complex, which no node set holds; it gets no initial condition.");
    }
    return false;
  }
  if (written != nullptr && !written->insert(gridExporterSpice::foldedName(node)).second) {
    options.warnMsg("The curve \"" + column.name + "\" is a second curve of the node " + node +
                    ", which a node set holds once; it gets no initial condition.");
    return false;
  }
  double value = 0;
  if (!nodeSetValueOf(h, column, value)) return false;
  if (logic) value = value * options.logicHighLevel + (1 - value) * options.logicLowLevel;
  // The node of curves of several sections is one: a comment line says
  // whose value follows.
  if (!column.qualifier.empty() && options.exportFormat == curveFileExporterCommon::export_spice_ic) {
    out << "* " << column.name << end;
  }
  out << ".nodeset " << node << "=" << number(value) << end;
  return true;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERSPICE_H
