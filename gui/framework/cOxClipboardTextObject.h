#ifndef OX_GUI_FRAMEWORK_COXCLIPBOARDTEXTOBJECT_H
#define OX_GUI_FRAMEWORK_COXCLIPBOARDTEXTOBJECT_H

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gui/framework/cOxClipboardDataObject.h"

namespace oxClipboardDataObject {

// Code points of UTF-8 text; a byte that starts no valid sequence becomes
// U+FFFD, so foreign or cut text never stops the decoding.
std::u32string decodeUtf8(const char* data, size_t length);
// UTF-8 of code points; values that are no scalar value become U+FFFD.
std::string encodeUtf8(const char32_t* data, size_t count);

// A text payload over the data object Base (the framework's or a backend's):
// plain-text and file-name formats give exactly the UTF-8 bytes of the
// text, without a terminating 0; wide-text formats the text as 4-byte
// characters (UTF-32 in the machine's byte order); other formats nothing.
// Pasted or dropped text is taken with exactly the length given: a
// terminating 0 is neither needed nor kept.
template <typename Base, typename String>
class cTextObject : public Base {
 public:
  cTextObject() = default;
  // Offers the plain-text names in the direction.
  explicit cTextObject(const String& text, oxSystemSettings::dnd_type direction = oxSystemSettings::dnd_all)
      : text_(text) {
    this->registerTextFormatImpl(direction);
  }

  const String& text() const { return text_; }
  void setText(const String& text) { text_ = text; }

  const void* oxDataObjectVirtualGetDataAll(const std::string& name, unsigned id, oxSystemSettings::dnd_type,
                                            unsigned& size) override {
    size = 0;
    switch (kindOf(name, id)) {
      case kind_text:
        size = unsigned(text_.size());
        return text_.data();
      case kind_wide:
        wide_ = decodeUtf8(text_.data(), text_.size());
        size = unsigned(wide_.size() * sizeof(char32_t));
        return wide_.data();
      default:
        return nullptr;
    }
  }
  bool oxDataObjectVirtualSetDataAll(const std::string& name, unsigned id, const char* data,
                                     unsigned size) override {
    if (data == nullptr) return false;
    switch (kindOf(name, id)) {
      case kind_text:
        text_ = String(std::string(data, size));
        trimTrailingZeros();
        return true;
      case kind_wide: {
        std::u32string wide(size / sizeof(char32_t), U'\0');
        if (!wide.empty()) std::memcpy(wide.data(), data, wide.size() * sizeof(char32_t));
        text_ = String(encodeUtf8(wide.data(), wide.size()));
        trimTrailingZeros();
        return true;
      }
      default:
        return false;
    }
  }

 private:
  enum kind { kind_none, kind_text, kind_wide };
  // The type of the first format of that name (or id), else the standard
  // name lists.
  kind kindOf(const std::string& name, unsigned id) const {
    for (const cFormat& format : this->getFormats())
      if ((!name.empty() && format.name == name) || (name.empty() && id != 0 && format.id == id)) {
        if (Base::checkIsStringFormat(format.type) || Base::checkIsFileNameFormat(format.type)) return kind_text;
        if (Base::checkIsWideStringFormat(format.type)) return kind_wide;
        return kind_none;
      }
    if (Base::checkIsStringFormat(name) || Base::checkIsFileNameFormat(name)) return kind_text;
    if (Base::checkIsWideStringFormat(name)) return kind_wide;
    return kind_none;
  }
  void trimTrailingZeros() {
    while (!text_.empty() && text_.back() == '\0') text_.pop_back();
  }

  String text_;
  std::u32string wide_;
};

}  // namespace oxClipboardDataObject

#endif  // OX_GUI_FRAMEWORK_COXCLIPBOARDTEXTOBJECT_H
