// Paste and drop onto the notebook itself: curves of this viewer are
// plotted through the notebook's own dispatcher, everything else goes to
// the owner as an action that carries the bytes and their target name.

#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/configuration/wxZeruZarurereConfigureWidgetImpl.h"
#include "viewer/shell/wxCurveListDataObject.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

using wxZeruZarurereNotebookPaste = wxZeruZarurereViewerNotebook;

namespace {

// An action for the owner with the bytes and their target, in this order.
wxZeruZarurereAction wxZeruZarurereNotebookPasteAction(const std::string& page, unsigned number, const char* data,
                                                       unsigned length, const std::string& target) {
  wxZeruZarurereAction action(page, zeruZarurereAction::act_type(number));
  // Null data becomes an empty string, since building a std::string from a null pointer is
  // undefined. The explicit length keeps zero bytes inside the data.
  action.stringArguments = {data == nullptr ? std::string() : std::string(data, length), target};
  return action;
}

}  // namespace

// Besides registering the formats, this stores the internal format name in the configuration.
// on_paste and executePasteAction compare against that stored name and skip their internal branch
// while it is empty.
void wxZeruZarurereNotebookPaste::registerDropFormats() {
  configuration_->internalDndFormatName = wxCurveListDataObject::getInternalDndFormatStr(configuration_);
  setWidgetAcceptsDrops(wxCurveListDataObject::getInternalDndFormatStr(configuration_), oxSystemSettings::dnd_all,
                        false);
  setWidgetAcceptsDrops(wxCurveListDataObject::getExternalDndFormatStrXml(), oxSystemSettings::dnd_all, false);
  setWidgetAcceptsFileNameDrops(oxSystemSettings::dnd_all);
  setWidgetAcceptsHtmlDrops(oxSystemSettings::dnd_all);
  setWidgetAcceptsStringDrops(oxSystemSettings::dnd_all);
}

// Gives the index of the tab whose label box lies under a point in notebook coordinates, or -1 if
// there is none.
int wxZeruZarurereNotebookPaste::tabIndexAt(int x, int y) {
  GtkWidget* native = getGtkWidget();
  if (native == nullptr) return -1;
  for (int index = 0; index < getNbOfNotebookPages(); ++index) {
    const ox3::oxNotebook::gtkOxNotebookTab* tab = getTab(index);
    if (tab == nullptr || tab->tabBox == nullptr) continue;
    int tx = 0, ty = 0;
    // The point is converted to the coordinates of each tab box. The upper bounds are exclusive: a
    // box 80 wide takes 0 to 79. GTK reports failure when a widget is not realized, and such a tab
    // is passed over.
    if (gtk_widget_translate_coordinates(native, tab->tabBox, x, y, &tx, &ty) && tx >= 0 &&
        tx < tab->tabBox->allocation.width && ty >= 0 && ty < tab->tabBox->allocation.height)
      return index;
  }
  return -1;
}

