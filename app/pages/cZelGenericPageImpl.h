#ifndef OX_APP_PAGES_CZELGENERICPAGEIMPL_H
#define OX_APP_PAGES_CZELGENERICPAGEIMPL_H

#include <cstdint>
#include <optional>
#include <string>

#include "app/connections/cZelConnectionsCommand.h"
#include "app/connections/cZelDeviceScanner.h"
#include "app/connections/cZelNetworkCanBusScanner.h"
#include "app/connections/cZelSerialDeviceScanner.h"
#include "app/connections/cZelSocketCanBusScanner.h"
#include "app/connections/cZelWindowsCanBusScanner.h"
#include "app/core/cZelVirtualWithTreadQueue.h"
#include "devices/model/cDeviceProperty.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/widgets/oxWidgetInstances.h"

class cZelGuiMainData;
class cZelMainTreeGrid;
class cZelMainSpreadSheet;
class cZelFlagSpreadSheet;
class cZelPlotWidgetWrapper;
class cZelDeviceConfiguration;
class cZelDeviceLogger;
class cZelAgentCommand;
namespace ox3 {
class cZelPageHeader;
class cZelFileLogger;
class cZelTextDescription;
}  // namespace ox3

namespace zelGenericPageImpl {

// A label in two columns: a text of three or more lines is split in half,
// the left column taking the larger half.
class cText : public gtkOxWidget {
 public:
  cText(gtkOxWidget* parent, const std::string& label);
  ~cText() override;

  // False when the label is unchanged. grew: the minimum size grew.
  bool setLabel(const std::string& label, bool& grew);
  bool setLabel(const std::string& label);
  const std::string& getLabel() const { return mLabel; }
  const oxTextWidget* leftColumn() const { return mLeft; }
  const oxTextWidget* rightColumn() const { return mRight; }
  void on_display() override;

 private:
  oxTextWidget* mLeft;
  oxTextWidget* mRight;
  std::string mLabel;
};

}  // namespace zelGenericPageImpl

// The contents of a generic page: it creates the views its page kind needs
// once and afterwards shows and hides them, keeps the page's own selection
// and title, answers the shell's questions about the shown views, the
// selection's device flags and device menu, and routes actions to its views
// and their requests to the shell.
//
// Views are children of the contents and die with them; the contents never
// delete or replace a view. Pages of kinds 5, 6 and 7 rebuild in place when
// the user moves between crate, module and channel; every other kind keeps
// the views of its first build. GUI thread only.
class cZelGenericPageImpl : public gtkOxWidget, public cZelVirtual {
 public:
  // Event the page posts to itself until the application has started, then
  // asks its owner for a plot (act_create_plot_request), unless it has been closed.
  static constexpr long kPlotRequestEvent = 22877;

  cZelGenericPageImpl(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack,
                      zel::zel_page_type kind, uint32_t uniqueId);
  ~cZelGenericPageImpl() override;
  cZelGenericPageImpl(const cZelGenericPageImpl&) = delete;
  cZelGenericPageImpl& operator=(const cZelGenericPageImpl&) = delete;

  void createGenericPage(zel::zel_page_type kind);

  // --- actions and requests ---
  bool executeAction(cZelAction& action);
  bool executeAction(zel::zel_action_type type);
  bool zelVirtualCallBack(cZelAction& action) override;
  using cZelVirtual::zelVirtualCallBack;

  // --- selection ---
  // The record of the view that shows the selection, else the own record.
  zel::cPageContents* contents() const;
  const zel::cPageContents& ownContents() const { return mOwn; }
  zel::zel_page_type getPageType() const { return mOwn.mPageType; }
  uint32_t getGenericPageUniqueId() const { return mUniqueId; }
  // Device status code the last tick read for the selection; 2: off.
  int32_t getStatusCode() const { return mStatusCode; }
  // Whether the last tick found the selection switched off: by its on/off
  // setting where its device gives one (a channel switched off still
  // ramps down), else by its status code.
  bool checkSelectionIsSwitchedOff() const { return mSwitchedOff; }
  bool getDeviceFlags(ox3::device::cDeviceFlags& flags);
  bool getDeviceMenu(ox3::device::cDeviceMenuEntry& menu, const ox3::device::cDeviceMenuOptions& options);
  bool executeDeviceMenuEntry(const ox3::device::cDeviceMenuEntry& entry, bool checked);

  // --- view switches ---
  bool showPlotPage(bool show);
  void showStatusFlags(bool show);
  void showConfiguration();
  void closeConfiguration();
  void showLogger();
  void configurationChanged();
  void hideConnections();
  void updateButtonActivation();
  void updateHeader(bool force);
  int showCrate(cZelAction& action);
  int showSlot(cZelAction& action);
  int showChannel(cZelAction& action);
  void createStatusFlags();

  // --- which views are shown (false when missing) ---
  bool checkSpreadSheetIsShown() const;
  bool checkStatusIsShown() const;
  bool checkPlotIsShown() const;
  bool checkLoggerIsShown() const;
  bool checkConfigurationIsShown() const;
  bool checkNetworkConnectionIsShown() const;
  bool checkUpIsPossible() const { return false; }
  void computeMinimumSizeRecursively();

