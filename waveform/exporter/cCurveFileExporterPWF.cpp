/*
 * Exports the sections of a curve file into a PWF database. exportAll opens the file, or joins one
 * already open, and for each section exportSectionImpl creates a PWF section with its properties,
 * then writes the sweep variables and after them the curves. exportVariable turns each of these
 * into a type, a curve record, its values or an expression, and its properties. The order matters:
 * the sweeps leave behind the counts on which the matrix indices and expression indices of the
 * curves rely. Type handles are shared by the sections of a file.
 */
#include "waveform/exporter/cCurveFileExporterPWF.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>
#include <thread>

#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

using namespace curvePlotProperties;

namespace {

// Units without a code of their own become pwf_unit_named, for which createOrFindType also hands
// over the unit's name.
pwf_type_unit_type pwfExportUnit(curvePlotDataType::dataUnit unit) {
  switch (unit) {
    case curvePlotDataType::second: return pwf_unit_s;
    case curvePlotDataType::herz: return pwf_unit_hz;
    case curvePlotDataType::volt: return pwf_unit_v;
    case curvePlotDataType::volt_real: return pwf_unit_vr;
    case curvePlotDataType::volt_imaginary: return pwf_unit_vi;
    case curvePlotDataType::volt_magnitude: return pwf_unit_vm;
    case curvePlotDataType::volt_db: return pwf_unit_vdb;
    case curvePlotDataType::volt_phase: return pwf_unit_vp;
    case curvePlotDataType::ampere: return pwf_unit_i;
    case curvePlotDataType::ampere_real: return pwf_unit_ir;
    case curvePlotDataType::ampere_imaginary: return pwf_unit_ii;
    case curvePlotDataType::ampere_magnitude: return pwf_unit_im;
    case curvePlotDataType::ampere_db: return pwf_unit_idb;
    case curvePlotDataType::ampere_phase: return pwf_unit_ip;
    case curvePlotDataType::logic_state:
    case curvePlotDataType::logic_state_2: return pwf_unit_logic;
    default: return pwf_unit_named;
  }
}

// The PWF format of a data kind; 0 for the kinds PWF has none for.
pwf_data_format_type pwfExportFormat(data_type kind, bool doublePrecision, bool singlePrecision) {
  // doublePrecision widens the float kinds and leaves the double kinds alone; singlePrecision
  // narrows the double kinds and leaves the float kinds alone. This settles only the format of the
  // type: the values themselves are picked by kind in exportValues, so a new kind needs a case in
  // both places.
  switch (kind) {
    case data_string:
    case data_uint32_string_sweep_matrix:
    case data_constant_size_string_sweep_matrix: return pwf_format_string;
    case uint_8: return pwf_format_uint8;
    case uint_64: return pwf_format_uint64;
    case data_float:
    case data_float_sweep_matrix: return doublePrecision ? pwf_format_double : pwf_format_float;
    case data_double:
    case data_double_sweep_matrix: return singlePrecision ? pwf_format_float : pwf_format_double;
    case data_float_complex:
    case data_float_complex_sweep_matrix:
      return doublePrecision ? pwf_format_double_complex : pwf_format_float_complex;
    case data_double_complex:
    case data_double_complex_sweep_matrix:
      return singlePrecision ? pwf_format_float_complex : pwf_format_double_complex;
    case parameterized_float:
      return doublePrecision ? pwf_format_double_parameterized_double : pwf_format_float_parameterized_float;
    case parameterized_double:
      return singlePrecision ? pwf_format_float_parameterized_float : pwf_format_double_parameterized_double;
    case parameterized_float_complex:
      return doublePrecision ? pwf_format_double_parameterized_double_complex
                             : pwf_format_float_parameterized_float_complex;
    case parameterized_double_complex:
      return singlePrecision ? pwf_format_float_parameterized_float_complex
                             : pwf_format_double_parameterized_double_complex;
    case sparse_logic:
    case sparse_logic_vector:
    case sparse_logic_with_strength: return pwf_format_sparse_logic;
    default: return pwf_format_none;
  }
}

// The PWF expression kind of a derivation from another curve.
int pwfExportExpressionKind(derivedCurveFunction::complex_data_conversion_type conversion) {
  // Conversions without a counterpart give pwf_expression_none, which exportVariable reports as a
  // failure.
  switch (conversion) {
    case derivedCurveFunction::conversion_unchanged: return pwf_expression_unchanged;
    case derivedCurveFunction::conversion_real: return pwf_expression_real;
    case derivedCurveFunction::conversion_imaginary: return pwf_expression_imaginary;
    case derivedCurveFunction::conversion_magnitude: return pwf_expression_magnitude;
    case derivedCurveFunction::conversion_magnitude_db: return pwf_expression_magnitude_db;
    case derivedCurveFunction::conversion_angle: return pwf_expression_angle;
    default: return pwf_expression_none;
  }
}

// Initialised by the library, so the fields an export loop does not fill hold its defaults.
pwf_data_value_type pwfExportValue() {
  pwf_data_value_type value;
  pwf_initialize_value(&value);
  return value;
}

void putPwfValue(pwf_data_value_type& value, double y) { value.mDoubleRealValue = y; }
void putPwfValue(pwf_data_value_type& value, float y) { value.mDoubleRealValue = y; }
// Takes the complex types by their re and im members. Plain float and double values go to the two
// overloads above, which win over the template on an exact match.
template <class C>
void putPwfValue(pwf_data_value_type& value, const C& y) {
  value.mDoubleRealValue = y.re;
  value.mDoubleImagValue = y.im;
}

}  // namespace

