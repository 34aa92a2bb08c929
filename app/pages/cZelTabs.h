#ifndef OX_APP_PAGES_CZELTABS_H
#define OX_APP_PAGES_CZELTABS_H

#include <cstdint>
#include <deque>
#include <list>
#include <string>

#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxNotebook.h"
#include "gui/widgets/cOxNotebookExtensions.h"

class cZelGuiMainData;
class cZelGenericPage;
class cZelConfigurePage;
class cZelWaveViewerTab;
class cZelTextEditorPage;

// The notebook of the main window's pages. It decides which page an action
// concerns, creates, reuses, switches to, renames, removes and deletes
// pages, and hands every request of its pages that does not concern tabs
// to the owner once start-up has ended. It keeps the page-visible flags of
// the main data, from which the tool bar enables its buttons.
//
// Pages are children of the notebook. The fixed pages (connection,
// configuration, messages, properties, channel list, file logger, flags,
// agent) are made at most once and live as long as the notebook: closing
// their tab only takes them out, and showing them adds them again. A
// details page (overview, crate, module, channel) that leaves the notebook
// is retired and deleted at the start of the next tick (276) or close
// (73), so no action that is being passed along reaches a deleted page.
// The data and the owner outlive the notebook. GUI thread only.
class cZelTabs : public cOxNotebookExtensions<ox3::gtkOxNotebook>, public cZelVirtual {
 public:
  static constexpr uint32_t kFirstPageId = 110;

  cZelTabs(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner);
  ~cZelTabs() override = default;

  void createZelTabs();
  // The start-up tab set of the edition; once, by the main page. It opens
  // no dialog: the user opens the "Connect" dialog with "Add New Connection".
  void createTabsForSingleDeviceZuz();
  // The handled flag or the answer of the pages the action went to.
  bool executeAction(cZelAction& action);
  bool zelVirtualCallBack(cZelAction& action) override;
  using cZelVirtual::zelVirtualCallBack;

  // --- details pages (kinds 4 to 7); the action's number may change ---
  bool showOverviewPage(cZelAction& action);
  bool showCrateDetails(cZelAction& action);
  bool showSlotDetails(cZelAction& action);
  bool showChannelDetails(cZelAction& action);

  // --- fixed pages: created on first use, added again when closed ---
  // In the dialog styles: runs the "Connect" dialog modally instead.
  void showConnections();
  void showLogger();
  bool showAgent();
  void showConfiguration();
  void closeConfiguration();
  void showDefaultTab();
  void configurationChanged();

  // --- viewer page: created once, hidden until the user opens it ---
  // Creates the page (added and taken out again) unless it exists.
  void createWaveViewer();
  // Creates, adds or brings the page to the front.
  void showWaveViewer();
  cZelWaveViewerTab* getWaveViewerPage() const { return mViewerPage; }

  // --- editor page: Tuvo LV|HV edition only, created on first use ---
  void showTextEditor();
  void hideTextEditor();
  cZelTextEditorPage* getTextEditorPage() const { return mEditorPage; }

  // --- clean-up ---
  void removeDuplicatePages();
  bool removeObsoletePages();
  void deleteOldPages();

  // --- titles and queries ---
  // False, nothing changed, for a null page, an empty title or a page that
  // is not in the notebook.
  bool updateTabText(cZelGenericPage* page, const std::string& title);
  bool updateTabText(cZelAction& action);
  std::string getDetailsPageTitle(cZelGenericPage* page) const;
  cZelGenericPage* findMatchingDetailsPages(zel::zel_page_type kind, cZelAction& action);
  cZelGenericPage* getSinglePage();
  // Where act_show_channel_list goes: the channel list page, else the details page in
  // front, else the first details page; null without one (116 then shows
  // the first listed page).
  cZelGenericPage* getChannelListPage() const;
  // The current notebook page when it is a listed page, else null.
  cZelGenericPage* getCurrentPage() const;
  cZelGenericPage* getCurrentPage(void* page) const;
  cZelGenericPage* getPage(unsigned uniqueId) const;
  gtkOxWidget* getCurrentWidget() const;

  const std::list<cZelGenericPage*>& getPageList() const { return mPageList; }
  const std::list<cZelGenericPage*>& getRetiredPages() const { return mRetiredPages; }
  cZelGenericPage* getConnectionPage() const { return mConnectionPage; }
  cZelConfigurePage* getConfigurePage() const { return mConfigurePage; }
  cZelGenericPage* getMessagesPage() const { return mMessagesPage; }
  cZelGenericPage* getPropertiesPage() const { return mPropertiesPage; }
  cZelGenericPage* getSingleDetailsPage() const { return mSingleDetailsPage; }
  cZelGenericPage* getFileLoggerPage() const { return mFileLoggerPage; }
  cZelGenericPage* getFlagsPage() const { return mFlagsPage; }
  cZelGenericPage* getAgentPage() const { return mAgentPage; }
  // The stored messages announced by act_message_stored to act_channel_message_stored, oldest first.
  const std::deque<std::string>& getMessageLines() const { return mMessageLines; }

