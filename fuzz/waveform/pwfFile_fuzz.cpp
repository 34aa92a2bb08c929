// A PWF file of the input bytes opened for reading: identification,
// contents chain, header and string table, then the type table records read
// and every type and header property looked up as the database does.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "waveform/pwf/cPWFFileAccessLayer.h"
#include "waveform/pwf/cPWFStringTable.h"
#include "waveform/pwf/cPWFTypeTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("ox_pwf_fuzz." + std::to_string(::getpid())))
          .string();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  pwf_1::cPWFFileAccessLayer<pwf_1::cPWFFile, pwf_1::cPWFStringTable> layer;
  if (layer.openFileRead(path) == pwf_ok) {
    std::vector<pwf_1::cPWFFileRecord> records;
    layer.contents().getTypeTableRecords(records);
    pwf_1::cPWFTypeTable types;
    layer.read(types, records);
    pwf_variable_type_type type;
    for (uint64_t i = 0; i < types.mEntries.size(); ++i) types.getType(layer.stringTable(), i, type);
    pwf_property_type property;
    for (uint64_t i = 0; layer.getFileHeaderProperty(i, property) == pwf_ok; ++i) {
    }
    layer.closeFile();
  }
  std::remove(path.c_str());
  return 0;
}
