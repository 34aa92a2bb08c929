/*
 * Runs the main page: it builds tool bar, status line, plot and tabs and passes actions between
 * them and the application data. Actions arrive in executeAction, which sends them on or calls a
 * method here. On update ticks the selected crate's counters are compared with the stored ones,
 * and its curves are shown anew once the structure has changed. Quitting saves the settings, asks
 * the user if that failed, and only then takes the devices down. The icon faces are loaded before
 * the parts are made and released in the destructor.
 */
#include "app/core/cTuvoMainFrame.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/core/cZelSettingsOwnership.h"
#include "app/core/zelIconFonts.h"
#include "app/pages/cZelTabs.h"
#include "app/pages/cZelToolBar.h"
#include "app/views/cZelPlotWidgetWrapper.h"
#include "app/views/cZelTextStatusFlags.h"
#include "base/cOxLoggerCallBack.h"
#include "devices/model/cDevice.h"
#include "devices/zel/cCurveDefinition.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/oxDialogBoxes.h"

namespace {

// Start value of the update counters. Any other structure count a device reports differs from it,
// so the first check after a reset sees a change.
constexpr uint32_t kNone = 0xFFFFFFFFu;

enum class iconFont { symbol, awesome };

// One row of the table below. All but font goes to insertGlyphIcon as it stands, and the
// destructor uses bitmapId again to take the face out.
struct glyphIcon {
  unsigned bitmapId;
  iconFont font;
  double size;
  unsigned codePoint;
  unsigned colour;  // red * 65536 + green * 256 + blue; 0 for none
};

// rgb(237, 51, 14) is 15532032 + 13056 + 14 = 15545102. Each part must stay within 0 to 255 or it
// runs into its neighbour; black gives 0, which the table reads as no colour.
constexpr unsigned rgb(unsigned r, unsigned g, unsigned b) { return r * 65536 + g * 256 + b; }

// Registered in this order: a later entry of the same id replaces an
// earlier one (id 102 ends as the awesome bug at size 12).
const glyphIcon kGlyphIcons[] = {
    {95, iconFont::symbol, 10, 0xE163, 0},
    {102, iconFont::symbol, 11, 0xE056, 0},
    {109, iconFont::symbol, 11, 0xE175, 0},
    {69, iconFont::symbol, 10, 0xE013, 0},
    {58, iconFont::symbol, 12, 0xE014, rgb(237, 51, 14)},
    {39, iconFont::symbol, 12, 0xE019, 0},
    {112, iconFont::symbol, 10, 0xE003, 0},
    {34, iconFont::symbol, 11.5, 0xE086, rgb(83, 65, 219)},
    {177, iconFont::symbol, 11.5, 0xE085, 0},
    {140, iconFont::symbol, 10, 0xE137, 0},
    {93, iconFont::symbol, 10, 0xE020, 0},
    {6, iconFont::symbol, 10, 0xE118, 0},
    {4, iconFont::symbol, 11, 0xE172, 0},
    {43, iconFont::symbol, 11.5, 0xE086, rgb(83, 65, 219)},
    {44, iconFont::symbol, 12, 0xE014, rgb(237, 51, 14)},
    {59, iconFont::symbol, 12, 0xE014, rgb(237, 161, 14)},
    {45, iconFont::symbol, 12, 0xE014, rgb(237, 161, 14)},
    {106, iconFont::awesome, 10, 0xF201, 0},
    {176, iconFont::awesome, 10, 0xF201, 0},
    {12, iconFont::awesome, 12, 0xF0CE, 0},
    {104, iconFont::awesome, 13, 0xF067, 0},
    {60, iconFont::awesome, 11, 0xF071, rgb(237, 51, 14)},
    {42, iconFont::awesome, 11, 0xF071, rgb(237, 51, 14)},
    {61, iconFont::awesome, 11, 0xF071, rgb(237, 161, 14)},
    {47, iconFont::awesome, 11, 0xF071, rgb(237, 161, 14)},
    {28, iconFont::awesome, 12, 0xF188, 0},
    {102, iconFont::awesome, 12, 0xF188, 0},
    {48, iconFont::awesome, 11, 0xF188, 0},
    {33, iconFont::awesome, 11, 0xF0C8, rgb(237, 229, 14)},
    {49, iconFont::awesome, 11, 0xF0C8, rgb(237, 229, 14)},
    {113, iconFont::awesome, 11, 0xF0E8, 0},
    {90, iconFont::awesome, 11, 0xF021, 0},
    {50, iconFont::symbol, 17, 0xE086, rgb(83, 65, 219)},
    {52, iconFont::symbol, 17, 0xE014, rgb(237, 51, 14)},
    {53, iconFont::symbol, 17, 0xE014, rgb(237, 161, 14)},
    {55, iconFont::awesome, 18, 0xF071, rgb(237, 161, 14)},
    {54, iconFont::awesome, 18, 0xF071, rgb(237, 51, 14)},
    {56, iconFont::awesome, 18, 0xF188, 0},
    {62, iconFont::awesome, 18, 0xF0C8, rgb(237, 229, 14)},
    {51, iconFont::awesome, 18, 0xF0C8, rgb(237, 51, 14)},
};

// FreeType reads the bytes in place and does not copy them, so they must stay alive until
// FT_Done_Face. Null comes back for a missing library as well as for bytes that FreeType cannot
// open.
FT_Face faceFromMemory(FT_Library library, std::span<const unsigned char> bytes) {
  FT_Face face = nullptr;
  if (library == nullptr ||
      FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
    return nullptr;
  return face;
}

}  // namespace

cTuvoMainFrame::cTuvoMainFrame(gtkOxWidget* parent, cZelGuiMainData& data)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0), mMainData(data) {
  setWidgetLabel("cTuvoMainFrame");
  createMainFrame();
}