// Accepts two kinds of drop: outside data, which is forwarded to the owner with its bytes, and
// this viewer's own curves, which are plotted through executeAction. The return value tells
// whether the drop was taken.
bool wxZeruZarurereNotebookPaste::on_notebookDrop(int x, int y, const std::string& target, const char* data,
                                                  unsigned length) {
  const int tab = tabIndexAt(x, y);
  if (tab >= 0) {
    // The configuration and log pages hold no plots, so a drop on either tab is refused before any
    // tab is switched or any page made.
    int fixed = -1;
    if (confWidget_ != nullptr && getNotebookPageIndex(confWidgetAsWidget(confWidget_), fixed) && fixed == tab)
      return false;
    if (logWidget_ != nullptr && getNotebookPageIndex(logWidget_, fixed) && fixed == tab) return false;
  }
  const std::string xml = wxCurveListDataObject::getExternalDndFormatStrXml();
  if (cOxClipboardDataObject::checkIsStringFormat(target) || cOxClipboardDataObject::checkIsHtmlFormat(target) ||
      target == xml || cOxClipboardDataObject::checkIsFileNameFormat(target)) {
    if (data == nullptr || length == 0) return false;
    std::string page;
    // Over a tab, that page comes to front and its plot becomes the target. Beside the tabs only
    // curve XML gets a new page; text, HTML and file names keep an empty page name, which below
    // selects act_drop_on_notebook instead of act_drop_on_plot.
    if (tab >= 0) {
      switchToNotebookTab(tab);
      if (wxCurveDrawWidget* current = getCurrentDrawArea(false)) page = current->curveDrawWidgetVirtualGetName();
    } else if (target == xml) {
      if (wxCurveDrawWidget* created = newDefaultPage()) page = created->curveDrawWidgetVirtualGetName();
    }
    wxZeruZarurereAction action =
        wxZeruZarurereNotebookPasteAction(page, page.empty() ? act_drop_on_notebook : act_drop_on_plot, data, length, target);
    owner_->zeruZarurereVirtualCallBackAction(action);
    return true;
  }

  // Curves of this very viewer: the payload is its identity, compared.
  if (target != wxCurveListDataObject::getInternalDndFormatStr(configuration_) ||
      !wxCurveListDataObject::checkPayloadIsIdentityOf(configuration_, data, length))
    return false;
  wxZeruZarurereConfiguration& clip = *configuration_;
  // A drag that carries no curves is accepted only if it started from this very notebook.
  if (clip.flagDragWithoutCurves && clip.sourceWidget != static_cast<void*>(this)) return false;
  if (clip.flagCurveListMode) {
    // Plotted once the top widget has loaded the listed curves.
    clip.flagDropAccepted = true;
    clip.flagDroppedOnNotebook = true;
    // The tab is remembered for the later plotting; -1 means the drop was beside the tabs.
    clip.dropTabIndex = tab;
    return true;
  }
  // A drop on tab 2 becomes the in-page action with integer argument 0 set to 2, which
  // plotClipboardCurvesInPage reads as the tab index. With tab at -1 the new-page action is used
  // and no argument is set.
  wxZeruZarurereAction action(
      false, zeruZarurereAction::act_type(tab >= 0 ? act_plot_clipboard_curves_in_page
                                                   : act_plot_clipboard_curves_in_new_page));
  if (tab >= 0) action.setIntArgument(tab, 0);
  executeAction(action);
  // executeAction works on this same object, so handled is the answer of the page that received
  // the curves.
  return action.handled;
}

// For the internal format the bytes are not used: a new page is made and told to paste by itself.
// Data in other formats goes to the owner.
bool wxZeruZarurereNotebookPaste::on_paste(const std::string& target, const char* data, unsigned length) {
  if (!configuration_->internalDndFormatName.empty() && target == configuration_->internalDndFormatName) {
    wxZeruZarurereAction action(false, cmd_paste_curve);
    if (wxCurveDrawWidget* page = newDefaultPage()) page->curveDrawWidgetVirtualExecuteAction(action);
    return action.handled;
  }
  wxZeruZarurereAction action = wxZeruZarurereNotebookPasteAction("", act_paste_on_notebook, data, length, target);
  owner_->zeruZarurereVirtualCallBackAction(action);
  return true;
}

