// Sections and curves of plug-in files: their properties and the merge
// into the data model.

#include "base/cOxLogger.h"
#include "waveform/model/cClosingCurveLookup.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cCurvePlotParserPlugin.h"
#include "waveform/pluginHost/pluginHostTexts.h"

namespace ox3 {

using namespace curvePlotProperties;

void cCurvePlotParserPlugin::getSectionProperties(cSectionHandle& handle) {
  cCurvePlotDataSection& section = *handle.section;
  section.clearProperties();
  handle.xAxisUnit.clear();
  handle.changed = true;
  handle.numberOfSweepVariables = handle.totalNumberOfVariables = handle.identifier = 0;
  if (functions.get_section_property == nullptr) return;
  std::string text;
  for (int index = 0; index < pluginHost::kMaxProperties; ++index) {
    _ox_wp_prop_type record;
    clearProperty(&record);
    functions.get_section_property(functions.context, handle.pluginFile, handle.pluginSection, index, &record);
    if (record.prop_type == ox_wp_prop_invalid) break;
    if (record.data_type == ox_wp_data_string) text = pluginHost::textOf(record.string_value);
    if (setPropertiesCommon(section, record)) continue;
    const std::string name = pluginHost::textOf(record.name);
    const int type = record.data_type;
    const bool isText = type == ox_wp_data_string, integer = type == ox_wp_data_int;
    const bool count = integer && record.int_value >= 0;
    switch (int(record.prop_type)) {
      case ox_wp_prop_section_name:
        if (!isText) break;
        section.setName(text);
        continue;
      case ox_wp_prop_section_analysis_type:
        if (!isText) break;
        section.setAnalysisType(text);
        continue;
      case ox_wp_prop_section_run_index:
        if (!count) break;
        section.mStepIndex = static_cast<unsigned>(record.int_value);
        continue;
      case ox_wp_prop_section_string_run_parameter:
        if (!isText) break;
        section.pushBackStepParameter(name, text);
        continue;
      case ox_wp_prop_section_integer_run_parameter:
        if (!integer) break;
        section.pushBackStepParameter(name, static_cast<double>(record.int_value));
        continue;
      case ox_wp_prop_section_double_run_parameter:
        if (type != ox_wp_data_double) break;
        section.pushBackStepParameter(name, record.real_value);
        continue;
      case ox_wp_prop_section_complex_run_parameter:
        if (type != ox_wp_data_double_complex) break;
        section.pushBackStepParameter(name, record.real_value, record.imag_value);
        continue;
      case ox_wp_prop_section_x_axis_unit:
        if (!getUnitString(handle.xAxisUnit, text, record, std::string())) break;
        continue;
      case ox_wp_prop_section_number_of_sweep_variables:
        if (!count) break;
        handle.numberOfSweepVariables = static_cast<unsigned>(record.int_value);
        continue;
      case ox_wp_prop_section_total_number_of_variables:
        if (!count) break;
        handle.totalNumberOfVariables = static_cast<unsigned>(record.int_value);
        continue;
      case ox_wp_prop_section_changed:
        if (!integer) break;
        if (record.int_value == 0) handle.changed = false;
        continue;
      case ox_wp_prop_section_identifier:
        if (!integer) break;
        handle.identifier = static_cast<unsigned>(record.int_value);
        continue;
      default: break;
    }
    error("Could not retrieve section " + getCompletePropertyDescription(record.prop_type) + ".");
  }
}

void cCurvePlotParserPlugin::getCurveProperties(void* fileHandle, void* sectionHandle, int variableIndex,
                                                cPluginCurveProperties& props) {
  props.clear();
  if (functions.get_variable_property == nullptr) return;
  const std::string lead = "Plugin " + pluginName + " : ";
  bool sizeGiven = false;
  for (int index = 0; index < pluginHost::kMaxProperties; ++index) {
    _ox_wp_prop_type record;
    clearProperty(&record);
    functions.get_variable_property(functions.context, fileHandle, sectionHandle, variableIndex, index, &record);
    if (record.prop_type == ox_wp_prop_invalid) break;
    const std::string text = pluginHost::textOf(record.string_value);
    if (setPropertiesCommon(props.properties, record)) continue;
    const bool integer = record.data_type == ox_wp_data_int;
    const bool count = integer && record.int_value >= 0;
    switch (int(record.prop_type)) {
      case ox_wp_prop_variable_name:
        if (record.data_type != ox_wp_data_string) break;
        props.name = text;
        continue;
      case ox_wp_prop_variable_x_axis_unit:
        if (!getUnitString(props.xUnit, text, record, std::string())) break;
        continue;
      case ox_wp_prop_variable_y_axis_unit:
        if (!getUnitString(props.yUnit, text, record, props.name)) break;
        continue;
      case ox_wp_prop_variable_sweep_variable:
        if (!integer) break;
        props.sweepVariable = record.int_value != 0;
        continue;
      case ox_wp_prop_variable_data_type:
        if (!integer || record.int_value < 1 || record.int_value > ox_wp_data_scalar_float_complex) break;
        convertDataType(ox_wp_data_type(record.int_value), props.xKind, props.yKind);
        continue;
      case ox_wp_prop_variable_number_of_values:
        if (!count) break;
        props.numberOfValues = static_cast<unsigned>(record.int_value);
        continue;
      case ox_wp_prop_variable_changed:
        if (!integer) break;
        if (record.int_value == 0) props.changed = false;
        continue;
      case ox_wp_prop_variable_string_data_size:
        if (!count) break;
        props.stringDataSize = static_cast<unsigned>(record.int_value);
        sizeGiven = true;
        continue;
      default: break;
    }
    error(lead + "Could not retrieve variable " + getCompletePropertyDescription(record.prop_type) + ".");
  }
  if ((props.yKind == data_constant_size_string || props.yKind == sparse_logic_vector) && !sizeGiven) {
    if (logger != nullptr) {
      logger->warnMsg(lead + "The property \"ox_wp_prop_variable_string_data_size\" has not been given for curve \"" +
                      props.name + "\".");
    }
  }
  if (props.yKind == data_double || props.yKind == data_double_complex || props.yKind == parameterized_double ||
      props.yKind == parameterized_double_complex) {
    props.stringDataSize = 1;
  }
}

bool cCurvePlotParserPlugin::getUnitString(std::string& unit, const std::string& text, const _ox_wp_prop_type& record,
                                           const std::string& curveName) {
  const int type = record.data_type;
  if (type == ox_wp_data_string) {
    unit = text;
    return true;
  }
  if (type != ox_wp_data_string_int && type != ox_wp_data_int) return false;
  const int64_t code = record.int_value;
  if (code == ox_wp_text_unit && record.string_value != nullptr) {
    unit = record.string_value;
    return true;
  }
  if (code >= ox_wp_seconds && code <= ox_wp_watt) {
    unit = getUnitName(ox_wp_unit_type(code));
    return true;
  }
  if (code == ox_wp_no_unit && !curveName.empty()) {
    std::string name = curveName;
    const std::string guessed = curvePlotDataType::unitToString(curvePlotDataType::guessUnitFromVariableName(name));
    if (!guessed.empty()) {
      unit = guessed;
      return true;
    }
  }
  return false;
}

bool cCurvePlotParserPlugin::reloadSectionImpl(cFileHandle& file, cSectionHandle& handle) {
  cCurvePlotDataSection& section = *handle.section;
  std::string sectionUnit = handle.xAxisUnit;
  if (functions.set_section_property != nullptr) {
    _ox_wp_prop_type record;
    clearProperty(&record);
    record.prop_type = ox_wp_prop_section_identifier;
    record.data_type = ox_wp_data_int;
    record.int_value = section.mIdentifier;
    functions.set_section_property(functions.context, handle.pluginFile, handle.pluginSection, &record);
  }
  const bool valuesOnDemand = functions.variable_value_iterator_define != nullptr &&
                              functions.variable_value_iterator_read_next != nullptr;
  std::vector<cPluginCurveProperties> variables(handle.totalNumberOfVariables);
  for (unsigned i = 0; i < variables.size(); ++i) {
    cPluginCurveProperties& props = variables[i];
    getCurveProperties(handle.pluginFile, handle.pluginSection, int(i), props);
    if (props.numberOfValues == 0 && file.dataBaseAccess &&
        (valuesOnDemand || functions.get_variable_data_pointers != nullptr)) {
      props.numberOfValues = 1;
    }
    if (sectionUnit.empty() && props.sweepVariable) sectionUnit = props.yUnit.empty() ? props.name : props.yUnit;
  }
  const bool allChanged = !reuseMode || !knownFile;
  for (cPluginCurveProperties& props : variables) {
    if (props.xUnit.empty()) props.xUnit = sectionUnit;
    if (props.yUnit.empty()) {
      const data_type kind = props.yKind;
      if (!props.sweepVariable && (kind == sparse_logic || kind == sparse_logic_vector || kind == sparse_logic_with_strength)) {
        props.yUnit = "logic";
      } else if (!props.sweepVariable && (kind == data_double || kind == parameterized_double)) {
        props.yUnit = "v";
      } else if (props.sweepVariable && kind == data_double) {
        props.yUnit = sectionUnit;
      }
    }
    if (allChanged) props.changed = true;
  }

  std::vector<bool> used(section.mVariables.size(), false);
  auto markUsed = [&used](unsigned index) {
    if (index >= used.size()) used.resize(index + 1, false);
    used[index] = true;
  };
  auto isUsed = [&used](unsigned index) { return index < used.size() && used[index]; };
  cClosingCurveLookup closingCurves(section);
  bool newVariables = false, allParameterized = true;
  unsigned sweepCounter = 0;
  std::set<int> changedIndices;
  for (unsigned i = 0; i < variables.size(); ++i) {
    const cPluginCurveProperties& props = variables[i];
    const int index = int(i);
    if (!props.changed) {
      if (!props.sweepVariable) {
        const auto known = handle.curves.find(index);
        if (known != handle.curves.end() && known->second < section.mVariables.size()) {
          cCurvePlotVariable& curve = section.mVariables[known->second];
          curve.setFlagMustClose(false);
          markUsed(known->second);
          continue;
        }
      } else {
        const auto known = handle.sweepVariables.find(index);
        if (known != handle.sweepVariables.end() && known->second < section.mSweepVariables.size()) {
          section.mSweepVariables[known->second].setFlagMustClose(false);
          ++sweepCounter;
          continue;
        }
      }
    }
    const cCurvePlotDataType* type = root->addType(props.name, props.yKind, props.yUnit, props.stringDataSize);
    changedIndices.insert(index);
    if (!props.sweepVariable) {
      if (!pluginHost::isParameterized(props.yKind)) allParameterized = false;
      unsigned curveIndex = 0;
      const auto known = handle.curves.find(index);
      if (known != handle.curves.end()) {
        curveIndex = known->second;
        if (curveIndex >= section.mVariables.size()) {
          curveIndex = section.addVariable(type, props.name);
          newVariables = true;
        }
      } else {
        // Only the sweep matrix form can give a curve taken already; the
        // search then goes on behind it, and ends when that is no step on.
        unsigned start = 0;
        curveIndex = closingCurves.find(start, props.name);
        while (curveIndex < section.mVariables.size() && isUsed(curveIndex)) {
          if (curveIndex + 1 <= start) {
            curveIndex = static_cast<unsigned>(section.mVariables.size());
            break;
          }
          start = curveIndex + 1;
          curveIndex = closingCurves.find(start, props.name);
        }
        if (curveIndex >= section.mVariables.size()) {
          curveIndex = section.addVariable(type, props.name);
          newVariables = true;
        }
      }
      handle.curves[index] = curveIndex;
      if (reuseMode) section.removeCurveProperties(curveIndex);
      if (props.properties.getNbOfProperties() != 0) section.addCurveProperties(curveIndex, props.properties);
      cCurvePlotVariable& curve = section.mVariables[curveIndex];
      curve.setDbSize(props.numberOfValues);
      curve.setType(type);
      curve.xType = pluginHost::isParameterized(props.yKind)
                        ? root->addType(std::string(), props.xKind, props.xUnit)
                        : nullptr;
      curve.setFlagReloaded(true);
      curve.resetMinMaxInitialized();
      markUsed(curveIndex);
    } else {
      unsigned sweepIndex = 0;
      const auto known = handle.sweepVariables.find(index);
      if (known != handle.sweepVariables.end()) {
        sweepIndex = known->second;
        if (sweepIndex >= section.mSweepVariables.size()) {
          sweepIndex = section.addSweepVariable(type, props.name, 0);
          newVariables = true;
        }
      } else if (sweepCounter < section.mSweepVariables.size()) {
        sweepIndex = sweepCounter;
      } else {
        sweepIndex = section.addSweepVariable(type, props.name, 0);
        newVariables = true;
      }
      handle.sweepVariables[index] = sweepIndex;
      cCurvePlotVariable& sweep = section.mSweepVariables[sweepIndex];
      sweep.setType(type);
      sweep.name = props.name;
      sweep.setFlagReloaded(true);
      sweep.setDbSize(props.numberOfValues);
      sweep.resetMinMaxInitialized();
      ++sweepCounter;
    }
  }
  section.invalidateCurveNameIndex();

  int artificial = -1;
  if (sweepCounter == 0 && !allParameterized) {
    if (!sectionUnit.empty()) section.addProperty(property_x_unit, sectionUnit);
    if (mOptions.flagGenerateSweepVariable) artificial = section.updateOrCreateArtSweepVariable(*root);
  }
  if (!file.dataBaseAccess) {
    loadSectionVariableData(section, handle, false, changedIndices);
    if (artificial >= 0 && unsigned(artificial) < section.mSweepVariables.size()) {
      cCurvePlotVariable& sweep = section.mSweepVariables[unsigned(artificial)];
      const unsigned size = sweep.type != nullptr ? sweep.type->getDataSize() : 0;
      if (sweep.dbSize != 0 && size != 0 && sweep.setSize(static_cast<unsigned>(sweep.dbSize), size)) {
        sweep.loadDataFromDbDouble(sweep);
      }
    }
  }
  section.setFlagMustClose(false);
  section.setReloadVariablesAdded(newVariables);
  if (newVariables) {
    section.mCurveHierarchy.clear();
    section.mCurveHierarchyCreated = false;
  }
  return true;
}

}  // namespace ox3