cTuvoMainFrame::~cTuvoMainFrame() {
  // The root outlives this page: it must not keep faces that go now.
  if (mAwesomeFace != nullptr)
    for (const glyphIcon& icon : kGlyphIcons)
      getRoot().insertGlyphIcon(icon.bitmapId, nullptr, 0, 0, 0, 0, 0);
  // Faces go before the library: FT_Done_FreeType frees the faces it still holds, so releasing one
  // afterwards would touch freed memory.
  if (mSymbolFontFace != nullptr) FT_Done_Face(mSymbolFontFace);
  if (mAwesomeFace != nullptr) FT_Done_Face(mAwesomeFace);
  if (mFreeType != nullptr) FT_Done_FreeType(mFreeType);
}

void cTuvoMainFrame::registerGlyphIcons() {
  // A failed start leaves the pointer null, which faceFromMemory turns into null faces; the page
  // then runs without these icons.
  if (FT_Init_FreeType(&mFreeType) != 0) mFreeType = nullptr;
  mSymbolFontFace = faceFromMemory(mFreeType, zelIconFonts::symbolFont());
  mAwesomeFace = faceFromMemory(mFreeType, zelIconFonts::awesomeFont());
  // Nothing is registered without the awesome face, and the destructor tests the same face before
  // it takes icons out; the two tests must match.
  if (mAwesomeFace == nullptr) return;
  for (const glyphIcon& icon : kGlyphIcons) {
    FT_Face face = icon.font == iconFont::symbol ? mSymbolFontFace : mAwesomeFace;
    getRoot().insertGlyphIcon(icon.bitmapId, face, icon.size, icon.codePoint, icon.colour, 0, 0);
  }
}

