#ifndef OX_APP_CONNECTIONS_CZELRESTOREPROFILEDIALOG_H
#define OX_APP_CONNECTIONS_CZELRESTOREPROFILEDIALOG_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/connections/cZelSavedProfile.h"
#include "app/views/zelMainTreeGridChannel.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"
#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxButton.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

class cZelGuiMainData;
class cZelProfileWrites;

namespace zel {
// 0 nothing chosen or nothing fits, 1 not assigned here, 2 same serial
// number, 3 same device kind only.
using saved_profile_match_type = uint32_t;
}  // namespace zel

namespace zelRestoreProfileDialog {

// Three rows per module entry (name, serial number, device kind) beside
// the saved module chosen for it. A module whose serial number a saved
// module carries starts with the first such module chosen. The entries,
// the profile and the call-back stay their owners'. Of several saved
// modules with one serial number (modules alike), each entry starts with
// one no earlier entry took, so every such saved module a connected module
// matches is chosen. The watch of the writes stays its owner's too.
class cZelRestoreGrid : public wxTreeGridImpl, public wxTreeGridVirtual {
 public:
  cZelRestoreGrid(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack,
                  std::vector<zelMainTreeGrid::cChannel>& entries, cZelProfileWrites& writes);

  // One write request (202) per entry with a chosen saved module, holding
  // the chosen kinds of values converted for the entry's device kind; no
  // confirmation is asked for them. A chosen value the entry's kind has no
  // place for is not written and is named first in a line of the device:
  // "The profile's Trip Current 1st Measurement Range (mA Range) of quarn
  // ZUZ have no place on …: not written.". The writes go to the watch, which says what each module
  // took once that is known; with no entry chosen, one line says so at
  // once. Lines of one device are said as that device's (zelProfileWrites::lineOf).
  void applyProfile(bool voltages, bool currents, bool flags, bool ramps);
  // The saved modules no entry has chosen, each as its name and, when it
  // has one, its serial number in brackets.
  std::vector<std::string> getUnmatchedProfileModules() const;

  unsigned getChosen(size_t entry) const { return entry < chosen_.size() ? chosen_[entry] : 0; }
  zel::saved_profile_match_type getMatch(size_t entry) const { return entry < match_.size() ? match_[entry] : 0; }

  unsigned treeGridVirtualGetNumberOfColumns() const override { return 3; }
  unsigned treeGridVirtualGetNumberOfRows() const override;
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override;
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  // The profile column's widest text among every module it may show, so
  // that a choice made later is not cut either.
  std::string treeGridVirtualGetValueForColWidthComputation(unsigned column) override;
  bool treeGridVirtualGetDefaultExpanded() const override { return true; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return true; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned column) const override;
  treeGridVirtual::data_type treeGridVirtualGetCellDataType(unsigned column, unsigned row) override;
  gtkOxBitmap* treeGridVirtualGetBitmap(unsigned column, unsigned row) override;
  bool treeGridVirtualIsEditable(unsigned column, unsigned row) override;
  long long treeGridVirtualGetIntegerValue(unsigned column, unsigned row) override;
  void treeGridVirtualSetIntegerValue(unsigned column, unsigned row, long long value) override;
  void treeGridVirtualGetEnumValues(unsigned column, unsigned row, std::vector<std::string>& texts,
                                    std::vector<bool>& enabled) override;
  bool treeGridVirtualGetCellColours(unsigned column, unsigned row, bool selected, unsigned& foreground,
                                     unsigned& background) override;

 private:
  // The number (from 1) of the first saved module with that serial number
  // that no entry before `before` chose, else of the first with it; 0 for
  // none or an empty serial number.
  unsigned firstFreeModuleWithSerial(const std::string& serial, size_t before) const;
  // The chosen saved module of entry, or null.
  const zelSavedProfile::cModuleProfile* chosenModule(size_t entry) const;
  // The writes of the chosen kinds of values of entry's chosen module, and
  // the names of those its device kind has no place for.
  void collectWrites(size_t entry, bool voltages, bool currents, bool flags, bool ramps,
                     std::vector<ox3::cDeviceProperty>& writes, std::vector<std::string>& unplaced) const;
  // The entry's row name, else its chosen module's name.
  std::string entryName(size_t entry) const;
  // The identifier of the one device all entries are on, else 0.
  uint32_t oneDeviceOfEntries() const;

  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
  std::vector<zelMainTreeGrid::cChannel>& entries_;
  cZelProfileWrites& writes_;
  std::vector<std::string> serial_;
  std::vector<uint32_t> kind_;
  std::vector<unsigned> chosen_;
  std::vector<zel::saved_profile_match_type> match_;
  std::vector<std::string> choices_;
  std::array<gtkOxBitmap, 4> icons_;
};

// The four kinds of values to load, enabled by what the profile holds.
class cZelRestoreFlags : public gtkOxWidget {
 public:
  // The check boxes' command ids.
  static constexpr long kLoadVoltages = 10114;
  static constexpr long kLoadCurrents = 10115;
  static constexpr long kLoadFlags = 10116;
  static constexpr long kLoadRamps = 10117;

  cZelRestoreFlags(gtkOxWidget* parent, cZelGuiMainData& data);
  void getFlags(bool& voltages, bool& currents, bool& flags, bool& ramps) const;
  void on_commandEvent(long id) override;

 private:
  gtkOxCheckBox* voltages_ = nullptr;
  gtkOxCheckBox* currents_ = nullptr;
  gtkOxCheckBox* ramps_ = nullptr;
  gtkOxCheckBox* flags_ = nullptr;
};

// The dialog's content: the grid, a line naming the profile's modules that
// no connected device matches (when there are any), the flags and
// "Cancel" / "Ok".
class cZelRestore : public cOxDialogMain {
 public:
  static constexpr long kCancel = 10112;
  static constexpr long kOk = 10113;

  cZelRestore(gtkGenericDialog* dialog, cZelGuiMainData& data, cZelVirtual& callBack,
              std::vector<zelMainTreeGrid::cChannel>& entries, cZelProfileWrites& writes);
  void on_commandEvent(long id) override;

  cZelRestoreGrid* getGrid() const { return grid_; }
  cZelRestoreFlags* getFlags() const { return flags_; }
  // The line naming the unmatched profile modules; null when every one is matched.
  gtkOxWidget* getUnmatchedLine() const { return unmatched_; }

 private:
  cZelRestoreGrid* grid_ = nullptr;
  gtkOxWidget* unmatched_ = nullptr;
  cZelRestoreFlags* flags_ = nullptr;
};

}  // namespace zelRestoreProfileDialog

// "Apply Profile": matches the loaded profile's modules to the modules of
// a page and writes the chosen values through the call-back; the watch
// says what became of them.
class cZelRestoreProfileDialog : public gtkGenericDialog {
 public:
  cZelRestoreProfileDialog(gtkOxWidget* parent, const std::string& title);
  void createDialog(cZelGuiMainData& data, cZelVirtual& callBack, std::vector<zelMainTreeGrid::cChannel>& entries,
                    cZelProfileWrites& writes);
  zelRestoreProfileDialog::cZelRestore* contents() const { return contents_; }

 private:
  zelRestoreProfileDialog::cZelRestore* contents_ = nullptr;
};

#endif  // OX_APP_CONNECTIONS_CZELRESTOREPROFILEDIALOG_H
