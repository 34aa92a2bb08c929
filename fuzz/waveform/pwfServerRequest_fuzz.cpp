// Bytes of one request to a PWF file server, answered by a writer's
// database that holds an open section with pending values and a released
// one. The writer's stamp is fixed at 1, so requests can name it.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "waveform/pwf/cOxPWFDataBase.h"

namespace {

using DataBase = ox3::cOxPWFDataBase<ox3::cOxPWFFile, ox3::cOxPWFStringTable, ox3::cOxPWFVariable>;

std::unique_ptr<DataBase> makeWriter() {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("ox_pwfserve_fuzz." + std::to_string(::getpid())))
          .string();
  auto db = std::make_unique<DataBase>();
  // No address to bind: the server thread ends at once and no port opens.
  db->setListenAddress("");
  db->openFileWrite(path);
  std::remove(path.c_str());
  db->setCreationTimeStamp(1);
  uint64_t type = 0, section = 0, curve = 0;
  db->createType(pwf_1::cPWFInterfaceVarType(pwf_unit_v, pwf_format_double, 0), type);
  for (int s = 0; s < 2; ++s) {
    db->createSection(pwf_1::cPWFInterfaceSection("s"), section);
    db->createCurve(section, pwf_1::cPWFInterfaceCurve("v", 0, 0), curve);
    pwf_data_value_type value;
    pwf_initialize_value(&value);
    for (int i = 0; i < 200; ++i) {
      value.mDoubleRealValue = i;
      db->addCurveValues(section, curve, value);
    }
  }
  db->releaseSection(1);
  return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<DataBase> writer = makeWriter();
  DataBase::ClientSocket socket;
  socket.buffer().put(reinterpret_cast<const char*>(data), size);
  bool replyReady = false;
  writer->handleServerRequest(socket, replyReady);
  return 0;
}