void cTuvoMainFrame::createMainFrame() {
  mParentCallBack = nullptr;
  mFlagRefreshPending = false;
  mFlagConfigNotLoaded = false;
  mStructureCounter = kNone;
  mValueCounter = kNone;
  registerGlyphIcons();
  // Read before the parts are made, as each of them is given mMainData. A failed load is only
  // noted here; the first tick or the end of the session acts on it.
  if (!mMainData.loadFromConfig(getRoot())) mFlagConfigNotLoaded = true;
  mMainData.removeLeftoverTemporaries();
  getRoot().flagDetachableTabs = false;

  mTabs = new cZelTabs(this, mMainData, *this);
  mToolBar = new cZelToolBar(this, mMainData, *this);
  mToolBar->createToolbar();
  mPlot = new cZelPlotWidgetWrapper(this, mMainData, *this);
  mStatusLine = new cZelTextStatusFlags(this, mMainData, *this, "No connection", "");

  auto* sizer = new cOxBoxSizer(3, 1);
  // Rows 0 to 2 hold tool bar, status line and plot and do not grow; the tabs are added fourth and
  // are left out of this loop.
  for (unsigned row = 0; row < 3; ++row) sizer->setRowIsGrowable(row, false);
  sizer->maxPaddingVer = 5;
  sizer->maxPaddingHor = 5;
  sizer->addManagedWidget(mToolBar);
  sizer->addManagedWidget(mStatusLine);
  sizer->addManagedWidget(mPlot);
  sizer->addManagedWidget(mTabs);
  setBoxSizer(sizer);

  mTabs->createTabsForSingleDeviceZuz();
  // The plot is in the sizer from the start but hidden, until showPlotPage brings it up.
  mPlot->boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(false);
}

void cTuvoMainFrame::passToTabsAndStatusLine(cZelAction& action) {
  if (mTabs != nullptr) mTabs->executeAction(action);
  if (mStatusLine != nullptr) mStatusLine->executeAction(action);
}

// Sends each action to the parts that need it. True means dealt with; the requests for the
// hardware browser and the device information alone give false, which leaves them to the caller.
// An action not listed goes to the tabs.
bool cTuvoMainFrame::executeAction(cZelAction& action) {
  const unsigned number = action.type;
  switch (number) {
    case zel::act_closing:
    case zel::act_selection_reset:
    case zel::act_show_system_details:
    case zel::act_show_crate_details:
    case zel::act_show_module_details:
    case zel::act_show_channel_details:
    case zel::act_crate_shown:
    case zel::act_module_shown:
    case zel::act_channel_shown:
    case zel::act_system_shown: passToTabsAndStatusLine(action); return true;
    case zel::act_configuration_changed:
      generateLayout();
      if (mToolBar != nullptr) mToolBar->executeAction(action);
      if (mPlot != nullptr) mPlot->executeAction(action);
      if (mTabs != nullptr) mTabs->executeAction(action);
      return true;
    case zel::act_page_visible_flags_changed:
    case zel::act_menu_device_changed:
      if (mToolBar != nullptr) mToolBar->executeAction(action);
      if (mTabs != nullptr) mTabs->executeAction(action);
      return true;
    case zel::act_first_tick:
      // A file that could not be read gets no first record: it is kept.
      if (mFlagConfigNotLoaded && mMainData.configUnreadableReason().empty()) mMainData.mFlagOptionsChanged = true;
      // Cleared so that this happens once. If the program ends before the first tick,
      // saveSettingsWithoutQuestions finds the flag still set and marks the options as changed
      // itself.
      mFlagConfigNotLoaded = false;
      return true;
    case zel::act_plot_created: embedCreatedPlot(action); return true;
    case zel::act_show_hardware_browser:
    case zel::act_show_device_information: return false;
    case zel::act_plot_mode_voltages:
    case zel::act_plot_mode_currents:
    case zel::act_plot_mode_temperatures:
    case zel::act_plot_mode_powers:
    case zel::act_plot_mode_two_plots:
      if (mPlot != nullptr) {
        mPlot->executeAction(action);
        showPlotPage();
      }
      return true;
    case zel::act_plot_curves_hidden: hideCurves(action); return true;
    case zel::act_empty_live_curves: emptyLiveCurves(); return true;
    case zel::act_relayout: generateLayout(); return true;
    case zel::act_update_tick:
      handleUpdateTimer();
      if (mPlot != nullptr) mPlot->executeAction(action);
      passToTabsAndStatusLine(action);
      return true;
    case zel::act_device_added: selectCrate(action); return true;
    case zel::act_device_removed:
      // The plot takes out the curves of that crate alone: a device that
      // leaves the list of found ones was never in it.
      if (mPlot != nullptr) mPlot->executeAction(action);
      passToTabsAndStatusLine(action);
      return true;
    case zel::act_annotate_message:
    case zel::act_annotate_message_anew:
    case zel::act_annotate_other_message:
    case zel::act_annotate_other_message_anew:
      if (mPlot != nullptr) mPlot->executeAction(action);
      return true;
    case zel::act_clear_annotations: clearAnnotations(action); return true;
    default:
      if (mTabs != nullptr) mTabs->executeAction(action);
      return true;
  }
}

