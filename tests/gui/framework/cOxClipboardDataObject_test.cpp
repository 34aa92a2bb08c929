/*
 * Checks which clipboard and drag formats a data object announces and how its bytes are fetched.
 * Formats are registered with a direction, internal or external, and the lists, counts and
 * preferred formats are derived from these registrations. The data itself comes from a virtual
 * method of a derived class, which the general fetch method calls first for the size and then for
 * the bytes. Formats may be known by name, by number or by both.
 */
#include "gui/framework/cOxClipboardDataObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace oxClipboardDataObject;
using namespace oxSystemSettings;

// A text payload the way derived classes answer: bytes for text formats.
class cTextPayload : public cOxClipboardDataObject {
 public:
  explicit cTextPayload(std::string text) : text_(std::move(text)) {}
  // Hands out a pointer into text_, so the bytes stay valid while this object lives and its text
  // is unchanged. Other formats give null and a size of 0.
  const void* oxDataObjectVirtualGetDataAll(const std::string& name, unsigned, dnd_type, unsigned& size) override {
    if (!checkIsStringFormat(name)) {
      size = 0;
      return nullptr;
    }
    size = unsigned(text_.size());
    return text_.data();
  }

 private:
  std::string text_;
};

TEST(cOxClipboardDataObjectFormats, DirectionsAndPreference) {
  cOxClipboardDataObject external;
  external.registerTextFormatImpl(dnd_external);
  // One direction of text registers four names; both directions together make eight.
  EXPECT_EQ(external.getNumberOfFormatsAllDragSource(), 4);
  EXPECT_EQ(external.getFormats()[0].type, format_text_external);
  EXPECT_EQ(external.getNumberOfFormatsInternalDragSource(), 0);
  // Stale values show that a missing preferred format clears both outputs instead of leaving them
  // alone.
  std::string name = "stale";
  unsigned id = 9;
  external.getPreferedFormatInternalDragSource(name, id);
  EXPECT_EQ(name, "");
  EXPECT_EQ(id, 0u);
  EXPECT_EQ(external.getNumberOfFormatsExternalDragSource(), 4);
  external.getPreferedFormatExternalDragSource(name, id);
  EXPECT_EQ(name, "text/plain");

  cOxClipboardDataObject both;
  both.registerTextFormatImpl(dnd_internal);
  both.registerTextFormatImpl(dnd_external);
  EXPECT_EQ(both.getNumberOfFormatsAllDragSource(), 8);
  EXPECT_EQ(both.getInternalFormats().size(), 4u);
  EXPECT_EQ(both.getExternalFormats().size(), 4u);
  both.getPreferedFormatInternalDragSource(name, id);
  EXPECT_EQ(name, "text/plain");
  both.getPreferedFormatExternalDragSource(name, id);
  EXPECT_EQ(name, "text/plain");

  // The last argument makes the format preferred, ahead of the text formats registered earlier. It
  // is an internal format, so the external choice remains plain text.
  both.registerCustomFormatImpl("application/x-curves", format_custom_internal, true);
  both.getPreferedFormatAllDragSource(name, id);
  EXPECT_EQ(name, "application/x-curves");
  both.getPreferedFormatInternalDragSource(name, id);
  EXPECT_EQ(name, "application/x-curves");
  both.getPreferedFormatExternalDragSource(name, id);
  EXPECT_EQ(name, "text/plain");

  const int before = both.getNumberOfFormatsAllDragSource();
  // A number of 0 and an empty name identify nothing, alone or together, so the three calls
  // register nothing.
  both.registerCustomFormatImpl(0u, format_custom, false);
  both.registerCustomFormatImpl(std::string(), format_custom, false);
  both.registerCustomFormatImpl(0u, std::string(), format_custom, false);
  EXPECT_EQ(both.getNumberOfFormatsAllDragSource(), before);
  EXPECT_TRUE(both.checkHasFormatImpl("UTF8_STRING"));
  EXPECT_FALSE(both.checkHasFormatImpl("utf8_string"));
}

