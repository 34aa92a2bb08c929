// Bytes as the values of a struct curve read from a file: the first byte
// picks the member kinds, the rest are the values. Every field is read
// through the access object's iterator, whose lengths come from the bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ox3;
  using namespace curvePlotProperties;
  if (size == 0) return 0;
  static const data_type members[] = {scalar_string, scalar_double, string_vector, integer_4_byte,
                                      scalar_float_complex, integer_1_byte, scalar_double_complex, data_float};
  cCurvePlotDataFile root;
  std::vector<const cCurvePlotDataType*> fields;
  for (unsigned i = 0; i < 3; ++i) {
    const data_type kind = members[(data[0] >> (3 * i)) % 8];
    fields.push_back(root.addStructMemberType("f" + std::to_string(i), "f", kind, curvePlotDataType::no_unit, ""));
  }
  const data_type kind = (data[0] & 0x80) != 0 ? struct_vector : struct_scalar;
  const cCurvePlotDataType* type = root.addType("s", kind, curvePlotDataType::undefined_unit, fields);
  cOxWaveformParserInterface access(root);
  const int id = access.addSection();
  cCurvePlotDataSection& section = *access.getSectionFromId(id);
  cCurvePlotVariable& curve = section.mVariables[section.addVariable(type, "s")];
  curve.mayGrow = true;
  for (size_t i = 1; i < size; ++i) curve.pushBackValue(static_cast<char>(data[i]));
  void* iterator = access.curveValueIteratorDefine(id, 0);
  _ox_wp_value_type x, y;
  for (int i = 0; i < 64 && access.curveValueIteratorReadNext(iterator, nullptr, &x, &y) != ox_wp_bad_index; ++i) {
  }
  access.curveValueIteratorRelease(iterator);
  return 0;
}