cCurveFileExporterPWF::~cCurveFileExporterPWF() = default;

pwf_return_code_type cCurveFileExporterPWF::openFileWrite(const std::string& name) {
  // Type handles belong to the file they were made in.
  typeHandles.clear();
  return cOxPWFDataBase::openFileWrite(name);
}

// Pause after section and property steps; 0 means none. Single values have their own setting in
// waitValues().
void cCurveFileExporterPWF::wait() const {
  if (waitMicroseconds != 0) std::this_thread::sleep_for(std::chrono::microseconds(waitMicroseconds));
}

void cCurveFileExporterPWF::waitValues() const {
  if (valueWaitMicroseconds != 0) std::this_thread::sleep_for(std::chrono::microseconds(valueWaitMicroseconds));
}

returnCode cCurveFileExporterPWF::exportAll(cCurvePlotDataFile& file, cCurveFileExporterCommonOptions& options) {
  waitMicroseconds = options.waitMicroseconds;
  valueWaitMicroseconds = options.valueWaitMicroseconds;
  // A caller may have opened this very file for writing already. It is then continued here, and
  // releasing and closing it stay with that caller.
  const bool reuse = checkIfFileIsWritable() && fileName() == options.exportFileName;
  if (!reuse && openFileWrite(options.exportFileName) != pwf_ok) return rc_failed;
  size_t written = 0;
  // A failed section does not stop the others. With three sections, two written give
  // rc_partially_ok and none gives rc_failed; a file without sections counts as rc_ok.
  for (cCurvePlotDataSection& section : file.sections) {
    if (exportSectionImpl(section, options)) ++written;
  }
  returnCode result = written == file.sections.size() ? rc_ok : written > 0 ? rc_partially_ok : rc_failed;
  if (!reuse) {
    // A failure while releasing turns even a partial success into rc_failed, and the file is
    // closed either way.
    if (releaseAll() != pwf_ok && result != rc_failed) result = rc_failed;
    closeFile();
  }
  return result;
}

