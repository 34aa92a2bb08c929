/*
 * Fills the status line: a header, a description in two columns and a row of indicators for the
 * selected crate, module or channel, or for the connections when no device is found. Actions only
 * change selection_; handleUpdateTimer then reads the device afresh, both on a new selection and
 * on each update tick. The texts and flags are compared with those on show, and the layout is
 * recomputed and the owner told only if something changed.
 */
#include "app/views/cZelTextStatusFlags.h"

#include <algorithm>

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelBackgroundDisplay.h"
#include "app/pages/cZelPageHeader.h"
#include "app/views/cZelStatusFlagWidget.h"
#include "base/text/cOxString.h"
#include "devices/model/cDevice.h"
#include "devices/model/cZelMainData.h"
#include "gui/framework/cOxBoxSizer.h"

namespace {

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // A text of nothing but white space has no first character to keep, and substr would throw on
  // npos. "  a b \n" gives first 2 and last 4, so three characters, "a b", remain.
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Joins the lines from begin up to but not including end, with no newline after the last; an empty
// range gives an empty string.
std::string joined(const std::vector<std::string>& lines, size_t begin, size_t end) {
  std::string out;
  for (size_t i = begin; i < end; ++i) out += (i == begin ? "" : "\n") + lines[i];
  return out;
}

std::string connectionsText(size_t count) {
  return count == 0 ? std::string("No Connection")
                    : count == 1 ? std::string("1 Connection") : std::to_string(count) + " Connections";
}

// The connections, green only while every one has a line that answers;
// "2 Connections, 1 Not Connected" in the error colour otherwise.
ox3::cDeviceProperty connectionsBadge(const ox3::cZelMainData::deviceList& devices) {
  ox3::cDeviceProperty badge;
  badge.clear();
  // Links that are down and readings that are stale are counted separately, so one device can
  // appear in both: three devices with one such give "3 Connections, 1 Not Connected, 1 without
  // readings".
  size_t down = 0;
  for (const auto& device : devices)
    if (!device->deviceVirtualCheckLinkIsUp()) ++down;
  badge.text = connectionsText(devices.size());
  if (down > 0) badge.text += ", " + std::to_string(down) + " Not Connected";
  // A connection whose readings stopped coming is not shown as a live one.
  const auto stale = std::count_if(devices.begin(), devices.end(),
                                   [](const auto& device) { return device->checkAnyReadingIsStale(); });
  if (stale > 0) badge.text += ", " + std::to_string(stale) + " without readings";
  // Without the test for an empty list, no devices at all would count as all up, since both counts
  // are zero then.
  const bool allUp = !devices.empty() && down == 0 && stale == 0;
  badge.status = allUp ? ox3::deviceProperty::status_ok
                       : devices.empty() ? ox3::deviceProperty::status_error_flag
                                         : ox3::deviceProperty::status_connecting;
  return badge;
}

}  // namespace

cZelTextStatusFlags::cZelTextStatusFlags(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack,
                                         const std::string& header, const std::string& description)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0), data_(data), callBack_(callBack) {
  setWidgetLabel("cZelTextStatusFlags");
  pageHeader_ = new ox3::cZelPageHeader(this, data, "");
  left_ = new oxTextWidget(this, ox3::cOxString());
  right_ = new oxTextWidget(this, ox3::cOxString());
  indicators_ = new cZelStatusFlagWidget(this);
  auto* sizer = new cOxBoxSizer(3, 2);
  for (unsigned row = 0; row < 3; ++row) sizer->setRowIsGrowable(row, false);
  sizer->setColIsGrowable(0, true);
  sizer->setColIsGrowable(1, true);
  sizer->setOffset(10, 5, 10, 5);
  // Six entries fill the grid of three rows and two columns. The header and the indicators are
  // named twice to take both cells of their row.
  for (gtkOxWidget* cell : {static_cast<gtkOxWidget*>(pageHeader_), static_cast<gtkOxWidget*>(pageHeader_),
                            static_cast<gtkOxWidget*>(left_), static_cast<gtkOxWidget*>(right_),
                            static_cast<gtkOxWidget*>(indicators_), static_cast<gtkOxWidget*>(indicators_)})
    sizer->addManagedWidget(cell);
  setBoxSizer(sizer);
  registerEventHandlers(true, false, false, false, false, false);
  // Comes before computeMinSize so that the first size already allows for the text.
  setLabel(header, description);
  computeMinSize();
}

// Returns false for handled actions as well, so the result does not tell whether this view used
// the action.
bool cZelTextStatusFlags::executeAction(cZelAction& action) {
  switch (action.type) {
    case zel::act_closing:
    case zel::act_selection_reset: select(0, action, 0); break;
    case zel::act_device_removed: {
      long long crate = 0;
      // Removing some other crate leaves the selection alone, and so does an action without a
      // crate argument.
      if (action.getIntArgument(crate, 0) && crate == static_cast<long long>(selection_.mCrate)) select(0, action, 0);
      break;
    }
    case zel::act_show_system_details:
    case zel::act_system_shown: select(4, action, 0); break;
    case zel::act_show_crate_details:
    case zel::act_crate_shown: select(5, action, 1); break;
    case zel::act_show_module_details:
    case zel::act_module_shown: select(6, action, 2); break;
    case zel::act_show_channel_details:
    case zel::act_channel_shown: select(7, action, 3); break;
    case zel::act_update_tick: handleUpdateTimer(); break;
    default:
      break;
  }
  return false;
}

