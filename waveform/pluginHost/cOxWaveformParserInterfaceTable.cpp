#include <cstring>
#include <exception>

#include "base/cOxMutex.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"

namespace ox3 {

namespace {

using cSelf = cOxWaveformParserInterface;

void report(cSelf& self, const char* text) {
  try {
    self.errorMsg(std::string("Access function failed: ") + text);
  } catch (...) {
  }
}

// Every entry: a null context answers `failure` untouched; otherwise the
// call runs under the root's mutex, and nothing thrown crosses into C.
template <class R, class F>
R guarded(void* context, R failure, F&& call) {
  if (context == nullptr) return failure;
  cSelf& self = *static_cast<cSelf*>(context);
  try {
    cOxScopedLock lock(self.getDataFile().mutex);
    return call(self);
  } catch (const std::exception& e) {
    report(self, e.what());
  } catch (...) {
    report(self, "unknown exception");
  }
  return failure;
}

const char* const noText = nullptr;

int read_file(void* c, const char* name) {
  return guarded(c, 1, [&](cSelf& s) {
    if (name == nullptr) return static_cast<int>(ox_wp_bad_function_arguments);
    return cSelf::mapReadResult(s.readFile(name));
  });
}
int set_option(void* c, const _ox_wp_prop_type* option) {
  return guarded(c, 1, [&](cSelf& s) { return s.setOption(option); });
}
int release_all(void* c) { return guarded(c, 1, [](cSelf& s) { return s.releaseAllDataSections(); }); }
int release_all_curves_and_iterators(void* c) {
  return guarded(c, 1, [](cSelf& s) { return s.releaseAllCurvesAndIterators(); });
}
int release_curve(void* c, int section, int variable) {
  return guarded(c, 1, [&](cSelf& s) { return s.releaseCurve(section, variable); });
}
const char* convert_return_code_to_string(void* c, int code) {
  return guarded(c, noText, [&](cSelf& s) { return s.convertReturnCodeTypeToString(code); });
}
const char* convert_data_type_to_string(void* c, int type) {
  return guarded(c, noText, [&](cSelf& s) { return s.convertDataTypeToString(type); });
}
const char* convert_unit_type_to_string(void* c, int unit) {
  return guarded(c, noText, [&](cSelf& s) { return s.convertUnitTypeToString(unit); });
}
const char* convert_property_type_to_string(void* c, int id) {
  return guarded(c, noText, [&](cSelf& s) { return s.convertPropertyTypeToString(id); });
}
int convert_string_to_property_type(void* c, const char* name) {
  return guarded(c, 0, [&](cSelf& s) { return s.convertPropertyStringToType(name); });
}
int convert_string_to_data_type(void* c, const char* name) {
  return guarded(c, 0, [&](cSelf& s) { return s.convertDataTypeStringToDataType(name); });
}
int get_number_of_sections(void* c) { return guarded(c, 0, [](cSelf& s) { return s.getNumberOfSections(); }); }
int get_section_identifier(void* c, int position) {
  return guarded(c, 0, [&](cSelf& s) { return position < 0 ? 0 : s.getSectionId(static_cast<unsigned>(position)); });
}
int add_section(void* c) { return guarded(c, 0, [](cSelf& s) { return s.addSection(); }); }
int get_section_property(void* c, int section, int position, _ox_wp_prop_type* prop) {
  return guarded(c, 12, [&](cSelf& s) { return s.getSectionProperty(section, position, prop); });
}
int find_section_property(void* c, int section, _ox_wp_prop_type* prop) {
  return guarded(c, 12, [&](cSelf& s) { return s.findSectionProperty(section, prop); });
}
int add_section_property(void* c, int section, const _ox_wp_prop_type* prop) {
  return guarded(c, 12, [&](cSelf& s) { return s.addSectionProperty(section, prop); });
}
int clear_section_properties(void* c, int section) {
  return guarded(c, 12, [&](cSelf& s) { return s.clearSectionProperties(section); });
}
int get_curve_property(void* c, int section, int variable, int position, _ox_wp_prop_type* prop) {
  return guarded(c, 12, [&](cSelf& s) { return s.getCurveProperty(section, variable, position, prop); });
}
int find_curve_property(void* c, int section, int variable, _ox_wp_prop_type* prop) {
  return guarded(c, 12, [&](cSelf& s) { return s.findCurveProperty(section, variable, prop); });
}
int add_curve_property(void* c, int section, int curve, const _ox_wp_prop_type* prop) {
  return guarded(c, 12, [&](cSelf& s) { return s.addCurveProperty(section, curve, prop); });
}
int clear_curve_properties(void* c, int section, int curve) {
  return guarded(c, 12, [&](cSelf& s) { return s.clearCurveProperties(section, curve); });
}
int add_curve(void* c, int section) { return guarded(c, 0, [&](cSelf& s) { return s.addCurve(section); }); }
int clear_curves(void* c, int section) { return guarded(c, 12, [&](cSelf& s) { return s.clearCurves(section); }); }
int clear_curve_values(void* c, int section, int curve) {
  return guarded(c, 12, [&](cSelf& s) { return s.clearCurveValues(section, curve); });
}
void* iterator_define(void* c, int section, int variable) {
  return guarded(c, static_cast<void*>(nullptr),
                 [&](cSelf& s) { return static_cast<void*>(s.curveValueIteratorDefine(section, variable)); });
}
int iterator_go_to_beginning(void* c, void* iterator) {
  return guarded(c, 12, [&](cSelf& s) { return s.curveValueIteratorGoToBeginning(iterator); });
}
int iterator_go_to_end(void* c, void* iterator) {
  return guarded(c, 12, [&](cSelf& s) { return s.curveValueIteratorGoToEnd(iterator); });
}
int iterator_release(void* c, void* iterator) {
  return guarded(c, 12, [&](cSelf& s) { return s.curveValueIteratorRelease(iterator); });
}
int iterator_read_next(void* c, void* iterator, int* position, _ox_wp_value_type* x, _ox_wp_value_type* y) {
  return guarded(c, 12, [&](cSelf& s) { return s.curveValueIteratorReadNext(iterator, position, x, y); });
}
int iterator_write_next(void* c, void* iterator, int* position, const _ox_wp_value_type* x,
                        const _ox_wp_value_type* y) {
  return guarded(c, 12, [&](cSelf& s) { return s.curveValueIteratorWriteNext(iterator, position, x, y); });
}
int get_instance_property(void* c, int section, int instance, int position, _ox_wp_prop_type* prop) {
  return guarded(c, 12, [&](cSelf& s) { return s.getInstanceProperty(section, instance, position, prop); });
}
int find_instance_property(void* c, int section, int instance, _ox_wp_prop_type* prop) {
  return guarded(c, 12, [&](cSelf& s) { return s.findInstanceProperty(section, instance, prop); });
}
int get_sub_instance_index(void* c, int section, int instance, int n) {
  return guarded(c, -1, [&](cSelf& s) { return s.getSubInstanceIndex(section, instance, n); });
}
int get_instance_curve_index(void* c, int section, int instance, int n) {
  return guarded(c, -1, [&](cSelf& s) { return s.getInstanceCurveIndex(section, instance, n); });
}
int evaluate_curve_value(void* c, int section, int variable, const _ox_wp_value_type* x, _ox_wp_value_type* y) {
  return guarded(c, 12, [&](cSelf& s) { return s.evaluateCurveValue(section, variable, x, y); });
}
int get_type_property(void* c, int type, int position, _ox_wp_prop_type* prop) {
  return guarded(c, 1, [&](cSelf& s) { return s.getTypeProperty(type, position, prop); });
}
int find_type_property(void* c, int type, _ox_wp_prop_type* prop) {
  return guarded(c, 1, [&](cSelf& s) { return s.findTypeProperty(type, prop); });
}
int get_sub_type_index(void* c, int type, int n) {
  return guarded(c, -1, [&](cSelf& s) { return s.getSubTypeIndex(type, n); });
}
int find_type_struct_field_position(void* c, int type, const char* name) {
  return guarded(c, -1, [&](cSelf& s) { return s.findTypeFieldPosition(type, name); });
}
int register_plugin_functions(void* c, _ox_wp_plugin_functions_type* table) {
  return guarded(c, 12, [&](cSelf& s) { return s.registerPluginFunctions(table); });
}
int unregister_plugin_functions(void* c, _ox_wp_plugin_functions_type* table) {
  return guarded(c, 12, [&](cSelf& s) { return s.unregisterPluginFunctions(table); });
}

}  // namespace

int cOxWaveformParserInterface::getWaveformParserCallbackFunctions(_ox_wp_access_functions_type* table, bool full) {
  if (table == nullptr) return ox_wp_bad_function_arguments;
  std::memset(table, 0, sizeof(*table));
  table->context = this;
  if (full) {
    table->read_file = read_file;
    table->set_option = set_option;
    table->release_all = release_all;
    table->release_all_curves_and_iterators = release_all_curves_and_iterators;
    table->release_curve = release_curve;
    table->convert_return_code_to_string = convert_return_code_to_string;
    table->convert_property_type_to_string = convert_property_type_to_string;
    table->convert_string_to_property_type = convert_string_to_property_type;
    table->convert_string_to_data_type = convert_string_to_data_type;
  }
  table->convert_data_type_to_string = convert_data_type_to_string;
  table->convert_unit_type_to_string = convert_unit_type_to_string;
  table->get_number_of_sections = get_number_of_sections;
  table->get_section_identifier = get_section_identifier;
  table->add_section = add_section;
  table->get_section_property = get_section_property;
  table->find_section_property = find_section_property;
  table->add_section_property = add_section_property;
  table->clear_section_properties = clear_section_properties;
  table->get_curve_property = get_curve_property;
  table->find_curve_property = find_curve_property;
  table->add_curve_property = add_curve_property;
  table->clear_curve_properties = clear_curve_properties;
  table->add_curve = add_curve;
  table->clear_curves = clear_curves;
  table->clear_curve_values = clear_curve_values;
  table->curve_value_iterator_define = iterator_define;
  table->curve_value_iterator_go_to_beginning = iterator_go_to_beginning;
  table->curve_value_iterator_go_to_end = iterator_go_to_end;
  table->curve_value_iterator_release = iterator_release;
  table->curve_value_iterator_read_next = iterator_read_next;
  table->curve_value_iterator_write_next = iterator_write_next;
  table->get_instance_property = get_instance_property;
  table->find_instance_property = find_instance_property;
  table->get_sub_instance_index = get_sub_instance_index;
  table->get_instance_curve_index = get_instance_curve_index;
  table->evaluate_curve_value = evaluate_curve_value;
  table->get_type_property = get_type_property;
  table->find_type_property = find_type_property;
  table->get_sub_type_index = get_sub_type_index;
  table->find_type_struct_field_position = find_type_struct_field_position;
  table->register_plugin_functions = register_plugin_functions;
  table->unregister_plugin_functions = unregister_plugin_functions;
  return 0;
}

}  // namespace ox3
