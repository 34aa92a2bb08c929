#include "gui/framework/cOxClipboardDataObject.h"

#include <algorithm>
#include <cstring>

using namespace oxClipboardDataObject;
using oxSystemSettings::dnd_type;

namespace oxClipboardDataObject {

std::vector<std::string> get_text_dnd_format_str() { return {"text/plain", "TEXT", "STRING", "UTF8_STRING"}; }
std::vector<std::string> get_html_dnd_format_str() { return {"text/html"}; }

namespace {
bool inList(const std::string& name, const std::vector<std::string>& list) {
  return std::find(list.begin(), list.end(), name) != list.end();
}
clipboard_format_type byDirection(dnd_type direction, clipboard_format_type internal,
                                  clipboard_format_type external, clipboard_format_type all) {
  if (direction == oxSystemSettings::dnd_internal) return internal;
  if (direction == oxSystemSettings::dnd_external) return external;
  return all;
}
}  // namespace

bool check_is_string_format(const std::string& name) { return inList(name, get_text_dnd_format_str()); }
bool check_is_html_format(const std::string& name) { return inList(name, get_html_dnd_format_str()); }

}  // namespace oxClipboardDataObject

cOxClipboardDataObject& cOxClipboardDataObject::operator=(const cOxClipboardDataObject& other) {
  if (this != &other) {
    formats_ = other.formats_;
    rebuildNames();
  }
  return *this;
}

bool cOxClipboardDataObject::oxDataObjectVirtualGetData(const std::string& formatName, unsigned formatId,
                                                         void* buffer, unsigned& size) {
  unsigned available = 0;
  const void* data = oxDataObjectVirtualGetDataAll(formatName, formatId, oxSystemSettings::dnd_all, available);
  if (data == nullptr || available == 0) return false;
  size = available;
  if (buffer != nullptr) std::memcpy(buffer, data, available);
  return true;
}

void cOxClipboardDataObject::add(const cFormat& format, bool prepend) {
  if (prepend)
    formats_.insert(formats_.begin(), format);
  else
    formats_.push_back(format);
  rebuildNames();
}

void cOxClipboardDataObject::rebuildNames() {
  size_t needed = 1;
  for (const auto& format : formats_)
    if (!format.name.empty()) ++needed;
  if (needed > names_.capacity()) names_.reserve(std::max(needed, names_.capacity() + 16));
  names_.clear();
  for (const auto& format : formats_)
    if (!format.name.empty()) names_.push_back(format.name.c_str());
  names_.push_back(nullptr);
}

void cOxClipboardDataObject::registerCustomFormatImpl(unsigned id, clipboard_format_type type, bool prepend) {
  if (id == 0) return;
  add(cFormat{id, std::string(), type}, prepend);
}

void cOxClipboardDataObject::registerCustomFormatImpl(const std::string& name, clipboard_format_type type,
                                                      bool prepend) {
  if (name.empty()) return;
  add(cFormat{0, name, type}, prepend);
}

void cOxClipboardDataObject::registerCustomFormatImpl(unsigned id, const std::string& name,
                                                      clipboard_format_type type, bool prepend) {
  if (name.empty() && id == 0) return;
  add(cFormat{id, name, type}, prepend);
}

void cOxClipboardDataObject::registerTextFormatImpl(dnd_type direction) {
  const clipboard_format_type type =
      byDirection(direction, format_text_internal, format_text_external, format_text);
  for (const auto& name : getTextDndFormatStr()) formats_.push_back(cFormat{0, name, type});
  rebuildNames();
}

void cOxClipboardDataObject::registerHtmlFormatImpl(dnd_type direction) {
  const clipboard_format_type type =
      byDirection(direction, format_html_internal, format_html_external, format_html);
  for (const auto& name : getHtmlDndFormatStr()) formats_.push_back(cFormat{0, name, type});
  rebuildNames();
}

void cOxClipboardDataObject::registerFileNameFormatImpl(dnd_type direction) {
  const clipboard_format_type type =
      byDirection(direction, format_file_names_internal, format_file_names_external, format_file_names);
  for (const auto& name : getFileNameDndFormatStr()) formats_.push_back(cFormat{0, name, type});
  rebuildNames();
}

std::vector<std::string> cOxClipboardDataObject::getTextDndFormatStr() { return get_text_dnd_format_str(); }
std::vector<std::string> cOxClipboardDataObject::getHtmlDndFormatStr() { return get_html_dnd_format_str(); }
std::vector<std::string> cOxClipboardDataObject::getWideStringDndFormatStr() { return {"UTF16_STRING"}; }
std::vector<std::string> cOxClipboardDataObject::getFileNameDndFormatStr() {
  return {"text/uri-list", "DROPFILES_DND"};
}

