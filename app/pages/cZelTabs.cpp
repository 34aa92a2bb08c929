/*
 * Runs the notebook of the main window: it makes the pages, gives them tabs and routes actions to
 * them. Actions from the program enter through executeAction, which picks the receiving pages by
 * action type; requests from the pages enter through zelVirtualCallBack, which passes what it does
 * not know to the owner. Selections go through showDetails, which reuses a page or makes one.
 * Pages in mPageList are reached by forwarding, the others through their own pointers. A listed
 * page that leaves the notebook is retired first and deleted at a later tick, unless it is a fixed
 * one.
 */
#include "app/pages/cZelTabs.h"

#include <algorithm>
#include <vector>

#include "app/connections/cZelConnectDialog.h"
#include "app/core/cZelGuiMainData.h"
#include "app/embedding/cZelDataObject.h"
#include "app/embedding/cZelTextEditorPage.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelConfigurePage.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/zelPageFlags.h"
#include "base/dateAndTime.h"
#include "devices/model/cDevice.h"

namespace {

// recordMessage drops the oldest line once this is exceeded: with 200 lines held, the next message
// makes 201 and the first one goes.
constexpr size_t kShownMessageLines = 200;
constexpr unsigned kNoIcon = 0;
constexpr const char* kViewerTitle = "Waveform Viewer";
constexpr unsigned kViewerIcon = 164;
constexpr unsigned kConnectionIcon = 113;
constexpr unsigned kSystemIcon = 105;  // the tab of a page showing the whole system

// Tab of a fixed page that is also a listed page.
struct fixedTab {
  const char* title;
  unsigned icon;
};
constexpr fixedTab kChannelListTab{"Channel List", 12};
constexpr fixedTab kPropertiesTab{"Properties", 140};
constexpr fixedTab kFileLoggerTab{"File Logger", 109};
constexpr fixedTab kFlagsTab{"Flags", 165};

// The actions the viewer page takes.
constexpr zel::zel_action_type kViewerActions[] = {
    zel::act_viewer_open_file,     zel::act_close_plot,          zel::act_create_plot,
    zel::act_create_3d_plot,       zel::act_split_plot,          zel::act_minimize_plot,
    zel::act_maximize_plot,        zel::act_viewer_command,      zel::act_viewer_open_plugin_file,
    zel::act_plot_device_curve,    zel::act_plot_device_curve_type_1, zel::act_viewer_command_326,
    zel::act_viewer_command_327,   zel::act_clear_plot,          zel::act_sliding_plot,
    zel::act_unzoom_plot,          zel::act_linear_x_axis,       zel::act_sliding_window,
    zel::act_annotate_curve,       zel::act_clear_annotations,
};

// The actions the page in front takes.
constexpr zel::zel_action_type kCurrentPageActions[] = {
    zel::act_hide_attach_button,   zel::act_show_attach_button,  zel::act_toggle_curves,
    zel::act_show_system_settings, zel::act_show_crate_settings, zel::act_show_module_settings,
    zel::act_show_channel_settings, zel::act_plot_system,        zel::act_plot_crate,
    zel::act_plot_module,          zel::act_plot_channel,        zel::act_plot_measured_value,
    zel::act_annotate_message,     zel::act_annotate_message_anew, zel::act_annotate_other_message,
    zel::act_annotate_other_message_anew, zel::act_confirm_voltage_settings, zel::act_clear_events,
    zel::act_save_set_values,      zel::act_restore_set_values,  zel::act_remove_menu_device,
    zel::act_show_configuration_page,
};

// The array length is deduced from the argument, so an action can be added to a table without a
// count to keep in step.
template <size_t N>
bool listed(const zel::zel_action_type (&actions)[N], zel::zel_action_type type) {
  return std::find(std::begin(actions), std::end(actions), type) != std::end(actions);
}

// Compares the low 32 bits, because the index has 32 bits and the argument is a long long. An
// index of -1 equals both -1 and 4294967295, and an argument of 4294967301 equals index 5.
bool low32Equal(int32_t index, long long argument) {
  return static_cast<uint32_t>(index) == static_cast<uint32_t>(argument);
}

}  // namespace

cZelTabs::cZelTabs(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner)
    : cOxNotebookExtensions<ox3::gtkOxNotebook>(parent), mMainData(data), mOwner(owner) {
  setWidgetLabel("cZelTabs");
  createZelTabs();
}

// Puts the notebook into its state without pages; the pages are made later, at start-up or when
// first shown. Page ids start again from kFirstPageId here, so this must not run while listed
// pages with earlier ids are in use.
void cZelTabs::createZelTabs() {
  mConnectionPage = mMessagesPage = mPropertiesPage = mSingleDetailsPage = nullptr;
  mFileLoggerPage = mFlagsPage = mAgentPage = nullptr;
  mConfigurePage = nullptr;
  mNextPageId = kFirstPageId;
  setWidgetMinimumSize(200, 200);
  setDefaultTabButtons(!checkSingleDeviceEdition(), false);
  setWidgetAcceptsDrops(cZelDataObject::getDidivovDndFormatStr(), oxSystemSettings::dnd_all, false);
}

// One of the three flags is enough. Much of the routing depends on this answer: such an edition
// works with its fixed pages and gets no selection requests, no duplicate search and no removal of
// obsolete pages.
bool cZelTabs::checkSingleDeviceEdition() const {
  return mMainData.mFlagUsedInQuarnZozZuzControl || mMainData.mFlagUsedInSingleDeviceTuvoLvHv ||
         mMainData.mFlagUsedInVorlekControl;
}

// --- pages ---

cZelGenericPage* cZelTabs::createPage(zel::zel_page_type kind) {
  // The page takes the present id and the counter moves on, so two pages made in a row differ by
  // one. The page is not listed and has no tab yet; both are up to the caller.
  return new cZelGenericPage(this, mMainData, *this, kind, mNextPageId++);
}

