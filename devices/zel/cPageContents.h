#ifndef OX_DEVICES_ZEL_CPAGECONTENTS_H
#define OX_DEVICES_ZEL_CPAGECONTENTS_H

#include <cstdint>
#include <string>

#include "devices/model/cDeviceProperty.h"
#include "devices/zel/cZelAction.h"

namespace zel {

using zel_page_type = uint32_t;

// The kinds of application page. A page keeps its kind for its whole life;
// the kinds from page_system to page_channel are also the levels of a
// selection. Stored with the pages' settings, so the numbers never change.
inline constexpr zel_page_type page_none = 0;
inline constexpr zel_page_type page_hardware_browser = 1;
inline constexpr zel_page_type page_agent = 2;
inline constexpr zel_page_type page_connect_dialog = 3;  // the "Connect" dialog's contents
inline constexpr zel_page_type page_system = 4;          // overview of the whole system
inline constexpr zel_page_type page_crate = 5;
inline constexpr zel_page_type page_module = 6;
inline constexpr zel_page_type page_channel = 7;
// No page is made of kind 8; a page of that kind takes no broadcast.
inline constexpr zel_page_type page_unused_8 = 8;
inline constexpr zel_page_type page_flag_table = 9;
inline constexpr zel_page_type page_connections = 10;
inline constexpr zel_page_type page_flags = 11;
inline constexpr zel_page_type page_device_properties = 12;
inline constexpr zel_page_type page_messages = 13;
inline constexpr zel_page_type page_channel_list = 14;
inline constexpr zel_page_type page_file_logger = 15;
// The parameter grid's flag display, a level no page has.
inline constexpr zel_page_type page_flag_display = 16;

// What a page shows: the whole system, one crate, one module or one
// channel (page_system to page_channel), and the conversions of that selection into device
// properties and show, status and settings actions. A plain value; the
// texts, flags and the further value belong to the pages.
struct cPageContents {
  std::string mText1;
  std::string mText2;
  bool mFlag1 = false;
  bool mFlag2 = false;
  zel_page_type mPageType = 0;
  int32_t mCrate = -1;  // -1: none
  int32_t mSlot = -1;
  int32_t mChannel = -1;
  uint32_t mValue = 0;

  // Writes the level code of the page type (19, 20, 29, 32; other page
  // types leave the type) and always the three indices.
  void convert(ox3::cDeviceProperty& property) const;
  // Crate, slot and channel indices equal; the type is not compared.
  bool checkMatches(const ox3::cDeviceProperty& property) const;
  // The write request for the property's level (system, crate, module or
  // channel); act_none for any other property.
  zel_action_type getDeviceUpdateTypeFromProperty(ox3::cDeviceProperty& property) const;

  // Each replaces the whole action by the request (callback forms) or the
  // forward action for the page's level; other page types give type 0.
  void convertToShowDetailsCallbackAction(cZelAction& action) const;
  void convertToShowDetailsAction(cZelAction& action) const;
  void convertToStatusCallbackAction(cZelAction& action) const;
  void convertToStatusAction(cZelAction& action) const;
  void convertToShowSettingsAction(cZelAction& action) const;
  // The most specific details action whose indices are all set, whatever
  // the page type says (an index above 9999999 counts as unset).
  void convertToShowDetailsActionFromIndices(cZelAction& action) const;
};

}  // namespace zel

#endif  // OX_DEVICES_ZEL_CPAGECONTENTS_H