void cTuvoMainFrame::embedCreatedPlot(cZelAction& action) {
  // A plot page answers the main page's request (identifier 0) or the
  // details page whose identifier it carries; a page without one (the
  // viewer's editor tab of a command file) answers nobody.
  long long requester = 0;
  if (!action.getIntArgument(requester, 0)) return;
  if (requester != 0) {
    if (mTabs != nullptr) mTabs->executeAction(action);
  } else if (mPlot != nullptr && mPlot->checkIsEmpty()) {
    mPlot->executeAction(action);
    showPlotPage();
  }
}

void cTuvoMainFrame::hideCurves(cZelAction& action) {
  if (mTabs != nullptr) {
    // The tabs are sent "*" whatever the action names, while the plot gets the action itself.
    cZelAction all(zel::act_clear_plot, std::string("*"));
    mTabs->executeAction(all);
  }
  if (mPlot == nullptr) return;
  mPlot->executeAction(action);
  if (mPlot->boxSizerVirtualCheckWidgetIsVisibleToSizer()) {
    mPlot->boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(false);
    generateLayout();
  }
}

void cTuvoMainFrame::clearAnnotations(cZelAction& action) {
  if (mTabs == nullptr) return;
  // Without a curve named, the annotations of every curve go.
  if (action.stringArguments.empty()) {
    cZelAction all(zel::act_clear_annotations, std::string("*"));
    mTabs->executeAction(all);
  } else {
    mTabs->executeAction(action);
  }
}

void cTuvoMainFrame::emptyLiveCurves() {
  // Collected under the store's mutex, cleared one by one with it: the
  // section's own clearing takes the same mutex.
  ox3::cZelCurveData& store = mMainData.getCurveData();
  std::vector<cOxWpDataSection*> sections;
  {
    ox3::cOxScopedLock lock(store.mutex());
    if (store.files().empty()) return;
    for (cOxWpDataSection& section : store.files().front().sections()) sections.push_back(&section);
  }
  for (cOxWpDataSection* section : sections) section->lockAndClearData();
  // The mutex was free in between, so the file list is tested again before front() is used.
  ox3::cOxScopedLock lock(store.mutex());
  if (!store.files().empty()) store.files().front().setChangedLocked(true);
}

void cTuvoMainFrame::selectCrate(cZelAction& action) {
  if (mTabs == nullptr) return;
  const long long crate = action.getIntArgument(0);
  // handleUpdateTimer finds its crate through mContents, so this must be set before the call at
  // the end.
  mContents = zel::cPageContents();
  mContents.mPageType = zel::page_crate;
  mContents.mCrate = static_cast<int32_t>(crate);
  mContents.mSlot = -1;
  mContents.mChannel = -1;
  cZelAction details(zel::act_show_crate_details, crate);
  mTabs->executeAction(details);
  if (mPlot != nullptr) {
    cZelAction plotCrate(zel::act_plot_crate, crate);
    mPlot->executeAction(plotCrate);
  }
  if (mStatusLine != nullptr) {
    cZelAction statusCrate(zel::act_show_crate_details, crate);
    mStatusLine->executeAction(statusCrate);
  }
  cZelAction refresh(zel::act_show_channel_list);
  mTabs->executeAction(refresh);
  // With the flag set and both counters back at kNone, the call below tries to show the curves at
  // once instead of waiting for a tick.
  mFlagRefreshPending = true;
  mStructureCounter = kNone;
  mValueCounter = kNone;
  handleUpdateTimer();
}