// Appends at the end, and the order counts: firstChannelList, getPage and forwardToListedPages go
// through the list from the front.
cZelGenericPage* cZelTabs::createListedPage(zel::zel_page_type kind) {
  cZelGenericPage* page = createPage(kind);
  mPageList.push_back(page);
  return page;
}

// A null page counts as not in the notebook, so callers can pass pointers of pages that were not
// made yet. The index is not used.
bool cZelTabs::isInNotebook(gtkOxWidget* page) const {
  int index = 0;
  return page != nullptr && getNotebookPageIndex(page, index);
}

// The widget is compared and not used otherwise, so a pointer to a page of another class, such as
// the viewer, simply gives null.
cZelGenericPage* cZelTabs::findListed(const gtkOxWidget* widget) const {
  for (cZelGenericPage* page : mPageList)
    if (static_cast<const gtkOxWidget*>(page) == widget) return page;
  return nullptr;
}

// These pages are listed so that they receive forwarded actions, but they keep their place: the
// clean-up and the search for a matching details page pass over them. The connection, messages and
// agent pages are not listed and give false.
bool cZelTabs::isFixedListedPage(const cZelGenericPage* page) const {
  return page != nullptr && (page == mPropertiesPage || page == mSingleDetailsPage ||
                             page == mFileLoggerPage || page == mFlagsPage);
}

// Tries the existing tab first and adds one when that fails, so a page that was taken out comes
// back with its contents.
void cZelTabs::showFixedPage(gtkOxWidget* page, const std::string& title, unsigned icon) {
  if (page != nullptr && !switchToNotebookTab(page)) addNotebookPage(page, title, true, icon);
}

// A page that is none of the three compared gets the channel list tab. That fits
// mSingleDetailsPage, so callers first make sure that the page is a fixed listed one.
void cZelTabs::showFixedListedPage(cZelGenericPage* page) {
  const fixedTab tab = page == mPropertiesPage    ? kPropertiesTab
                       : page == mFileLoggerPage  ? kFileLoggerTab
                       : page == mFlagsPage       ? kFlagsTab
                                                  : kChannelListTab;
  showFixedPage(page, tab.title, tab.icon);
}

// Takes the tab away and keeps the page object. For a listed page that is not fixed,
// on_notebookPageRemoved then moves it to the retired list.
void cZelTabs::takeOut(gtkOxWidget* page) {
  if (isInNotebook(page)) removeNotebookPageWithoutDeleting(page, true);
}

void cZelTabs::takeOutClosed(gtkOxWidget* page) {
  // Has to be read before the page is taken out, since afterwards another page is the current one
  // and the answer would be lost.
  const bool inFront = page != nullptr && getCurrentNotebookPage() == page;
  takeOut(page);
  // Else the page beside it would come to the front, and without tabs
  // nothing leads back to the messages.
  if (inFront && mMainData.checkIfReducedNotebookIsUsed() && mMessagesPage != nullptr && page != mMessagesPage)
    switchToNotebookTab(mMessagesPage);
}

void cZelTabs::setPageFlag(size_t flag, bool value) { mMainData.mPageFlags[flag] = value; }

// --- start-up and option changes ---

void cZelTabs::createTabsForSingleDeviceZuz() {
  // The live plots of the pages are plot pages of this viewer.
  createWaveViewer();
  // Before start-up every request and scan result of a dialog is dropped:
  // in the dialog styles the user opens it with "Add New Connection".
  if (!mMainData.checkIfConnectionPageIsShownInDialog()) showConnections();
  // Once this page exists, checkUsesDetailsPages is false and selections are shown in it instead
  // of in new pages.
  if (mMainData.checkUsesSingleDetailsPage()) {
    mSingleDetailsPage = createListedPage(14);
    cZelAction show(zel::act_show_crate_details);
    mSingleDetailsPage->executeAction(show);
    addNotebookPage(mSingleDetailsPage, kChannelListTab.title, false, kChannelListTab.icon);
  }
  mPropertiesPage = createListedPage(12);
  cZelAction properties(zel::act_show_crate_settings);
  mPropertiesPage->executeAction(properties);
  addNotebookPage(mPropertiesPage, kPropertiesTab.title, false, kPropertiesTab.icon);
  // Called at this point so that the Messages tab is added between Properties and File Logger. It
  // asks to be the current tab, while the fixed listed pages around it are added in the
  // background.
  showLogger();
  mFileLoggerPage = createListedPage(15);
  addNotebookPage(mFileLoggerPage, kFileLoggerTab.title, false, kFileLoggerTab.icon);
  if (mMessagesPage != nullptr) {
    cZelAction overview(zel::act_show_system_details);
    mMessagesPage->executeAction(overview);
  }
  // In the other styles mFlagsPage stays null, which passTo and showFixedPageOf allow for.
  if (mMainData.mFlagUsedInSingleDeviceTuvoLvHv) {
    mFlagsPage = createListedPage(11);
    addNotebookPage(mFlagsPage, kFlagsTab.title, false, kFlagsTab.icon);
  }
}

// Chooses a first page, but configurationChanged has the last word: with exactly one managed
// device the crate details are shown after it, whichever page was chosen here.
void cZelTabs::showDefaultTab() {
  if (mMainData.checkIfConnectionPageIsShownInDialog()) {
    cZelAction overview(zel::act_show_system_details);
    showOverviewPage(overview);
  } else {
    showConnections();
  }
  configurationChanged();
}

