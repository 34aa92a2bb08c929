// A section's and its curves' metadata as enumerable property lists for
// parser plug-ins, exporters and embedding programs.

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"

namespace ox3 {

using namespace curvePlotProperties;

namespace {

using common = cCurvePlotInterfaceCommon;

// The record holds only a pointer, so the text is copied into strings first and the pointer taken
// from that copy. List nodes don't move when more are pushed, so earlier records stay valid as the
// list grows, but no longer than strings keeps their entries.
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
  // Has to follow setTextProperty, which marks the record as a string. A unit with a code of its
  // own becomes an integer here, with the text still set beside it.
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
  // Has to equal the number of positions above: getSectionProperty subtracts it, so k = 9 becomes
  // 0, the first entry after the fixed ones.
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

// The steps of a curve's property list. Each fills the record and answers
// true when position c is among its entries, else passes them over (c
// lowered by their count) and answers false.

bool sweepOwnProperty(cCurvePlotVariable& variable, unsigned& c, _ox_wp_prop_type& record,
                      std::list<std::string>& strings) {
  switch (c) {
    // The 1 here and the 0 in curveOwnProperty let a reader of the list tell sweeps from curves.
    case at_sweep_flag_of_sweep: integer(record, ox_wp_prop_variable_sweep_variable, 1); return true;
    // The x and y entries of a sweep read the same calls, so both axes report one unit and one
    // type index.
    case at_sweep_x_axis_unit:
      unitEntry(record, ox_wp_prop_variable_x_axis_unit, variable.getUnitStr(), variable.getUnitIdentifier(),
                strings);
      return true;
    case at_sweep_x_type_index:
      integer(record, ox_wp_prop_variable_x_axis_type_index, variable.getTypeIndex());
      return true;
    case at_sweep_y_axis_unit:
      unitEntry(record, ox_wp_prop_variable_y_axis_unit, variable.getUnitStr(), variable.getUnitIdentifier(),
                strings);
      return true;
    case at_sweep_y_type_index:
      integer(record, ox_wp_prop_variable_y_axis_type_index, variable.getTypeIndex());
      return true;
    default:
      // c is at least 5 here, so it can't wrap below zero: 6 becomes 1, which commonProperty takes
      // as the number of values.
      c -= sweep_own_property_count;
      return false;
  }
}

// The x type a curve shows: that of the x/y curve it derives from, else its
// own when it is an x/y curve; null for neither.
const cCurvePlotDataType* shownXType(const cCurvePlotDataSection& section, const cCurvePlotVariable& variable) {
  const std::vector<cCurvePlotVariable>& curves = section.mVariables;
  if (variable.derivationConversion != derivedCurveFunction::conversion_undefined &&
      variable.derivationSource < curves.size() && isXYVariable(curves[variable.derivationSource])) {
    return curves[variable.derivationSource].xType;
  }
  return isXYVariable(variable) ? variable.xType : nullptr;
}

// The x entries take up positions only if xType is set. Position 4 is thus the x unit of an x/y
// curve, while for a plain curve it is lowered to 0 and becomes the data type code in
// commonProperty.
bool curveOwnProperty(const cCurvePlotVariable& variable, const cCurvePlotDataType* xType, unsigned& c,
                      _ox_wp_prop_type& record, std::list<std::string>& strings) {
  const std::string unitText = variable.getUnitStr();
  switch (c) {
    case at_curve_name: setTextProperty(record, ox_wp_prop_variable_name, variable.name, strings); return true;
    case at_sweep_flag_of_curve: integer(record, ox_wp_prop_variable_sweep_variable, 0); return true;
    case at_curve_y_axis_unit:
      unitEntry(record, ox_wp_prop_variable_y_axis_unit, unitText.empty() ? variable.getUnitName() : unitText,
                variable.getUnitIdentifier(), strings);
      return true;
    case at_curve_y_type_index:
      integer(record, ox_wp_prop_variable_y_axis_type_index, variable.getTypeIndex());
      return true;
    default: break;
  }
  c -= curve_own_property_count;
  if (xType == nullptr) return false;
  if (c == at_curve_x_axis_unit) {
    unitEntry(record, ox_wp_prop_variable_x_axis_unit, xType->unitStr(), xType->unit, strings);
    return true;
  }
  if (c == at_curve_x_type_index) {
    integer(record, ox_wp_prop_variable_x_axis_type_index, xType->typeIndex);
    return true;
  }
  c -= curve_x_property_count;
  return false;
}

// The curve whose values a curve counts: the first sweep for a sparse
// discrete curve, the source of a derived one, else the curve itself.
const cCurvePlotVariable* countedVariable(const cCurvePlotDataSection& section,
                                          const cCurvePlotVariable& variable) {
  // Tested first, so a sparse discrete curve counts the sweep's values even when it is also
  // derived. Without a sweep the null makes the caller report 0.
  if (variable.getDataType() == sparse_discrete)
    return section.mSweepVariables.empty() ? nullptr : &section.mSweepVariables[0];
  if (variable.derivationConversion != derivedCurveFunction::conversion_undefined &&
      variable.derivationSource < section.mVariables.size())
    return &section.mVariables[variable.derivationSource];
  return &variable;
}

bool commonProperty(const cCurvePlotDataSection& section, cCurvePlotVariable& variable, unsigned& c,
                    _ox_wp_prop_type& record) {
  switch (c) {
    case at_data_type_code:
      integer(record, ox_wp_prop_variable_data_type, common::convertToOxDataType(variable.getDataType()));
      return true;
    case at_number_of_values: {
      const cCurvePlotVariable* counted = countedVariable(section, variable);
      unsigned long long count = 0;
      // When size() is 0 the count falls back to dbSize.
      if (counted != nullptr) count = counted->size() != 0 ? counted->size() : counted->dbSize;
      integer(record, ox_wp_prop_variable_number_of_values, static_cast<long long>(count));
      return true;
    }
    case at_variable_changed: {
      // Reading this property also resets the flag: the first query after a reload answers 1, the
      // next one 0. That is why the variable is passed as non-const.
      const bool changed = variable.checkWasReloaded();
      if (changed) variable.setFlagReloaded(false);
      integer(record, ox_wp_prop_variable_changed, changed ? 1 : 0);
      return true;
    }
    default:
      c -= common_property_count;
      return false;
  }
}

// The string size of a logic curve.
bool logicSizeProperty(const cCurvePlotVariable& variable, unsigned& c, _ox_wp_prop_type& record) {
  // The range test needs the three logic kinds to be numbered one after another. For other kinds c
  // stays as it is, so no position is spent on them.
  const int kind = variable.getDataType();
  if (kind < sparse_logic || kind > sparse_logic_with_strength) return false;
  if (c == 0) {
    integer(record, ox_wp_prop_variable_string_data_size, kind == sparse_logic ? 1 : variable.getVectorSize());
    return true;
  }
  --c;
  return false;
}

// The x name or unit its properties give a curve that is not an x/y curve.
bool xNameOrUnitProperty(const cCurvePlotVariable& variable, unsigned& c, _ox_wp_prop_type& record,
                         std::list<std::string>& strings) {
  // The caller has to make sure that properties isn't null.
  std::string xName, xUnit;
  variable.properties->getXNameAndUnit(xName, xUnit);
  // With neither given the entry doesn't exist, and c must stay unchanged so that the next
  // property takes its place.
  if (xName.empty() && xUnit.empty()) return false;
  if (c == 0) {
    std::string shown = xUnit.empty() ? xName : xUnit;
    // The guess gets its own copy, so it can't alter the text shown.
    std::string guess = shown;
    unitEntry(record, ox_wp_prop_variable_x_axis_unit, shown, curvePlotDataType::guessUnitFromVariableName(guess),
              strings);
    return true;
  }
  --c;
  return false;
}

}  // namespace

// Resolves k against the fixed positions first, then lowers it past the x unit, the run parameters
// and the other entries. A k that matches nothing leaves the record as the caller passed it.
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
      // Kept before the reset, since asking for this property clears the flag and the next query
      // answers 0.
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
    // The last sweep variable supplies the x unit. Without sweeps this position is missing and the
    // run parameters start right at k = 9.
    const cCurvePlotSweepVariable& x = mSweepVariables.back();
    if (at == 0)
      return unitEntry(*record, ox_wp_prop_section_x_axis_unit, x.getUnitStr(),
                       x.getUnitIdentifier(), strings);
    --at;
  }
  // mStepParameters holds positions in entries, not the properties themselves. One that lies past
  // the end still uses up its place, but leaves the record unfilled.
  if (at < mStepParameters.size()) {
    if (mStepParameters[at] < entries.size()) common::convertSectionProperty(entries[mStepParameters[at]], *record, strings);
    return;
  }
  at -= unsigned(mStepParameters.size());
  for (const cProperty& entry : entries) {
    // Run parameters were counted above through mStepParameters; taking them here too would list
    // them twice and shift the later positions.
    if (entry.kind == property_run_parameter) continue;
    if (at-- == 0) return common::convertSectionProperty(entry, *record, strings);
  }
}

