#ifndef OX_APP_PAGES_CZELCONFIGUREPAGE_H
#define OX_APP_PAGES_CZELCONFIGUREPAGE_H

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/treegrid/wxTreeGridProperties.h"
#include "gui/widgets/oxWidgetInstances.h"

class cZelGuiMainData;
class cZelConfigureTreeGrid;

// The "Configuration" page: a column of buttons beside the configuration
// tree, which edits a copy of the options. "Accept Changes" stores the
// copy (request 8 to the owner), "Cancel Changes" throws it away, both
// then ask the owner to close the page (27). "Accept Changes" is enabled
// exactly while edits are pending. The buttons and the tree are children;
// the data and the owner outlive the page. GUI thread only.
class cZelConfigurePage : public gtkOxWidget, public cZelVirtual {
 public:
  static constexpr long kSetToDefaults = 10011;
  static constexpr long kCancelChanges = 10012;
  static constexpr long kAcceptChanges = 10013;
  static constexpr long kMoveUp = 10014;
  static constexpr long kMoveDown = 10015;

  cZelConfigurePage(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner);
  ~cZelConfigurePage() override = default;

  // Only 80 (configuration changed elsewhere): reloads the copy, drops any
  // pending edit; true. Every other action gives false.
  bool executeAction(cZelAction& action);
  // The tree's 7 (edited) and 28 (movability); the rest goes to the owner.
  bool zelVirtualCallBack(cZelAction& action) override;
  using cZelVirtual::zelVirtualCallBack;
  void enableButtons(bool pending);

  void on_display() override;
  void on_commandEvent(long id) override;

  bool getFlagChangesPending() const { return mChangesPending; }
  cZelConfigureTreeGrid* getTree() const { return mTree; }
  oxBitmapButtonBar* getButtonBar() const { return mButtons; }

 private:
  void closePage();

  cZelGuiMainData& mMainData;
  cZelVirtual& mOwner;
  oxBitmapButtonBar* mButtons = nullptr;
  cZelConfigureTreeGrid* mTree = nullptr;
  wxTreeGridPropertiesConfiguration mGridConfiguration;
  bool mChangesPending = false;
};

#endif  // OX_APP_PAGES_CZELCONFIGUREPAGE_H
