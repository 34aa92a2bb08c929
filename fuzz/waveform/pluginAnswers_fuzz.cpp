// Bytes read as a parser plug-in's answers: file, section and variable
// properties, data types, value sizes, pointers and iterator values, given
// to a plug-in host that parses and reloads one file. The plug-in's arrays
// are as long as it says; everything else it tells is arbitrary.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cCurvePlotParserPlugin.h"

namespace {

// Hands the fuzz input out front to back as the plug-in callbacks ask for it, so the order in
// which the host calls them decides which byte answers which question.
struct cAnswers {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t position = 0;

  // A value that does not fit in what is left comes back as zero, and position still moves on.
  // With one byte left, a two-byte take yields 0 and drops that byte, after which exhausted()
  // holds for good.
  template <class T>
  T take() {
    T value{};
    if (position + sizeof(T) <= size) std::memcpy(&value, data + position, sizeof(T));
    position += sizeof(T);
    return value;
  }
  bool exhausted() const { return position >= size; }
};

// Shared by the callbacks as a global, since they are plain function pointers and get no reader
// passed in.
cAnswers answers;
// Backs both arrays that pointers() hands out: x gets the first half, y the second.
double values[512];
const char* const texts[] = {nullptr, "", "v1", "time", "volt", ".x", "tran", "*"};
// Only its address matters: it stands for the context, the file, every section and every iterator
// alike.
int handle;

// A record from the bytes: an id near the known ones, any type, a small
// integer, a text or null.
void fill(_ox_wp_prop_type* prop) {
  // Cleared first, so that once the input runs out the host sees an all-zero record and no stale
  // fields.
  std::memset(prop, 0, sizeof(*prop));
  if (answers.exhausted()) return;
  prop->prop_type = _ox_wp_prop_enum_type(answers.take<uint8_t>() % 112);
  prop->data_type = ox_wp_data_type(answers.take<uint8_t>() % 29);
  prop->name = texts[answers.take<uint8_t>() % 8];
  prop->string_value = texts[answers.take<uint8_t>() % 8];
  // A wide text is what type 3 promises.
  if (prop->data_type == ox_wp_data_wide_string && prop->string_value != nullptr) {
    // A narrow text under this type would be read in wchar_t steps past its terminator.
    prop->string_value = reinterpret_cast<const char*>(L"wide");
  }
  prop->int_value = answers.take<int16_t>();
  prop->real_value = answers.take<int8_t>();
}

// Takes no input bytes, so registration is the same for every input.
int pluginProperty(void*, int index, _ox_wp_prop_type* prop) {
  std::memset(prop, 0, sizeof(*prop));
  if (index == 0) {
    prop->prop_type = ox_wp_prop_plugin_handled_extension;
    prop->data_type = ox_wp_data_string;
    prop->string_value = "*";
  }
  return 0;
}

void* parse(void*, const char*) { return &handle; }
int reload(void*, void*) { return answers.take<uint8_t>() % 2; }
int release(void*, void*) { return 0; }
int fileProperty(void*, void*, int index, _ox_wp_prop_type* prop) {
  fill(prop);
  // Caps the list at nine records, indexes 0 to 8, whatever the input says; fill() has already
  // spent its bytes by then.
  if (index > 8) prop->prop_type = ox_wp_prop_invalid;
  return 0;
}
// An exhausted input reads as 0 and so gives null.
void* sectionHandle(void*, void*, int) { return answers.take<uint8_t>() % 4 != 0 ? &handle : nullptr; }
int sectionProperty(void*, void*, void*, int index, _ox_wp_prop_type* prop) {
  fill(prop);
  if (index > 8) prop->prop_type = ox_wp_prop_invalid;
  return 0;
}
int setSectionProperty(void*, void*, void*, const _ox_wp_prop_type*) { return 0; }
int variableProperty(void*, void*, void*, int, int index, _ox_wp_prop_type* prop) {
  fill(prop);
  if (index > 8) prop->prop_type = ox_wp_prop_invalid;
  return 0;
}
// Writes exactly the byte count the host asked for, even when the answer that follows is 0 or 1 by
// chance of the input.
int copy(void*, void*, void*, unsigned, ox_wp_data_type, void* target, unsigned bytes) {
  std::memset(target, 0x41, bytes);
  return answers.take<uint8_t>() % 2;
}
int pointers(void*, void*, void*, int, ox_wp_data_type* type, const void** x, unsigned* xBytes, const void** y,
             unsigned* yBytes) {
  *type = ox_wp_data_type(answers.take<uint8_t>() % 29);
  // With 8-byte doubles the array has 4096 bytes, so the remainder by 2049 gives 0 to 2048: a
  // length never runs past its half, but need not be a whole number of elements.
  const unsigned xLength = answers.take<uint16_t>() % (sizeof(values) / 2 + 1);
  const unsigned yLength = answers.take<uint16_t>() % (sizeof(values) / 2 + 1);
  *x = answers.take<uint8_t>() % 2 ? values : nullptr;
  *xBytes = xLength;
  *y = answers.take<uint8_t>() % 2 ? reinterpret_cast<const char*>(values) + sizeof(values) / 2 : nullptr;
  *yBytes = yLength;
  // The extra byte is taken only when x is null; otherwise a null x may keep a nonzero length.
  if (*x == nullptr && answers.take<uint8_t>() % 2) *xBytes = 0;
  return answers.take<uint8_t>() % 2;
}
void* defineIterator(void*, void*, void*, int) { return answers.take<uint8_t>() % 2 ? &handle : nullptr; }
int releaseIterator(void*, void*, void*, void*) { return 0; }
// Each delivered value spends four bytes, so the iteration ends at the latest when the input does.
int readNext(void*, void*, void*, void*, int, _ox_wp_value_type* value) {
  if (answers.exhausted() || answers.take<uint8_t>() % 8 == 0) return 1;
  std::memset(value, 0, sizeof(*value));
  value->data_type = ox_wp_data_type(answers.take<uint8_t>() % 29);
  value->string_value = texts[answers.take<uint8_t>() % 8];
  value->real_value = answers.take<int8_t>();
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Rewinds the global reader; without this a run would start at the position the previous one
  // left.
  answers = cAnswers{data, size, 0};
  _ox_wp_plugin_functions_type table;
  // Entries not assigned below stay null.
  std::memset(&table, 0, sizeof(table));
  table.version = ox_wp_plugin_interface_version;
  table.context = &handle;
  table.get_plugin_property = pluginProperty;
  table.parser_parse_file = parse;
  table.parser_reload_file = reload;
  table.parser_release_file = release;
  table.parser_get_file_property = fileProperty;
  table.get_section_handle = sectionHandle;
  table.get_section_property = sectionProperty;
  table.set_section_property = setSectionProperty;
  table.get_variable_property = variableProperty;
  table.copy_variable_data = copy;
  table.get_variable_data_pointers = pointers;
  table.variable_value_iterator_define = defineIterator;
  table.variable_value_iterator_release = releaseIterator;
  table.variable_value_iterator_read_next = readNext;

  ox3::cCurvePlotDataFile root;
  if (!root.registerPlugin(nullptr, &table)) return 0;
  // The root is new, so the first plug-in is the one just registered.
  ox3::cCurvePlotParserPlugin& host = root.plugins.front();
  if (host.parseFile("fuzz.x") != ox3::rc_ok) return 0;
  std::vector<ox3::cCurvePlotDataSection*> sections;
  for (ox3::cCurvePlotDataSection& section : root.sections) sections.push_back(&section);
  host.reloadFile("fuzz.x", sections);
  // Walks the root's sections afresh, not the list gathered before the reload, so it covers what
  // the reload left there.
  for (ox3::cCurvePlotDataSection& section : root.sections) {
    for (unsigned i = 0; i < section.mVariables.size(); ++i) {
      host.loadVariableDataDbAccess(&section, int(i), section.mVariables[i]);
    }
  }
  return 0;
}