// Fits the notebook to the devices and the style. One device shows its crate; with none or
// several, the overview is shown in the reduced notebook or where a single details page exists,
// and elsewhere the page in front is left alone. At the end the connection page is taken out or
// put back as the style asks.
void cZelTabs::configurationChanged() {
  const auto& managed = mMainData.getManagedDevices();
  // A style with tabs shows them again whatever the style before hid.
  if (!mMainData.checkIfReducedNotebookIsUsed()) setFlagShowTabs(true);
  if (managed.size() == 1) {
    // The device id serves as the crate argument: a single device with id 3 leads to the details
    // of crate 3.
    cZelAction crate(zel::act_show_crate_details,
                     static_cast<long long>(managed.front()->mDeviceId));
    showCrateDetails(crate);
  } else if (mMainData.checkIfReducedNotebookIsUsed()) {
    setFlagShowTabs(false);
    cZelAction overview(zel::act_show_system_details);
    showOverviewPage(overview);
  } else if (mSingleDetailsPage != nullptr) {
    cZelAction overview(zel::act_show_system_details);
    showOverviewPage(overview);
  }
  // In the reduced notebook Messages follows the selection; where the
  // selections have pages of their own it lists every message, as a start
  // in such a style gives it.
  if (checkUsesDetailsPages() && mMessagesPage != nullptr) {
    cZelAction overview(zel::act_show_system_details);
    mMessagesPage->executeAction(overview);
  }
  // takeOut accepts null, so a dialog style in which the connection page was never made passes
  // through here without effect.
  if (mMainData.checkIfConnectionPageIsShownInDialog())
    takeOut(mConnectionPage);
  else
    restoreConnectionPage();
}

void cZelTabs::restoreConnectionPage() {
  // A new page is a page of the notebook already, but has no tab until it
  // is added: without one every later tab would take its neighbour's place.
  // It goes first, where a start in such a style puts it.
  const bool made = mConnectionPage == nullptr;
  if (made) mConnectionPage = createPage(10);
  // A page made just now is not asked, because isInNotebook could already say yes although it has
  // no tab. For an older page the answer can be relied on, and a second tab is avoided.
  if (!made && isInNotebook(mConnectionPage)) return;
  // Added in the background, so a change of options does not pull the user away from the page in
  // front.
  addNotebookPage(mConnectionPage, connectionPageTitle(), false, kConnectionIcon);
  moveNotebookPage(mConnectionPage, 0);
}

std::string cZelTabs::connectionPageTitle() const {
  return checkSingleDeviceEdition() ? "Connection" : "Add Connection";
}

// --- fixed pages ---

void cZelTabs::showConnections() {
  // In the dialog styles connections are made in the "Connect" dialog and
  // no page is made.
  if (mMainData.checkIfConnectionPageIsShownInDialog()) {
    // The dialog is a local object and is destroyed when this branch returns, so nothing may hold
    // on to a pointer to it.
    cZelConnectDialog dialog(this);
    dialog.createDialog(mMainData, *this);
    dialog.showDialogModal();
    return;
  }
  const std::string title = connectionPageTitle();
  if (mConnectionPage == nullptr) {
    mConnectionPage = createPage(10);
    addNotebookPage(mConnectionPage, title, true, kConnectionIcon);
    return;
  }
  showFixedPage(mConnectionPage, title, kConnectionIcon);
}

// The messages page is made with createPage and so is not in mPageList. Forwarding does not reach
// it; it gets its actions through mMessagesPage.
void cZelTabs::showLogger() {
  if (mMessagesPage == nullptr) {
    mMessagesPage = createPage(13);
    addNotebookPage(mMessagesPage, "Messages", true, 102);
    return;
  }
  showFixedPage(mMessagesPage, "Messages", 102);
}

bool cZelTabs::showAgent() {
  if (mAgentPage == nullptr) {
    mAgentPage = createPage(2);
    addNotebookPage(mAgentPage, getDetailsPageTitle(mAgentPage), true, 143);
    return true;
  }
  showFixedPage(mAgentPage, getDetailsPageTitle(mAgentPage), 143);
  return true;
}

void cZelTabs::showConfiguration() {
  if (mConfigurePage == nullptr) {
    mConfigurePage = new cZelConfigurePage(this, mMainData, *this);
    addNotebookPage(mConfigurePage, "Configuration", true, 39);
    return;
  }
  // A page made earlier still holds the options it last read, so it reloads them before it comes
  // to the front.
  cZelAction reload(zel::act_reload_options);
  mConfigurePage->executeAction(reload);
  showFixedPage(mConfigurePage, "Configuration", 39);
}

// The page object and its pointer stay, so the next showConfiguration reuses it.
void cZelTabs::closeConfiguration() { takeOutClosed(mConfigurePage); }

// --- editor page ---

void cZelTabs::showTextEditor() {
  // In the other styles mEditorPage stays null, and the actions meant for the editor then return
  // false.
  if (!mMainData.mFlagUsedInSingleDeviceTuvoLvHv) return;
  if (mEditorPage == nullptr) {
    mEditorPage = new cZelTextEditorPage(this, mMainData, *this);
    addNotebookPage(mEditorPage, "Text Editor", true, 101);
    return;
  }
  showFixedPage(mEditorPage, "Text Editor", 101);
}

void cZelTabs::hideTextEditor() { takeOutClosed(mEditorPage); }

// --- viewer page ---

bool cZelTabs::isFloating(gtkOxWidget* page) const {
  for (int i = 0; i < getNbOfDetachedNotebookPages(); ++i)
    if (getDetachedNotebookPage(i) == page) return true;
  return false;
}

// Can be called repeatedly; it acts once. The new page gets a tab and loses it again at once,
// which leaves it alive but out of sight, ready to take plot actions through passToViewer.
void cZelTabs::createWaveViewer() {
  if (mViewerPage != nullptr) return;
  mViewerPage = new cZelWaveViewerTab(this, mMainData, *this);
  addViewerTab(false);
  takeOut(mViewerPage);
}

void cZelTabs::showWaveViewer() {
  createWaveViewer();
  // The user has the viewer open again, so askEditorsToClose must ask it again before the program
  // ends.
  mViewerTextLetGo = false;
  if (isFloating(mViewerPage)) {
    bringDetachedNotebookPageToFront(mViewerPage);
    return;
  }
  // A failed switch alone is not enough to add a tab: a page that the notebook already holds would
  // get a second one.
  if (!switchToNotebookTab(mViewerPage) && !isInNotebook(mViewerPage)) addViewerTab(true);
  cZelAction placed(zel::act_page_in_notebook);
  mViewerPage->executeAction(placed);
}

