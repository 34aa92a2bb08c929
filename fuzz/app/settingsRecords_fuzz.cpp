// Settings records read back from the store, as a start reads them: the
// first input byte picks the record (the viewer's main, browser or
// post-processing record, the editor's, the application's options or the
// list of devices to connect again), the rest is the record's bytes. A
// record that reads is written again and must read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/core/cZelGuiMainData.h"
#include "base/settings/cDataBaseSerializer.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/configuration/wxZeruZarurerePostProcessConfiguration.h"

namespace {

// Reads the record, and if it reads writes it and reads that again: the
// second writing must equal the first.
template <class Record, class Read, class Write>
void readBack(const std::string& bytes, Read read, Write write) {
  Record record;
  ox3::cDataBaseSerializer in;
  in.setBufferString(bytes);
  try {
    read(record, in);
  } catch (const std::exception&) {
    return;
  }
  ox3::cDataBaseSerializer first;
  write(record, first);
  Record again;
  ox3::cDataBaseSerializer second;
  try {
    read(again, first);
  } catch (const std::exception&) {
    std::abort();
  }
  write(again, second);
  if (first.getBufferAsString() != second.getBufferAsString()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0:
      readBack<wxZeruZarurereConfiguration>(
          bytes, [](auto& r, auto& s) { r.deserialize(s); }, [](auto& r, auto& s) { r.serialize(s); });
      break;
    case 1:
      readBack<wxBrowserConfiguration>(
          bytes, [](auto& r, auto& s) { r.deserialize(s); }, [](auto& r, auto& s) { r.serialize(s); });
      break;
    case 2:
      readBack<wxZeruZarurerePostProcessConfiguration>(
          bytes, [](auto& r, auto& s) { r.deserialize(s); }, [](auto& r, auto& s) { r.serialize(s); });
      break;
    case 3:
      readBack<cOxScintillaConfiguration>(
          bytes, [](auto& r, auto& s) { r.deserialize(s); }, [](auto& r, auto& s) { r.serialize(s); });
      break;
    case 4:
      readBack<cZelGuiMainData>(
          bytes, [](auto& r, auto& s) { r.deserialize(s); }, [](auto& r, auto& s) { r.serialize(s); });
      break;
    default:
      // The devices of the last session: only their restore list is read.
      readBack<cZelGuiMainData>(
          bytes, [](auto& r, auto& s) { r.ox3::cZelMainData::deserialize(s); },
          [](auto& r, auto& s) {
            const unsigned count = static_cast<unsigned>(r.getSavedDevices().size());
            s.ser(count);
            for (auto& saved : r.getSavedDevices()) {
              s.ser(saved.interfaceType);
              s.ser(saved.identification);
              s.ser(saved.portName);
              s.ser(saved.address);
              s.ser(saved.port);
              s.ser(saved.secondPort);
              s.ser(saved.community);
            }
          });
      break;
  }
  return 0;
}