// Example: after selectCrate the stored structure count is kNone; a device that reports 5 sets the
// flag, and 5 is stored. Once the curves are shown, the next tick finds 5 again and stops at the
// flag test. A changed value count is stored but causes no refresh.
void cTuvoMainFrame::handleUpdateTimer() {
  ox3::cDevice* crate = mMainData.findCrate(static_cast<uint32_t>(mContents.mCrate));
  if (crate == nullptr) return;
  unsigned structure = mStructureCounter, value = mValueCounter;
  crate->deviceVirtualCheckForUpdates(structure, value);
  mValueCounter = value;
  if (structure != mStructureCounter) {
    mStructureCounter = structure;
    mFlagRefreshPending = true;
  }
  if (!mFlagRefreshPending) return;
  ox3::cDeviceProperty wholeCrate;
  wholeCrate.type = ox3::deviceProperty::type_crate;
  std::vector<zel::cCurveDefinition> curves;
  crate->deviceVirtualGetAssociatedCurves(wholeCrate, curves);
  // Leaves mFlagRefreshPending set, so later ticks ask again until the device has curves.
  if (curves.empty()) return;
  cZelAction clear(zel::act_viewer_open_plugin_file);
  executeAction(clear);
  mFlagRefreshPending = false;
  cZelAction show(zel::act_plot_mode_voltages);
  executeAction(show);
}

// Reports each reading problem on its own line, then queues the event from which on_commandEvent
// asks for the first plots.
void cTuvoMainFrame::handleStartupImpl() {
  // Errors: the Messages page's default filter hides warnings, and what
  // could not be read is gone for the session.
  const auto tell = [this](const std::string& text) {
    cZelAction note(zel::act_status_message_request, text, static_cast<long long>(ox3::oxLogLevel::log_error));
    zelVirtualCallBack(note);
  };
  if (!mMainData.configUnreadableReason().empty()) tell(mMainData.configUnreadableText());
  if (!mMainData.savedDevicesUnreadableReason().empty()) tell(mMainData.savedDevicesUnreadableText());
  if (!mMainData.settingsUnguardedText().empty()) tell(mMainData.settingsUnguardedText());
  // Last, so that the status bar keeps what the user can do about it.
  const std::string foreign = cZelSettingsOwnership(mMainData.getConfigFileName()).text();
  if (!foreign.empty()) tell(foreign);
  insertCommandEvent(kAfterStartupEvent);
}

void cTuvoMainFrame::on_commandEvent(long id) {
  if (id != kAfterStartupEvent) return;
  // Until the data is marked as started the event puts itself back in the queue, so no plot is
  // requested too early.
  if (!mMainData.mFlagStarted) {
    insertCommandEvent(kAfterStartupEvent);
    return;
  }
  for (int i = 0; i < 2; ++i) {
    // The 0 is the identifier that embedCreatedPlot takes for the main page's own request.
    cZelAction action(zel::act_create_plot_request, std::string(), 0LL);
    zelVirtualCallBack(action);
  }
}

// Handles quitting and returns false for any other action. With a parent callback set, the quit is
// passed up and nothing is saved or closed here; otherwise the settings are saved, the page is
// closed and the GTK main loop ends.
bool cTuvoMainFrame::processCallBack(cZelAction& action) {
  if (action.type != zel::act_quit) return false;
  if (mParentCallBack != nullptr) {
    mParentCallBack->zelVirtualCallBack(action);
    return true;
  }
  int width = 0, height = 0;
  getWidgetSize(width, height);
  // True although the program goes on: the quit was dealt with, and the user chose to stay.
  if (!saveSettingsBeforeClosing(width, height)) return true;
  closing(width, height);
  if (auto* parent = getParentWidgetPtr()) parent->closeWidget();
  gtk_main_quit();
  return true;
}

bool cTuvoMainFrame::saveSettingsWithoutQuestions(int width, int height) {
  // Tells closing not to save a second time. It is set before the outcome is known; after a failed
  // save askToEndWithoutTheSettings sets it anew from the user's answer.
  mSettingsSettled = true;
  // As the first tick does: a file without the options gets them.
  if (mFlagConfigNotLoaded) mMainData.mFlagOptionsChanged = true;
  if (width != mMainData.mWindowWidth || height != mMainData.mWindowHeight) {
    mMainData.mWindowWidth = width;
    mMainData.mWindowHeight = height;
    mMainData.mFlagOptionsChanged = true;
  }
  // Written also when nothing changed since the last save: at every end the
  // file shows the session as it ended, as the viewer's does. A background
  // save still writing goes first, so that the end's save is the last.
  waitForBackgroundSave();
  return mMainData.saveAtEnd(getRoot());
}