void cZelTabs::addViewerTab(bool makeCurrent) {
  // The viewer page is the one page that may float in a window of its own.
  setDefaultTabButtons(!checkSingleDeviceEdition(), true);
  addNotebookPage(mViewerPage, kViewerTitle, makeCurrent, kViewerIcon);
  // Put back at once, or pages added later could be detached as well.
  setDefaultTabButtons(!checkSingleDeviceEdition(), false);
}

bool cZelTabs::passToViewer(cZelAction& action) {
  // The first plot action may arrive before the viewer was ever made. Making it here does not
  // bring its tab to the front.
  createWaveViewer();
  return mViewerPage->executeAction(action);
}

// --- details pages ---

std::string cZelTabs::getDetailsPageTitle(cZelGenericPage* page) const {
  if (page == nullptr) return std::string();
  cZelAction title(zel::act_give_title);
  page->executeAction(title);
  // The page's own text wins. The names below stand in when it gives none, and other page types
  // then end with an empty title.
  std::string text = title.getStringReturnValue(0);
  if (!text.empty()) return text;
  switch (page->getPageType()) {
    case zel::page_system: return "System";
    case zel::page_crate: return "Crate";
    case zel::page_module: return "Module";
    case zel::page_channel: return "Channel";
    default: return std::string();
  }
}

// Looks for a listed page that already shows the selection, so that showDetails need not open a
// second one. The answer is null in the reduced notebook and beside a single details page, where
// one page serves the selections. The action's arguments 0, 1 and 2 are crate, slot and channel.
cZelGenericPage* cZelTabs::findMatchingDetailsPages(zel::zel_page_type kind, cZelAction& action) {
  if (mMainData.checkIfReducedNotebookIsUsed() || mSingleDetailsPage != nullptr) return nullptr;
  const long long crate = action.getIntArgument(0), slot = action.getIntArgument(1),
                  channel = action.getIntArgument(2);
  for (cZelGenericPage* page : mPageList) {
    if (page->getPageType() != kind || isFixedListedPage(page)) continue;
    const zel::cPageContents* c = page->contents();
    if (c == nullptr) continue;
    // Each kind adds to the test: a system page matches at once, a crate page needs the crate, a
    // module page the slot too.
    bool match = kind == zel::page_system || low32Equal(c->mCrate, crate);
    if (match && kind == zel::page_module) match = low32Equal(c->mSlot, slot);
    // Slots above 1000 count as equal to each other: a page with slot 1001 and channel 3 matches a
    // request for slot 1002 and channel 3, while slots 5 and 6 differ. The comparison is unsigned,
    // so a slot of -1 is also above 1000.
    if (match && kind == zel::page_channel)
      match = (low32Equal(c->mSlot, slot) ||
               (static_cast<uint32_t>(c->mSlot) > 1000 && static_cast<uint32_t>(slot) > 1000)) &&
              low32Equal(c->mChannel, channel);
    if (match) return page;
  }
  return nullptr;
}

// Gives the page that is to show a selection where selections have no pages of their own. A fixed
// page on the screen comes first, so the user stays on it; then the single details page, and then
// the reduced notebook's channel list.
cZelGenericPage* cZelTabs::getSinglePage() {
  for (cZelGenericPage* page : {mFlagsPage, mPropertiesPage, mMessagesPage, mFileLoggerPage})
    if (page != nullptr && page->checkWidgetIsShown()) return page;
  if (mSingleDetailsPage != nullptr) return mSingleDetailsPage;
  // The reduced notebook's one channel list; none makes the caller create it.
  if (mMainData.checkIfReducedNotebookIsUsed()) return firstChannelList();
  return nullptr;
}

cZelGenericPage* cZelTabs::firstChannelList() const {
  for (cZelGenericPage* page : mPageList)
    if (!isFixedListedPage(page)) return page;
  return nullptr;
}

bool cZelTabs::checkUsesDetailsPages() const {
  return !checkSingleDeviceEdition() && !mMainData.checkIfReducedNotebookIsUsed() && mSingleDetailsPage == nullptr;
}

// Prefers the details page in front to the first in the list, so with several open the user keeps
// the one in view.
cZelGenericPage* cZelTabs::getChannelListPage() const {
  if (mSingleDetailsPage != nullptr) return mSingleDetailsPage;
  if (cZelGenericPage* current = getCurrentPage(); current != nullptr && !isFixedListedPage(current)) return current;
  return firstChannelList();
}

