/*
 * Keeps a spreadsheet row in step with its device by comparing change counters, and answers
 * questions about stale readings by passing the row's indices on to the device. checkForUpdates
 * fetches the two counters and leaves the comparison to applyCounters, which also serves callers
 * that already hold them. A row without a device reports no change and nothing stale.
 */
#include "app/views/zelMainTreeGridChannel.h"

#include "app/views/zelMainSpreadSheetKinds.h"
#include "devices/model/cDevice.h"

namespace zelMainTreeGrid {

bool cChannel::checkForUpdates(bool& structureChanged) {
  if (mDevice == nullptr) return false;
  unsigned structure = 0, value = 0;
  mDevice->deviceVirtualCheckForUpdates(structure, value);
  return applyCounters(structure, value, structureChanged);
}

bool cChannel::applyCounters(uint32_t structure, uint32_t value, bool& structureChanged) {
  // The test is for equality, not order, so a counter that restarts lower still counts as a
  // change. With 3 and 7 stored, incoming 3 and 8 refreshes the cells but leaves structureChanged
  // as it was.
  if (structure == mStructureCounter && value == mValueCounter) return false;
  if (structure != mStructureCounter) structureChanged = true;
  mStructureCounter = structure;
  mValueCounter = value;
  mRow.updateBeforeShow = true;
  for (ox3::cDeviceProperty& cell : mCells) cell.updateBeforeShow = true;
  return true;
}

bool cChannel::checkReadingIsStale() const {
  using namespace zelMainSpreadSheet;
  if (mDevice == nullptr) return false;
  if (mRow.type == kChannel) return mDevice->checkReadingIsStale(mRow.slotIndex, mRow.channelIndex);
  if (mRow.type == kModule) return mDevice->checkReadingIsStale(mRow.slotIndex);
  // A crate or connection row stands for all of its modules.
  if (mRow.type == kCrate || mRow.type == kSerialConnection || mRow.type == kCanConnection)
    return mDevice->checkAnyReadingIsStale();
  return false;
}

std::string cChannel::describeStaleReading() const {
  using namespace zelMainSpreadSheet;
  if (mDevice == nullptr) return std::string();
  if (mRow.type == kChannel) return mDevice->describeStaleReading(mRow.slotIndex, mRow.channelIndex);
  return mDevice->describeStaleReading(mRow.slotIndex);
}

bool cChannel::checkSameIdentity(const ox3::cDeviceProperty& identity) const {
  return mRow.type == identity.type && mRow.crateIndex == identity.crateIndex &&
         mRow.slotIndex == identity.slotIndex && mRow.channelIndex == identity.channelIndex;
}

}  // namespace zelMainTreeGrid