// Numbers the sweep variables before the curves: with 2 sweeps, item 2 is mVariables[0]. The
// position then passes through a chain of steps that lower it. For a curve without an x type, k =
// 7 leaves curveOwnProperty as 3 and commonProperty as 0, so it is the string size of a logic
// curve, or else the first entry its properties give.
void cCurvePlotDataSection::getCurveProperty(int item, int k, _ox_wp_prop_type* record,
                                             std::list<std::string>& strings) {
  const unsigned n = unsigned(mSweepVariables.size()), m = unsigned(mVariables.size());
  if (record == nullptr || item < 0 || k < 0 || unsigned(item) >= n + m) return;
  const bool isSweep = unsigned(item) < n;
  // Both branches name the stored object through its base type, so variable is no copy and a flag
  // reset in commonProperty reaches the section.
  cCurvePlotVariable& variable = isSweep ? static_cast<cCurvePlotVariable&>(mSweepVariables[item])
                                         : mVariables[unsigned(item) - n];
  unsigned c = unsigned(k);
  if (isSweep ? sweepOwnProperty(variable, c, *record, strings)
              : curveOwnProperty(variable, shownXType(*this, variable), c, *record, strings))
    return;
  // The order has to match the position enums, and || keeps it: logicSizeProperty sees c only
  // after commonProperty has lowered it.
  if (commonProperty(*this, variable, c, *record) || logicSizeProperty(variable, c, *record)) return;
  // Has to precede the steps below, which read through the pointer.
  if (variable.properties == nullptr) return;
  if (!isXYVariable(variable) && xNameOrUnitProperty(variable, c, *record, strings)) return;
  for (const cProperty& entry : variable.properties->entries) {
    if (entry.kind == property_run_parameter) continue;
    if (c-- == 0) return common::convertCurveProperty(entry, *record, strings);
  }
}

// Properties the section lacks take no position, so the numbering depends on its contents. With a
// file name, a step index of 3 and nothing else, k = 0 gives the file name and k = 1 the run
// index. On false, k has been lowered by the number of properties offered.
bool cCurvePlotDataSection::getSectionProperty(int& k, cProperty& out) const {
  // Each call that doesn't match uses up one position, so in the conditions below it has to stand
  // last, after the tests that decide whether the property is listed.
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
  // An index of 0 counts as not set here, whereas the plug-in list reports it as 0.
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

// Here curve counts mVariables alone, without the sweeps. k is lowered past each group in turn:
// for a parameterized_discrete curve with 3 texts and a named type, k = 2 is the last text, k = 3
// the type name and k = 4 reaches getProperty as 0.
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