bool cCurveFileExporterPWF::exportSectionImpl(cCurvePlotDataSection& section,
                                              cCurveFileExporterCommonOptions& options) {
  unsigned long long handle = 0;
  if (!createPwfSection(section, options, handle)) return false;
  // Both members describe the current section only: the counts are the dimensions for
  // exportMatrixValues, and the number of sweeps is the offset for expression indices in
  // exportVariable.
  sweepVariableCount = 0;
  sweepValueCounts.clear();
  bool ok = true;
  const unsigned curves = static_cast<unsigned>(section.mVariables.size());
  for (unsigned k = 0; ok && k < section.mSweepVariables.size(); ++k) {
    cCurvePlotSweepVariable& sweep = section.mSweepVariables[k];
    sweep.loadDataFromDb(&options, section, k, true);
    // Sweeps pass the number of curves as their index, one past the last curve, so that they do
    // not share an index with a curve when the properties are looked up.
    ok = exportVariable(section, handle, sweep, options, true, curves);
    // Taken before the sweep is released, since the curves need the count afterwards.
    sweepValueCounts.push_back(sweep.size());
    sweep.releaseDb();
    ++sweepVariableCount;
  }
  // Runs only after every sweep succeeded; the first curve that fails ends the loop.
  for (unsigned k = 0; ok && k < curves; ++k) {
    cCurvePlotVariable& curve = section.mVariables[k];
    curve.loadDataFromDb(&options, section, k, false);
    ok = exportVariable(section, handle, curve, options, false, k);
    curve.releaseDb();
  }
  // Reached after a failed variable too, so the section handle is released in either case.
  wait();
  if (releaseSection(handle) != pwf_ok) return false;
  return ok;
}

bool cCurveFileExporterPWF::createPwfSectionImpl(const std::string& name, unsigned long long& sectionHandle) {
  pwf_section_type record;
  pwf_initialize_section(&record);
  record.mName = name.c_str();
  // A local of type uint64_t goes between, because where that is unsigned long a reference to it
  // cannot bind to an unsigned long long.
  uint64_t handle = 0;
  const bool ok = createSection(record, handle) == pwf_ok;
  sectionHandle = handle;
  return ok;
}

bool cCurveFileExporterPWF::createPwfSection(const cCurvePlotDataSection& section,
                                             const cCurveFileExporterCommonOptions&,
                                             unsigned long long& sectionHandle) {
  if (!createPwfSectionImpl("", sectionHandle)) return false;
  // The properties are asked for by rising position until the section has no more, which is the
  // successful end. The lookup gets a copy of the position, so it cannot move the loop counter.
  for (int k = 0;; ++k) {
    cProperty property;
    int position = k;
    if (!section.getSectionProperty(position, property)) return true;
    pwf_property_type record;
    convertProperty(record, property);
    if (addSectionProperty(sectionHandle, record) != pwf_ok) return false;
    wait();
  }
}

// The record borrows its texts: from the property itself, or from complexPropertyText and
// propertyNameText, which the next call overwrites. It must therefore be handed on before another
// property is converted and while this one still exists.
void cCurveFileExporterPWF::convertProperty(pwf_property_type& out, const cProperty& property) {
  pwf_initialize_property(&out);
  if (property.isComplex()) {
    // PWF gets a complex value as text: 1.5 and -2 become "(1.5,-2)". The text is kept in a member
    // because the record points into it after this method returns.
    std::ostringstream text;
    text << "(" << property.realValue << "," << property.imagValue << ")";
    complexPropertyText = text.str();
    out.mStringValue = complexPropertyText.c_str();
  } else if (property.isDouble()) {
    out.mDoubleValue = property.realValue;
  } else if (property.isInteger()) {
    out.mDoubleValue = static_cast<double>(property.integerValue);
  } else {
    out.mStringValue = property.text.c_str();
  }
  switch (property.kind) {
    // Initialises the record again and so drops a value set above.
    case property_empty: pwf_initialize_property(&out); break;
    case property_run_parameter: out.mPropertyCode = pwf_property_run_parameter; break;
    case property_run_index: out.mPropertyCode = pwf_property_run_index; break;
    case property_temperature: out.mPropertyCode = pwf_property_temperature; break;
    case property_file_name: out.mPropertyCode = pwf_property_file_name; break;
    case property_analysis_type: out.mPropertyCode = pwf_property_analysis_type; break;
    case property_analysis_name: out.mPropertyCode = pwf_property_analysis_name; break;
    case property_named:
    case property_alter_index:
    case property_x_start:
    case property_x_stop:
    case property_x_step:
    case property_scale:
      // These kinds are written as named properties, with the type's own text as the name. Kinds
      // that fall to the default keep their value and the code the library initialised.
      out.mPropertyCode = pwf_property_named;
      propertyNameText = property.getTypeAsString();
      out.mName = propertyNameText.c_str();
      break;
    default: break;
  }
}

