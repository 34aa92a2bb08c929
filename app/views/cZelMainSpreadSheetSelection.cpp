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

void cZelMainSpreadSheet::treeGridVirtualRowSelected(unsigned row, bool) {
  selectedRow_ = -1;
  const bool inRange = row < rows_.size();
  bool detail = false;
  if (inRange) {
    const auto kind = rows_[row].mRow.type;
    const auto page = page_.mPageType;
    detail = (checkIsCrateKind(kind) && page != 5) || (kind == kModule && page != 6) ||
             (kind == kChannel && page != 7);
  }
  if (detail) selectedRow_ = static_cast<int>(row);
  callBack_.zelVirtualCallBack(151, detail ? 1 : 0);
  if (!inRange || page_.mPageType != 4 || !data_.checkIfOnlyOverviewIsUsed()) return;
  const cDeviceProperty& p = rows_[row].mRow;
  cZelAction flags, plot;
  if (p.type == kSystem) {
    flags = cZelAction(184);
    plot = cZelAction(192);
  } else if (checkIsCrateKind(p.type)) {
    flags = cZelAction(185, asInt(p.crateIndex));
    plot = cZelAction(193, asInt(p.crateIndex));
  } else if (p.type == kModule) {
    flags = cZelAction(186, asInt(p.crateIndex), asInt(p.slotIndex));
    plot = cZelAction(194, asInt(p.crateIndex), asInt(p.slotIndex));
  } else if (p.type == kChannel) {
    flags = cZelAction(187, asInt(p.crateIndex), asInt(p.slotIndex), asInt(p.channelIndex));
    plot = cZelAction(195, asInt(p.crateIndex), asInt(p.slotIndex), asInt(p.channelIndex));
  }
  if (flags.type != 0) {
    callBack_.zelVirtualCallBack(flags);
    callBack_.zelVirtualCallBack(plot);
  }
  data_.mMenuActivationDevice = p;
  callBack_.zelVirtualCallBack(263);
}

void cZelMainSpreadSheet::treeGridVirtualRowDeselected(unsigned, bool) {
  if (page_.mPageType == 4 && data_.checkIfOnlyOverviewIsUsed() && selectedRow_ >= 0) {
    data_.clearDeviceForMenuActivation();
    callBack_.zelVirtualCallBack(263);
  }
  selectedRow_ = -1;
}

void cZelMainSpreadSheet::treeGridVirtualRowHeaderActivated(unsigned row) {
  if (data_.checkIfOnlyOverviewIsUsed() || row >= rows_.size()) return;
  const cDeviceProperty& p = rows_[row].mRow;
  cZelAction request;
  if (checkIsCrateKind(p.type) && page_.mPageType != 5)
    request = cZelAction(214, asInt(p.crateIndex));
  else if (p.type == kModule && page_.mPageType != 6)
    request = cZelAction(213, asInt(p.crateIndex), asInt(p.slotIndex));
  else if (p.type == kChannel && page_.mPageType != 7)
    request = cZelAction(212, asInt(p.crateIndex), asInt(p.slotIndex), asInt(p.channelIndex));
  if (request.type != 0) callBack_.zelVirtualCallBack(request);
}

void cZelMainSpreadSheet::treeGridVirtualRowHeaderWasResized(int width) {
  // A width that came from the flag table is not sent back to it.
  if (applyingRowHeaderWidth_ || !data_.mFlagStarted) return;
  cZelAction request(260, static_cast<long long>(width));
  callBack_.zelVirtualCallBack(request);
}

bool cZelMainSpreadSheet::treeGridVirtualRowIsDragged(unsigned row, bool) {
  if (data_.checkIfOnlyOverviewIsUsed() || row >= rows_.size()) return false;
  return zelMainTreeGrid::startCurveDrag(*this, data_, rows_[row].mRow);
}
