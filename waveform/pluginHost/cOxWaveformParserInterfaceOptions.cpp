/*
 * Stores options for parsing, export, FFT and correlation, and answers global properties and name
 * conversions. An option record is matched by its id against tables of flags, reals and texts,
 * then against a switch, and ids above the option base go on to the overload that takes a number
 * and a double. Calls that take a property name first turn it into an id, put that into a record
 * and then use the same record-based methods. Strings handed out live in members, mainly
 * propertyTexts, so they last only until a later call clears or overwrites them.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"
#include "waveform/pluginHost/oxWaveformParserLegacy.h"

namespace ox3 {

namespace {

// The export options' double-precision flag has an id but no name.
constexpr int exportDoublePrecisionProperty = 103;

// Release of the program, answered as global properties.
constexpr int64_t releaseDate = 20261217;
constexpr const char* releaseVersion = "3.0";

// A count from a caller's double: false for NaN, a negative value or one
// beyond what T holds, which a plain conversion would make undefined.
template <class T>
bool countFrom(double value, T& out) {
  // The comparisons are negated because each comparison with NaN is false, so NaN is refused too.
  // The limit is 2 to the number of value bits, which a double holds exactly. For a 32-bit
  // unsigned, 4294967295 passes and 4294967296 doesn't. A fraction is cut off, so 2.9 becomes 2,
  // and out is left alone on refusal.
  if (!(value >= 0) || !(value < std::ldexp(1.0, std::numeric_limits<T>::digits))) return false;
  out = static_cast<T>(value);
  return true;
}

}  // namespace

// Gives 0 when the option was stored and 1 for a null record, an unknown id or a value of the
// wrong type. The tables are searched before the switch, so an id listed in a table never reaches
// a case below.
int cOxWaveformParserInterface::setOption(const _ox_wp_prop_type* record) {
  if (record == nullptr) return 1;
  // Numeric options arrive as ids above ox_wp_option_record_base, outside
  // the enumeration's range: read as the int the C side stored, never as
  // the enumeration.
  int id = 0;
  std::memcpy(&id, &record->prop_type, sizeof id);
  // The text is fetched once for all branches. The entries in texts and the VCD time scale accept
  // it only when isText confirms that the record holds a string.
  const std::string text = getRecordText(*record);
  const bool isText = record->data_type == ox_wp_data_string || record->data_type == ox_wp_data_wide_string;
  // Each entry ties an id to the field it sets, so a plain flag needs one line here and no case of
  // its own. An id may appear only once over the three tables, as the first match ends the search.
  const std::pair<int, bool*> flags[] = {
      {ox_wp_prop_parser_option_generate_sweep_variable, &parserOptions.flagGenerateSweepVariable},
      {ox_wp_prop_parser_option_convert_int_to_real, &parserOptions.flagConvertToFloat},
      {ox_wp_prop_parser_option_generate_instance_hierarchy, &parserOptions.flagCreateCurveHierarchy},
      {ox_wp_prop_parser_option_parse_referenced_files, &parserOptions.flagParseReferencedFiles},
      {ox_wp_prop_parser_option_release_curve_after_iterator_release, &releaseCurveAfterIteratorRelease},
      {ox_wp_prop_parser_option_generate_expanded_curves, &parserOptions.flagGenerateExpandedCurves},
      {ox_wp_prop_parser_option_generate_expanded_scalar_curves, &parserOptions.flagGenerateExpandedScalarCurves},
      {ox_wp_prop_parser_option_generate_expanded_logic_bus_curves, &parserOptions.flagGenerateExpandedLogicBusCurves},
      {ox_wp_prop_parser_option_create_instance_for_expanded_curves,
       &parserOptions.flagCreateInstanceForExpandedCurves},
      {ox_wp_prop_parser_option_export_split_complex_curves, &exportOptions.flagSplitComplexCurves},
      {ox_wp_prop_parser_option_export_compress, &exportOptions.flagCompress},
      {exportDoublePrecisionProperty, &exportOptions.flagDoublePrecision}};
  const std::pair<int, double*> reals[] = {
      {ox_wp_prop_parser_option_logic_level_0, &parserOptions.logicLevel0},
      {ox_wp_prop_parser_option_logic_level_1, &parserOptions.logicLevel1},
      {ox_wp_prop_parser_option_logic_level_X, &parserOptions.logicLevelX},
      {ox_wp_prop_parser_option_logic_level_Z, &parserOptions.logicLevelZ},
      {ox_wp_prop_parser_option_logic_rise_fall_time, &parserOptions.logicRiseFallTime},
      {ox_wp_prop_parser_option_export_start, &exportOptions.exportStart},
      {ox_wp_prop_parser_option_export_stop, &exportOptions.exportStop}};
  const std::pair<int, std::string*> texts[] = {
      {ox_wp_prop_global_export_file_name, &exportOptions.exportFileName},
      {ox_wp_prop_parser_option_export_creation_date, &exportOptions.creationDate},
      {ox_wp_prop_parser_option_export_matrix_variable_name, &exportOptions.matrixVariableName},
      {ox_wp_prop_parser_option_export_column_vector_variable_name, &exportOptions.columnVectorVariableName},
      {ox_wp_prop_parser_option_export_unit_vector_variable_name, &exportOptions.unitVectorVariableName}};
  for (const auto& [flagId, target] : flags) {
    // The helper decides which data types count as a boolean and writes the field itself. Its
    // result only selects the return code.
    if (flagId == id) return oxWaveformParserLegacy::getValueAsBoolean(*record, *target) ? 0 : 1;
  }
  for (const auto& [realId, target] : reals) {
    if (realId != id) continue;
    // No conversion from integer takes place: a logic level sent as the integer 1 is refused with
    // 1, and the field keeps its old value.
    if (record->data_type != ox_wp_data_double) return 1;
    *target = record->real_value;
    return 0;
  }
  for (const auto& [textId, target] : texts) {
    if (textId != id) continue;
    if (!isText) return 1;
    *target = text;
    return 0;
  }
  // What remains are options that need more than an assignment, such as a parse step, a choice
  // between data types or a call to another object.
  switch (id) {
    case ox_wp_prop_global_log_file_name:
      // An empty name is the way to switch the file logger off again and counts as success.
      if (text.empty()) {
        disableFileLogger();
        return 0;
      }
      return enableFileLogger(6, text) ? 0 : 1;
    case ox_wp_prop_parser_option_export_ascii_precision:
      if (record->data_type == ox_wp_data_int) {
        exportOptions.precision = static_cast<uint32_t>(record->int_value);
      } else if (record->data_type == ox_wp_data_double) {
        // The fraction is dropped and not rounded, so 6.9 gives a precision of 6.
        exportOptions.precision = static_cast<uint32_t>(static_cast<int64_t>(record->real_value));
      } else {
        return 1;
      }
      return 0;
    case ox_wp_prop_parser_option_export_vcd_time_scale:
      if (!isText) return 1;
      // Text that doesn't parse has a return code of its own, so the caller can tell it from a
      // record of the wrong type. vcdTimeScaleSet is raised only after the parse succeeded.
      if (!exportOptions.parseVcdTimeScale(text)) return ox_wp_bad_function_arguments;
      vcdTimeScaleSet = true;
      return 0;
    case ox_wp_option_record_reload_via_partner_file:
      // The parser options take each value as a double, so the integer is reduced to 1.0 or 0.0
      // first.
      parserOptions.setOption(cCurvePlotParserOptions::optionReloadViaPartnerFile,
                              record->int_value != 0 ? 1.0 : 0.0);
      return 0;
    default:
      // The distance from the base is the option number: base + 5 becomes setOption(5,
      // real_value). The cast to unsigned and the double select the other overload, so this isn't
      // a recursion. The parser flag id lies in the same range but is refused.
      if (id > ox_wp_option_record_base && id != ox_wp_option_record_parser_flag)
        return setOption(static_cast<unsigned>(id - ox_wp_option_record_base), record->real_value);
      return 1;
  }
}

int cOxWaveformParserInterface::setOption(unsigned number, double value) {
  // A flag is on for each value except zero, so 0.5, -1 and NaN all switch it on.
  const bool flag = value != 0 || std::isnan(value);
  switch (number) {
    case ox_wp_option_export_single_precision:
    case ox_wp_option_export_single_precision_alias:
      exportOptions.flagSinglePrecision = flag;
      return 0;
    case ox_wp_option_export_double_precision: exportOptions.flagDoublePrecision = flag; return 0;
    case ox_wp_option_parse_sweep_matrices:
    case ox_wp_option_parse_sweep_matrices_alias:
      parserOptions.setFlagParseSweepMatrices(flag);
      return 0;
    case ox_wp_option_pwf_property_pause:
    case ox_wp_option_pwf_data_pause:
      // The number picks the field to fill. Both fields need the same type, or the conditional
      // would yield a temporary that countFrom can't write to. A refused value leaves the pause as
      // it was.
      return countFrom(value,
                       number == ox_wp_option_pwf_property_pause ? pwfPropertyPause : pwfDataPause)
                 ? 0
                 : 1;
    case ox_wp_option_pwf_property_pause_or_parser:
    case ox_wp_option_pwf_data_pause_or_parser:
      // A value that fits is taken as the pause. Any other, such as -1, leaves the switch and is
      // passed to the parser options under the same number.
      if (countFrom(value, number == ox_wp_option_pwf_property_pause_or_parser ? pwfPropertyPause
                                                                               : pwfDataPause))
        return 0;
      break;
    case ox_wp_option_fft_dimension: {
      long long dimension = 0;
      // The dimension has to be a count: 1024.0 is stored as 1024, while a negative value or NaN
      // is refused before it reaches fftOptions.
      if (!countFrom(value, dimension)) return ox_wp_bad_function_arguments;
      fftOptions.setDimension(dimension);
      return 0;
    }
    case ox_wp_option_fft_sampling_frequency: fftOptions.setSamplingFrequency(value); return 0;
    case ox_wp_option_fft_frequency_to_time: fftOptions.setFlagFreqToTime(flag); return 0;
    case ox_wp_option_fft_normalize: fftOptions.setFlagNormalize(flag); return 0;
    case ox_wp_option_fft_restrict_to_interval:
      fftOptions.setFlagRestrictToInterval(flag);
      return 0;
    case ox_wp_option_fft_interval_start: fftOptions.setIntervalStart(value); return 0;
    case ox_wp_option_fft_interval_end: fftOptions.setIntervalEnd(value); return 0;
    case ox_wp_option_correlation_sampling_frequency:
      correlationOptions.setSamplingFrequency(value);
      return 0;
    case ox_wp_option_correlation_periodic_convolution:
      correlationOptions.setFlagPeriodicConvolution(flag);
      return 0;
    default:
      break;
  }
  // Reached by numbers without a case above and by the pause numbers whose value wasn't a count.
  parserOptions.setOption(number, value);
  return 1;
}

namespace {

// The global properties in the order getProperty gives them; the exporters'
// names follow.
enum globalPropertyPosition : int {
  // The positions must stay gapless, because findProperty stops at the first one that fails.
  // first_exporter_name has to remain the last, since each position from there on is read as an
  // exporter's index: position 6 is exporter 2.
  at_export_file_name = 0,
  at_number_of_types = 1,
  at_release_date = 2,
  at_release_version = 3,
  first_exporter_name = 4
};

}  // namespace

int cOxWaveformParserInterface::getProperty(int position, _ox_wp_prop_type* record) {
  if (record == nullptr) return 1;
  // Cleared before the position is looked at, so a position that doesn't exist leaves an empty
  // record and not the one from the step before.
  clearProperty(record);
  auto text = [&](_ox_wp_prop_enum_type id, const std::string& value) {
    // The record holds only a pointer, so the text needs an owner that outlives this call. The
    // exporter name below, for one, is a local string. The pointer ends with the next clearing of
    // propertyTexts.
    propertyTexts.push_back(value);
    record->prop_type = id;
    record->data_type = ox_wp_data_string;
    record->string_value = propertyTexts.back().c_str();
    return 0;
  };
  switch (position) {
    case at_export_file_name:
      return text(ox_wp_prop_global_export_file_name, exportOptions.exportFileName);
    case at_number_of_types:
      record->prop_type = ox_wp_prop_global_number_of_types;
      record->data_type = ox_wp_data_int;
      record->int_value = static_cast<int64_t>(dataFile->typeTable.size());
      return 0;
    case at_release_date:
      record->prop_type = ox_wp_prop_global_release_date;
      record->data_type = ox_wp_data_int;
      record->int_value = releaseDate;
      return 0;
    case at_release_version: return text(ox_wp_prop_global_release_version, releaseVersion);
    default: break;
  }
  // This also stops negative positions, which would wrap to a huge exporter index in the unsigned
  // conversion below.
  if (position < first_exporter_name) return 1;
  const std::string name =
      dataFile->getPluginExporterName(static_cast<unsigned>(position - first_exporter_name));
  // An empty name marks the end of the exporters, and with it the end of the list of properties.
  if (name.empty()) return 1;
  return text(ox_wp_prop_plugin_exporter_name, name);
}

int cOxWaveformParserInterface::findProperty(_ox_wp_prop_type* record) {
  if (record == nullptr) return 1;
  // The wanted id comes in through the same record that getProperty overwrites at each step, so it
  // is saved first.
  const _ox_wp_prop_enum_type wanted = record->prop_type;
  for (int position = 0; position < 100000; ++position) {
    // Drops the text of each property passed over, so that after a hit only the text of the match
    // is held. If several properties share an id, as the exporter names do, the first one is
    // found.
    propertyTexts.clear();
    if (getProperty(position, record) != 0) break;
    if (record->prop_type == wanted) return 0;
  }
  clearProperty(record);
  // After a failed search the record carries the requested id and no value, so the caller can use
  // it again.
  record->prop_type = wanted;
  return 1;
}

int cOxWaveformParserInterface::setExporterOption(const char* name, const _ox_wp_prop_type* record) {
  if (name == nullptr || record == nullptr) return 1;
  bool complexSupported = false;
  // The name both finds the plugin and is passed on to it. complexSupported is filled only because
  // the lookup asks for it. The plugin's own return code goes back to the caller unchanged.
  cCurvePlotParserPlugin* plugin = dataFile->findExporterPlugin(name, complexSupported);
  return plugin == nullptr ? 1 : plugin->setExporterOption(name, record);
}

int cOxWaveformParserInterface::getExporterOption(const char* name, int index, _ox_wp_prop_type* record) {
  if (name == nullptr || record == nullptr) return 1;
  bool complexSupported = false;
  const cCurvePlotParserPlugin* plugin = dataFile->findExporterPlugin(name, complexSupported);
  return plugin == nullptr ? 1 : plugin->getExporterOption(name, index, record);
}

// ---- text conversions

int cOxWaveformParserInterface::convertPropertyStringToType(const char* name) {
  if (name == nullptr || *name == '\0') {
    errorMsg("Empty property name.");
    return 0;
  }
  // The search runs up to and including ox_wp_prop_exporter_option, so a property with a higher id
  // wouldn't be found by name. An empty name is logged as an error and an unknown one as a
  // warning, and both give 0.
  for (int id = 0; id <= ox_wp_prop_exporter_option; ++id) {
    if (getPropertyName(static_cast<_ox_wp_prop_enum_type>(id)) == name) return id;
  }
  warnMsg("Unknown property name \"" + std::string(name) + "\".");
  return 0;
}

int cOxWaveformParserInterface::convertDataTypeStringToDataType(const char* name) {
  if (name == nullptr) return 0;
  for (int code = 0; code <= ox_wp_data_scalar_float_complex; ++code) {
    if (getDataTypeName(static_cast<ox_wp_data_type>(code)) == name) return code;
  }
  // An unknown name gives 0 without a message, unlike the search for property names.
  return 0;
}

const char* cOxWaveformParserInterface::convertPropertyTypeToString(int id) {
  // The text is kept in a member so that the pointer survives the return. The next call of this
  // method replaces it.
  propertyTypeText = getPropertyName(static_cast<_ox_wp_prop_enum_type>(id));
  return propertyTypeText.c_str();
}

const char* cOxWaveformParserInterface::convertDataTypeToString(int type) {
  dataTypeText = getDataTypeName(static_cast<ox_wp_data_type>(type));
  return dataTypeText.c_str();
}

const char* cOxWaveformParserInterface::convertUnitTypeToString(int unit) {
  // This shares dataTypeText with convertDataTypeToString, so each of the two overwrites the
  // other's last result. A caller that needs both texts has to copy the first.
  dataTypeText = getUnitName(static_cast<ox_wp_unit_type>(unit));
  return dataTypeText.c_str();
}

const char* cOxWaveformParserInterface::convertReturnCodeTypeToString(int code) {
  returnCodeText = getReturnCodeName(static_cast<ox_return_code>(code));
  return returnCodeText.c_str();
}

int cOxWaveformParserInterface::setStringOption(const char* name, const char* value) {
  _ox_wp_prop_type record = namedPropertyRecord(name);
  record.data_type = ox_wp_data_string;
  // The record only borrows the caller's pointer, which has to stay valid until setOption returns.
  record.string_value = value;
  return setOption(&record);
}

int cOxWaveformParserInterface::findSectionIntegerProperty(int section, const char* name) {
  _ox_wp_prop_type record = namedPropertyRecord(name);
  // -1 stands for a property not found or not an integer, so a property whose value is -1 looks
  // the same to the caller.
  return integerProperty(findSectionProperty(section, &record) == 0, record);
}

int cOxWaveformParserInterface::findCurveIntegerProperty(int section, int curve, const char* name) {
  _ox_wp_prop_type record = namedPropertyRecord(name);
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return -1;
  // Property lookups number the sweep variables first and the curves after them. With two sweep
  // variables, curve 3 is variable 5.
  const int variable = curve + static_cast<int>(s->mSweepVariables.size());
  return integerProperty(findCurveProperty(section, variable, &record) == 0, record);
}

const char* cOxWaveformParserInterface::findSectionStringProperty(int section, const char* name) {
  _ox_wp_prop_type record = namedPropertyRecord(name);
  // findSectionProperty returns before it clears this list when the section is unknown, so the old
  // texts are dropped here in any case.
  propertyTexts.clear();
  return keepStringProperty(findSectionProperty(section, &record) == 0, record);
}

const char* cOxWaveformParserInterface::findCurveStringProperty(int section, int curve, const char* name) {
  _ox_wp_prop_type record = namedPropertyRecord(name);
  propertyTexts.clear();
  bool found = false;
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  // The range is checked on the curve index, before the shift. After it, a negative index could
  // land on a sweep variable and deliver that one's text.
  if (s != nullptr && curve >= 0 && static_cast<size_t>(curve) < s->mVariables.size()) {
    const int variable = curve + static_cast<int>(s->mSweepVariables.size());
    found = findCurveProperty(section, variable, &record) == 0;
  }
  return keepStringProperty(found, record);
}

_ox_wp_prop_type cOxWaveformParserInterface::namedPropertyRecord(const char* name) {
  _ox_wp_prop_type record;
  clearProperty(record);
  // An unknown name becomes id 0 after a logged message, and the caller's lookup goes on with that
  // id.
  record.prop_type = static_cast<_ox_wp_prop_enum_type>(convertPropertyStringToType(name));
  return record;
}

int cOxWaveformParserInterface::integerProperty(bool found, const _ox_wp_prop_type& record) {
  if (!found) return -1;
  // Only a property that was found but has the wrong type is logged. One that is absent stays
  // silent, as that is an ordinary answer.
  if (record.data_type != ox_wp_data_int) {
    errorMsg("Not an integer property.");
    return -1;
  }
  return static_cast<int>(record.int_value);
}

const char* cOxWaveformParserInterface::keepStringProperty(bool found, const _ox_wp_prop_type& record) {
  std::string text;
  if (found) {
    if (record.data_type == ox_wp_data_string && record.string_value != nullptr) {
      // Copied before the push_back below, because string_value may point into propertyTexts
      // itself.
      text = record.string_value;
    } else {
      errorMsg("Not a string property.");
    }
  }
  // An empty text is stored as well, so the caller gets a valid empty string and not null when
  // nothing was found.
  propertyTexts.push_back(text);
  return propertyTexts.back().c_str();
}

}  // namespace ox3