  // --- the views, null until created ---
  zelGenericPageImpl::cText* getTextLabel() const { return mTextLabel; }
  zelGenericPageImpl::cText* getStatusLabel() const { return mStatusLabel; }
  ox3::cZelPageHeader* getPageHeader() const { return mPageHeader; }
  cZelMainTreeGrid* getDeviceTree() const { return mTree; }
  cZelMainSpreadSheet* getSpreadSheet() const { return mSpreadSheet; }
  cZelFlagSpreadSheet* getFlagTable() const { return mFlags; }
  cZelPlotWidgetWrapper* getPlot() const { return mPlot; }
  cZelDeviceConfiguration* getParameterGrid() const { return mConfiguration; }
  cZelDeviceLogger* getMessageLog() const { return mLogger; }
  ox3::cZelFileLogger* getFileLogger() const { return mFileLogger; }
  ox3::cZelTextDescription* getFlagHelpText() const { return mHelpText; }
  cZelAgentCommand* getAgentForm() const { return mAgent; }
  cZelVirtualWithTreadQueue<cZelConnectionsCommand>* getSnmpForm() const { return mSnmpForm; }
  cZelVirtualWithTreadQueue<cZelSerialDeviceScanner>* getSerialForm() const { return mSerialForm; }
  cZelVirtualWithTreadQueue<cZelWindowsCanBusScanner>* getUsbCanForm() const { return mUsbCanForm; }
  cZelVirtualWithTreadQueue<cZelSocketCanBusScanner>* getSocketCanForm() const { return mSocketCanForm; }
  cZelVirtualWithTreadQueue<ox3::cZelDeviceScanner>* getScannerForm() const { return mScannerForm; }

  void on_display() override;
  void on_commandEvent(long id) override;

 private:
  // The actions of the connection forms and of the views; nullopt passes
  // one on to every view.
  std::optional<bool> executeConnectionAction(cZelAction& action);
  std::optional<bool> executeViewAction(cZelAction& action);
  // A search or an interrupt goes to the form in view.
  std::optional<bool> runInShownForm(cZelAction& action);
  void switchToForm(gtkOxWidget* form);
  // The plot of act_plot_created, when this page asked for it.
  bool embedPlot(cZelAction& action);
  void showValueSpreadsheet();
  bool updateTick(cZelAction& action);
  void showSettings(cZelAction& action);
  bool broadcast(cZelAction& action);
  bool afterBroadcast(cZelAction& action, bool result);
  bool statusRouting(cZelAction& action);
  void tickRefresh();
  // The steps of createGenericPage.
  void createConnectionForms(bool tuvo);
  void hideContentViews();
  void showTree(zel::zel_page_type kind);
  void layOutViews();
  static bool shown(const gtkOxWidget* view);
  // Shows or hides a view the page may not have made.
  static void showView(gtkOxWidget* view, bool visible);
  // Every existing view in broadcast order.
  template <class F>
  void forEachView(F&& f);
  void connectionSwitch(gtkOxWidget* form);
  // The label shows text; the page is laid out when the label grew.
  void showInLabel(zelGenericPageImpl::cText* label, const std::string& text);

  uint32_t mUniqueId;
  cZelGuiMainData* mMainData;
  cZelVirtual* mCallBack;
  ox3::cZelPageHeader* mPageHeader = nullptr;
  zelGenericPageImpl::cText* mTextLabel = nullptr;
  cZelVirtualWithTreadQueue<cZelConnectionsCommand>* mSnmpForm = nullptr;
  cZelVirtualWithTreadQueue<cZelSerialDeviceScanner>* mSerialForm = nullptr;
  cZelVirtualWithTreadQueue<cZelWindowsCanBusScanner>* mUsbCanForm = nullptr;
  cZelVirtualWithTreadQueue<cZelSocketCanBusScanner>* mSocketCanForm = nullptr;
  // No operation creates it; the layout and the routing still name it.
  cZelVirtualWithTreadQueue<cZelNetworkCanBusScanner>* mNetworkCanForm = nullptr;
  cZelVirtualWithTreadQueue<ox3::cZelDeviceScanner>* mScannerForm = nullptr;
  cZelAgentCommand* mAgent = nullptr;
  cZelMainTreeGrid* mTree = nullptr;
  cZelMainSpreadSheet* mSpreadSheet = nullptr;
  zelGenericPageImpl::cText* mStatusLabel = nullptr;
  cZelFlagSpreadSheet* mFlags = nullptr;
  cZelPlotWidgetWrapper* mPlot = nullptr;
  ox3::cZelTextDescription* mHelpText = nullptr;
  cZelDeviceConfiguration* mConfiguration = nullptr;
  cZelDeviceLogger* mLogger = nullptr;
  ox3::cZelFileLogger* mFileLogger = nullptr;
  zel::cPageContents mOwn;
  int32_t mStatusCode = 0;
  bool mSwitchedOff = false;
  cOxBoxSizer* mSizer = nullptr;
  // Set by act_closing: the page has left its notebook and asks for no plot.
  bool mFlagClosed = false;
};

#endif  // OX_APP_PAGES_CZELGENERICPAGEIMPL_H
