/*
 * Takes numbered actions for the viewer's notebook and either carries them out on the notebook
 * itself or hands them to plot pages. executeAction is the entry point: a case that returns ends
 * the action there, while one that breaks falls through to routeAction, which picks the pages by
 * name, by the all-plots flag or by what is in front. Pages answer by setting flagFound or handled
 * on the same action object, so callers read the outcome from it afterwards. Questions coming up
 * from pages enter through zeruZarurereVirtualCallBackAction, which settles a few and passes the
 * others to the owner.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/configuration/wxZeruZarurereConfigureWidgetImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "waveform/model/cCurvePlotDataFile.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

using wxZeruZarurereNotebookRouter = wxZeruZarurereViewerNotebook;

// Returns null when the tab made by newTab has no draw area, so callers test the result before
// they use it.
wxCurveDrawWidget* wxZeruZarurereNotebookRouter::newDefaultPage() {
  std::string created;
  const auto kind = zeruZarurereWidgetVirtual::window_type(configuration_->pasteDropPageKind);
  return findDrawArea(newTab(kind, false, true, std::string(), created));
}

void wxZeruZarurereNotebookRouter::executeAction(wxZeruZarurereAction& action) {
  switch (action.actionNumber()) {
    case act_plot_clipboard_curves:
      // Only an action without a target is placed by the active-or-other-window search; one with a
      // plot name, "*" or the all-plots flag goes on to routeAction.
      if (action.plotName.empty() && !action.flagAllPlots) {
        actionPlotCurvesInActiveOrOtherWindow(action);
        return;
      }
      break;
    case act_plot_clipboard_curves_in_new_page: plotClipboardCurvesInNewPage(action); return;
    case act_new_default_page: newDefaultPage(); return;
    case act_plot_clipboard_curves_in_page: plotClipboardCurvesInPage(action); return;
    // Unlike the "only" variant below, this one breaks instead of returning, so after the
    // configuration widget the plot pages get the action as well.
    case act_configuration_changed:
      if (confWidget_ != nullptr) confWidget_->configurationChanged();
      break;
    case act_configuration_changed_only:
      if (confWidget_ != nullptr) confWidget_->configurationChanged();
      return;
    case act_close_marked:
    case act_close_retired_pages:
      // Retired pages are no longer reached through records_, so they get the action here first;
      // the break then lets routeAction deliver it to the pages still in use.
      executeActionInRetiredPages(action);
      break;
    case act_close_all_tabs:
    case cmd_close_all_tabs:
      actionCloseAllTabs();
      action.handled = true;
      return;
    case act_close_current_tab: actionCloseCurrentTab(); return;
    case act_close_other_tabs: actionCloseOtherTabs(); return;
    case act_show_log_file: actionShowLogFile(); return;
    case act_show_preferences: actionShowPreferences(); return;
    case act_make_tab_visible: makeTabVisible(action); return;
    case act_remove_tab: removeTab(action); return;
    case act_get_plot_name: askPagesInTurn(action); return;
    case act_set_no_command_line_mode:
      if (logWidget_ != nullptr) logWidget_->setNocliMode(action.flagArgument);
      return;
    case act_close_configuration: actionCloseConfiguration(); return;
    // The result for the caller is left in the action: for the exit query, handled set to true
    // means that the exit has to wait for the user.
    case act_query_editor_blocks_exit:
    case act_show_text_editor:
    case act_remove_text_editor:
    case act_close_text_editor_asking:
    case cmd_show_command_file_in_text_editor:
    case cmd_show_file_in_text_editor:
    case cmd_show_string_in_text_editor:
    case cmd_show_text_editor: executeTextEditorAction(action); return;
    case act_new_plugin_page: actionNewPluginTab(action); return;
    case act_clear_garbage: clearGarbage(); return;
    case act_recreate_configuration_grid:
    case act_recreate_configuration_grid_forced:
      if (confWidget_ != nullptr) confWidget_->reCreateGrid();
      return;
    case cmd_detach_tab: detachOrAttachTab(action); return;
    case cmd_clear_command_logger: clearCommandLogger(action); return;
    case cmd_show_logger_message: showLoggerMessage(action); return;
    case cmd_split_vertically:
    case cmd_split_horizontally: splitPlot(action); return;
    default: break;
  }
  routeAction(action);
}

void wxZeruZarurereNotebookRouter::plotClipboardCurvesInNewPage(wxZeruZarurereAction& action) {
  // The page is to see an ordinary plot action, so the number is changed before it is passed on.
  // It stays changed in the caller's object, where handled can then be read.
  action.type = act_plot_clipboard_curves;
  if (wxCurveDrawWidget* page = newDefaultPage()) page->curveDrawWidgetVirtualExecuteAction(action);
}

void wxZeruZarurereNotebookRouter::plotClipboardCurvesInPage(wxZeruZarurereAction& action) {
  action.type = act_plot_clipboard_curves;
  // Integer argument 0 is tried as a tab index first, and string argument 0 as a page name only
  // when that index gives no plot page. With neither found, the action is left untouched.
  wxCurveDrawWidget* page = getDrawArea(int(action.getIntArgument(0)));
  if (page == nullptr) page = getDrawArea(action.getStringArgument(0));
  if (page != nullptr) page->curveDrawWidgetVirtualExecuteAction(action);
}

void wxZeruZarurereNotebookRouter::executeActionInRetiredPages(wxZeruZarurereAction& action) {
  // The loop runs over a copy of the list, so a page whose action adds to or removes from garbage_
  // cannot invalidate the iteration.
  const std::list<page_record> retired = garbage_;
  for (const auto& record : retired) record.drawArea->curveDrawWidgetVirtualExecuteAction(action);
}

// Works in two passes: the pages that match are collected first and brought to front afterwards,
// so no tab is switched while records_ is being iterated. If several pages match, each is switched
// to in turn and the last one is left in front.
void wxZeruZarurereNotebookRouter::makeTabVisible(wxZeruZarurereAction& action) {
  bool found = false;
  std::vector<gtkOxWidget*> named;
  // A page is named by its first plot; the plots split off it keep their
  // own names, which only the page knows.
  for (auto& entry : records_) {
    wxZeruZarurereAction question(true, act_find_plot);
    question.plotName = action.plotName;
    if (entry.second.drawArea->curveDrawWidgetVirtualGetName() != action.plotName)
      entry.second.drawArea->curveDrawWidgetVirtualExecuteAction(question);
    else
      question.handled = true;
    if (question.handled) named.push_back(entry.second.widget);
  }
  for (gtkOxWidget* page : named) {
    switchToNotebookTab(page);
    found = true;
  }
  if (found) action.handled = true;
}

void wxZeruZarurereNotebookRouter::removeTab(wxZeruZarurereAction& action) {
  for (auto& entry : records_)
    if (entry.second.drawArea->curveDrawWidgetVirtualGetName() == action.plotName) {
      // The function returns straight after the removal and does not resume the loop, because
      // removing a page may change records_ and invalidate the iterator.
      removeNotebookPageWithoutDeleting(entry.second.widget, true);
      action.handled = true;
      return;
    }
}

// Asks the pages one by one until one sets flagFound. Pages in the notebook come first, in tab
// order, and then those known only to records_, such as detached ones.
void wxZeruZarurereNotebookRouter::askPagesInTurn(wxZeruZarurereAction& action) {
  std::vector<wxCurveDrawWidget*> inTurn;
  for (int index = 0; index < getNbOfNotebookPages(); ++index)
    if (wxCurveDrawWidget* page = getDrawArea(index)) inTurn.push_back(page);
  // Only this first part is searched for duplicates. With tabs A and B and records A, B and C, the
  // count stays 2, A and B are found among the first two, and C alone is appended. An offset is
  // kept rather than an iterator because push_back may reallocate the vector.
  const size_t inNotebook = inTurn.size();
  for (auto& entry : records_)
    if (std::find(inTurn.begin(), inTurn.begin() + long(inNotebook), entry.second.drawArea) ==
        inTurn.begin() + long(inNotebook))
      inTurn.push_back(entry.second.drawArea);
  for (wxCurveDrawWidget* page : inTurn) {
    page->curveDrawWidgetVirtualExecuteAction(action);
    if (action.flagFound) return;
  }
}

void wxZeruZarurereNotebookRouter::detachOrAttachTab(const wxZeruZarurereAction& action) {
  wxCurveDrawWidget* page = getDrawArea(action.plotName);
  if (page == nullptr) return;
  // True detaches the page and false attaches it again; an unknown plot name has already ended the
  // call.
  if (action.getDoubleArgAsBool(0, true))
    detachNotebookPage(page);
  else
    attachNotebookPage(page);
}

void wxZeruZarurereNotebookRouter::clearCommandLogger(wxZeruZarurereAction& action) {
  // flagFound tells whether the log was really emptied, while handled is set in either case, so
  // the action counts as done even without a log widget.
  if (logWidget_ != nullptr && action.getDoubleArgAsBool(0, true)) {
    logWidget_->clear();
    action.flagFound = true;
  }
  action.handled = true;
}

void wxZeruZarurereNotebookRouter::showLoggerMessage(const wxZeruZarurereAction& action) {
  if (logWidget_ == nullptr) return;
  // The number is cut to its low 32 bits and taken as unsigned, so -1 arrives as 4294967295.
  logWidget_->logMsgImpl(unsigned(uint32_t(action.getIntArgument(0))), action.getStringArgument(0), std::string());
}

void wxZeruZarurereNotebookRouter::splitPlot(wxZeruZarurereAction& action) {
  std::vector<std::string> created;
  if (action.actionNumber() == cmd_split_vertically)
    actionSplitVertically(std::string(), false, action.plotName, created);
  else
    actionSplitHorizontally(std::string(), false, action.plotName, created);
  // The names of the new plots go back to the caller in place of the string arguments it sent. If
  // nothing was split the list comes back empty and handled is not set.
  action.stringArguments = created;
  if (!created.empty()) action.handled = true;
}

// Chooses the receivers in three stages: all pages for "*" or the all-plots flag, the page that
// recognises a given name, or a single target page when there is no name. Only the last stage can
// fall back to opening a new page.
void wxZeruZarurereNotebookRouter::routeAction(wxZeruZarurereAction& action) {
  // Read once at the start, because action.type may be overwritten below while the later tests
  // still need the number that came in.
  const unsigned number = action.actionNumber();
  if (action.plotName == "*" || action.flagAllPlots) {
    std::vector<wxCurveDrawWidget*> pages;
    // The pointers are copied out first, since a page may open or close other pages while it runs
    // the action, which would disturb a loop over records_.
    for (auto& entry : records_) pages.push_back(entry.second.drawArea);
    for (wxCurveDrawWidget* page : pages) {
      page->curveDrawWidgetVirtualExecuteAction(action);
      // For other numbers an answer does not end the loop, so each page gets the action; only the
      // two searches below stop at the first page that answers.
      if (!action.flagFound) continue;
      if (number == act_find_page) {
        action.setIntArgument(page->curveDrawWidgetVirtualGetPlotWindowType(), 0);
        return;
      }
      if (number == act_find_plugin_menu_id) {
        // The page that answered is deleted, and the return makes sure its pointer is not used
        // again.
        deletePageImpl(static_cast<gtkOxWidget*>(page));
        return;
      }
    }
    return;
  }
  if (!action.plotName.empty()) {
    std::vector<wxCurveDrawWidget*> pages;
    for (auto& entry : records_) pages.push_back(entry.second.drawArea);
    for (wxCurveDrawWidget* page : pages) {
      // The name is not compared here: each page decides for itself whether the action is meant
      // for it, which also reaches plots split off inside a page. A name no page knows ends the
      // call without touching the current page.
      page->curveDrawWidgetVirtualExecuteAction(action);
      if (!action.flagFound) continue;
      if (number == act_make_plot_visible) switchToNotebookTab(page);
      return;
    }
    return;
  }
  wxCurveDrawWidget* target = action.flagUseWidgetUnderMouse ? getDrawAreaUnderMouse() : nullptr;
  if (target == nullptr) target = getCurrentDrawArea(false);
  // A fixed page in front, such as the text editor showing the command file
  // that runs, leaves the plot page shown last the one the commands act on.
  if (target == nullptr) target = lastCurrentDrawArea;
  if (target != nullptr) {
    target->curveDrawWidgetVirtualExecuteAction(action);
    return;
  }
  // Reached only when there is no plot page to act on. Dropped curves then get a page of their
  // own, and a paste is resolved from the clipboard by executePasteAction.
  if (number == act_drop_curves || number == act_drop_curves_in_plot) {
    action.type = act_plot_clipboard_curves;
    if (wxCurveDrawWidget* page = newDefaultPage()) page->curveDrawWidgetVirtualExecuteAction(action);
  }
  if (number == act_paste_from_sidebar || number == cmd_paste_curve) executePasteAction(action);
}

// Opens a page for one menu entry of a plug-in, given by plug-in index and entry index. Indices
// out of range end the call with the action unmarked; otherwise it is marked found and handled,
// even if an existing page was shown instead of a new one.
void wxZeruZarurereNotebookRouter::actionNewPluginTab(wxZeruZarurereAction& action) {
  const long long pluginIndex = action.getIntArgument(0);
  const long long entryIndex = action.getIntArgument(1);
  auto& plugins = configuration_->plugins;
  if (pluginIndex < 0 || size_t(pluginIndex) >= plugins.size()) return;
  auto& entries = plugins[size_t(pluginIndex)].mMenuEntries;
  if (entryIndex < 0 || size_t(entryIndex) >= entries.size()) return;
  const auto& entry = entries[size_t(entryIndex)];
  std::string name = action.getStringArgument(0);
  if (name.empty()) name = entry.mLabel;
  bool create = false;
  if (entry.mAllowsSeveralPages) {
    if (!checkPageNameExists(name)) {
      create = true;
    } else {
      // If "Fit" is taken, "Fit 1" is tried, then "Fit 2" and so on up to "Fit 999". A candidate
      // must be free both as a page name and as a data section name. When all are taken, create
      // stays false and no page is opened.
      for (unsigned number = 1; number <= 999 && !create; ++number) {
        const std::string candidate = name + " " + std::to_string(number);
        if (checkPageNameExists(candidate)) continue;
        if (configuration_->dataFile != nullptr && configuration_->dataFile->getDataSectionPtrFromName(candidate) != nullptr)
          continue;
        name = candidate;
        create = true;
      }
    }
  } else {
    bool shown = false;
    for (auto& record : records_) {
      // An entry limited to one page is looked for by its command id, not by name, so its page is
      // found even after being renamed. If one answers, it is brought to front and nothing is
      // created.
      wxZeruZarurereAction question(false, act_find_plugin_page);
      question.setIntArgument(entry.mCommandId, 0);
      record.second.drawArea->curveDrawWidgetVirtualExecuteAction(question);
      if (question.handled) {
        switchToNotebookTab(record.second.widget);
        shown = true;
        break;
      }
    }
    create = !shown && !checkPageNameExists(name);
  }
  if (create) createNewTab(zeruZarurereWidgetVirtual::plugin, name, true, unsigned(pluginIndex), unsigned(entryIndex));
  action.flagFound = true;
  action.handled = true;
}

// Takes back pages that were detached and finishes a cut; any other number is passed up to the
// owner unchanged.
void wxZeruZarurereNotebookRouter::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  switch (action.actionNumber()) {
    case act_attach_page:
      if (wxCurveDrawWidget* page = getDrawArea(action.plotName)) attachNotebookPage(page);
      return;
    case act_attach_configuration:
      if (confWidget_ != nullptr) attachNotebookPage(confWidgetAsWidget(confWidget_));
      return;
    case act_attach_log: logWidgetVirtualAttachToNotebook(); return;
    case act_remove_accepted_clipboard_curves:
      removeAcceptedClipBoardCurvesFromInitialPlotWindow();
      return;
    case act_attach_text_editor:
      if (textEditWidget_ != nullptr) attachNotebookPage(getTextEditWidget());
      return;
    default: owner_->zeruZarurereVirtualCallBackAction(action); return;
  }
}

void wxZeruZarurereNotebookRouter::zeruZarurereVirtualSetActiveTab(gtkOxWidget* page) {
  // A page without a draw area, such as the log, leaves activeDrawArea at the plot page that was
  // active before.
  if (wxCurveDrawWidget* drawArea = findDrawArea(page)) activeDrawArea = drawArea;
}

bool wxZeruZarurereNotebookRouter::zeruZarurereVirtualCheckIsActiveTab(gtkOxWidget* page) {
  int index = 0;
  // A page that is not in the notebook, for example a detached one, counts as active, because no
  // other tab can cover it.
  if (!getNotebookPageIndex(page, index)) return true;
  int current = -1;
  return getCurrentNotebookPageIndex(current) && current == index;
}