// Compares the name with the library's texts for the codes 1 to 15, ignoring case, and returns the
// first match. pwf_property_none tells exportCurveProperties to write the property under its own
// name.
pwf_property_code_type cCurveFileExporterPWF::stringToPropertyType(std::string name) const {
  auto lower = [](std::string text) {
    // The character goes in as unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  name = lower(name);
  for (uint32_t code = 1; code <= 15; ++code) {
    const auto candidate = static_cast<pwf_property_code_type>(code);
    if (lower(pwf_1::pwf_get_porperty_code_as_string(candidate)) == name) return candidate;
  }
  return pwf_property_none;
}

bool cCurveFileExporterPWF::createOrFindType(const cCurvePlotDataType* type, unsigned long long& typeHandle,
                                             cCurveFileExporterCommonOptions& options) {
  if (type == nullptr) return false;
  // Cached by the address of the type, so variables that share a type object share one PWF type.
  // The type objects must stay in place as long as the cache is used.
  const auto known = typeHandles.find(type);
  if (known != typeHandles.end()) {
    typeHandle = known->second;
    return true;
  }
  pwf_variable_type_type record;
  pwf_initialize_variable_type(&record);
  record.mUnit = pwfExportUnit(type->unit);
  // Kept in a variable of its own because the record may point into it until createType has run.
  const std::string unitName = type->getUnitTypeOrName();
  if (record.mUnit == pwf_unit_named) record.mName = unitName.c_str();
  record.mDataFormat = pwfExportFormat(type->kind, options.flagDoublePrecision, options.flagSinglePrecision);
  record.mVectorSize = static_cast<int>(type->vectorSize);
  // A kind without a PWF format never reaches createType; the messages below then name its unit
  // and data type.
  bool ok = record.mDataFormat != pwf_format_none;
  if (ok) {
    uint64_t handle = 0;
    ok = createType(record, handle) == pwf_ok;
    typeHandles[type] = handle;
    typeHandle = handle;
  }
  if (!ok) {
    if (type->kind == struct_scalar) noclMsg("struct type not supported");
    noclMsg("Can't create type - " + unitName + " - " + type->getDataTypeAsString());
  }
  return ok;
}

bool cCurveFileExporterPWF::exportVariable(cCurvePlotDataSection& section, unsigned long long sectionHandle,
                                           cCurvePlotVariable& variable, cCurveFileExporterCommonOptions& options,
                                           bool isSweepVariable, unsigned curveIndex) {
  unsigned long long typeHandle = 0, xTypeHandle = 0;
  if (!createOrFindType(variable.type, typeHandle, options)) return false;
  // Stays -1 for a variable without an x type.
  int xTypeIndex = -1;
  if (variable.xType != nullptr) {
    if (!createOrFindType(variable.xType, xTypeHandle, options)) return false;
    xTypeIndex = static_cast<int>(xTypeHandle & 0xFFFFFFFFu);
  }
  pwf_curve_type record;
  pwf_initialize_curve(&record);
  record.mName = variable.name.c_str();
  // The record takes the low 32 bits of the handle as the index: 0x100000003 gives 3.
  record.mTypeIndex = static_cast<int>(typeHandle & 0xFFFFFFFFu);
  record.mXAxisTypeIndex = xTypeIndex;
  if (isSweepVariable) record.mFlagSweepVariable = 1;
  uint64_t curveHandle = 0;
  bool ok = true;
  // A curve that is not derived gets its values. A derived one stores none and refers to its
  // source curve by an expression.
  const auto conversion = variable.derivationConversion;
  if (conversion == derivedCurveFunction::conversion_undefined) {
    if (createCurve(sectionHandle, record, curveHandle) != pwf_ok) return false;
    ok = exportValues(section, sectionHandle, curveHandle, variable);
    releaseCurve(sectionHandle, curveHandle);
  } else {
    const int kind = pwfExportExpressionKind(conversion);
    if (kind != pwf_expression_none) record.mExpression.mExpressionKind = kind;
    // The sweeps were created first in the section and so come first in the numbering: with one
    // sweep, source curve 2 has index 3.
    record.mExpression.mExpressionIndex = static_cast<int>(sweepVariableCount + variable.derivationSource);
    if (createCurve(sectionHandle, record, curveHandle) != pwf_ok) return false;
    // For an unknown conversion the curve is still created and given its properties, but the
    // variable counts as failed.
    ok = kind != pwf_expression_none;
  }
  // The properties come first in the condition, so they are written even when the values failed;
  // the other order would skip them.
  return exportCurveProperties(section, sectionHandle, curveHandle, curveIndex) && ok;
}

bool cCurveFileExporterPWF::exportValues(const cCurvePlotDataSection& section, unsigned long long sectionHandle,
                                         unsigned long long curveHandle, const cCurvePlotVariable& variable) {
  const unsigned count = variable.size();
  // Having no values is no error: the curve exists in the section and just has no points.
  if (count == 0 || variable.data == nullptr) return true;
  switch (variable.getDataType()) {
    case data_string: return exportTextValues(sectionHandle, curveHandle, variable);
    case data_float:
    case data_float_sweep_matrix:
      return addValues(sectionHandle, curveHandle, variable.floatValues(), count, "data_float => fy undefined");
    case data_double:
      return addValues(sectionHandle, curveHandle, variable.doubleValues(), count, "data_double => dy undefined");
    case data_float_complex:
    case data_float_complex_sweep_matrix:
      return addValues(sectionHandle, curveHandle, variable.floatComplexValues(), count,
                       "data_float_complex => fcy undefined");
    case data_double_complex:
    case data_double_complex_sweep_matrix:
      return addValues(sectionHandle, curveHandle, variable.doubleComplexValues(), count,
                       "data_double_complex => dcy undefined");
    // Double matrices are placed by their sweep indices, while the float and complex ones above
    // are appended in stored order.
    case data_double_sweep_matrix: return exportMatrixValues(section, sectionHandle, curveHandle, variable);
    case parameterized_double:
    case parameterized_double_complex: return exportParameterizedValues(sectionHandle, curveHandle, variable);
    default: return false;
  }
}

// The pause follows a refused value as well as an accepted one.
bool cCurveFileExporterPWF::addValue(unsigned long long sectionHandle, unsigned long long curveHandle,
                                     const pwf_data_value_type& value) {
  const bool ok = addCurveValues(sectionHandle, curveHandle, value) == pwf_ok;
  waitValues();
  return ok;
}

// The result is false in every case, so that callers can report and return in one statement.
bool cCurveFileExporterPWF::reportMissingValues(const char* text) {
  noclMsg(text);
  return false;
}

// The return value tells whether there was an array to write. One record is reused for the values,
// and putPwfValue fills the real part alone or both parts, depending on T.
template <class T>
bool cCurveFileExporterPWF::addValues(unsigned long long sectionHandle, unsigned long long curveHandle, const T* y,
                                      unsigned count, const char* missingText) {
  if (y == nullptr) return reportMissingValues(missingText);
  pwf_data_value_type value = pwfExportValue();
  for (unsigned i = 0; i < count; ++i) {
    putPwfValue(value, y[i]);
    if (!addValue(sectionHandle, curveHandle, value)) break;
  }
  return true;
}

// Every text is handed on, whatever the database answers.
bool cCurveFileExporterPWF::exportTextValues(unsigned long long sectionHandle, unsigned long long curveHandle,
                                             const cCurvePlotVariable& variable) {
  pwf_data_value_type value = pwfExportValue();
  // Carried from one lookup to the next and never reset here, so the texts have to be read in
  // order from the first.
  size_t position = 0;
  std::string text;
  for (unsigned i = 0; i < variable.size(); ++i) {
    variable.getStringValueAtPosition(position, text);
    // Points into text, which the next round overwrites, so the value must be handed on within
    // this round.
    value.mStringValue = text.c_str();
    addCurveValues(sectionHandle, curveHandle, value);
  }
  return true;
}

// Needs sweepValueCounts from the sweeps of the same section, so it depends on exportSectionImpl
// having written those first. Unlike the appending loops, it gives up with a failure at the first
// value refused.
bool cCurveFileExporterPWF::exportMatrixValues(const cCurvePlotDataSection& section, unsigned long long sectionHandle,
                                               unsigned long long curveHandle, const cCurvePlotVariable& variable) {
  const double* y = variable.doubleValues();
  if (y == nullptr) return reportMissingValues("data_double_matrix => dy undefined");
  pwf_data_value_type value = pwfExportValue();
  // One index per sweep variable, with the first value at index 0 in each.
  std::vector<unsigned> indices(section.mSweepVariables.size(), 0);
  for (unsigned i = 0; i < variable.size(); ++i) {
    value.mDoubleRealValue = y[i];
    if (addMatrixEntry(static_cast<int>(sectionHandle & 0xFFFFFFFFu), static_cast<int>(curveHandle & 0xFFFFFFFFu),
                       indices, value) != pwf_ok) {
      noclMsg("data_double_matrix failed to set value");
      return false;
    }
    waitValues();
    // The last index turns fastest; each wraps at its sweep's count.
    for (size_t k = indices.size(); k-- > 0;) {
      // With counts 2 and 3 the indices run 0,0 then 0,1 then 0,2 then 1,0: at 0,2 the last index
      // reaches 3, returns to 0 and carries into the first. A sweep without a recorded count is
      // taken as 0, so its index wraps at once and carries on.
      if (++indices[k] < (k < sweepValueCounts.size() ? sweepValueCounts[k] : 0u)) break;
      indices[k] = 0;
    }
  }
  return true;
}

// Here each point brings its own x value, so x and y are written together in one record.
bool cCurveFileExporterPWF::exportParameterizedValues(unsigned long long sectionHandle, unsigned long long curveHandle,
                                                      const cCurvePlotVariable& variable) {
  cCurveDataVectors v;
  variable.computeDataVectorsParameterized(v);
  const bool complex = variable.getDataType() == parameterized_double_complex;
  // Only the y array that belongs to the kind is tested, ydc for complex and yd for real values,
  // and the loop reads the same one.
  if (v.xd == nullptr || (complex ? v.ydc == nullptr : v.yd == nullptr)) {
    return reportMissingValues(complex ? "data_double_parameterized_double_complex => dcy || dx undefined"
                                       : "data_double_parameterized_double => dy || dx undefined");
  }
  pwf_data_value_type value = pwfExportValue();
  for (unsigned i = 0; i < v.count; ++i) {
    value.mXValue = v.xd[i];
    value.mDoubleRealValue = complex ? v.ydc[i].re : v.yd[i];
    if (complex) value.mDoubleImagValue = v.ydc[i].im;
    if (!addValue(sectionHandle, curveHandle, value)) break;
  }
  return true;
}

bool cCurveFileExporterPWF::exportCurveProperties(const cCurvePlotDataSection& section,
                                                  unsigned long long sectionHandle, unsigned long long curveHandle,
                                                  unsigned curveIndex) {
  // Ends successfully when the lookup finds no property at the next position, so a curve without
  // properties succeeds at once.
  for (int k = 0;; ++k) {
    int position = k;
    data_type kind = unclear;
    // Declared inside the loop but before the record, because the record points into both until
    // addCurveProperty has run.
    std::string name, text;
    double number = 0;
    if (!section.getCurveProperty(static_cast<int>(curveIndex), position, kind, name, text, number)) return true;
    pwf_property_type record;
    pwf_initialize_property(&record);
    record.mPropertyCode = stringToPropertyType(name);
    // A name the library does not know is kept as a named property.
    if (record.mPropertyCode == pwf_property_none) {
      record.mPropertyCode = pwf_property_named;
      record.mName = name.c_str();
    }
    // data_string_double fills both the text and the number. A kind other than these three ends
    // the export of the properties with a failure.
    switch (kind) {
      case data_string_double:
        record.mStringValue = text.c_str();
        record.mDoubleValue = number;
        break;
      case data_double: record.mDoubleValue = number; break;
      case data_string: record.mStringValue = text.c_str(); break;
      default: return false;
    }
    if (addCurveProperty(sectionHandle, curveHandle, record) != pwf_ok) return false;
    wait();
  }
}

}  // namespace ox3
