// Saving the shown modules to a profile file and restoring one.
#include <filesystem>
#include <memory>

#include "app/connections/cZelProfileWrites.h"
#include "app/connections/cZelRestoreProfileDialog.h"
#include "app/core/cZelGuiMainData.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "app/views/zelMainSpreadSheetKinds.h"
#include "base/files/cOxFilePath.h"
#include "devices/zel/zelActionNumbers.h"
#include "gui/backend/gtkApplicationRoot.h"

using namespace zelMainSpreadSheet;

namespace {

constexpr unsigned kProfileDone = 1;
constexpr unsigned kProfileRefused = 2;

}  // namespace

uint32_t cZelMainSpreadSheet::profileLineDevice() const {
  // The rows of one device make it the line's device.
  uint32_t device = 0;
  for (const zelMainTreeGrid::cChannel& row : rows_) {
    if (row.mDevice == nullptr) continue;
    if (device != 0 && row.mDevice->mDeviceId != device) return 0;
    device = row.mDevice->mDeviceId;
  }
  return device;
}

void cZelMainSpreadSheet::sayProfileLine(unsigned severity, const std::string& text) {
  cZelAction line = zelProfileWrites::lineOf(profileLineDevice(), severity, text);
  callBack_.zelVirtualCallBack(line);
}

void cZelMainSpreadSheet::sayProfileFileRefused(const std::string& failure) {
  const auto severity = static_cast<long long>(kProfileRefused);
  const std::string text = "Failed to open file. " + failure + ".";
  // The line stands where "Messages" shows the rows' device, without the
  // status bar, which keeps the bare words.
  const uint32_t device = profileLineDevice();
  cZelAction line = device == 0 ? cZelAction(zel::act_log_message_request, text, severity)
                                : cZelAction(zel::act_crate_message_request, static_cast<long long>(device), severity);
  if (device != 0) line.stringArguments.push_back(text);
  callBack_.zelVirtualCallBack(line);
  cZelAction status(zel::act_status_message_request, std::string("Failed to open file."), std::string(), severity);
  status.intArguments.push_back(zel::status_message_shown_only);
  callBack_.zelVirtualCallBack(status);
}

void cZelMainSpreadSheet::saveProfile() {
  cZelSavedProfile& profile = data_.mSavedProfile;
  profile.clear();
  if (rows_.empty()) return;
  uint32_t crate = 0, slot = 0;  // no device has identifier 0
  bool any = false;
  for (const zelMainTreeGrid::cChannel& row : rows_) {
    if (row.mDevice == nullptr || (row.mRow.crateIndex == crate && row.mRow.slotIndex == slot)) continue;
    crate = row.mRow.crateIndex;
    slot = row.mRow.slotIndex;
    if (profile.appendModule(*row.mDevice, crate, slot)) any = true;
  }
  if (!any) return;
  const std::string file = chooseProfileFile(true);
  if (file.empty()) return;
  // The store is written beside the old file and replaces it only whole.
  std::string failure;
  if (!profile.saveToFile(file, failure)) {
    sayProfileLine(kProfileRefused, "Failed to save file \"" + file + "\" (" + failure + ").");
    return;
  }
  sayProfileLine(kProfileDone, "Profile saved to \"" + file + "\".");
  // The settings name the profile at once, as their own write: the next
  // start offers it even after a kill before the background save. That
  // save follows as well, so that one it had under way writes no older
  // name last.
  data_.mSavedProfileFileName = file;
  data_.saveOptionsToConfig(getRoot());
  data_.mFlagOptionsChanged = true;
}

void cZelMainSpreadSheet::restoreProfile() {
  const std::string file = chooseProfileFile(false);
  if (file.empty()) return;
  std::string failure;
  if (!data_.mSavedProfile.loadFromFile(file, failure)) {
    sayProfileFileRefused(failure);
    return;
  }
  std::vector<zelMainTreeGrid::cChannel> entries;
  generateHandledDevices(entries);
  // The window is gone when the modal run returns; the shell and its
  // contents go with this call.
  auto dialog = std::make_unique<cZelRestoreProfileDialog>(this, "");
  dialog->createDialog(data_, *this, entries, profileWrites_);
  dialog->showDialogModal();
}

void cZelMainSpreadSheet::generateHandledDevices(std::vector<zelMainTreeGrid::cChannel>& entries) const {
  entries.clear();
  // One entry per module shown: crate, connection and system rows name no
  // module the dialog could restore. The channels of a device that is one
  // module (a serial-line module) carry no slot: the device is the module.
  uint32_t crate = 0, slot = 0;
  for (const zelMainTreeGrid::cChannel& row : rows_) {
    const uint32_t c = row.mRow.crateIndex, s = row.mRow.slotIndex;
    const bool channelOfDevice = s > kMaxIndex && row.mRow.channelIndex <= kMaxIndex;
    if (c > kMaxIndex || (s > kMaxIndex && !channelOfDevice) || (c == crate && s == slot) || row.mDevice == nullptr)
      continue;
    zelMainTreeGrid::cChannel entry = row;
    entry.mRow.type = kModule;
    entry.mRow.channelIndex = ox3::cDeviceProperty::noIndex;
    entries.push_back(std::move(entry));
    crate = c;
    slot = s;
  }
}

std::string cZelMainSpreadSheet::proposeProfileName(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (path.empty() || !fs::exists(path, error)) return path;
  const fs::path stored(path);
  const fs::path folder = stored.parent_path();
  const std::string stem = stored.stem().string();
  const std::string extension = stored.extension().string();
  for (unsigned n = 2;; ++n) {
    const fs::path next = folder / (stem + "-" + std::to_string(n) + extension);
    if (!fs::exists(next, error)) return next.string();
  }
}

std::string cZelMainSpreadSheet::chooseProfileFile(bool save) {
  ox3::cOxFilePath stored(save ? proposeProfileName(data_.mSavedProfileFileName) : data_.mSavedProfileFileName);
  oxDialogBoxes::cOpenMultipleFilesDialog request;
  request.flagOpen = !save;
  request.title = save ? "Save Profile" : "Restore Profile";
  request.fileName = save ? stored.fileName() : stored.name();
  stored.directoryUp();
  request.directory = stored.name();
  request.addAllFilesExtension();
  request.addExtension("db");
  openMultipleExistingFilesDialog(request);
  return request.fileNames.empty() ? std::string() : request.fileNames.front();
}
