/*
 * Renders the commands as text and HTML once in the constructor and registers the formats; a later
 * request is matched against these formats and answered with a pointer into the members.
 */
#include "embed/cZelDataObject.h"

namespace {

std::string escapeHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 32);
  // One pass over the input, so the ampersands it writes are not escaped again.
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

cZelDataObject::cZelDataObject(const std::string& commands)
    : commands_(commands), html_("<html><body><pre>" + escapeHtml(commands) + "</pre></body></html>") {
  addDataFormat(getDidivovDndFormatStr(), oxSystemSettings::dnd_all, false);
  registerTextFormatImpl(oxSystemSettings::dnd_all);
  registerHtmlFormatImpl(oxSystemSettings::dnd_all);
}

std::string cZelDataObject::getDidivovDndFormatStr() { return "application/x-ox-didivov-commands"; }

const void* cZelDataObject::oxDataObjectVirtualGetDataAll(const std::string& name, unsigned id,
                                                          oxSystemSettings::dnd_type, unsigned& size) {
  size = 0;
  for (const oxClipboardDataObject::cFormat& format : getFormats()) {
    // A given name decides alone; the id counts only when the name is empty and the id is not 0.
    if (!((!name.empty() && format.name == name) || (name.empty() && id != 0 && format.id == id))) continue;
    const std::string* bytes = nullptr;
    if (format.name == getDidivovDndFormatStr() || checkIsStringFormat(format.type))
      bytes = &commands_;
    else if (checkIsHtmlFormat(format.type))
      bytes = &html_;
    if (bytes == nullptr) return nullptr;
    size = static_cast<unsigned>(bytes->size());
    // The pointer is valid only while this object lives; size leaves out the terminating null.
    return bytes->data();
  }
  return nullptr;
}
