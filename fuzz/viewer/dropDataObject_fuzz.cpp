// Bytes another program (or another viewer) drops or pastes onto a viewer,
// as the toolkit hands them to the viewer's data object: the first input
// byte picks the target name (this viewer's own target, another viewer's,
// the two XML lists, every plain-text, wide-text, HTML and file-list name,
// a name the object does not know, or the next input line as the name), the
// second the format id given with it (none, a registered one, any); the rest
// is the data, of exactly that length. An internal target keeps exactly 4
// bytes as the sender's identity; every other target it takes keeps the
// bytes as they came (wide text as the same characters in UTF-8); a target
// it refuses leaves what arrived before.

#include <gtk/gtk.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/framework/cOxClipboardTextObject.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxCurveListDataObject.h"

namespace {

struct dropViewer {
  dropViewer() {
    int argc = 0;
    char** argv = nullptr;
    gtk_init_check(&argc, &argv);
    root = new gtkApplicationRoot;
  }
  // Left to the end of the process, as the viewer's own root is.
  gtkApplicationRoot* root;
  wxZeruZarurereConfiguration configuration;
};

std::vector<std::string> dropTargetNames(const wxZeruZarurereConfiguration& configuration) {
  std::vector<std::string> names{wxCurveListDataObject::getInternalDndFormatStr(&configuration),
                                 "marnel/didIvov0", "marnel/didIvovdeadbeef", "marnel/didIvovXY",
                                 wxCurveListDataObject::getExternalDndFormatStrXml(),
                                 wxCurveListDataObject::getExternalDndFormatStrXmlSpice(), "image/png", ""};
  for (const auto& family :
       {cOxClipboardDataObject::getTextDndFormatStr(), cOxClipboardDataObject::getHtmlDndFormatStr(),
        cOxClipboardDataObject::getWideStringDndFormatStr(), cOxClipboardDataObject::getFileNameDndFormatStr()})
    names.insert(names.end(), family.begin(), family.end());
  return names;
}

bool isInternalTarget(const std::string& name) {
  const std::string prefix = "marnel/didIvov";
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  return name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static dropViewer viewer;
  static const std::vector<std::string> names = dropTargetNames(viewer.configuration);
  std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::string target;
  if (data[0] % (names.size() + 1) == names.size()) {
    const size_t end = rest.find('\n');
    target = rest.substr(0, end);
    rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
  } else {
    target = names[data[0] % (names.size() + 1)];
  }

  wxCurveListDataObject object(*viewer.root, &viewer.configuration, (data[1] & 0x80) != 0);
  unsigned formatId = 0;
  const auto& formats = object.getFormats();
  if ((data[1] & 0x60) == 0x20 && !formats.empty()) formatId = formats[data[1] % formats.size()].id;
  if ((data[1] & 0x60) == 0x40) formatId = data[1] & 0x1f;
  // A buffer of exactly the given bytes, so a read past them is caught.
  const std::vector<char> bytes(rest.begin(), rest.end());
  const unsigned length = unsigned(bytes.size());
  const bool taken = object.oxDataObjectVirtualSetDataAll(target, formatId, bytes.empty() ? nullptr : bytes.data(),
                                                          length);
  if (!taken) {
    if (!object.getReceivedData().empty() || object.checkReceivedInternalIdentity()) std::abort();
    return 0;
  }
  if (isInternalTarget(target)) {
    if (length != 4 || !object.checkReceivedInternalIdentity()) std::abort();
    uint32_t identity = 0;
    std::memcpy(&identity, bytes.data(), 4);
    if (object.getReceivedIdentity() != identity) std::abort();
    if (object.checkReceivedFrom(&viewer.configuration) !=
        (identity == wxCurveListDataObject::identityOf(&viewer.configuration)))
      std::abort();
    return 0;
  }
  const std::string& received = object.getReceivedData();
  if (object.getReceivedFormatName().empty()) std::abort();
  if (cOxClipboardDataObject::checkIsWideStringFormat(target) && received != rest) {
    // Wide text arrives as UTF-8 that decodes and encodes to itself.
    const std::u32string decoded = oxClipboardDataObject::decodeUtf8(received.data(), received.size());
    if (oxClipboardDataObject::encodeUtf8(decoded.data(), decoded.size()) != received) std::abort();
    return 0;
  }
  if (received != rest) std::abort();
  return 0;
}
