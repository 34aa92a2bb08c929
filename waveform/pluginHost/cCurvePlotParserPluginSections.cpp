// Sections and curves of plug-in files: their properties and the merge
// into the data model.

#include "base/cOxLogger.h"
#include "waveform/model/cClosingCurveLookup.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cCurvePlotParserPlugin.h"
#include "waveform/pluginHost/pluginHostTexts.h"

namespace ox3 {

using namespace curvePlotProperties;

// Resets the handle and the section, then asks the plug-in for one property per index until it
// answers ox_wp_prop_invalid or kMaxProperties is reached. Inside the switch, continue means the
// record was taken over, while break falls through to the error at the end of the loop. A record
// of the wrong type, or a negative count, is therefore reported and skipped, and reading goes on
// with the next index.
void cCurvePlotParserPlugin::getSectionProperties(cSectionHandle& handle) {
  cCurvePlotDataSection& section = *handle.section;
  section.clearProperties();
  handle.xAxisUnit.clear();
  // A section counts as changed unless the plug-in explicitly reports 0 for
  // ox_wp_prop_section_changed, so a plug-in that does not know the property gets a full reload.
  handle.changed = true;
  handle.numberOfSweepVariables = handle.totalNumberOfVariables = handle.identifier = 0;
  if (functions.get_section_property == nullptr) return;
  std::string text;
  for (int index = 0; index < pluginHost::kMaxProperties; ++index) {
    _ox_wp_prop_type record;
    clearProperty(&record);
    functions.get_section_property(functions.context, handle.pluginFile, handle.pluginSection, index, &record);
    if (record.prop_type == ox_wp_prop_invalid) break;
    // The text outlives one pass of the loop and is refreshed by string records alone, so the
    // cases below may use it only after checking for the string type.
    if (record.data_type == ox_wp_data_string) text = pluginHost::textOf(record.string_value);
    if (setPropertiesCommon(section, record)) continue;
    const std::string name = pluginHost::textOf(record.name);
    const int type = record.data_type;
    const bool isText = type == ox_wp_data_string, integer = type == ox_wp_data_int;
    // Guards the casts to unsigned below: a reported -1 would otherwise turn into 4294967295 steps
    // or variables.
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
        // The empty curve name switches off the guess from a name in getUnitString, so a bare
        // ox_wp_no_unit ends in the error message here.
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

// Fills props for one plug-in variable with the same protocol as getSectionProperties: continue
// for a record taken over, break for one that is reported as an error. Without the callback, props
// stays as clear() left it.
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
        // The unit may be guessed from the curve's name, which works only if the plug-in delivered
        // the name at a lower index than this unit; until then props.name is what clear() made of
        // it.
        if (!getUnitString(props.yUnit, text, record, props.name)) break;
        continue;
      case ox_wp_prop_variable_sweep_variable:
        if (!integer) break;
        props.sweepVariable = record.int_value != 0;
        continue;
      case ox_wp_prop_variable_data_type:
        // The range test comes before the cast, so convertDataType sees no number below 1 or above
        // ox_wp_data_scalar_float_complex. One record sets both the x and the y kind.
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
  // For these kinds the size of one value cannot be told from the kind, so a missing size is worth
  // a warning. The curve is kept with the size props already holds.
  if ((props.yKind == data_constant_size_string || props.yKind == sparse_logic_vector) && !sizeGiven) {
    if (logger != nullptr) {
      logger->warnMsg(lead + "The property \"ox_wp_prop_variable_string_data_size\" has not been given for curve \"" +
                      props.name + "\".");
    }
  }
  // For real and complex numbers a size reported by the plug-in is overruled. The value goes into
  // addType during a reload, so curves of the same kind do not end up with types that differ in a
  // meaningless size.
  if (props.yKind == data_double || props.yKind == data_double_complex || props.yKind == parameterized_double ||
      props.yKind == parameterized_double_complex) {
    props.stringDataSize = 1;
  }
}

// Turns a unit record into text, trying in turn a plain string, a code that announces its own
// text, a code from the known range and finally a guess from the curve's name. On false the unit
// is left untouched and the caller reports the record.
bool cCurvePlotParserPlugin::getUnitString(std::string& unit, const std::string& text, const _ox_wp_prop_type& record,
                                           const std::string& curveName) {
  const int type = record.data_type;
  if (type == ox_wp_data_string) {
    unit = text;
    return true;
  }
  if (type != ox_wp_data_string_int && type != ox_wp_data_int) return false;
  const int64_t code = record.int_value;
  // With a null string this code is not accepted here and has to pass the remaining tests like any
  // other number.
  if (code == ox_wp_text_unit && record.string_value != nullptr) {
    unit = record.string_value;
    return true;
  }
  // The test relies on the unit codes from ox_wp_seconds to ox_wp_watt being contiguous; a unit
  // added outside that range would not be recognised.
  if (code >= ox_wp_seconds && code <= ox_wp_watt) {
    unit = getUnitName(ox_wp_unit_type(code));
    return true;
  }
  if (code == ox_wp_no_unit && !curveName.empty()) {
    // The guess runs on a copy, so the caller's curve name cannot be altered by it.
    std::string name = curveName;
    const std::string guessed = curvePlotDataType::unitToString(curvePlotDataType::guessUnitFromVariableName(name));
    if (!guessed.empty()) {
      unit = guessed;
      return true;
    }
  }
  return false;
}

namespace {

// Units the plug-in left empty: the section's x unit, "logic" for logic
// curves, "v" for real ones, the section unit for a real sweep variable.
void completeReloadedUnits(std::vector<curvePlotParserPlugin::cPluginCurveProperties>& variables,
                           const std::string& sectionUnit, bool allChanged) {
  for (curvePlotParserPlugin::cPluginCurveProperties& props : variables) {
    if (props.xUnit.empty()) props.xUnit = sectionUnit;
    if (props.yUnit.empty()) {
      const data_type kind = props.yKind;
      const bool logic = kind == sparse_logic || kind == sparse_logic_vector || kind == sparse_logic_with_strength;
      // Complex curves and other kinds not named here keep an empty unit. With section unit "s", a
      // real sweep variable gets "s", a real curve "v" and a complex curve nothing.
      if (!props.sweepVariable && logic) {
        props.yUnit = "logic";
      } else if (!props.sweepVariable && (kind == data_double || kind == parameterized_double)) {
        props.yUnit = "v";
      } else if (props.sweepVariable && kind == data_double) {
        props.yUnit = sectionUnit;
      }
    }
    // Forces the full path in reloadSectionImpl: with the flag set, no variable is offered to
    // keepUnchangedVariable.
    if (allChanged) props.changed = true;
  }
}

void markSectionReloaded(cCurvePlotDataSection& section, bool newVariables) {
  // The section was found again in the plug-in's data, so it must not be closed as a leftover of
  // the reload.
  section.setFlagMustClose(false);
  section.setReloadVariablesAdded(newVariables);
  // The hierarchy describes the old set of curves. It is thrown away only when variables were
  // added; otherwise it stays usable.
  if (newVariables) {
    section.mCurveHierarchy.clear();
    section.mCurveHierarchyCreated = false;
  }
}

}  // namespace

// What a reload of one section has found so far, shared by its steps.
struct cCurvePlotParserPlugin::cSectionReload {
  explicit cSectionReload(cCurvePlotDataSection& reloaded)
      : section(reloaded), used(reloaded.mVariables.size(), false), closingCurves(reloaded) {}

  void markUsed(unsigned index) {
    // Curves added during the reload lie behind the size taken in the constructor. With 3 curves
    // at the start, marking index 3 grows the list to 4 entries.
    if (index >= used.size()) used.resize(index + 1, false);
    used[index] = true;
  }
  // An index behind the end belongs to a curve nobody has marked yet, so it counts as free.
  bool isUsed(unsigned index) const { return index < used.size() && used[index]; }

  // The closing curve of that name not taken yet in this reload; the
  // section's curve count when there is none. Only the sweep matrix form
  // can give a curve taken already; the search then goes on behind it, and
  // ends when that is no step on.
  unsigned findFreeClosingCurve(const std::string& name) {
    // The curve count is the "not found" value; reloadCurve recognises it because it is no valid
    // index, and then adds a curve.
    const auto none = static_cast<unsigned>(section.mVariables.size());
    unsigned start = 0;
    unsigned curveIndex = closingCurves.find(start, name);
    while (curveIndex < section.mVariables.size() && isUsed(curveIndex)) {
      // Ends the search when the lookup returns a curve in front of the start. Example: curve 0 is
      // taken, start becomes 1, and the lookup answers 0 again; 0 + 1 <= 1 holds, so the loop
      // stops instead of running forever. An answer of 2 would be examined as the next candidate.
      if (curveIndex + 1 <= start) return none;
      start = curveIndex + 1;
      curveIndex = closingCurves.find(start, name);
    }
    return curveIndex;
  }

  cCurvePlotDataSection& section;
  std::vector<bool> used;
  cClosingCurveLookup closingCurves;
  bool newVariables = false;
  // Holds until reloadCurve meets a curve without x values of its own; addArtificialSweepVariable
  // creates nothing while it is true.
  bool allParameterized = true;
  // Counts the sweep variables met so far, kept and reloaded alike, and thereby gives the position
  // for a sweep variable the handle does not know yet.
  unsigned sweepCounter = 0;
  // Plug-in indices, not section indices, of the variables whose values have to be read again.
  // Curves and sweep variables share this one set.
  std::set<int> changedIndices;
};

// Matches the variables the plug-in reports now with those in the section, then loads the values
// of the changed ones. The properties are read first because units and kinds must be complete
// before addType registers a type from them. Variables are handled in plug-in order, which the
// counting of sweep variables depends on.
bool cCurvePlotParserPlugin::reloadSectionImpl(cFileHandle& file, cSectionHandle& handle) {
  cCurvePlotDataSection& section = *handle.section;
  // A working copy: the steps below may fill it from a sweep variable, while the handle keeps
  // exactly what the plug-in said.
  std::string sectionUnit = handle.xAxisUnit;
  tellPluginSectionIdentifier(handle);
  std::vector<cPluginCurveProperties> variables = readReloadedVariables(file, handle, sectionUnit);
  completeReloadedUnits(variables, sectionUnit, !reuseMode || !knownFile);
  cSectionReload reload(section);
  for (unsigned i = 0; i < variables.size(); ++i) {
    const cPluginCurveProperties& props = variables[i];
    const int index = int(i);
    // An unchanged variable still takes the full path if the handle has no valid mapping for it,
    // since there is nothing in the section to keep.
    if (!props.changed && keepUnchangedVariable(handle, reload, index, props.sweepVariable)) continue;
    const cCurvePlotDataType* type = root->addType(props.name, props.yKind, props.yUnit, props.stringDataSize);
    reload.changedIndices.insert(index);
    if (!props.sweepVariable) {
      reloadCurve(handle, reload, index, props, type);
    } else {
      reloadSweepVariable(handle, reload, index, props, type);
    }
  }
  // Curves may have been added above, so an index of names built earlier can no longer be relied
  // on.
  section.invalidateCurveNameIndex();
  // Has to run after the loop, which settles sweepCounter and allParameterized, and before the
  // loading, which fills the variable created here.
  const int artificial = addArtificialSweepVariable(reload, sectionUnit);
  // With data base access no values are read now; they are fetched per curve through
  // loadVariableDataDbAccess and loadSweepVariableDataDbAccess.
  if (!file.dataBaseAccess) loadReloadedValues(handle, reload, artificial);
  markSectionReloaded(section, reload.newVariables);
  return true;
}

// Passes the section's own mIdentifier to the plug-in, not the identifier the plug-in reported in
// the handle. The callback is optional, and its outcome does not influence the reload.
void cCurvePlotParserPlugin::tellPluginSectionIdentifier(const cSectionHandle& handle) {
  if (functions.set_section_property == nullptr) return;
  _ox_wp_prop_type record;
  clearProperty(&record);
  record.prop_type = ox_wp_prop_section_identifier;
  record.data_type = ox_wp_data_int;
  record.int_value = handle.section->mIdentifier;
  functions.set_section_property(functions.context, handle.pluginFile, handle.pluginSection, &record);
}

// Asks for as many variables as the section properties announced; if no total was reported, the
// list is empty. It also completes the section unit on the way.
auto cCurvePlotParserPlugin::readReloadedVariables(const cFileHandle& file, const cSectionHandle& handle,
                                                   std::string& sectionUnit) -> std::vector<cPluginCurveProperties> {
  const bool valuesOnDemand = functions.variable_value_iterator_define != nullptr &&
                              functions.variable_value_iterator_read_next != nullptr;
  std::vector<cPluginCurveProperties> variables(handle.totalNumberOfVariables);
  for (unsigned i = 0; i < variables.size(); ++i) {
    cPluginCurveProperties& props = variables[i];
    getCurveProperties(handle.pluginFile, handle.pluginSection, int(i), props);
    // Iterator and pointers reveal the number of values only on reading, so a count of 0 is
    // replaced by 1 and the curve gets a nonzero data base size. The copy callback is no reason
    // for this, because loadByCopy needs the true count.
    if (props.numberOfValues == 0 && file.dataBaseAccess &&
        (valuesOnDemand || functions.get_variable_data_pointers != nullptr)) {
      props.numberOfValues = 1;
    }
    // The first sweep variable decides, as the unit is no longer empty afterwards. One called
    // "time" without a unit makes the section unit "time".
    if (sectionUnit.empty() && props.sweepVariable) sectionUnit = props.yUnit.empty() ? props.name : props.yUnit;
  }
  return variables;
}

// Keeps a variable with its present values if the handle maps the plug-in index to an existing
// entry. False sends the caller down the path for changed variables.
bool cCurvePlotParserPlugin::keepUnchangedVariable(const cSectionHandle& handle, cSectionReload& reload, int index,
                                                   bool sweepVariable) {
  cCurvePlotDataSection& section = reload.section;
  if (!sweepVariable) {
    const auto known = handle.curves.find(index);
    if (known == handle.curves.end() || known->second >= section.mVariables.size()) return false;
    section.mVariables[known->second].setFlagMustClose(false);
    // Without this mark, findFreeClosingCurve could give the kept curve to a later variable of the
    // same name.
    reload.markUsed(known->second);
    return true;
  }
  const auto known = handle.sweepVariables.find(index);
  if (known == handle.sweepVariables.end() || known->second >= section.mSweepVariables.size()) return false;
  section.mSweepVariables[known->second].setFlagMustClose(false);
  // Kept sweep variables count too, or the next unknown one would be assigned a position that is
  // already occupied.
  ++reload.sweepCounter;
  return true;
}

void cCurvePlotParserPlugin::reloadCurve(cSectionHandle& handle, cSectionReload& reload, int index,
                                         const cPluginCurveProperties& props, const cCurvePlotDataType* type) {
  cCurvePlotDataSection& section = reload.section;
  if (!pluginHost::isParameterized(props.yKind)) reload.allParameterized = false;
  const auto known = handle.curves.find(index);
  // A known plug-in index keeps its section index. Otherwise a closing curve of the same name is
  // reused, and only if there is none is a curve added. A mapping that points behind the last
  // curve also leads to an addition.
  unsigned curveIndex = known != handle.curves.end() ? known->second : reload.findFreeClosingCurve(props.name);
  if (curveIndex >= section.mVariables.size()) {
    curveIndex = section.addVariable(type, props.name);
    reload.newVariables = true;
  }
  handle.curves[index] = curveIndex;
  // In reuse mode the curve may still carry properties from the previous load, which would remain
  // beside the new ones.
  if (reuseMode) section.removeCurveProperties(curveIndex);
  if (props.properties.getNbOfProperties() != 0) section.addCurveProperties(curveIndex, props.properties);
  // Taken only after addVariable, since growing the list may move its elements and leave an
  // earlier reference dangling.
  cCurvePlotVariable& curve = section.mVariables[curveIndex];
  // The announced count is kept with the curve because loadByCopy later sizes its buffer from it.
  curve.setDbSize(props.numberOfValues);
  curve.setType(type);
  // Parameterized curves bring their own x values and need a type for them; for the others null
  // states that there are none.
  curve.xType = pluginHost::isParameterized(props.yKind) ? root->addType(std::string(), props.xKind, props.xUnit)
                                                         : nullptr;
  curve.setFlagReloaded(true);
  // Extremes computed from the old values say nothing about the values about to be loaded.
  curve.resetMinMaxInitialized();
  reload.markUsed(curveIndex);
}

void cCurvePlotParserPlugin::reloadSweepVariable(cSectionHandle& handle, cSectionReload& reload, int index,
                                                 const cPluginCurveProperties& props, const cCurvePlotDataType* type) {
  cCurvePlotDataSection& section = reload.section;
  const auto known = handle.sweepVariables.find(index);
  // An unknown sweep variable is matched by position, not by name: after two sweep variables it
  // takes index 2, reusing that entry if it exists and adding one if not.
  unsigned sweepIndex = known != handle.sweepVariables.end() ? known->second : reload.sweepCounter;
  if (sweepIndex >= section.mSweepVariables.size()) {
    sweepIndex = section.addSweepVariable(type, props.name, 0);
    reload.newVariables = true;
  }
  handle.sweepVariables[index] = sweepIndex;
  cCurvePlotVariable& sweep = section.mSweepVariables[sweepIndex];
  sweep.setType(type);
  // An entry reused by position may have belonged to a sweep variable with another name.
  sweep.name = props.name;
  sweep.setFlagReloaded(true);
  sweep.setDbSize(props.numberOfValues);
  sweep.resetMinMaxInitialized();
  ++reload.sweepCounter;
}

// Provides an x axis when the plug-in delivered no sweep variable and at least one reloaded curve
// needs one. Returns the index of the artificial variable, or -1 if there is none.
int cCurvePlotParserPlugin::addArtificialSweepVariable(cSectionReload& reload, const std::string& sectionUnit) {
  if (reload.sweepCounter != 0 || reload.allParameterized) return -1;
  // The unit is recorded in the section even if the option then prevents a sweep variable from
  // being generated.
  if (!sectionUnit.empty()) reload.section.addProperty(property_x_unit, sectionUnit);
  return mOptions.flagGenerateSweepVariable ? reload.section.updateOrCreateArtSweepVariable(*root) : -1;
}

void cCurvePlotParserPlugin::loadReloadedValues(const cSectionHandle& handle, const cSectionReload& reload,
                                                int artificial) {
  cCurvePlotDataSection& section = reload.section;
  // Passing false makes an empty set mean "load nothing", which is right when no variable has
  // changed.
  loadSectionVariableData(section, handle, false, reload.changedIndices);
  if (artificial < 0 || unsigned(artificial) >= section.mSweepVariables.size()) return;
  cCurvePlotVariable& sweep = section.mSweepVariables[unsigned(artificial)];
  const unsigned size = sweep.type != nullptr ? sweep.type->getDataSize() : 0;
  // The buffer must have its full size before the values are written. A variable without a type or
  // without values is skipped.
  if (sweep.dbSize != 0 && size != 0 && sweep.setSize(static_cast<unsigned>(sweep.dbSize), size)) {
    sweep.loadDataFromDbDouble(sweep);
  }
}

}  // namespace ox3