  // --- notebook events ---
  void on_notebookPageRemoved(void* page) override;
  void on_notebookPageChanged(int oldIndex, int newIndex) override;
  void on_notebookPageDetached(void* page) override;
  void on_notebookPageAttached(void* page) override;

 private:
  bool checkSingleDeviceEdition() const;
  // Selections get details pages of their own (the "Complete" style).
  bool checkUsesDetailsPages() const;
  cZelGenericPage* createPage(zel::zel_page_type kind);
  cZelGenericPage* createListedPage(zel::zel_page_type kind);
  // Switches to the page, adding it again with the same tab when it left.
  void showFixedPage(gtkOxWidget* page, const std::string& title, unsigned icon);
  bool isFixedListedPage(const cZelGenericPage* page) const;
  // The first listed page that is not a fixed one, or null.
  cZelGenericPage* firstChannelList() const;
  // Back in the notebook as its first tab, behind the page in front, in the
  // styles whose connections are made on a page.
  void restoreConnectionPage();
  std::string connectionPageTitle() const;
  // Switches to a fixed page, bringing it back with its own tab.
  void showFixedListedPage(cZelGenericPage* page);
  bool isInNotebook(gtkOxWidget* page) const;
  cZelGenericPage* findListed(const gtkOxWidget* widget) const;
  bool showDetails(zel::zel_page_type kind, cZelAction& action);
  // "Show Device Properties" then shows the settings of the selection that
  // a details page just came to show.
  void showSettingsInProperties(const cZelAction& show);
  // A crate shown on a details page is what the File Logger logs next: no
  // other page tells it a crate there. A log that runs goes on.
  void showCrateInFileLogger(zel::zel_page_type kind, const cZelAction& show);
  // The same for a details page that moved to another selection itself.
  void showSelectionInProperties(const cZelGenericPage* page);
  bool passTo(cZelGenericPage* page, cZelAction& action);
  bool forwardToListedPages(cZelAction& action);
  // Connection page, listed pages, agent page: the last answer.
  bool passToAllPages(cZelAction& action);
  // act_close_requested to the text editor page, then the viewer page, unless vetoed:
  // each asks about its unsaved text and vetoes when the user cancels.
  void askEditorsToClose(cZelAction& action);
  void recordMessage(const cZelAction& action);
  // The connection page and the listed pages; a close request then asks the
  // editors, a removed device takes its pages out.
  bool passToPagesAndEditors(cZelAction& action);
  // Every page and the viewer, after the pages that left are deleted.
  bool passEverywhere(cZelAction& action);
  void suspendPageLayout(cZelAction& action);
  void showChannelList();
  // The properties, file logger or flags page of a show action.
  void showFixedPageOf(zel::zel_action_type show);
  void takeOut(gtkOxWidget* page);
  // A page the user closes; in the reduced notebook, which shows no tabs,
  // the front goes back to its messages list, the page that style shows.
  void takeOutClosed(gtkOxWidget* page);
  void setPageFlag(size_t flag, bool value);
  bool isFloating(gtkOxWidget* page) const;
  bool passToViewer(cZelAction& action);
  // Adds the viewer page with a detachable tab; the other pages keep theirs
  // fixed.
  void addViewerTab(bool makeCurrent);

  cZelGuiMainData& mMainData;
  cZelVirtual& mOwner;
  cZelGenericPage* mConnectionPage = nullptr;
  cZelConfigurePage* mConfigurePage = nullptr;
  cZelGenericPage* mMessagesPage = nullptr;
  cZelGenericPage* mPropertiesPage = nullptr;
  cZelGenericPage* mSingleDetailsPage = nullptr;
  cZelGenericPage* mFileLoggerPage = nullptr;
  cZelGenericPage* mFlagsPage = nullptr;
  cZelGenericPage* mAgentPage = nullptr;
  cZelWaveViewerTab* mViewerPage = nullptr;
  // The viewer's own Exit took its page out in the Tuvo LV|HV edition,
  // which has no "Show Waveform Viewer" to bring it back: the answer the
  // user gave there is final, and the program's Exit does not ask about
  // the viewer's text again. Cleared when the page shows again.
  bool mViewerTextLetGo = false;
  cZelTextEditorPage* mEditorPage = nullptr;
  uint32_t mNextPageId = kFirstPageId;
  std::list<cZelGenericPage*> mPageList;
  std::list<cZelGenericPage*> mRetiredPages;
  std::deque<std::string> mMessageLines;
};

#endif  // OX_APP_PAGES_CZELTABS_H
