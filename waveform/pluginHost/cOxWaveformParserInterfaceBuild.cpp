/*
 * Feeds a data file from two sides: whole files read through a parser, and sections and curves
 * that the host builds call by call. The building calls follow an order: addSection returns the
 * id, addCurve puts an empty x/y curve into that section, and addPointsToCurve appends values to
 * it. Property records then rename or retype what was built, and the clear methods put default
 * names and types back. The calls share dataFile, which also hands out the type objects that
 * curves point to, and the name index of a section, which is invalidated when a curve name
 * changes.
 */
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"

namespace ox3 {

using namespace curvePlotProperties;

// ---- reading files

returnCode cOxWaveformParserInterface::readFile(const std::string& fileName) {
  cCurvePlotParser parser;
  // The cast assigns just the options part of the parser, so the rest of this local object stays
  // as freshly constructed.
  static_cast<cCurvePlotParserOptions&>(parser) = parserOptions;
  parser.setLoggerCallBack(this);
  // Temporary data drawn from the old content is dropped before the parser changes dataFile.
  releaseTmpSpeedupData();
  return parser.parse(*dataFile, fileName, curvePlotParser::by_extension);
}

returnCode cOxWaveformParserInterface::reloadFile(const std::string& fileName) {
  cCurvePlotParser parser;
  static_cast<cCurvePlotParserOptions&>(parser) = parserOptions;
  parser.setLoggerCallBack(this);
  releaseTmpSpeedupData();
  // The same name goes in for both file arguments, so the file is reloaded under the name it
  // already has.
  return parser.reloadFile(*dataFile, fileName, fileName);
}

int cOxWaveformParserInterface::expressionTestOnFile(const char* fileName) {
  if (fileName == nullptr) return 1;
  cWaveformExpressionEvaluator evaluator;
  evaluator.clearEvaluator();
  evaluator.setDataFile(dataFile);
  // The target section is made in the same dataFile the evaluator was just given, so that sources
  // and results share one file.
  evaluator.setTargetSection(dataFile->addDataSection("calc", "", fileDbSupport::db_tool_box));
  evaluator.setLoggerCallBack(this);
  return evaluator.executeTestFile(fileName) ? 0 : 1;
}

int cOxWaveformParserInterface::mapReadResult(returnCode code) {
  switch (code) {
    // Partial results count as success: a file that ends with rc_partly_parsed is reported as
    // ox_wp_ok, and the data read up to then can be used.
    case rc_ok: case rc_partially_ok: case rc_partly_parsed: return ox_wp_ok;
    case rc_action_interrupted: return ox_wp_interrupted;
    default: return ox_wp_error;
  }
}

// ---- sections

int cOxWaveformParserInterface::addSection(const char* name) {
  // A std::string must not be built from a null pointer, so null becomes an empty text and takes
  // the default name below.
  std::string text = name == nullptr ? std::string() : std::string(name);
  // The number is read before addDataSection runs, because the name is an argument of that call.
  // With nextSectionIdentifier at 7 an unnamed section is called "section_7".
  if (text.empty()) text = "section_" + std::to_string(dataFile->nextSectionIdentifier);
  cCurvePlotDataSection* section = dataFile->addDataSection(text, "", fileDbSupport::db_viewer);
  checkForSectionChanges();
  const int id = static_cast<int>(section->mIdentifier);
  // The assignment replaces an entry that may already exist under this id, so the entry ends up
  // with the new section and an otherwise empty record.
  identifiers[id] = oxWaveformParserInterface::cInterfaceData{section, {}};
  return id;
}

namespace {

void appendCurve(cCurvePlotDataSection& section, const cCurvePlotDataType* xType, const cCurvePlotDataType* yType,
                 const std::string& name) {
  const unsigned index = section.addVariable(yType, name);
  // The reference is taken after addVariable, since adding an element can move the others in
  // memory.
  cCurvePlotVariable& curve = section.mVariables[index];
  curve.xType = xType;
  curve.mayGrow = true;
  // The values will come from addPointsToCurve and not from a file.
  curve.valuesFromFile = false;
  // A name was added, so an index built earlier would not find this curve.
  section.invalidateCurveNameIndex();
}

}  // namespace

int cOxWaveformParserInterface::addCurve(int section) {
  cCurvePlotDataSection* s = getCustomerSectionFromId(section);
  if (s == nullptr) return -1;
  const cCurvePlotDataType* xType = dataFile->addType("x", data_double, std::string());
  const cCurvePlotDataType* yType = dataFile->addType("y", parameterized_double, std::string());
  // The size before appending is the position the new curve gets: with 3 curves present the result
  // is 3 and the name "curve_3". This overload returns the index, or -1 on failure, while the
  // named overload returns a status.
  const int index = static_cast<int>(s->mVariables.size());
  appendCurve(*s, xType, yType, "curve_" + std::to_string(index));
  return index;
}

int cOxWaveformParserInterface::addCurve(int section, const char* name, int complex, const char* xName,
                                         const char* yName) {
  // Two lookups give two results: an id that finds no section yields ox_wp_bad_index, while a
  // section that exists but is refused by getCustomerSectionFromId yields 1.
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return ox_wp_bad_index;
  if (getCustomerSectionFromId(section) == nullptr) return 1;
  if (name == nullptr || *name == '\0' || xName == nullptr || *xName == '\0' || yName == nullptr || *yName == '\0') {
    errorMsg("Bad function arguments.");
    return 1;
  }
  const cCurvePlotDataType* xType = dataFile->addType(xName, data_double, std::string(xName));
  const cCurvePlotDataType* yType =
      dataFile->addType(yName, complex != 0 ? parameterized_double_complex : parameterized_double, std::string(yName));
  appendCurve(*s, xType, yType, name);
  return 0;
}

int cOxWaveformParserInterface::addPointsToCurve(int section, int curve, int count, const double* values) {
  cCurvePlotVariable* c = getVariable(section, curve);
  if (c == nullptr) return ox_wp_bad_index;
  // A null pointer is accepted as long as count is 0, which then returns success without touching
  // the curve.
  if (count < 0 || (count > 0 && values == nullptr)) {
    errorMsg("Bad function arguments.");
    return 1;
  }
  if (count == 0) return 0;
  const bool complex = c->flagComplex();
  // A point takes two doubles, or three for a complex curve, so 4 points read 8 or 12 doubles from
  // the caller's array. The cast comes before the multiplication because 1000000000 * 3 would not
  // fit into an int.
  const size_t n = static_cast<size_t>(count) * (complex ? 3 : 2);
  std::vector<double> flat(values, values + n);
  const bool done = complex ? c->pushBackParameterizedComplexValues(flat) : c->pushBackParameterizedValues(flat);
  return done ? 0 : 1;
}

// ---- properties

int cOxWaveformParserInterface::addSectionProperty(int section, const _ox_wp_prop_type* record) {
  cCurvePlotDataSection* s = getCustomerSectionFromId(section);
  if (s == nullptr || record == nullptr) return 1;
  const bool text = record->data_type == ox_wp_data_string || record->data_type == ox_wp_data_wide_string;
  // The text is fetched whatever the record's type is, so the cases below must test the type
  // before they use it.
  const std::string value = getRecordText(*record);
  const std::string name = record->name == nullptr ? std::string() : std::string(record->name);
  switch (record->prop_type) {
    case ox_wp_prop_section_name:
      if (!text) return 1;
      s->setName(value);
      return 0;
    case ox_wp_prop_section_analysis_type:
      if (!text || value.empty()) return 1;
      s->setAnalysisType(value);
      return 0;
    case ox_wp_prop_section_run_index:
      if (record->data_type != ox_wp_data_int) return 1;
      s->mStepIndex = static_cast<unsigned>(record->int_value);
      return 0;
    case ox_wp_prop_section_string_run_parameter:
      if (!text || name.empty() || value.empty()) return 1;
      s->pushBackStepParameter(name, value);
      return 0;
    case ox_wp_prop_section_integer_run_parameter:
      if (record->data_type != ox_wp_data_int || name.empty()) return 1;
      // Integer run parameters are stored as doubles, so they share the numeric form of the double
      // ones.
      s->pushBackStepParameter(name, static_cast<double>(record->int_value));
      return 0;
    case ox_wp_prop_section_double_run_parameter:
      if (record->data_type != ox_wp_data_double || name.empty()) return 1;
      s->pushBackStepParameter(name, record->real_value);
      return 0;
    case ox_wp_prop_section_complex_run_parameter:
      if (record->data_type != ox_wp_data_double_complex || name.empty()) return 1;
      s->pushBackStepParameter(name, record->real_value, record->imag_value);
      return 0;
    case ox_wp_prop_section_number_of_sweep_variables:
    case ox_wp_prop_section_total_number_of_variables:
      errorMsg("This section property can't be set.");
      return 1;
    case ox_wp_prop_section_alter_index:
      if (record->data_type != ox_wp_data_int) return 1;
      s->mAlterIndex = static_cast<unsigned>(record->int_value);
      return 0;
    default:
      // Properties without a case of their own go to the setter that addCurveProperty uses too.
      return setPropertiesCommon(*s, *record) ? 0 : 1;
  }
}

int cOxWaveformParserInterface::clearSectionProperties(int section) {
  cCurvePlotDataSection* s = getCustomerSectionFromId(section);
  if (s == nullptr) return 1;
  s->mStepParameters.clear();
  s->clearProperties();
  // Name, analysis type and indices are members of their own, so clearing the property list does
  // not reset them. The section keeps its curves and its id; a section with id 7 is called
  // "section_7" again.
  s->mStepIndex = s->mAlterIndex = s->mAdditionalDifferentiatorIndex = 0;
  s->setAnalysisType(curvePlotDataSection::unknown_analysis);
  s->setName("section_" + std::to_string(s->mIdentifier));
  return 0;
}

int cOxWaveformParserInterface::addCurveProperty(int section, int curve, const _ox_wp_prop_type* record) {
  cCurvePlotDataSection* s = getCustomerSectionFromId(section);
  // The negative test must come before the cast, which would turn -1 into a huge index.
  if (s == nullptr || record == nullptr || curve < 0 || static_cast<size_t>(curve) >= s->mVariables.size()) return 1;
  cCurvePlotVariable& c = s->mVariables[static_cast<size_t>(curve)];
  const bool text = record->data_type == ox_wp_data_string || record->data_type == ox_wp_data_wide_string;
  const std::string value = getRecordText(*record);
  const int id = record->prop_type;
  switch (id) {
    case ox_wp_prop_variable_name:
      if (!text) return 1;
      c.name = value;
      // Without this a lookup could still find the curve under its old name.
      s->invalidateCurveNameIndex();
      return 0;
    case ox_wp_prop_variable_x_axis_unit:
    case ox_wp_prop_variable_y_axis_unit: {
      std::string unit;
      if (text) {
        unit = value;
      } else if (record->data_type == ox_wp_data_int) {
        unit = getUnitName(static_cast<ox_wp_unit_type>(record->int_value));
      } else {
        return 1;
      }
      const bool x = id == ox_wp_prop_variable_x_axis_unit;
      const cCurvePlotDataType* old = x ? c.xType : c.type;
      if (old == nullptr) return 1;
      // Curves hold pointers to const types, so a type is not edited in place. A type with the old
      // name and kind and the new unit is requested from dataFile, and just this curve is pointed
      // at it. Setting "s" on an x type "time" gives "time" with unit "s".
      const cCurvePlotDataType* replaced = dataFile->addType(old->name, old->kind, unit);
      if (x) {
        c.xType = replaced;
      } else {
        c.setType(replaced);
      }
      return 0;
    }
    case ox_wp_prop_variable_data_type: {
      // Stays 0 when the record holds neither an integer nor a text; the test of the converted
      // kinds below then decides.
      int type = 0;
      if (record->data_type == ox_wp_data_int) {
        type = static_cast<int>(record->int_value);
      } else if (text) {
        type = convertDataTypeStringToDataType(value.c_str());
      }
      data_type xKind = unclear, yKind = unclear;
      convertDataType(static_cast<ox_wp_data_type>(type), xKind, yKind);
      // Only x/y kinds whose x and y have the same precision pass: data_double with
      // parameterized_double is accepted, data_float with parameterized_double is not.
      const bool accepted = (xKind == data_double && (yKind == parameterized_double || yKind == parameterized_double_complex)) ||
                            (xKind == data_float && (yKind == parameterized_float || yKind == parameterized_float_complex));
      if (!accepted || c.type == nullptr) {
        errorMsg("This data type is not supported.");
        return 1;
      }
      c.setType(dataFile->addType(c.type->name, yKind, c.type->unitStr()));
      const cCurvePlotDataType* x = c.xType;
      // A curve without an x type gets one named "x" without a unit; otherwise name and unit are
      // kept and just the kind changes.
      c.xType = dataFile->addType(x == nullptr ? std::string("x") : x->name, xKind,
                                  x == nullptr ? std::string() : x->unitStr());
      return 0;
    }
    case ox_wp_prop_variable_sweep_variable:
    case ox_wp_prop_variable_number_of_values:
    case ox_wp_prop_variable_changed:
    case ox_wp_prop_variable_string_data_size:
    case ox_wp_prop_variable_scale:
    case ox_wp_prop_variable_min_x_value:
    case ox_wp_prop_variable_max_x_value:
    case ox_wp_prop_variable_real_min_y_value:
    case ox_wp_prop_variable_real_max_y_value:
    case ox_wp_prop_variable_imag_min_y_value:
    case ox_wp_prop_variable_imag_max_y_value:
      errorMsg("This curve property can't be set.");
      return 1;
    default: {
      if (c.properties != nullptr) return setPropertiesCommon(*c.properties, *record) ? 0 : 1;
      // The record is tried on a local object first, so a refused one leaves the curve without a
      // properties object, as it was.
      cCurvePlotProperties fresh;
      if (!setPropertiesCommon(fresh, *record)) return 1;
      s->addCurveProperties(static_cast<unsigned>(curve), fresh);
      return 0;
    }
  }
}

int cOxWaveformParserInterface::clearCurveProperties(int section, int curve) {
  cCurvePlotDataSection* s = getCustomerSectionFromId(section);
  if (s == nullptr || curve < 0 || static_cast<size_t>(curve) >= s->mVariables.size()) return 1;
  cCurvePlotVariable& c = s->mVariables[static_cast<size_t>(curve)];
  // The default name comes from the position, so curve 2 becomes "curve_2", the scheme the unnamed
  // addCurve uses.
  c.name = "curve_" + std::to_string(curve);
  c.xType = dataFile->addType("x", data_double, std::string());
  c.setType(dataFile->addType("y", parameterized_double, std::string()));
  if (c.properties != nullptr) c.properties->clearProperties();
  s->invalidateCurveNameIndex();
  return 0;
}

}  // namespace ox3