// Shows a selection in one of four ways: an existing page that matches, the single page, the fixed
// pages of a single device edition, or a new page. Two of these rewrite action.type, so a caller
// must not count on the type afterwards.
bool cZelTabs::showDetails(zel::zel_page_type kind, cZelAction& action) {
  if (cZelGenericPage* found = findMatchingDetailsPages(kind, action)) {
    // The page already shows the selection, so it is brought forward without running the action
    // again. The properties and file logger still have to follow.
    if (!switchToNotebookTab(found)) addNotebookPage(found, getDetailsPageTitle(found), true, kNoIcon);
    showSettingsInProperties(action);
    showCrateInFileLogger(kind, action);
    return true;
  }
  // Where details pages exist the selection gets one: the fixed pages keep
  // their own contents and tabs, and the properties page follows below.
  cZelGenericPage* single = checkUsesDetailsPages() ? nullptr : getSinglePage();
  if (single != nullptr) {
    switchToNotebookTab(single);
    action.type = kind == zel::page_system   ? 287
                  : kind == zel::page_crate  ? 284
                  : kind == zel::page_module ? 285
                                             : 286;
    // The caller gets this page's result; what the other pages answer below is dropped.
    const bool result = single->executeAction(action);
    // The flags and properties pages follow the selection and stay
    // reachable, with whatever they have to show for it.
    passTo(mFlagsPage, action);
    passTo(mPropertiesPage, action);
    passTo(mMessagesPage, action);
    if (kind == zel::page_crate) passTo(mConnectionPage, action);
    passTo(mFileLoggerPage, action);
    passTo(mSingleDetailsPage, action);
    return result;
  }
  // Reached when no single page was found, which in such an edition means that none of the fixed
  // pages is on the screen.
  if (kind == zel::page_crate && checkSingleDeviceEdition() && !mPageList.empty()) {
    action.type = zel::act_show_crate_on_fixed_pages;
    bool result = false;
    int asked = 0;
    // Goes through a copy, since a page may change mPageList while it handles the action. The loop
    // ends before a fourth page, and the result is that of the last one asked.
    for (cZelGenericPage* page : std::vector<cZelGenericPage*>(mPageList.begin(), mPageList.end())) {
      if (asked++ == 3) break;
      result = page->executeAction(action);
    }
    passTo(mConnectionPage, action);
    return result;
  }
  cZelGenericPage* page = createListedPage(kind);
  // Must run before the tab is added: getDetailsPageTitle asks the page for its title, which
  // depends on what it shows.
  const bool result = page->executeAction(action);
  addNotebookPage(page, getDetailsPageTitle(page), true, kind == zel::page_system ? kSystemIcon : kNoIcon);
  showSettingsInProperties(action);
  showCrateInFileLogger(kind, action);
  return result;
}

void cZelTabs::showCrateInFileLogger(zel::zel_page_type kind, const cZelAction& show) {
  if (kind != zel::page_crate || mFileLoggerPage == nullptr) return;
  cZelAction shown(zel::act_crate_shown, static_cast<long long>(show.getIntArgument(0)));
  mFileLoggerPage->executeAction(shown);
}

void cZelTabs::showSettingsInProperties(const cZelAction& show) {
  if (mPropertiesPage == nullptr) return;
  // Works on a copy, because the conversion changes the action and the caller still needs the
  // original. A type of 0 after it means there is nothing to show, and the properties page keeps
  // its contents.
  cZelAction settings = show;
  settings.convertToShowSettingsAction();
  if (settings.type != 0) mPropertiesPage->executeAction(settings);
}

// Takes the selection from what the page shows instead of from an action, for a page whose
// contents changed under the same tab.
void cZelTabs::showSelectionInProperties(const cZelGenericPage* page) {
  const zel::cPageContents* shown = page != nullptr ? page->contents() : nullptr;
  if (mPropertiesPage == nullptr || shown == nullptr) return;
  cZelAction settings;
  shown->convertToShowSettingsAction(settings);
  if (settings.type != 0) mPropertiesPage->executeAction(settings);
}

bool cZelTabs::showOverviewPage(cZelAction& action) { return showDetails(4, action); }
bool cZelTabs::showCrateDetails(cZelAction& action) { return showDetails(5, action); }
bool cZelTabs::showSlotDetails(cZelAction& action) { return showDetails(6, action); }
bool cZelTabs::showChannelDetails(cZelAction& action) { return showDetails(7, action); }

// --- routing ---

bool cZelTabs::passTo(cZelGenericPage* page, cZelAction& action) {
  return page != nullptr && page->executeAction(action);
}

// Asks the pages in list order until one sets handled. The result is that of the last page asked,
// not a combination: true from the first and false from the second gives false. An empty list
// gives false.
bool cZelTabs::forwardToListedPages(cZelAction& action) {
  bool result = false;
  // A page may take pages out while it handles the action; they are
  // retired, not deleted, so the snapshot stays valid.
  for (cZelGenericPage* page : std::vector<cZelGenericPage*>(mPageList.begin(), mPageList.end())) {
    result = page->executeAction(action);
    if (action.handled) break;
  }
  return result;
}

void cZelTabs::askEditorsToClose(cZelAction& action) {
  // Asked last, so that no later veto keeps the program running after the
  // user has let go of a text; the viewer last of all, because its
  // agreement stops its commands.
  if (!action.handled && mEditorPage != nullptr) mEditorPage->executeAction(action);
  // The answer comes back in action.handled, and the return values are ignored. A viewer the user
  // has already closed and let go of is not asked a second time; showWaveViewer clears that mark.
  if (!action.handled && mViewerPage != nullptr && !mViewerTextLetGo) mViewerPage->executeAction(action);
}

// Connection page, listed pages, agent: a page that sets handled keeps the action from those after
// it. With no listed pages and no agent the connection page's result stands.
bool cZelTabs::passToAllPages(cZelAction& action) {
  bool result = passTo(mConnectionPage, action);
  if (!action.handled && !mPageList.empty()) result = forwardToListedPages(action);
  if (mAgentPage != nullptr && !action.handled) result = mAgentPage->executeAction(action);
  return result;
}

// The comparison relies on the order of the action numbers: the four stored types must not lie
// above act_channel_message_stored, and the clearing types must.
void cZelTabs::recordMessage(const cZelAction& action) {
  // Stored messages are recorded; clearing them records nothing.
  if (action.type > zel::act_channel_message_stored) return;
  zelGuiMainData::cMessage message;
  // The action carries the message's number, not its text. When the main data no longer finds it,
  // nothing is recorded.
  if (!mMainData.findMessage(static_cast<unsigned>(action.getIntArgument(0)), message)) return;
  mMessageLines.push_back(ox3::get_time_stamp_ms_precision_as_string(message.mTimeStamp) + "  " + message.mText);
  while (mMessageLines.size() > kShownMessageLines) mMessageLines.pop_front();
}