// Starts from fresh page contents and copies only the first indices arguments, in the order crate,
// slot, channel. A module passes 2, so the channel keeps its default and nothing remains of the
// previous selection.
void cZelTextStatusFlags::select(zel::zel_page_type kind, const cZelAction& action, unsigned indices) {
  selection_ = zel::cPageContents();
  selection_.mPageType = kind;
  int32_t* index[3] = {&selection_.mCrate, &selection_.mSlot, &selection_.mChannel};
  for (unsigned i = 0; i < indices; ++i) *index[i] = static_cast<int32_t>(action.getIntArgument(i));
  handleUpdateTimer();
}

void cZelTextStatusFlags::handleUpdateTimer() {
  std::string header, description;
  std::vector<ox3::cDeviceProperty> flags;
  // A negative crate means none is selected and must not reach the unsigned cast. A crate that is
  // no longer found takes the same path as no selection.
  ox3::cDevice* device = selection_.mCrate < 0 ? nullptr : data_.findCrate(static_cast<uint32_t>(selection_.mCrate));
  if (device != nullptr) {
    ox3::cDeviceProperty property;
    property.clear();
    selection_.convert(property);
    header = device->generateDevicePrefix(property.crateIndex, property.slotIndex, property.channelIndex);
    // A copy: the other pages ask the devices with the shared options.
    ox3::cDataTreeOptions options = data_.mTreeOptions;
    options.toolTipName = options.toolTipStatus = false;
    description = device->deviceVirtualGenerateToolTip(property, options);
    device->deviceVirtualGenerateStatusFlags(property, flags, options);
    if (description.empty() && header.empty()) header = "Invalid Selection";
  } else {
    header = selection_.mPageType == zel::page_system
                 ? ox3::cDeviceProperty::getTypeAsString(ox3::deviceProperty::type_system)
                 : std::string("No Selection");
    flags.push_back(connectionsBadge(data_.getManagedDevices()));
  }
  bool flagsChanged = false, descriptionChanged = false;
  indicators_->setFlags(flags, flagsChanged);
  setLabel(trimmed(header), trimmed(description), descriptionChanged);
  // Most ticks should end here, which spares the layout and the callback to the owner.
  if (!flagsChanged && !descriptionChanged) return;
  computeMinSize();
  callBack_.zelVirtualCallBack(zel::act_status_line_size_changed_request);
}

// Here changed speaks of the description only: a new header is shown at once but does not by
// itself lead to a new layout.
bool cZelTextStatusFlags::setLabel(const std::string& header, const std::string& description, bool& changed) {
  changed = false;
  if (header != header_) {
    pageHeader_->setHeader(header);
    header_ = header;
  }
  // described_ lets the first call through even with an empty description, which would otherwise
  // equal the initial value.
  if (described_ && description == description_) return false;
  described_ = true;
  description_ = description;
  std::vector<ox3::cOxString> pieces;
  ox3::cOxString(description).splitString(pieces);
  std::vector<std::string> lines(pieces.begin(), pieces.end());
  if (lines.size() > 2) {
    // Rounds up, so the left column takes the odd line. Five lines split into 3 and 2, and the
    // right one gets an extra "\n " to be three lines high as well; four lines split evenly.
    const size_t half = (lines.size() + 1) / 2;
    std::string rightText = joined(lines, half, lines.size());
    if (lines.size() % 2 != 0) rightText += "\n ";
    left_->setLabel(ox3::cOxString(joined(lines, 0, half)));
    right_->setLabel(ox3::cOxString(rightText));
  } else {
    left_->setLabel(ox3::cOxString(description));
    right_->setLabel(ox3::cOxString());
  }
  changed = true;
  return true;
}

bool cZelTextStatusFlags::setLabel(const std::string& header, const std::string& description) {
  bool changed = false;
  return setLabel(header, description, changed);
}

void cZelTextStatusFlags::setFlags(const std::vector<ox3::cDeviceProperty>& flags, bool& changed) {
  indicators_->setFlags(flags, changed);
}

void cZelTextStatusFlags::clearFlags(bool& changed) {
  bool cleared = false;
  indicators_->clearFlags(cleared);
  // The size is computed only if the indicators changed, and changed reports that more room is
  // needed, unlike in setFlags, where it reports new contents.
  changed = cleared && computeMinSize();
}

// Applies the new minimum even when it is smaller, but returns true only if the width or the
// height has grown.
bool cZelTextStatusFlags::computeMinSize() {
  int oldWidth = 0, oldHeight = 0, width = 0, height = 0;
  getWidgetMinimumSize(oldWidth, oldHeight);
  if (cOxBoxSizer* sizer = getBoxSizer()) sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(width, height);
  return width > oldWidth || height > oldHeight;
}

std::string cZelTextStatusFlags::getLeftText() const { return left_->getLabel(); }
std::string cZelTextStatusFlags::getRightText() const { return right_->getLabel(); }

void cZelTextStatusFlags::on_display() { zelDisplayBackground(*this); }
