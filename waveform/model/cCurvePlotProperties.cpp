#include "waveform/model/cCurvePlotProperties.h"

#include <cmath>
#include <ctime>
#include <iostream>
#include <iterator>
#include <limits>

#include "waveform/values/cDerivedCurveFunction.h"
#include "waveform/model/curveValueNotSet.h"

namespace ox3 {

namespace curvePlotProperties {

namespace {

bool realsEqual(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b;
}

}  // namespace

cProperty::cProperty() : realValue(curveValue::kNotSet), imagValue(curveValue::kNotSet) {}
cProperty::cProperty(property_type k, long long value) : cProperty() { kind = k, integerValue = value; }
cProperty::cProperty(property_type k, double value) : cProperty() { kind = k, realValue = value; }
cProperty::cProperty(property_type k, double re, double im) : cProperty() { kind = k, realValue = re, imagValue = im; }
cProperty::cProperty(property_type k, const std::string& t) : cProperty() { kind = k, text = t; }
cProperty::cProperty(property_type k, const std::string& n, double value) : cProperty() {
  kind = k, name = n, realValue = value;
}
cProperty::cProperty(property_type k, const std::string& n, const std::string& t) : cProperty() {
  kind = k, name = n, text = t;
}
cProperty::cProperty(property_type k, const std::string& n, double re, double im) : cProperty() {
  kind = k, name = n, realValue = re, imagValue = im;
}
cProperty::cProperty(const std::string& n, long long value) : cProperty(property_named, value) { name = n; }
cProperty::cProperty(const std::string& n, double value) : cProperty(property_named, n, value) {}
cProperty::cProperty(const std::string& n, float value) : cProperty(property_named, n, static_cast<double>(value)) {}
cProperty::cProperty(const std::string& n, double re, double im) : cProperty(property_named, n, re, im) {}
cProperty::cProperty(const std::string& n, const std::string& t) : cProperty(property_named, n, t) {}
cProperty::cProperty(const std::string& n, const std::string& t, double value) : cProperty(property_named, n, t) {
  realValue = value;
}
cProperty::cProperty(const std::string& n, const std::string& t, double re, double im)
    : cProperty(property_named, n, t) {
  realValue = re, imagValue = im;
}

void cProperty::clear() { *this = cProperty(); }

bool cProperty::isDouble() const { return !std::isnan(realValue) && std::isnan(imagValue); }
bool cProperty::isComplex() const { return !std::isnan(realValue) && !std::isnan(imagValue); }
bool cProperty::isEmpty() const { return text.empty() && std::isnan(realValue) && !isInteger(); }

bool cProperty::operator==(const cProperty& other) const {
  return kind == other.kind && name == other.name && text == other.text && integerValue == other.integerValue &&
         realsEqual(realValue, other.realValue) && realsEqual(imagValue, other.imagValue);
}

std::string cProperty::getTypeAsString() const {
  static const char* const names[] = {"",
                                      nullptr,
                                      "Run Parameter",
                                      "Run Index",
                                      "Alter Index",
                                      "Temperature",
                                      "File Name",
                                      "Analysis Type",
                                      "Analysis Name",
                                      "X Start",
                                      "X Stop",
                                      "X Step",
                                      "",
                                      "",
                                      "Scale",
                                      "Variable Type",
                                      "Expression",
                                      "Color",
                                      "Line Style",
                                      "Symbol",
                                      "Initial Section",
                                      "Initial Curve",
                                      "Model",
                                      "Region",
                                      "Assert",
                                      "Instance",
                                      "Expression",
                                      "Severity",
                                      "Status",
                                      "Used By Link To Schematic",
                                      "Parent Section Id"};
  if (kind == property_named) return name;
  if (kind < 0 || kind > property_parent_section_id) return std::string();
  return names[kind];
}

std::string cProperty::convertVariableKindToString(long long code) {
  static const char* const kinds[] = {"",       "event", "integer", "parameter", "real",  "realtime", "reg",
                                      "supply0", "supply1", "time", "triand",    "trior", "trireg",   "tri0",
                                      "tri1",    "tri",     "wand", "wire",      "wor",   "port"};
  if (code < 0 || code >= static_cast<long long>(std::size(kinds))) return std::string();
  return kinds[code];
}

void cProperty::dumpNumericValue(std::ostream& out) const {
  if (std::isnan(realValue)) {
    if (isInteger()) {
      out << integerValue;
    } else if (kind != property_named) {
      out << text;
    }
    return;
  }
  if (std::isnan(imagValue)) {
    out << realValue;
  } else {
    out << "(" << realValue << "," << imagValue << ")";
  }
}

void cProperty::dumpNumericValue(std::ostream& out, double& re, double& im) const {
  re = realValue;
  im = imagValue;
  dumpNumericValue(out);
}

void cProperty::dumpValue(std::ostream& out) const {
  if (kind == property_variable_type && text.empty()) {
    out << convertVariableKindToString(integerValue);
    return;
  }
  const std::string& lead = kind == property_named ? text : name;
  if (lead.empty()) {
    dumpNumericValue(out);
    return;
  }
  out << lead;
  if (isDouble()) {
    out << " = " << realValue;
  } else if (isComplex()) {
    out << " = (" << realValue << "," << imagValue << ")";
  } else if (std::isnan(realValue) && isInteger()) {
    out << " = " << integerValue;
  } else if (kind != property_named && !text.empty()) {
    out << " = " << text;
  }
}

void cProperty::dumpProperty(std::ostream& out) const {
  out << getTypeAsString() << " : ";
  dumpValue(out);
}

}  // namespace curvePlotProperties

using namespace curvePlotProperties;

namespace {

template <class... Args>
int append(std::vector<cProperty>& entries, Args&&... args) {
  entries.emplace_back(std::forward<Args>(args)...);
  return static_cast<int>(entries.size()) - 1;
}

}  // namespace

int cCurvePlotProperties::addProperty(const std::string& name, const std::string& text) { return append(entries, name, text); }
int cCurvePlotProperties::addProperty(const std::string& name, const std::string& text, double value) {
  return append(entries, name, text, value);
}
int cCurvePlotProperties::addProperty(const std::string& name, const std::string& text, double re, double im) {
  return append(entries, name, text, re, im);
}
int cCurvePlotProperties::addProperty(const std::string& name, double value) { return append(entries, name, value); }
int cCurvePlotProperties::addProperty(const std::string& name, float value) { return append(entries, name, value); }
int cCurvePlotProperties::addProperty(const std::string& name, long long value) { return append(entries, name, value); }
int cCurvePlotProperties::addProperty(const std::string& name, double re, double im) {
  return append(entries, name, re, im);
}
int cCurvePlotProperties::addProperty(property_type kind, const std::string& text) { return append(entries, kind, text); }
int cCurvePlotProperties::addProperty(property_type kind, const std::string& name, const std::string& text) {
  return append(entries, kind, name, text);
}
int cCurvePlotProperties::addProperty(property_type kind, const std::string& name, double value) {
  return append(entries, kind, name, value);
}
int cCurvePlotProperties::addProperty(property_type kind, const std::string& name, double re, double im) {
  return append(entries, kind, name, re, im);
}
int cCurvePlotProperties::addProperty(property_type kind, double value) { return append(entries, kind, value); }
int cCurvePlotProperties::addProperty(property_type kind, long long value) { return append(entries, kind, value); }
int cCurvePlotProperties::addProperty(property_type kind, double re, double im) {
  return append(entries, kind, re, im);
}

const cProperty* cCurvePlotProperties::findProperty(property_type kind) const {
  for (const cProperty& entry : entries) {
    if (entry.kind == kind) return &entry;
  }
  return nullptr;
}

cProperty* cCurvePlotProperties::findProperty(property_type kind) {
  return const_cast<cProperty*>(static_cast<const cCurvePlotProperties*>(this)->findProperty(kind));
}

const cProperty* cCurvePlotProperties::findStringDefinedProperty(const std::string& name) const {
  for (const cProperty& entry : entries) {
    if (entry.kind == property_named && entry.name == name) return &entry;
  }
  return nullptr;
}

bool cCurvePlotProperties::findDoubleProperty(property_type kind, double& value) const {
  for (const cProperty& entry : entries) {
    if (entry.kind == kind && entry.isDouble()) {
      value = entry.realValue;
      return true;
    }
  }
  return false;
}

bool cCurvePlotProperties::findTemperatureProperty(double& value) const {
  return findDoubleProperty(property_temperature, value);
}

void cCurvePlotProperties::getXStartAndStep(double& start, double& step) const {
  start = step = std::numeric_limits<double>::quiet_NaN();
  auto take = [](const cProperty& entry, double& out) {
    if (entry.isDouble()) out = entry.realValue;
    if (entry.isInteger()) out = static_cast<double>(entry.integerValue);
  };
  for (const cProperty& entry : entries) {
    const bool named = entry.kind == property_named;
    if (entry.kind == property_x_start || (named && entry.name == "wf_start_offset")) take(entry, start);
    if (entry.kind == property_x_step || (named && entry.name == "wf_increment")) take(entry, step);
  }
}

void cCurvePlotProperties::getXNameAndUnit(std::string& name, std::string& unit) const {
  name.clear();
  unit.clear();
  for (const cProperty& entry : entries) {
    const bool named = entry.kind == property_named;
    if (entry.kind == property_x_name || (named && entry.name == "wf_xname")) name = entry.text;
    if (entry.kind == property_x_unit || (named && entry.name == "wf_xunit_string")) unit = entry.text;
  }
}

bool cCurvePlotProperties::getCurvePlotProperties(std::string& color, std::string& lineStyle,
                                                  std::string& symbol) const {
  bool found = false;
  for (const cProperty& entry : entries) {
    if (entry.kind == property_color) color = entry.text, found = true;
    if (entry.kind == property_line_style) lineStyle = entry.text, found = true;
    if (entry.kind == property_symbol) symbol = entry.text, found = true;
  }
  return found;
}

std::string cCurvePlotProperties::getVariableKindAsString() const {
  const cProperty* entry = findProperty(property_variable_type);
  if (entry == nullptr) return std::string();
  return entry->text.empty() ? cProperty::convertVariableKindToString(entry->integerValue) : entry->text;
}

bool cCurvePlotProperties::getProperty(int& index, cProperty& property) const {
  for (const cProperty& entry : entries) {
    if (entry.kind == property_run_parameter) continue;
    if (index == 0) {
      property = entry;
      return true;
    }
    --index;
  }
  return false;
}

bool cCurvePlotProperties::getProperty(int& index, data_type& type, std::string& name, std::string& text,
                                       double& value) const {
  const cProperty* selected = nullptr;
  for (const cProperty& entry : entries) {
    if (entry.kind == property_run_parameter) continue;
    if (index == 0) {
      selected = &entry;
      break;
    }
    --index;
  }
  if (selected == nullptr) return false;
  const cProperty& entry = *selected;
  name = entry.kind == property_named ? entry.name : entry.getTypeAsString();
  const bool noReal = std::isnan(entry.realValue);
  auto pairText = [&entry]() {
    std::stringstream out;
    out << "(" << entry.realValue << "," << entry.imagValue << ")";
    return out.str();
  };
  if (!entry.text.empty()) {
    text = entry.text;
    if (entry.isDouble()) {
      value = entry.realValue, type = data_string_double;
    } else if (noReal && entry.isInteger()) {
      value = static_cast<double>(entry.integerValue), type = data_string_double;
    } else if (entry.isComplex()) {
      text += " = " + pairText(), type = data_string;
    } else {
      type = data_string;
    }
    return true;
  }
  if (entry.isDouble()) {
    value = entry.realValue, type = data_double;
  } else if (noReal && entry.isInteger()) {
    value = static_cast<double>(entry.integerValue), type = data_double;
  } else if (entry.isComplex()) {
    text = pairText(), type = data_string;
  } else {
    text.clear(), type = data_string;
  }
  return true;
}

void cCurvePlotProperties::appendNewProperties(const cCurvePlotProperties& other) {
  if (&other == this) return;
  entries.reserve(entries.size() + other.entries.size());
  for (const cProperty& incoming : other.entries) {
    bool replaced = false;
    for (cProperty& entry : entries) {
      if (entry.corresponds(incoming)) {
        entry = incoming;
        replaced = true;
        break;
      }
    }
    if (!replaced) entries.push_back(incoming);
  }
}

void cCurvePlotProperties::removeProperty(const std::string& name) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->name == name) {
      entries.erase(it);
      return;
    }
  }
}