// The two tables are checked before the switch, so a case added below for an action listed in one
// of them would not be reached. Several show actions return false even when the page was shown, so
// the result does not tell success for them.
bool cZelTabs::executeAction(cZelAction& action) {
  const zel::zel_action_type n = action.type;
  if (listed(kViewerActions, n)) return passToViewer(action);
  // With a page in front that is not listed, such as Messages or the viewer, getCurrentPage is
  // null and the result is false.
  if (listed(kCurrentPageActions, n)) return passTo(getCurrentPage(), action);
  switch (n) {
    case zel::act_agent_start:
    case zel::act_agent_start_2: return passTo(mAgentPage, action);
    case zel::act_log_message:
    case zel::act_status_message:
    case zel::act_progress: return passTo(mMessagesPage, action);
    case zel::act_close_requested:
    case zel::act_interrupt:
    case zel::act_plot_created:
    case zel::act_device_added:
    case zel::act_device_removed: return passToPagesAndEditors(action);
    case zel::act_closing:
    case zel::act_update_tick: return passEverywhere(action);
    case zel::act_configuration_changed: {
      // Comes first so that pages made for the new configuration also receive the action. The
      // viewer is told afterwards, even when a page has set handled.
      configurationChanged();
      const bool result = passToAllPages(action);
      if (mViewerPage != nullptr) mViewerPage->executeAction(action);
      return result;
    }
    case zel::act_show_wave_viewer: showWaveViewer(); return false;
    case zel::act_reload_options: return mConfigurePage != nullptr && mConfigurePage->executeAction(action);
    case zel::act_show_configuration: showConfiguration(); return false;
    case zel::act_show_logger: showLogger(); return false;
    case zel::act_show_text_editor: showTextEditor(); return false;
    case zel::act_show_agent: return showAgent();
    case zel::act_show_connections: showConnections(); return false;
    case zel::act_show_system_details: showOverviewPage(action); return false;
    case zel::act_suspend_page_layout: suspendPageLayout(action); return false;
    case zel::act_show_channel_list: showChannelList(); return true;
    case zel::act_show_properties_page:
    case zel::act_show_file_logger_page:
    case zel::act_show_flags_page: showFixedPageOf(n); return false;
    case zel::act_show_crate_details: return showCrateDetails(action);
    case zel::act_show_module_details: return showSlotDetails(action);
    case zel::act_show_channel_details: return showChannelDetails(action);
    case zel::act_system_status:
    case zel::act_crate_status:
    case zel::act_module_status:
    case zel::act_channel_status:
      if (mSingleDetailsPage != nullptr || mMainData.checkIfStatusFlagsAreShownInDetailsPage())
        return forwardToListedPages(action);
      return false;
    // The editor page must exist before the action reaches it, so it is shown first and the next
    // case then passes the action on.
    case zel::act_show_status_flag_help: showTextEditor(); [[fallthrough]];
    case zel::act_editor_open_file: return mEditorPage != nullptr && mEditorPage->executeAction(action);
    case zel::act_show_default_tab: showDefaultTab(); return false;
    case zel::act_message_stored:
    case zel::act_crate_message_stored:
    case zel::act_slot_message_stored:
    case zel::act_channel_message_stored:
    case zel::act_clear_all_messages:
    case zel::act_clear_crate_messages:
    case zel::act_clear_slot_messages:
    case zel::act_clear_channel_messages:
      // Recorded before routing, so the line is kept whichever page takes the message. With a
      // messages page the listed pages do not get the action.
      recordMessage(action);
      if (mMessagesPage != nullptr) return mMessagesPage->executeAction(action);
      return forwardToListedPages(action);
    default: return false;
  }
}

bool cZelTabs::passToPagesAndEditors(cZelAction& action) {
  bool result = passTo(mConnectionPage, action);
  if (!action.handled && !mPageList.empty()) result = forwardToListedPages(action);
  if (action.type == zel::act_close_requested) askEditorsToClose(action);
  // Comes after the pages have handled the removal, because they are then asked whether they are
  // empty.
  if (action.type == zel::act_device_removed) removeObsoletePages();
  return result;
}

// Pages taken out are deleted at the start of the next call, not where they are taken out, since a
// page may still be running its own method then. A page found empty at one tick is retired at that
// tick and deleted at the next.
bool cZelTabs::passEverywhere(cZelAction& action) {
  deleteOldPages();
  const bool result = passToAllPages(action);
  if (mViewerPage != nullptr) mViewerPage->executeAction(action);
  if (action.type == zel::act_update_tick) removeObsoletePages();
  if (action.type == zel::act_closing) closeAllNotebookPages(true);
  return result;
}

void cZelTabs::suspendPageLayout(cZelAction& action) {
  gtkOxWidget* current = getCurrentWidget();
  long long enable = 0;
  // An argument of 0 turns the layout off and another value turns it on. Without the argument the
  // page is left as it is.
  if (current != nullptr && action.getIntArgument(enable, 0)) current->setFlagEnableLayout(enable != 0);
}

void cZelTabs::showChannelList() {
  cZelGenericPage* list = getChannelListPage();
  // Without a channel list the first listed page comes to the front as it
  // is: an overview would take the properties away from the module shown.
  if (list == nullptr && !mPageList.empty()) list = mPageList.front();
  if (list == nullptr) return;
  if (isFixedListedPage(list)) {
    showFixedListedPage(list);
  } else if (!switchToNotebookTab(list)) {
    addNotebookPage(list, getDetailsPageTitle(list), true,
                    list->getPageType() == zel::page_system ? kSystemIcon : kNoIcon);
  }
}

// An action other than the first two means the flags page, so callers must pass one of the three
// show actions.
void cZelTabs::showFixedPageOf(zel::zel_action_type show) {
  cZelGenericPage* page = show == zel::act_show_properties_page     ? mPropertiesPage
                          : show == zel::act_show_file_logger_page ? mFileLoggerPage
                                                                   : mFlagsPage;
  if (page != nullptr) showFixedListedPage(page);
}