// Pastes when routeAction has found no page to act on. The internal format is tried first, so
// curves copied in a viewer are not taken in as plain text when the clipboard offers both.
bool wxZeruZarurereNotebookPaste::executePasteAction(wxZeruZarurereAction& action) {
  gtkApplicationRoot* root = &getRoot();
  const std::string& internal = configuration_->internalDndFormatName;
  if (!internal.empty() && root->getClipboard().checkCustomFormatIsAvailable(internal)) {
    if (wxCurveDrawWidget* page = newDefaultPage()) page->curveDrawWidgetVirtualExecuteAction(action);
    return action.handled;
  }
  wxCurveListDataObject local(*root, configuration_, false);
  // The accepted formats have to be registered before retrieveData, which fills the object with
  // one of them.
  local.registerTextFormatImpl(oxSystemSettings::dnd_external);
  local.registerFileNameFormat(oxSystemSettings::dnd_external);
  local.registerHtmlFormatImpl(oxSystemSettings::dnd_external);
  root->getClipboard().retrieveData(local);
  // An empty format name or empty data means nothing usable was on the clipboard, so the owner is
  // not bothered.
  if (local.getReceivedFormatName().empty() || local.getReceivedData().empty()) return false;
  const std::string& bytes = local.getReceivedData();
  wxZeruZarurereAction forward = wxZeruZarurereNotebookPasteAction(
      "",
      action.actionNumber() == act_paste_from_sidebar ? act_paste_without_plotting
                                                      : act_paste_on_notebook,
      bytes.data(), unsigned(bytes.size()), local.getReceivedFormatName());
  owner_->zeruZarurereVirtualCallBackAction(forward);
  return true;
}

// Finds the page for curves sent without a target: a focused page in the notebook wins over the
// current one, then come other visible pages, and last a new page. True means that some page was
// given the action, not that it succeeded; the page's own answer is in the action.
bool wxZeruZarurereNotebookPaste::actionPlotCurvesInActiveOrOtherWindow(wxZeruZarurereAction& action) {
  wxCurveDrawWidget* current = getCurrentDrawArea(true);
  wxCurveDrawWidget* focused = getDrawAreaWithFocus();
  const bool shown = checkWidgetIsShown();
  // A page counts as inside the notebook only if it is not detached and its parent widget
  // corresponds as well.
  auto inNotebook = [](const wxCurveDrawWidget* page) {
    return !page->flagHasBeenDetachedFromNotebook && page->flagParentWidgetCorresponds;
  };
  auto barDetached = [&] {
    wxZeruZarurereAction question(false, act_query_bars_detached);
    owner_->zeruZarurereVirtualCallBackAction(question);
    return question.handled;
  };
  auto run = [&](wxCurveDrawWidget* page) {
    page->curveDrawWidgetVirtualExecuteAction(action);
    return true;
  };
  auto runInNewPage = [&] {
    wxCurveDrawWidget* page = newDefaultPage();
    return page != nullptr && run(page);
  };
  if (current != nullptr) {
    // Focus outside the notebook does not draw the curves away from the current page.
    if (focused != nullptr && focused != current && inNotebook(focused)) {
      if (shown) barDetached();
      return run(focused);
    }
    return run(current);
  }
  if (focused != nullptr) {
    // With the notebook hidden, the focused page takes the curves wherever it is. With it shown, a
    // focused page outside is passed over in favour of a new page.
    if (!shown) return run(focused);
    if (inNotebook(focused)) {
      barDetached();
      return run(focused);
    }
    return runInNewPage();
  }
  // If the owner reports detached bars, a visible page qualifies even when its parent does not
  // correspond; otherwise both conditions must hold. The first match in records_ order is used.
  const bool anyOutside = barDetached();
  for (auto& record : records_) {
    wxCurveDrawWidget* page = record.second.drawArea;
    if (!page->checkWidgetIsShown() || page->flagHasBeenDetachedFromNotebook) continue;
    if (!anyOutside && !page->flagParentWidgetCorresponds) continue;
    return run(page);
  }
  // No page is opened in a hidden notebook; the call then returns false and the action has not
  // been run.
  return shown && runInNewPage();
}

// Finishes a cut once the curves have been accepted elsewhere. executeAction has no case for this
// number, so the removal travels through routeAction to the pages.
bool wxZeruZarurereNotebookPaste::removeAcceptedClipBoardCurvesFromInitialPlotWindow() {
  if (configuration_->flagCutOperation) {
    wxZeruZarurereAction action(true, act_remove_curves_after_cut);
    executeAction(action);
  }
  // Cleared after the removal, so that a second call for the same clipboard content does not
  // remove curves again.
  configuration_->flagCutOperation = false;
  return true;
}
