// Values of plug-in curves: by iterator, by pointers into the plug-in's
// memory, or copied into the curve's buffer. Sizes a plug-in announces are
// outside input: a copy into the curve's buffer happens only when they
// describe whole values that fit it.

#include <climits>
#include <limits>
#include <cstring>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cCurvePlotParserPlugin.h"

namespace ox3 {

using namespace curvePlotProperties;

// Tries the three ways in turn and stops at the first that succeeds. A failed attempt may already
// have cleared the old values, so false does not mean the variable is unchanged.
bool cCurvePlotParserPlugin::loadVariableData(cCurvePlotDataSection& section, cCurvePlotVariable& variable,
                                              void* fileHandle, void* sectionHandle, int variableIndex) {
  return loadByIterator(section, variable, fileHandle, sectionHandle, variableIndex) ||
         loadByPointers(section, variable, fileHandle, sectionHandle, variableIndex) ||
         loadByCopy(section, variable, fileHandle, sectionHandle, variableIndex);
}

// Last step for kinds whose raw values are not yet in their final form: dates are converted and
// strings turned into an enumerated type where possible. It must run after the values are
// complete, because both conversions work on what has been loaded.
void cCurvePlotParserPlugin::finishLoadedValues(cCurvePlotDataSection& section, cCurvePlotVariable& variable) {
  const data_type kind = variable.getDataType();
  if (kind == data_double && variable.getUnitIdentifier() == curvePlotDataType::date) {
    variable.convertTimeStampFormat(section);
  } else if (kind == data_constant_size_string) {
    variable.convertToEnumeratedTypeIfPossible(*root, true);
  }
}

// Reads value by value, for curves whose length is not known beforehand. False lets
// loadVariableData go on with the pointers, for instance when there is no iterator, the kind is
// not supported or nothing was delivered.
bool cCurvePlotParserPlugin::loadByIterator(cCurvePlotDataSection& section, cCurvePlotVariable& variable,
                                            void* fileHandle, void* sectionHandle, int variableIndex) {
  if (functions.variable_value_iterator_define == nullptr || functions.variable_value_iterator_read_next == nullptr) {
    return false;
  }
  void* iterator = functions.variable_value_iterator_define(functions.context, fileHandle, sectionHandle, variableIndex);
  if (iterator == nullptr) return false;
  // Once the iterator exists, every way out has to pass through here, otherwise the plug-in would
  // keep it open. The release callback itself is optional.
  auto release = [&] {
    if (functions.variable_value_iterator_release != nullptr) {
      functions.variable_value_iterator_release(functions.context, fileHandle, sectionHandle, iterator);
    }
  };
  const data_type kind = variable.getDataType();
  if (kind != data_double && kind != data_constant_size_string) {
    release();
    return false;
  }
  variable.clearValues();
  // The number of values is unknown, so the buffer has to grow while they are pushed.
  variable.mayGrow = true;
  _ox_wp_value_type value;
  // Gives fields the plug-in leaves unset a defined value, such as a null string pointer.
  std::memset(&value, 0, sizeof(value));
  unsigned delivered = 0;
  // Any status other than ox_wp_ok ends the reading; the values delivered up to then are kept.
  while (functions.variable_value_iterator_read_next(functions.context, fileHandle, sectionHandle, iterator, 0,
                                                     &value) == ox_wp_ok) {
    ++delivered;
    if (kind == data_double) {
      // A value of another type becomes NaN instead of being dropped, so the values after it keep
      // their positions relative to the x axis.
      variable.pushBackValue(value.data_type == ox_wp_data_double ? value.real_value
                                                                   : std::numeric_limits<double>::quiet_NaN());
    } else if (value.data_type == ox_wp_data_constant_size_string) {
      variable.pushBackConstantSizeString(value.string_value != nullptr ? value.string_value : "");
    }
  }
  release();
  if (delivered == 0) return false;
  finishLoadedValues(section, variable);
  return true;
}

// Copies arrays that stay in the plug-in's memory. The kind of the curve and the type announced by
// the plug-in must form one of the pairs below; otherwise the curve is left empty and false is
// returned.
bool cCurvePlotParserPlugin::loadByPointers(cCurvePlotDataSection& section, cCurvePlotVariable& variable,
                                            void* fileHandle, void* sectionHandle, int variableIndex) {
  if (functions.get_variable_data_pointers == nullptr) return false;
  ox_wp_data_type type = ox_wp_data_error;
  const void* x = nullptr;
  const void* y = nullptr;
  unsigned int xBytes = 0, yBytes = 0;
  if (functions.get_variable_data_pointers(functions.context, fileHandle, sectionHandle, variableIndex, &type, &x,
                                           &xBytes, &y, &yBytes) != ox_wp_ok) {
    return false;
  }
  const data_type kind = variable.getDataType();
  const size_t element = variable.elementSize;
  variable.clearValues();
  // The element size is a divisor in the next lines.
  if (element == 0) return false;
  // These kinds carry y values alone, so any x data is refused, as are bytes that do not make
  // whole values. With 8 bytes per element, 24 bytes are 3 values, while 20 bytes are rejected.
  const bool yOnly = x == nullptr && xBytes == 0 && y != nullptr && yBytes != 0 && yBytes % element == 0;
  const unsigned count = static_cast<unsigned>(yBytes / element);
  if ((kind == data_constant_size_string && type == ox_wp_data_constant_size_string) ||
      (kind == data_double && type == ox_wp_data_double)) {
    if (!yOnly || !variable.setSize(count)) return false;
    std::memcpy(variable.data, y, yBytes);
    finishLoadedValues(section, variable);
    return true;
  }
  if ((kind == parameterized_double && type == ox_wp_data_double_parameterized_double) ||
      (kind == parameterized_discrete && type == ox_wp_data_double_parameterized_uint8_enum)) {
    // Both arrays must hold the same whole number of values, or the y
    // bytes would run past the buffer sized for their sum.
    constexpr size_t xSize = sizeof(double);
    // An element must be larger than its x part; with 8 bytes or fewer the subtraction below would
    // give zero or wrap around.
    if (x == nullptr || y == nullptr || xBytes == 0 || yBytes == 0 || element <= xSize) return false;
    const size_t ySize = element - xSize;
    if (xBytes % xSize != 0 || yBytes % ySize != 0 || xBytes / xSize != yBytes / ySize) return false;
    // The layout is all x values followed by all y values, not pairs. With elements of 16 bytes,
    // 24 x bytes and 24 y bytes mean 3 values and 48 bytes in total, and y starts at offset 24.
    if (!variable.setSize(static_cast<unsigned>(xBytes / xSize))) return false;
    std::memcpy(variable.data, x, xBytes);
    std::memcpy(variable.data + xBytes, y, yBytes);
    return true;
  }
  if (kind == sparse_logic_vector && type == ox_wp_data_uint64_sparse_logic_vector) {
    // The buffer is first sized for one value more and then set back to the real count, because
    // duplicateLastValueIfNecessary below may add a value.
    if (!yOnly || !variable.setSize(count + 1) || !variable.setSize(count)) return false;
    std::memcpy(variable.data, y, yBytes);
    // The x representation is replaced before the last value is duplicated, so a duplicated value
    // is in the same form as the others.
    if (mOptions.flagReplaceDigitalXRepresentation) variable.replaceDigitalXRepresentation();
    section.duplicateLastValueIfNecessary(variable);
    return true;
  }
  return false;
}

// Lets the plug-in write into a buffer allocated here. The size comes from the count announced for
// the variable, so a count of 0 rules this way out.
bool cCurvePlotParserPlugin::loadByCopy(cCurvePlotDataSection& section, cCurvePlotVariable& variable,
                                        void* fileHandle, void* sectionHandle, int variableIndex) {
  if (functions.copy_variable_data == nullptr || variable.dbSize == 0) return false;
  const data_type kind = variable.getDataType();
  ox_wp_data_type type = ox_wp_data_error;
  // Tells the plug-in which format the buffer expects. Kinds without an entry are refused before
  // the old values are touched.
  switch (kind) {
    case data_constant_size_string: type = ox_wp_data_constant_size_string; break;
    case data_float: type = ox_wp_data_float; break;
    case data_double: type = ox_wp_data_double; break;
    case parameterized_double: type = ox_wp_data_double_parameterized_double; break;
    default: return false;
  }
  // The size word is 32 bits wide: a buffer it cannot describe is never
  // handed over, nor allocated.
  const unsigned long long count = variable.dbSize;
  // Dividing avoids an overflow in the test itself. With 16 bytes per element, at most 268435455
  // values pass, whose total still fits in 32 bits.
  if (count > UINT_MAX || variable.elementSize == 0 || count > UINT_MAX / variable.elementSize) return false;
  variable.clearValues();
  if (!variable.setSize(static_cast<unsigned>(count))) return false;
  // Read after setSize, so the plug-in is told the size of the buffer it actually receives.
  const unsigned bytes = static_cast<unsigned>(variable.usedBytes);
  if (functions.copy_variable_data(functions.context, fileHandle, sectionHandle, unsigned(variableIndex), type,
                                   variable.data, bytes) != ox_wp_ok) {
    // Zeros the plug-in never delivered must not pass for values.
    variable.clearValues();
    return false;
  }
  finishLoadedValues(section, variable);
  return true;
}

// Loads the variables named by plug-in index. An empty set means every mapped variable if all is
// true and nothing if it is false; with a filled set the flag has no effect. The result of a
// single load is not passed on, so one failing curve does not stop the rest.
void cCurvePlotParserPlugin::loadSectionVariableData(cCurvePlotDataSection& section, const cSectionHandle& handle,
                                                     bool all, const std::set<int>& indices) {
  auto loadCurve = [&](int index, unsigned curve) {
    // The handle's mapping may point behind the section's present list; such an entry is skipped.
    if (curve < section.mVariables.size()) {
      loadVariableData(section, section.mVariables[curve], handle.pluginFile, handle.pluginSection, index);
    }
  };
  auto loadSweep = [&](int index, unsigned sweep) {
    if (sweep < section.mSweepVariables.size()) {
      loadVariableData(section, section.mSweepVariables[sweep], handle.pluginFile, handle.pluginSection, index);
    }
  };
  if (indices.empty()) {
    if (!all) return;
    for (const auto& [index, sweep] : handle.sweepVariables) loadSweep(index, sweep);
    for (const auto& [index, curve] : handle.curves) loadCurve(index, curve);
    return;
  }
  for (const int index : indices) {
    // An index is looked up among the curves first. It is tried as a sweep variable if no curve is
    // mapped to it or the mapped curve does not exist.
    const auto curve = handle.curves.find(index);
    if (curve != handle.curves.end() && curve->second < section.mVariables.size()) {
      loadCurve(index, curve->second);
      continue;
    }
    const auto sweep = handle.sweepVariables.find(index);
    if (sweep != handle.sweepVariables.end()) loadSweep(index, sweep->second);
  }
}

// Here index is the position in the section, while the plug-in needs its own index, so the mapping
// is searched backwards. With plug-in variables 2 and 3 mapped to curves 0 and 1, index 1 loads
// variable 3. The values go into the curve passed in.
bool cCurvePlotParserPlugin::loadVariableDataDbAccess(cCurvePlotDataSection* section, int index,
                                                      cCurvePlotVariable& curve) {
  const cSectionHandle* handle = findSectionHandle(section);
  if (handle == nullptr) return false;
  for (const auto& [pluginIndex, curveIndex] : handle->curves) {
    if (int(curveIndex) == index) {
      return loadVariableData(*section, curve, handle->pluginFile, handle->pluginSection, pluginIndex);
    }
  }
  return false;
}

// The same backward search over the sweep variables, which have positions of their own: index 0
// here is the first sweep variable, not the first curve.
bool cCurvePlotParserPlugin::loadSweepVariableDataDbAccess(cCurvePlotDataSection* section, int index,
                                                           cCurvePlotVariable& sweep) {
  const cSectionHandle* handle = findSectionHandle(section);
  if (handle == nullptr) return false;
  for (const auto& [pluginIndex, sweepIndex] : handle->sweepVariables) {
    if (int(sweepIndex) == index) {
      return loadVariableData(*section, sweep, handle->pluginFile, handle->pluginSection, pluginIndex);
    }
  }
  return false;
}

}  // namespace ox3