// Answers true for requests settled here, even when there was nothing to do. The rest goes to the
// owner, but not before mFlagStarted is set; until then it is dropped with false.
bool cZelTabs::zelVirtualCallBack(cZelAction& action) {
  switch (action.type) {
    case zel::act_configuration_page_closed: closeConfiguration(); return true;
    case zel::act_viewer_close_request:
      // Closing takes the page out; it stays for the live plots.
      if (mViewerPage != nullptr) {
        // A floating viewer has to go back into the notebook first, because takeOut removes just
        // pages the notebook holds.
        if (isFloating(mViewerPage)) attachNotebookPage(mViewerPage);
        takeOutClosed(mViewerPage);
        mViewerTextLetGo = mMainData.mFlagUsedInSingleDeviceTuvoLvHv;
      }
      return true;
    case zel::act_viewer_attach_request:
      if (mViewerPage != nullptr && isFloating(mViewerPage)) attachNotebookPage(mViewerPage);
      return true;
    case zel::act_viewer_detach_request:
      if (mViewerPage != nullptr && isInNotebook(mViewerPage)) detachNotebookPage(mViewerPage);
      return true;
    case zel::act_editor_close_request: hideTextEditor(); return true;
    case zel::act_remove_duplicate_pages: removeDuplicatePages(); return true;
    case zel::act_page_title: {
      // A fixed page keeps its own title whatever it comes to show.
      long long id = 0;
      action.getIntArgument(id, 0);
      cZelGenericPage* moved = getPage(static_cast<unsigned>(id));
      // An id without a listed page gives null, which is not a fixed page; the two calls inside
      // then do nothing.
      if (!checkSingleDeviceEdition() && !isFixedListedPage(moved)) {
        updateTabText(action);
        showSelectionInProperties(moved);
      }
      return true;
    }
    case zel::act_page_tab_text: updateTabText(action); return true;
    default:
      if (!mMainData.mFlagStarted) return false;
      return mOwner.zelVirtualCallBack(action);
  }
}

// --- clean-up ---

void cZelTabs::removeDuplicatePages() {
  if (checkSingleDeviceEdition()) return;
  cZelGenericPage* current = getCurrentPage();
  if (current == nullptr || current->contents() == nullptr || isFixedListedPage(current)) return;
  // A copy, so that the comparison below keeps its values while the owner's callback runs.
  const zel::cPageContents c = *current->contents();
  const bool overview = c.mPageType == zel::page_system;
  if (overview != mMainData.mPageFlags[zelPageFlags::overview]) {
    setPageFlag(zelPageFlags::overview, overview);
    mOwner.zelVirtualCallBack(zel::act_page_visible_flags_changed_request);
  }
  // Collected first and taken out afterwards, because taking a page out removes it from mPageList,
  // which would upset the loop over it.
  std::vector<cZelGenericPage*> duplicates;
  for (cZelGenericPage* page : mPageList) {
    if (page == current || page->getPageType() != c.mPageType || page->contents() == nullptr ||
        isFixedListedPage(page))
      continue;
    const zel::cPageContents& p = *page->contents();
    bool match = c.mPageType == zel::page_system || p.mCrate == c.mCrate;
    if (match && c.mPageType == zel::page_module) match = p.mSlot == c.mSlot;
    if (match && c.mPageType == zel::page_channel) match = p.mChannel == c.mChannel;
    if (match) duplicates.push_back(page);
  }
  for (cZelGenericPage* page : duplicates) takeOut(page);
}

// Takes out pages with no more use: in the reduced notebook the hidden ones except the first
// channel list, elsewhere those that answer yes to act_page_is_empty. The result is true whether
// or not a page was removed.
bool cZelTabs::removeObsoletePages() {
  if (checkSingleDeviceEdition()) return true;
  const bool reduced = mMainData.checkIfReducedNotebookIsUsed();
  // The reduced notebook keeps its first channel list, shown or behind a
  // fixed page: without it no selection had a page to show in.
  const cZelGenericPage* kept = reduced ? firstChannelList() : nullptr;
  std::vector<cZelGenericPage*> obsolete;
  for (cZelGenericPage* page : mPageList) {
    // A fixed page may hold the user's unsaved entries: it never closes by itself.
    if (isFixedListedPage(page)) continue;
    if (reduced) {
      if (page != kept && !page->checkWidgetIsShown()) obsolete.push_back(page);
    } else {
      cZelAction empty(zel::act_page_is_empty);
      if (page->executeAction(empty)) obsolete.push_back(page);
    }
  }
  for (cZelGenericPage* page : obsolete) takeOut(page);
  return true;
}

void cZelTabs::deleteOldPages() {
  std::list<cZelGenericPage*> retired;
  // The member list is emptied before the first delete. A page retired meanwhile goes into the new
  // list and waits for the next call, and the loop is not disturbed.
  retired.swap(mRetiredPages);
  for (cZelGenericPage* page : retired) delete page;
}

// --- titles and queries ---

bool cZelTabs::updateTabText(cZelGenericPage* page, const std::string& title) {
  int index = 0;
  if (page == nullptr || title.empty() || !getNotebookPageIndex(page, index)) return false;
  // Single device editions keep the icons their tabs were added with. Elsewhere a page that turns
  // from the system to a crate loses the system icon, and one that turns back to "System" regains
  // it.
  if (!checkSingleDeviceEdition())
    setNotebookPageBitmapId(
        index, title == "System" && page->getPageType() == zel::page_system ? kSystemIcon : kNoIcon);
  setNotebookPageText(index, title);
  return true;
}

// A missing id counts as 0. The search covers listed pages, so a request from another page changes
// nothing and gives false.
bool cZelTabs::updateTabText(cZelAction& action) {
  long long id = 0;
  action.getIntArgument(id, 0);
  return updateTabText(getPage(static_cast<unsigned>(id)), action.getStringArgument(0));
}

cZelGenericPage* cZelTabs::getCurrentPage() const { return findListed(getCurrentNotebookPage()); }

cZelGenericPage* cZelTabs::getCurrentPage(void* page) const {
  // The pointer must have been a gtkOxWidget pointer when it became void, because the cast back
  // does not adjust an address taken from a derived class.
  return findListed(static_cast<const gtkOxWidget*>(page));
}

