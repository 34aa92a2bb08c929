#ifndef OX_GUI_FRAMEWORK_COXCLIPBOARDDATAOBJECT_H
#define OX_GUI_FRAMEWORK_COXCLIPBOARDDATAOBJECT_H

#include <string>
#include <vector>

#include "gui/framework/oxSystemSettingsTypes.h"

namespace oxClipboardDataObject {

// Kinds in three groups: offered to every target (1-5), to other programs
// only (6-10) and inside this program only (11-15).
enum clipboard_format_type : unsigned {
  format_none = 0,
  format_text = 1,
  format_wide_text = 2,
  format_html = 3,
  format_file_names = 4,
  format_custom = 5,
  format_text_external = 6,
  format_wide_text_external = 7,
  format_html_external = 8,
  format_custom_external = 9,
  format_file_names_external = 10,
  format_text_internal = 11,
  format_wide_text_internal = 12,
  format_html_internal = 13,
  format_custom_internal = 14,
  format_file_names_internal = 15,
  format_first_external = format_text_external,
  format_last_external = format_file_names_external,
  format_first_internal = format_text_internal,
  format_last_internal = format_file_names_internal,
};
static_assert(format_first_external == 6 && format_last_external == 10 && format_first_internal == 11 &&
              format_last_internal == 15);

// One offered format: a numeric id (0 when known by name only), a name
// (empty when known by id only) and its kind.
struct cFormat {
  unsigned id = 0;
  std::string name;
  clipboard_format_type type = format_none;

  // May go to a target inside this program (any type but the external ones).
  bool checkIsInternalFormat() const { return type < format_first_external || type > format_last_external; }
  // May go to another program (any type but the internal ones).
  bool checkIsExternalFormat() const { return type < format_first_internal || type > format_last_internal; }
};

std::vector<std::string> get_text_dnd_format_str();
std::vector<std::string> get_html_dnd_format_str();
bool check_is_string_format(const std::string& name);
bool check_is_html_format(const std::string& name);

}  // namespace oxClipboardDataObject

// The payload of a copy or a drag: the formats it is offered under, in
// order of preference, and the operations through which the backend asks
// for the bytes of one format. It holds no data: derived classes register
// their formats (richest first) and answer the requests.
//
// formatNames() lists the named formats in order, null-terminated; it is
// rebuilt after every registration, so its pointers last until the next.
class cOxClipboardDataObject {
 public:
  cOxClipboardDataObject() { rebuildNames(); }
  cOxClipboardDataObject(const cOxClipboardDataObject& other) : formats_(other.formats_) { rebuildNames(); }
  cOxClipboardDataObject& operator=(const cOxClipboardDataObject& other);
  virtual ~cOxClipboardDataObject() = default;

  // Data offered by a drop or paste; the base refuses.
  virtual bool oxDataObjectVirtualSetDataAll(const std::string&, unsigned, const char*, unsigned) { return false; }
  // The payload in a format for a kind of target; the base has none.
  virtual const void* oxDataObjectVirtualGetDataAll(const std::string&, unsigned, oxSystemSettings::dnd_type,
                                                    unsigned& size) {
    size = 0;
    return nullptr;
  }
  // Copies the bytes for every target into buffer; a null buffer asks only
  // for the size. False when there is nothing.
  virtual bool oxDataObjectVirtualGetData(const std::string& formatName, unsigned formatId, void* buffer,
                                          unsigned& size);

  // --- registration (prepend makes the format the preferred one) ---
  void registerCustomFormatImpl(unsigned id, oxClipboardDataObject::clipboard_format_type type, bool prepend);
  void registerCustomFormatImpl(const std::string& name, oxClipboardDataObject::clipboard_format_type type,
                                bool prepend);
  void registerCustomFormatImpl(unsigned id, const std::string& name,
                                oxClipboardDataObject::clipboard_format_type type, bool prepend);
  // Direction 1 internal, 2 external, anything else every target.
  void registerTextFormatImpl(oxSystemSettings::dnd_type direction);
  void registerHtmlFormatImpl(oxSystemSettings::dnd_type direction);
  void registerFileNameFormatImpl(oxSystemSettings::dnd_type direction);

  // --- standard names (compared exactly) ---
  static std::vector<std::string> getTextDndFormatStr();
  static std::vector<std::string> getHtmlDndFormatStr();
  static std::vector<std::string> getWideStringDndFormatStr();
  static std::vector<std::string> getFileNameDndFormatStr();
  static bool checkIsStringFormat(const std::string& name);
  static bool checkIsHtmlFormat(const std::string& name);
  static bool checkIsWideStringFormat(const std::string& name);
  static bool checkIsFileNameFormat(const std::string& name);
  static bool checkIsStringFormat(oxClipboardDataObject::clipboard_format_type type);
  static bool checkIsWideStringFormat(oxClipboardDataObject::clipboard_format_type type);
  static bool checkIsHtmlFormat(oxClipboardDataObject::clipboard_format_type type);
  static bool checkIsFileNameFormat(oxClipboardDataObject::clipboard_format_type type);

  // --- queries ---
  int getNumberOfFormatsAllDragSource() const { return int(formats_.size()); }
  int getNumberOfFormatsInternalDragSource() const;
  int getNumberOfFormatsExternalDragSource() const;
  std::vector<oxClipboardDataObject::cFormat> getInternalFormats() const;
  std::vector<oxClipboardDataObject::cFormat> getExternalFormats() const;
  const std::vector<oxClipboardDataObject::cFormat>& getFormats() const { return formats_; }
  // Empty name and 0 when there is no such format.
  void getPreferedFormatAllDragSource(std::string& name, unsigned& id) const;
  void getPreferedFormatInternalDragSource(std::string& name, unsigned& id) const;
  void getPreferedFormatExternalDragSource(std::string& name, unsigned& id) const;
  bool checkHasFormatImpl(const std::string& name) const;
  // The first format with the id; an empty name and type 5 without one.
  oxClipboardDataObject::clipboard_format_type getFormatType(unsigned id, std::string& name) const;
  // The first name given with the id, else the first standard name of the
  // kind of the last format with the id, else empty.
  std::string getFormatAsString(unsigned id) const;
  // Null-terminated names of the named formats, in order.
  const char* const* formatNames() const { return names_.data(); }
  size_t formatNamesCount() const { return names_.size(); }

 private:
  void add(const oxClipboardDataObject::cFormat& format, bool prepend);
  void rebuildNames();

  std::vector<oxClipboardDataObject::cFormat> formats_;
  std::vector<const char*> names_;
};

#endif  // OX_GUI_FRAMEWORK_COXCLIPBOARDDATAOBJECT_H
