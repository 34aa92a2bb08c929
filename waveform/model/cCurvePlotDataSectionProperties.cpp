// A section's and its curves' metadata as enumerable property lists for
// parser plug-ins, exporters and embedding programs.

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"

namespace ox3 {

using namespace curvePlotProperties;

namespace {

using common = cCurvePlotInterfaceCommon;

void setTextProperty(_ox_wp_prop_type& record, _ox_wp_prop_enum_type id, const std::string& value,
                     std::list<std::string>& strings) {
  strings.push_back(value);
  record.prop_type = id;
  record.data_type = ox_wp_data_string;
  record.string_value = strings.back().c_str();
}

void integer(_ox_wp_prop_type& record, _ox_wp_prop_enum_type id, long long value) {
  record.prop_type = id;
  record.data_type = ox_wp_data_int;
  record.int_value = value;
}

// The unit twice: as text and as interface code; ox_wp_text_unit (a unit
// the interface lacks) makes the text the value.
void unitEntry(_ox_wp_prop_type& record, _ox_wp_prop_enum_type id, const std::string& unitText,
               curvePlotDataType::dataUnit unit, std::list<std::string>& strings) {
  const int code = int(common::convertUnit(unit));
  setTextProperty(record, id, unitText, strings);
  record.int_value = code;
  record.data_type = code == ox_wp_text_unit ? ox_wp_data_string : ox_wp_data_int;
}

bool isXYVariable(const cCurvePlotVariable& item) { return item.checkIsParameterizedCurve(); }

// The properties in the order a plug-in enumerates them. A section's fixed
// ones come first, its x unit, run parameters and other entries follow.
enum sectionPropertyPosition : int {
  at_section_name = 0,
  at_analysis_type = 1,
  at_run_index = 2,
  at_alter_index = 3,
  at_number_of_sweep_variables = 4,
  at_total_number_of_variables = 5,
  at_section_changed = 6,
  at_number_of_instances = 7,
  at_section_file_name = 8,
  section_fixed_property_count = 9
};

// A sweep variable's own properties, then the common ones of every curve.
enum sweepPropertyPosition : unsigned {
  at_sweep_flag_of_sweep = 0,
  at_sweep_x_axis_unit = 1,
  at_sweep_x_type_index = 2,
  at_sweep_y_axis_unit = 3,
  at_sweep_y_type_index = 4,
  sweep_own_property_count = 5
};

// A curve's own properties; for x/y curves its x unit and type follow.
enum curvePropertyPosition : unsigned {
  at_curve_name = 0,
  at_sweep_flag_of_curve = 1,
  at_curve_y_axis_unit = 2,
  at_curve_y_type_index = 3,
  curve_own_property_count = 4
};
enum curveXPropertyPosition : unsigned {
  at_curve_x_axis_unit = 0,
  at_curve_x_type_index = 1,
  curve_x_property_count = 2
};

// The common properties of sweeps and curves; the string size of logic
// vectors and the other entries follow.
enum commonPropertyPosition : unsigned {
  at_data_type_code = 0,
  at_number_of_values = 1,
  at_variable_changed = 2,
  common_property_count = 3
};

}  // namespace

void cCurvePlotDataSection::getSectionProperty(int k, _ox_wp_prop_type* record, std::list<std::string>& strings) {
  if (record == nullptr || k < 0) return;
  const unsigned n = unsigned(mSweepVariables.size()), m = unsigned(mVariables.size());
  switch (k) {
    case at_section_name:
      return setTextProperty(*record, ox_wp_prop_section_name, completeName(false), strings);
    case at_analysis_type:
      return setTextProperty(*record, ox_wp_prop_section_analysis_type,
                             curvePlotDataSection::typeToString(mAnalysisType), strings);
    case at_run_index: return integer(*record, ox_wp_prop_section_run_index, mStepIndex);
    case at_alter_index: return integer(*record, ox_wp_prop_section_alter_index, mAlterIndex);
    case at_number_of_sweep_variables:
      return integer(*record, ox_wp_prop_section_number_of_sweep_variables, n);
    case at_total_number_of_variables:
      return integer(*record, ox_wp_prop_section_total_number_of_variables, m + n);
    case at_section_changed: {
      const bool changed = getFlagReloaded();
      setFlagReloaded(false);
      return integer(*record, ox_wp_prop_section_changed, changed ? 1 : 0);
    }
    case at_number_of_instances:
      return integer(*record, ox_wp_prop_section_number_of_instances,
                     mCurveHierarchyCreated ? mCurveHierarchy.countInstances() : 0);
    case at_section_file_name:
      return setTextProperty(*record, ox_wp_prop_file_name,
                             mFileDbSupport ? mFileDbSupport->fullFileName : std::string(),
                             strings);
    default: break;
  }
  unsigned at = unsigned(k) - section_fixed_property_count;
  if (n >= 1) {
    const cCurvePlotSweepVariable& x = mSweepVariables.back();
    if (at == 0)
      return unitEntry(*record, ox_wp_prop_section_x_axis_unit, x.getUnitStr(),
                       x.getUnitIdentifier(), strings);
    --at;
  }
  if (at < mStepParameters.size()) {
    if (mStepParameters[at] < entries.size()) common::convertSectionProperty(entries[mStepParameters[at]], *record, strings);
    return;
  }
  at -= unsigned(mStepParameters.size());
  for (const cProperty& entry : entries) {
    if (entry.kind == property_run_parameter) continue;
    if (at-- == 0) return common::convertSectionProperty(entry, *record, strings);
  }
}

void cCurvePlotDataSection::getCurveProperty(int item, int k, _ox_wp_prop_type* record,
                                             std::list<std::string>& strings) {
  const unsigned n = unsigned(mSweepVariables.size()), m = unsigned(mVariables.size());
  if (record == nullptr || item < 0 || k < 0 || unsigned(item) >= n + m) return;
  const bool isSweep = unsigned(item) < n;
  cCurvePlotVariable& variable = isSweep ? static_cast<cCurvePlotVariable&>(mSweepVariables[item])
                                         : mVariables[unsigned(item) - n];
  unsigned c = unsigned(k);
  if (isSweep) {
    switch (c) {
      case at_sweep_flag_of_sweep: return integer(*record, ox_wp_prop_variable_sweep_variable, 1);
      case at_sweep_x_axis_unit:
        return unitEntry(*record, ox_wp_prop_variable_x_axis_unit, variable.getUnitStr(),
                         variable.getUnitIdentifier(), strings);
      case at_sweep_x_type_index:
        return integer(*record, ox_wp_prop_variable_x_axis_type_index, variable.getTypeIndex());
      case at_sweep_y_axis_unit:
        return unitEntry(*record, ox_wp_prop_variable_y_axis_unit, variable.getUnitStr(),
                         variable.getUnitIdentifier(), strings);
      case at_sweep_y_type_index:
        return integer(*record, ox_wp_prop_variable_y_axis_type_index, variable.getTypeIndex());
      default: c -= sweep_own_property_count;
    }
  } else {
    const cCurvePlotDataType* xType = nullptr;
    if (variable.derivationConversion != derivedCurveFunction::conversion_undefined &&
        variable.derivationSource < m && isXYVariable(mVariables[variable.derivationSource])) {
      xType = mVariables[variable.derivationSource].xType;
    } else if (isXYVariable(variable)) {
      xType = variable.xType;
    }
    const std::string unitText = variable.getUnitStr();
    switch (c) {
      case at_curve_name:
        return setTextProperty(*record, ox_wp_prop_variable_name, variable.name, strings);
      case at_sweep_flag_of_curve: return integer(*record, ox_wp_prop_variable_sweep_variable, 0);
      case at_curve_y_axis_unit:
        return unitEntry(*record, ox_wp_prop_variable_y_axis_unit,
                         unitText.empty() ? variable.getUnitName() : unitText,
                         variable.getUnitIdentifier(), strings);
      case at_curve_y_type_index:
        return integer(*record, ox_wp_prop_variable_y_axis_type_index, variable.getTypeIndex());
      default: break;
    }
    c -= curve_own_property_count;
    if (xType != nullptr) {
      if (c == at_curve_x_axis_unit)
        return unitEntry(*record, ox_wp_prop_variable_x_axis_unit, xType->unitStr(), xType->unit,
                         strings);
      if (c == at_curve_x_type_index)
        return integer(*record, ox_wp_prop_variable_x_axis_type_index, xType->typeIndex);
      c -= curve_x_property_count;
    }
  }
  // The common tail.
  const int kind = variable.getDataType();
  switch (c) {
    case at_data_type_code:
      return integer(*record, ox_wp_prop_variable_data_type,
                     common::convertToOxDataType(variable.getDataType()));
    case at_number_of_values: {
      const cCurvePlotVariable* counted = &variable;
      if (kind == sparse_discrete) {
        counted = n > 0 ? &mSweepVariables[0] : nullptr;
      } else if (variable.derivationConversion != derivedCurveFunction::conversion_undefined &&
                 variable.derivationSource < m) {
        counted = &mVariables[variable.derivationSource];
      }
      unsigned long long count = 0;
      if (counted != nullptr) count = counted->size() != 0 ? counted->size() : counted->dbSize;
      return integer(*record, ox_wp_prop_variable_number_of_values, static_cast<long long>(count));
    }
    case at_variable_changed: {
      const bool changed = variable.checkWasReloaded();
      if (changed) variable.setFlagReloaded(false);
      return integer(*record, ox_wp_prop_variable_changed, changed ? 1 : 0);
    }
    default: break;
  }
  c -= common_property_count;
  if (kind >= sparse_logic && kind <= sparse_logic_with_strength) {
    if (c == 0)
      return integer(*record, ox_wp_prop_variable_string_data_size,
                     kind == sparse_logic ? 1 : variable.getVectorSize());
    --c;
  }
  if (variable.properties == nullptr) return;
  if (!isXYVariable(variable)) {
    std::string xName, xUnit;
    variable.properties->getXNameAndUnit(xName, xUnit);
    if (!xName.empty() || !xUnit.empty()) {
      if (c == 0) {
        std::string shown = xUnit.empty() ? xName : xUnit;
        std::string guess = shown;
        return unitEntry(*record, ox_wp_prop_variable_x_axis_unit, shown,
                         curvePlotDataType::guessUnitFromVariableName(guess), strings);
      }
      --c;
    }
  }
  for (const cProperty& entry : variable.properties->entries) {
    if (entry.kind == property_run_parameter) continue;
    if (c-- == 0) return common::convertCurveProperty(entry, *record, strings);
  }
}

bool cCurvePlotDataSection::getSectionProperty(int& k, cProperty& out) const {
  auto offer = [&k, &out](const cProperty& entry) {
    if (k == 0) {
      out = entry;
      return true;
    }
    --k;
    return false;
  };
  const std::string fileName = mFileDbSupport ? mFileDbSupport->fullFileName : std::string();
  const int fileKind = mFileDbSupport ? int(mFileDbSupport->dbType) : fileDbSupport::db_none;
  if (fileKind != fileDbSupport::db_tool_box_other && fileKind != fileDbSupport::db_tool_box &&
      offer(cProperty(property_file_name, fileName)))
    return true;
  const std::string analysis = curvePlotDataSection::typeToString(mAnalysisType);
  if (mAnalysisType != curvePlotDataSection::unknown_analysis && !analysis.empty() &&
      offer(cProperty(property_analysis_type, analysis)))
    return true;
  if (!mName.empty() && mName != fileName && offer(cProperty(property_analysis_name, mName)))
    return true;
  if (mAlterIndex != 0 && offer(cProperty(property_alter_index, (long long)mAlterIndex)))
    return true;
  if (mStepIndex != 0 && offer(cProperty(property_run_index, (long long)mStepIndex))) return true;
  for (unsigned position : mStepParameters) {
    if (position >= entries.size() || entries[position].kind != property_run_parameter)
      return false;
    if (offer(entries[position])) return true;
  }
  for (const cProperty& entry : entries) {
    if (entry.kind == property_run_parameter) continue;
    if (offer(entry)) return true;
  }
  return false;
}

bool cCurvePlotDataSection::getCurveProperty(int curve, int& k, data_type& type, std::string& name,
                                             std::string& value, double& real) const {
  if (curve < 0 || unsigned(curve) >= mVariables.size() || mVariables[curve].type == nullptr) return false;
  const cCurvePlotVariable& variable = mVariables[curve];
  if (variable.getDataType() == parameterized_discrete) {
    const std::vector<std::string>& texts = variable.type->enumStrings;
    if (k >= 0 && unsigned(k) < texts.size()) {
      type = data_string, name = "Enum Value", value = texts[k];
      return true;
    }
    k -= int(texts.size());
  }
  if (!variable.type->name.empty()) {
    if (k == 0) {
      type = data_string, name = "Type Name", value = variable.type->name;
      return true;
    }
    --k;
  }
  return variable.properties != nullptr && variable.properties->getProperty(k, type, name, value, real);
}

}  // namespace ox3
