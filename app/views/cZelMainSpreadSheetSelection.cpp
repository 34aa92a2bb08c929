// Selection, row-header activation and width, and row drags of the
// channel spreadsheet.
#include "app/core/cZelGuiMainData.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "app/views/zelMainSpreadSheetKinds.h"
#include "app/views/zelCurveDrag.h"

using ox3::cDeviceProperty;
using namespace zelMainSpreadSheet;

namespace {

int asInt(uint32_t index) { return static_cast<int>(index); }

}  // namespace

// Handles a selection in two steps: it decides whether the row can open a details page, then, in
// overview-only mode on the system page, asks for status flags and a plot of the chosen item.
void cZelMainSpreadSheet::treeGridVirtualRowSelected(unsigned row, bool) {
  // Cleared first, so that a row out of range or without details leaves no earlier index behind
  // for the deselect handler.
  selectedRow_ = -1;
  const bool inRange = row < rows_.size();
  bool detail = false;
  if (inRange) {
    const auto kind = rows_[row].mRow.type;
    const auto page = page_.mPageType;
    // A row offers details unless the page already shows its level: a module row counts on page 5
    // but not on page 6.
    detail = (checkIsCrateKind(kind) && page != 5) || (kind == kModule && page != 6) ||
             (kind == kChannel && page != 7);
  }
  if (detail) selectedRow_ = static_cast<int>(row);
  // Sent with 0 as well as 1, so that a command enabled by the previous row is switched off again.
  callBack_.zelVirtualCallBack(zel::act_enable_show_channel_details, detail ? 1 : 0);
  if (!inRange || page_.mPageType != zel::page_system || !data_.checkIfOnlyOverviewIsUsed()) return;
  const cDeviceProperty& p = rows_[row].mRow;
  cZelAction flags, plot;
  if (p.type == kSystem) {
    flags = cZelAction(zel::act_system_status_request);
    plot = cZelAction(zel::act_plot_system_request);
  } else if (checkIsCrateKind(p.type)) {
    flags = cZelAction(zel::act_crate_status_request, asInt(p.crateIndex));
    plot = cZelAction(zel::act_plot_crate_request, asInt(p.crateIndex));
  } else if (p.type == kModule) {
    flags = cZelAction(zel::act_module_status_request, asInt(p.crateIndex), asInt(p.slotIndex));
    plot = cZelAction(zel::act_plot_module_request, asInt(p.crateIndex), asInt(p.slotIndex));
  } else if (p.type == kChannel) {
    flags = cZelAction(zel::act_channel_status_request, asInt(p.crateIndex), asInt(p.slotIndex),
                       asInt(p.channelIndex));
    plot = cZelAction(zel::act_plot_channel_request, asInt(p.crateIndex), asInt(p.slotIndex),
                      asInt(p.channelIndex));
  }
  // Each branch above fills both actions together, so testing one is enough. A row of another kind
  // sends neither but still becomes the menu device.
  if (flags.type != 0) {
    callBack_.zelVirtualCallBack(flags);
    callBack_.zelVirtualCallBack(plot);
  }
  // Stored before the callback, so that a receiver reading it from the shared data finds the new
  // device.
  data_.mMenuActivationDevice = p;
  callBack_.zelVirtualCallBack(zel::act_menu_device_changed_request);
}

void cZelMainSpreadSheet::treeGridVirtualRowDeselected(unsigned, bool) {
  if (page_.mPageType == zel::page_system && data_.checkIfOnlyOverviewIsUsed() &&
      selectedRow_ >= 0) {
    data_.clearDeviceForMenuActivation();
    callBack_.zelVirtualCallBack(zel::act_menu_device_changed_request);
  }
  // Reset last, because the condition above still needs the old index.
  selectedRow_ = -1;
}

// Opens the details page for the row's level. A row whose level the page already shows leaves the
// request empty, and nothing is sent.
void cZelMainSpreadSheet::treeGridVirtualRowHeaderActivated(unsigned row) {
  if (data_.checkIfOnlyOverviewIsUsed() || row >= rows_.size()) return;
  const cDeviceProperty& p = rows_[row].mRow;
  cZelAction request;
  if (checkIsCrateKind(p.type) && page_.mPageType != zel::page_crate)
    request = cZelAction(zel::act_open_crate_details, asInt(p.crateIndex));
  else if (p.type == kModule && page_.mPageType != zel::page_module)
    request = cZelAction(zel::act_open_module_details, asInt(p.crateIndex), asInt(p.slotIndex));
  else if (p.type == kChannel && page_.mPageType != zel::page_channel)
    request = cZelAction(zel::act_open_channel_details, asInt(p.crateIndex), asInt(p.slotIndex),
                         asInt(p.channelIndex));
  if (request.type != zel::act_none) callBack_.zelVirtualCallBack(request);
}

void cZelMainSpreadSheet::treeGridVirtualRowHeaderWasResized(int width) {
  // A width that came from the flag table is not sent back to it.
  if (applyingRowHeaderWidth_) return;
  // Remembered even before the start has finished; only the request to the owner waits for the
  // started flag.
  ownRowHeaderWidth_ = width;
  if (!data_.mFlagStarted) return;
  cZelAction request(zel::act_spreadsheet_row_header_width_request, static_cast<long long>(width));
  callBack_.zelVirtualCallBack(request);
}

// Returns false, without starting a drag, in overview-only mode and for a row index past the end.
bool cZelMainSpreadSheet::treeGridVirtualRowIsDragged(unsigned row, bool) {
  if (data_.checkIfOnlyOverviewIsUsed() || row >= rows_.size()) return false;
  return zelMainTreeGrid::startCurveDrag(*this, data_, rows_[row].mRow);
}
