// Text pasted or dropped by other programs into a text payload: the first
// byte picks the format (plain text, wide text, file names, another name),
// the rest is the data, handed over with its exact length and no 0 after
// it. The text must come back as UTF-8 that decodes and encodes stably.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "gui/framework/cOxClipboardTextObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const names[] = {"text/plain", "UTF16_STRING", "text/uri-list", "x-ox/other"};
  const std::string name = names[data[0] & 3];
  // A buffer of exactly the given bytes, so a read past them is caught.
  const std::vector<char> bytes(data + 1, data + size);
  oxClipboardDataObject::cTextObject<cOxClipboardDataObject, std::string> object;
  const bool taken =
      object.oxDataObjectVirtualSetDataAll(name, 0, bytes.empty() ? "" : bytes.data(), unsigned(bytes.size()));
  if (taken != ((data[0] & 3) != 3)) std::abort();

  unsigned length = 0;
  const void* wide = object.oxDataObjectVirtualGetDataAll("UTF16_STRING", 0, oxSystemSettings::dnd_all, length);
  if (length % 4 != 0 || (length != 0 && wide == nullptr)) std::abort();
  const std::u32string decoded = oxClipboardDataObject::decodeUtf8(object.text().data(), object.text().size());
  const std::string encoded = oxClipboardDataObject::encodeUtf8(decoded.data(), decoded.size());
  if (oxClipboardDataObject::decodeUtf8(encoded.data(), encoded.size()) != decoded) std::abort();
  if (taken && (data[0] & 3) == 1 && encoded != object.text()) std::abort();  // wide input is stored as valid UTF-8
  return 0;
}