cZelGenericPage* cZelTabs::getPage(unsigned uniqueId) const {
  for (cZelGenericPage* page : mPageList)
    if (page->getGenericPageUniqueId() == uniqueId) return page;
  return nullptr;
}

// Gives the page in front for listed pages and the five named here. The viewer is not among them,
// so suspendPageLayout leaves it alone.
gtkOxWidget* cZelTabs::getCurrentWidget() const {
  gtkOxWidget* current = getCurrentNotebookPage();
  if (current == nullptr) return nullptr;
  if (findListed(current) != nullptr) return current;
  for (gtkOxWidget* fixed : {static_cast<gtkOxWidget*>(mConnectionPage), static_cast<gtkOxWidget*>(mConfigurePage),
                             static_cast<gtkOxWidget*>(mMessagesPage), static_cast<gtkOxWidget*>(mAgentPage),
                             static_cast<gtkOxWidget*>(mEditorPage)})
    if (fixed != nullptr && fixed == current) return current;
  return nullptr;
}

// --- notebook events ---

void cZelTabs::on_notebookPageRemoved(void* removed) {
  auto* widget = static_cast<gtkOxWidget*>(removed);
  cZelGenericPage* listed = findListed(widget);
  // A fixed page stays listed and alive: it comes back when it is shown.
  if (listed != nullptr && !isFixedListedPage(listed)) {
    // The page hears of its closing while it is still listed and can be found by its id. After
    // that it changes lists, and deleteOldPages is what deletes it.
    cZelAction closed(zel::act_closing);
    listed->executeAction(closed);
    mRetiredPages.push_back(listed);
    mPageList.remove(listed);
  }
  using namespace zelPageFlags;
  // These pages are not listed and are not retired. Their flag is cleared and the owner is told,
  // while the pointer stays for the next show.
  const std::pair<gtkOxWidget*, page_flag> unlisted[] = {
      {mConnectionPage, connections}, {mConfigurePage, configuration}, {mMessagesPage, messages},
      {mAgentPage, agent}, {mEditorPage, editor}};
  for (const auto& [page, flag] : unlisted)
    if (page != nullptr && page == widget) {
      setPageFlag(flag, false);
      if (mMainData.mFlagStarted) mOwner.zelVirtualCallBack(zel::act_page_left_notebook_request);
    }
}

// Clears the page flags and sets those of the page now in front, so flags from the page before
// cannot linger. After start-up it also turns the page's contents into a selection request for the
// owner.
void cZelTabs::on_notebookPageChanged(int, int newIndex) {
  using namespace zelPageFlags;
  for (page_flag flag : {editor, configuration, messages, agent, connections, overview, viewer, channel_list,
                         properties, flags, file_logger})
    setPageFlag(flag, false);
  gtkOxWidget* current = getNotebookPage(newIndex);
  const std::pair<gtkOxWidget*, page_flag> fixed[] = {
      {mConfigurePage, configuration}, {mMessagesPage, messages},       {mConnectionPage, connections},
      {mSingleDetailsPage, channel_list}, {mPropertiesPage, properties}, {mFlagsPage, flags},
      {mFileLoggerPage, file_logger},   {mAgentPage, agent},           {mViewerPage, viewer},
      {mEditorPage, editor}};
  for (const auto& [page, flag] : fixed)
    if (page != nullptr && page == current) setPageFlag(flag, true);
  // A floating viewer stays visible whichever tab is in front, so its flag is set again after the
  // clearing above.
  if (mViewerPage != nullptr && isFloating(mViewerPage)) setPageFlag(viewer, true);
  if (cZelGenericPage* page = findListed(current)) {
    if (page->getPageType() == zel::page_system) setPageFlag(overview, true);
    if (mMainData.mFlagStarted) {
      cZelAction front(zel::act_page_in_front);
      page->executeAction(front);
      // A single device edition sends no selection, and a page without contents has none to send.
      if (!checkSingleDeviceEdition() && page->contents() != nullptr) {
        const zel::cPageContents& c = *page->contents();
        cZelAction selection;
        switch (c.mPageType) {
          case zel::page_system: selection = cZelAction(zel::act_select_system_request); break;
          case zel::page_crate:
            selection = cZelAction(zel::act_select_crate_request, c.mCrate);
            // A crate's tab brought to the front shows that crate.
            showCrateInFileLogger(zel::page_crate, cZelAction(zel::act_show_crate_details, c.mCrate));
            break;
          case zel::page_module:
            selection = cZelAction(zel::act_select_module_request, c.mCrate, c.mSlot);
            break;
          default:
            selection = cZelAction(zel::act_select_channel_request, c.mCrate, c.mSlot, c.mChannel);
            break;
        }
        mOwner.zelVirtualCallBack(selection);
      }
    }
  }
  // Comes last, so the owner finds the flags complete and the selection made when it reacts.
  if (mMainData.mFlagStarted) {
    mOwner.zelVirtualCallBack(zel::act_raise_status_bar);
    mOwner.zelVirtualCallBack(zel::act_page_visible_flags_changed_request);
  }
}

void cZelTabs::on_notebookPageDetached(void* page) {
  if (mViewerPage == nullptr || page != static_cast<gtkOxWidget*>(mViewerPage)) return;
  setPageFlag(zelPageFlags::viewer, true);
  cZelAction floating(zel::act_page_floating);
  mViewerPage->executeAction(floating);
}

void cZelTabs::on_notebookPageAttached(void* page) {
  if (mViewerPage == nullptr || page != static_cast<gtkOxWidget*>(mViewerPage)) return;
  // As the sole page the viewer is also the one in front, so its flag stays. With three pages it
  // is cleared, and on_notebookPageChanged sets it again once the viewer's tab comes forward.
  if (getNbOfNotebookPages() != 1) setPageFlag(zelPageFlags::viewer, false);
  cZelAction placed(zel::act_page_in_notebook);
  mViewerPage->executeAction(placed);
}