TEST(cOxClipboardDataObjectFormats, NamesIdsAndStandardLists) {
  cOxClipboardDataObject object;
  object.registerTextFormatImpl(dnd_all);
  // Registered by number alone, so it adds no entry to the list of names: 4 for text, 2 for files
  // and 1 for HTML make 7.
  object.registerCustomFormatImpl(77u, format_html, false);
  object.registerFileNameFormatImpl(dnd_internal);
  object.registerHtmlFormatImpl(dnd_external);
  ASSERT_EQ(object.formatNamesCount(), 8u);  // seven names and the null
  // The array ends with a null pointer, which formatNamesCount includes in its 8.
  const char* const* names = object.formatNames();
  EXPECT_STREQ(names[0], "text/plain");
  EXPECT_STREQ(names[4], "text/uri-list");
  EXPECT_STREQ(names[6], "text/html");
  EXPECT_EQ(names[7], nullptr);

  std::string name = "stale";
  EXPECT_EQ(object.getFormatType(77, name), format_html);
  EXPECT_EQ(name, "");
  // An unknown number is reported as format_custom, so this result alone does not prove a
  // registration.
  EXPECT_EQ(object.getFormatType(5, name), format_custom);
  // Without a name of its own, a registered number yields the standard name of its type; number 78
  // below has one, and that is returned.
  EXPECT_EQ(object.getFormatAsString(77), "text/html");
  EXPECT_EQ(object.getFormatAsString(5), "");
  object.registerCustomFormatImpl(78u, "x-named", format_custom, false);
  EXPECT_EQ(object.getFormatAsString(78), "x-named");

  cOxClipboardDataObject copy(object);
  EXPECT_STREQ(copy.formatNames()[0], "text/plain");
  // The copy must point to its own strings, or its list would dangle once the source is gone.
  EXPECT_NE(copy.formatNames()[0], object.formatNames()[0]);

  EXPECT_TRUE(cOxClipboardDataObject::checkIsStringFormat(std::string("STRING")));
  EXPECT_FALSE(cOxClipboardDataObject::checkIsStringFormat(std::string("text/PLAIN")));
  EXPECT_TRUE(cOxClipboardDataObject::checkIsWideStringFormat(std::string("UTF16_STRING")));
  EXPECT_TRUE(cOxClipboardDataObject::checkIsFileNameFormat(std::string("DROPFILES_DND")));
  EXPECT_TRUE(check_is_html_format("text/html"));
  EXPECT_TRUE(cOxClipboardDataObject::checkIsFileNameFormat(format_file_names_external));
  EXPECT_FALSE(cOxClipboardDataObject::checkIsFileNameFormat(format_custom_external));
  EXPECT_TRUE(cOxClipboardDataObject::checkIsWideStringFormat(format_wide_text_internal));
}

TEST(cOxClipboardDataObjectData, SizeFirstThenBytes) {
  cTextPayload payload("0.5 V");
  payload.registerTextFormatImpl(dnd_all);
  unsigned size = 0;
  // A null buffer asks for the size alone. The caller then provides that many bytes; the 5 of "0.5
  // V" include no terminating zero.
  EXPECT_TRUE(payload.oxDataObjectVirtualGetData("text/plain", 0, nullptr, size));
  EXPECT_EQ(size, 5u);
  std::string buffer(size, '\0');
  EXPECT_TRUE(payload.oxDataObjectVirtualGetData("text/plain", 0, buffer.data(), size));
  EXPECT_EQ(buffer, "0.5 V");
  EXPECT_FALSE(payload.oxDataObjectVirtualGetData("text/html", 0, buffer.data(), size));

  cOxClipboardDataObject empty;
  // The base class holds no data and accepts none, so both directions fail.
  EXPECT_FALSE(empty.oxDataObjectVirtualGetData("text/plain", 0, nullptr, size));
  EXPECT_FALSE(empty.oxDataObjectVirtualSetDataAll("text/plain", 0, "x", 1));
}

}  // namespace