bool cTuvoMainFrame::saveSettingsBeforeClosing(int width, int height) {
  return saveSettingsWithoutQuestions(width, height) || askToEndWithoutTheSettings();
}

bool cTuvoMainFrame::askToEndWithoutTheSettings() {
  // The program is about to end: a message on its pages would go unread.
  oxDialogBoxes::cMessageBoxDialogData box;
  box.title = "Warning";
  box.text = "Could not save configuration to " + mMainData.getConfigFileName() + " (" +
             mMainData.lastSaveFailure() + ").\nThe changes of this session will be lost.";
  box.kind = 1;
  box.flagFirstButton = true;
  box.flagSecondButton = true;
  showModalMessageBoxDialog(box);
  // Answer 1 ends the program without the settings. Any other keeps it running: the flag goes back
  // to false and background saves resume.
  mSettingsSettled = box.answer == 1;
  if (!mSettingsSettled) mMainData.resumeBackgroundSaves();
  return mSettingsSettled;
}

void cTuvoMainFrame::closing(int width, int height) {
  // For a closing that did not come through processCallBack, which has settled the settings by
  // now.
  if (!mSettingsSettled) saveSettingsBeforeClosing(width, height);
  // The callback goes first, so that the data no longer calls back while pages and devices are
  // taken down. Devices are removed, then the queue is closed, and only after that are they
  // deleted; keep this order.
  mMainData.setCallBackPtr(nullptr);
  mMainData.mFlagStarted = false;
  cZelAction closed(zel::act_closing);
  executeAction(closed);
  mMainData.removeAllDevices();
  mMainData.closeExecutionQueue();
  mMainData.deleteAllDevices();
}

// Takes the stored size, or 800 x 600 where it is -1, raises it to at least 400 x 300 and then
// cuts it to the screen. A stored 300 x 2000 on a 1920 x 1080 screen gives 400 x 1080. The screen
// limit comes last, so it wins on a screen smaller than the minimum.
void cTuvoMainFrame::getTopWidgetSize(int& width, int& height) const {
  width = mMainData.mWindowWidth == -1 ? 800 : mMainData.mWindowWidth;
  height = mMainData.mWindowHeight == -1 ? 600 : mMainData.mWindowHeight;
  width = std::max(width, 400);
  height = std::max(height, 300);
  int screenWidth = 0, screenHeight = 0;
  getRoot().getDesktopScreenSize(screenWidth, screenHeight);
  // An unknown screen size counts as 1000 x 800; without this the cut below would give 0 or less.
  if (screenWidth <= 0 || screenHeight <= 0) {
    screenWidth = 1000;
    screenHeight = 800;
  }
  width = std::min(width, screenWidth);
  height = std::min(height, screenHeight);
}

void cTuvoMainFrame::on_size(int width, int height) {
  // The page is created at 1 x 1, and such early sizes must not replace the stored window size.
  if (width <= 100 || height <= 100) return;
  // Before the options are loaded a new size is stored but does not mark them as changed.
  if (mMainData.mFlagOptionsLoaded &&
      (width != mMainData.mWindowWidth || height != mMainData.mWindowHeight))
    mMainData.mFlagOptionsChanged = true;
  mMainData.mWindowWidth = width;
  mMainData.mWindowHeight = height;
}

void cTuvoMainFrame::showPlotPage() {
  if (mPlot == nullptr) return;
  if (!mPlot->boxSizerVirtualCheckWidgetIsVisibleToSizer())
    mPlot->boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(true);
  generateLayout();
}

std::string cTuvoMainFrame::retrievePlotName() const {
  return mPlot == nullptr ? std::string() : mPlot->getPlotName();
}
