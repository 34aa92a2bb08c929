#ifndef OX_APP_CORE_CTUVOMAINFRAME_H
#define OX_APP_CORE_CTUVOMAINFRAME_H

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>

#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"

class cZelGuiMainData;
class cZelTabs;
class cZelToolBar;
class cZelPlotWidgetWrapper;
class cZelTextStatusFlags;

// The page that fills the top window and the base of the controller: it
// registers the application's glyph icons, reads the configuration, builds
// the tool bar, status line, plot and tab set, routes actions to them,
// refreshes the current crate on the tick and shuts the devices down when
// the window closes. zelVirtualCallBack stays for the controller.
class cTuvoMainFrame : public gtkOxWidget, public cZelVirtual {
 public:
  static constexpr long kAfterStartupEvent = 23877;

  cTuvoMainFrame(gtkOxWidget* parent, cZelGuiMainData& data);
  ~cTuvoMainFrame() override;

  void createMainFrame();
  // The router to the tab set, status line and plot; false when nobody
  // took the action.
  bool executeAction(cZelAction& action);
  // The current crate's counters; its curves are shown after a change.
  void handleUpdateTimer();
  // Tells of a configuration file or a stored device list that could not
  // be read, now that the Messages page takes it, and asks for the first
  // plots.
  void handleStartupImpl();
  // Only quitting (37); false for every other action.
  bool processCallBack(cZelAction& action);
  // The settings as the session leaves them, the window's last size among
  // them, saved now. When they cannot be written the user is told and
  // chooses: true closes (saved, or let go), false keeps the program running.
  bool saveSettingsBeforeClosing(int width, int height);
  // The same without the question: a failure is told on the Messages page
  // and standard error only. The file is written whether or not anything
  // changed since the last save; true when it was.
  bool saveSettingsWithoutQuestions(int width, int height);
  // The question of saveSettingsBeforeClosing after a save that failed:
  // true when the user lets the settings go, false keeps the program.
  bool askToEndWithoutTheSettings();
  // Detaches and deletes the devices; saves what saveSettingsBeforeClosing
  // did not already save or give up.
  void closing(int width, int height);
  void getTopWidgetSize(int& width, int& height) const;
  void showPlotPage();
  void configurationChanged() { generateLayout(); }
  std::string retrievePlotName() const;
  void setParentCallBack(cZelVirtual* parent) { mParentCallBack = parent; }

  void on_size(int width, int height) override;
  void on_commandEvent(long id) override;

  cZelTabs* getTabs() const { return mTabs; }
  cZelToolBar* getToolBar() const { return mToolBar; }
  cZelPlotWidgetWrapper* getPlot() const { return mPlot; }
  cZelTextStatusFlags* getStatusLine() const { return mStatusLine; }
  const zel::cPageContents& getContents() const { return mContents; }
  bool getFlagConfigNotLoaded() const { return mFlagConfigNotLoaded; }

 protected:
  // Waits for a background save of the settings still under way; the
  // controller that runs them has one.
  virtual void waitForBackgroundSave() {}

  cZelGuiMainData& mMainData;
  cZelVirtual* mParentCallBack = nullptr;

 private:
  void emptyLiveCurves();
  void embedCreatedPlot(cZelAction& action);
  void hideCurves(cZelAction& action);
  void clearAnnotations(cZelAction& action);
  void selectCrate(cZelAction& action);
  void passToTabsAndStatusLine(cZelAction& action);
  void registerGlyphIcons();

  cZelTextStatusFlags* mStatusLine = nullptr;
  cZelPlotWidgetWrapper* mPlot = nullptr;
  bool mFlagRefreshPending = false;
  uint32_t mStructureCounter = 0xFFFFFFFFu;
  uint32_t mValueCounter = 0xFFFFFFFFu;
  cZelTabs* mTabs = nullptr;
  cZelToolBar* mToolBar = nullptr;
  zel::cPageContents mContents;
  FT_Library mFreeType = nullptr;
  FT_Face mSymbolFontFace = nullptr;
  FT_Face mAwesomeFace = nullptr;
  bool mFlagConfigNotLoaded = false;
  // Set once the closing save ran or the user let the settings go.
  bool mSettingsSettled = false;
};

#endif  // OX_APP_CORE_CTUVOMAINFRAME_H