bool cOxClipboardDataObject::checkIsStringFormat(const std::string& name) { return check_is_string_format(name); }
bool cOxClipboardDataObject::checkIsHtmlFormat(const std::string& name) { return check_is_html_format(name); }
bool cOxClipboardDataObject::checkIsWideStringFormat(const std::string& name) {
  return inList(name, getWideStringDndFormatStr());
}
bool cOxClipboardDataObject::checkIsFileNameFormat(const std::string& name) {
  return inList(name, getFileNameDndFormatStr());
}
bool cOxClipboardDataObject::checkIsStringFormat(clipboard_format_type type) {
  return type == format_text || type == format_text_external || type == format_text_internal;
}
bool cOxClipboardDataObject::checkIsWideStringFormat(clipboard_format_type type) {
  return type == format_wide_text || type == format_wide_text_external || type == format_wide_text_internal;
}
bool cOxClipboardDataObject::checkIsHtmlFormat(clipboard_format_type type) {
  return type == format_html || type == format_html_external || type == format_html_internal;
}
bool cOxClipboardDataObject::checkIsFileNameFormat(clipboard_format_type type) {
  return type == format_file_names || type == format_file_names_external || type == format_file_names_internal;
}

int cOxClipboardDataObject::getNumberOfFormatsInternalDragSource() const {
  return int(std::count_if(formats_.begin(), formats_.end(), [](const cFormat& f) { return f.checkIsInternalFormat(); }));
}

int cOxClipboardDataObject::getNumberOfFormatsExternalDragSource() const {
  return int(std::count_if(formats_.begin(), formats_.end(), [](const cFormat& f) { return f.checkIsExternalFormat(); }));
}

std::vector<cFormat> cOxClipboardDataObject::getInternalFormats() const {
  std::vector<cFormat> result;
  std::copy_if(formats_.begin(), formats_.end(), std::back_inserter(result),
               [](const cFormat& f) { return f.checkIsInternalFormat(); });
  return result;
}

std::vector<cFormat> cOxClipboardDataObject::getExternalFormats() const {
  std::vector<cFormat> result;
  std::copy_if(formats_.begin(), formats_.end(), std::back_inserter(result),
               [](const cFormat& f) { return f.checkIsExternalFormat(); });
  return result;
}

namespace {
template <typename Accept>
void firstFormat(const std::vector<cFormat>& formats, Accept accept, std::string& name, unsigned& id) {
  name.clear();
  id = 0;
  for (const auto& format : formats) {
    if (accept(format)) {
      name = format.name;
      id = format.id;
      return;
    }
  }
}
}  // namespace

void cOxClipboardDataObject::getPreferedFormatAllDragSource(std::string& name, unsigned& id) const {
  firstFormat(formats_, [](const cFormat&) { return true; }, name, id);
}

void cOxClipboardDataObject::getPreferedFormatInternalDragSource(std::string& name, unsigned& id) const {
  firstFormat(formats_, [](const cFormat& f) { return f.checkIsInternalFormat(); }, name, id);
}

void cOxClipboardDataObject::getPreferedFormatExternalDragSource(std::string& name, unsigned& id) const {
  firstFormat(formats_, [](const cFormat& f) { return f.checkIsExternalFormat(); }, name, id);
}

bool cOxClipboardDataObject::checkHasFormatImpl(const std::string& name) const {
  return std::any_of(formats_.begin(), formats_.end(), [&](const cFormat& f) { return f.name == name; });
}

clipboard_format_type cOxClipboardDataObject::getFormatType(unsigned id, std::string& name) const {
  for (const auto& format : formats_) {
    if (format.id == id) {
      name = format.name;
      return format.type;
    }
  }
  name.clear();
  return format_custom;
}

std::string cOxClipboardDataObject::getFormatAsString(unsigned id) const {
  const cFormat* last = nullptr;
  for (const auto& format : formats_) {
    if (format.id != id) continue;
    if (!format.name.empty()) return format.name;
    last = &format;
  }
  if (last == nullptr) return std::string();
  if (checkIsStringFormat(last->type)) return getTextDndFormatStr().front();
  if (checkIsHtmlFormat(last->type)) return getHtmlDndFormatStr().front();
  if (checkIsFileNameFormat(last->type)) return getFileNameDndFormatStr().front();
  if (checkIsWideStringFormat(last->type)) return getWideStringDndFormatStr().front();
  return std::string();
}