void cCurvePlotProperties::removeProperties(const std::vector<unsigned>& indices) {
  for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
    if (*it < entries.size()) entries.erase(entries.begin() + *it);
  }
}

bool cCurvePlotProperties::dumpProperties(std::stringstream& out, bool lineBreakFirst, bool allKinds) const {
  bool pending = lineBreakFirst || !out.str().empty();
  for (const cProperty& entry : entries) {
    if (!allKinds) {
      switch (entry.kind) {
        case property_run_parameter:
        case property_color:
        case property_line_style:
        case property_symbol:
        case property_used_by_link_to_schematic:
        case property_parent_section_id:
          continue;
        default:
          break;
      }
    }
    if (pending) out << "\n";
    entry.dumpProperty(out);
    pending = true;
  }
  return pending;
}

void cCurvePlotProperties::pProperties() const {
  std::stringstream out;
  dumpProperties(out, false, true);
  std::cout << out.str() << std::endl;
}

std::string cInt128::convertToTdmsTimeString(derivedCurveFunction::double_data_conversion_type format) const {
  tm epoch{};
  epoch.tm_year = 4;  // 1904
  epoch.tm_mday = 1;
  epoch.tm_isdst = 0;
  const time_t base = mktime(&epoch);
  time_t seconds = base + static_cast<time_t>(high);
  const double fraction = static_cast<double>(low) * std::ldexp(1.0, -64) * 1000.0;
  int milliseconds = static_cast<int>(std::lround(fraction));
  // A fraction that rounds to a whole second belongs to the next second.
  if (milliseconds >= 1000) ++seconds, milliseconds -= 1000;
  tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return std::string();
  return cDerivedCurveFunction::convertTimeStampToString(format, &local, milliseconds);
}

}  // namespace ox3
