/*
 * A notebook page is bound to its content type at compile time, and `if constexpr` on four type
 * constants selects what each page kind can do. createContent must run first: until then
 * contentImpl is null, and the operations that use it do nothing or report an empty, unknown or
 * missing result. Actions from the notebook enter curveDrawWidgetVirtualExecuteAction and go down
 * to the content unless the page ends them. Call-backs from the content enter
 * zeruZarurereVirtualCallBackAction, which answers questions about the page itself and sends the
 * rest to callBackAction. Both directions depend on pageName and on the alive, active and detached
 * flags.
 */
#ifndef OX_VIEWER_SHELL_WXCURVEDRAWWIDGETIMPL_H
#define OX_VIEWER_SHELL_WXCURVEDRAWWIDGETIMPL_H

#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"
#include "viewer/plots/wxPostProcessPlugin.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidget.h"
#include "viewer/table/wxTreeGridTableWidgetImpl.h"

// A notebook page of one kind: the page with its content widget T and its
// name. T is the analog page (kinds 0 and 1), the bus page (kind 2), the
// spreadsheet (kind 3) or the post-process plug-in page (kind 12). The page
// answers the page-level actions by name (13, 14, 15, 19, 93, 94, 140,
// 141, 149, 150, 394, 395) and gives every other action to T; it answers
// T's questions about the page (188 to 192) and passes the rest of T's
// call-backs up. Highlighting, rulers, zoom boxes and splits reach the
// plots of a plot page; the spreadsheet only highlights.
//
// T is a child widget made by createContent and destroyed with the widget
// tree, never by the page. GUI thread only.
template <typename T>
class wxCurveDrawWidgetImpl : public wxCurveDrawWidget {
 public:
  static constexpr bool isSpreadsheet = std::is_same_v<T, wxTreeGridTableWidgetImpl>;
  // This test goes by base class while the other three ask for the exact type, so a plug-in page
  // can be a plot page as well. A branch meant for plot pages other than plug-ins must therefore
  // test both constants, as the horizontal split does. std::is_base_of needs T to be a complete
  // type, so the headers defining the content widgets must stay included here.
  static constexpr bool isPlotPage = std::is_base_of_v<wxMultiPlotWidget, T>;
  static constexpr bool isBusPage = std::is_same_v<T, wxAnalogBusPlotWidgetImpl>;
  static constexpr bool isPluginPage = std::is_same_v<T, wxPostProcessPlugin>;

  wxCurveDrawWidgetImpl(gtkOxWidget* notebook, wxZeruZarurereConfiguration& configuration,
                        wxZeruZarurereWidgetVirtual& callBack, int x, int y, int width, int height)
      : wxCurveDrawWidget(notebook, configuration, callBack, x, y, width, height) {}

  // Makes T on this page for the given kind and name, shows it, and makes
  // the page alive (hidden until the notebook adds it). A plug-in page
  // hosts widget entry `entry` of plug-in `plugin` of the configuration's
  // list, and shows itself as its plug-in asks.
  void createContent(zeruZarurereWidgetVirtual::window_type kind, const std::string& name, int x, int y, int width,
                     int height, unsigned plugin = 0, unsigned entry = 0) {
    // The branches must stay `if constexpr`: the discarded ones are not instantiated, so each T
    // needs just the create functions of its own branch. contentImpl is assigned before those
    // functions run, so a call-back arriving in the middle of the build already finds the content
    // pointer set.
    if constexpr (isPluginPage) {
      (void)kind;
      contentImpl = new T(this, confData, *this, x, y, width, height, name);
      contentImpl->createProcessPlugin(plugin, entry);
    } else if constexpr (isSpreadsheet) {
      (void)kind, (void)plugin, (void)entry;
      (void)kind;
      contentImpl = new T(this, x, y, unsigned(width), unsigned(height));
      contentImpl->owner = this;
      contentImpl->create(confData, x, y, width, height);
      contentImpl->setMultiPlotWindowName(name);
    } else {
      (void)kind, (void)plugin, (void)entry;
      contentImpl = new T(this, confData, *this, x, y, width, height, name);
      contentImpl->createPlotCommon();
      if constexpr (isBusPage)
        contentImpl->createBusPlot(width, height, name);
      else
        contentImpl->createPlotWidget(unsigned(width), unsigned(height), name);
    }
    if constexpr (!isPluginPage) contentImpl->showWidget();
    pageName = name;
    contentWidget = contentImpl;
    layoutDrawWidget();
    confData.curvePlotNameAttributed(name);
    // Set after the content is built and laid out. Until this point act_query_page_alive leaves
    // the action unhandled and activateUnderMouse returns at once, so neither treats a half-built
    // page as usable.
    flagPageIsAlive = true;
    hideWidget();
  }

  // --- the six operations of the page kind ---
  void curveDrawWidgetVirtualSetActiveWindow(bool active) override {
    if (contentImpl != nullptr) contentImpl->setActiveWindow(active);
  }
  void curveDrawWidgetVirtualSetActiveTab() override {
    // The spreadsheet activates itself through its own setActiveTab; for the other kinds the
    // request goes upward and names this page, not the content, as the tab widget.
    if constexpr (isSpreadsheet) {
      if (contentImpl != nullptr) contentImpl->setActiveTab();
    } else {
      zeruZarurereVirtualSetActiveTab(this);
    }
  }
  void curveDrawWidgetVirtualExecuteAction(wxZeruZarurereAction& action) override;
  zeruZarurereWidgetVirtual::window_type curveDrawWidgetVirtualGetPlotWindowType() const override {
    // Before createContent has run there is no kind to report, hence `unclear`.
    if (contentImpl == nullptr) return zeruZarurereWidgetVirtual::unclear;
    if constexpr (isSpreadsheet)
      return zeruZarurereWidgetVirtual::spreadsheet;
    else
      return contentImpl->analogPlotVirtualGetPlotWindowType();
  }
  bool curveDrawWidgetVirtualCheckIsEmpty() const override {
    // A page without content counts as empty, so callers need no separate check for one that is
    // not built yet.
    return contentImpl == nullptr || contentImpl->checkIsEmpty();
  }
  std::string curveDrawWidgetVirtualGetName() const override { return pageName; }
  void curveDrawWidgetVirtualHighlightCurveInAllWindows(wxCurveDescriptionBase& curve, bool clearOthers) override {
    if (contentImpl == nullptr) return;
    if constexpr (isPlotPage) {
      // plotsOfPage returns a copy of the list, so this loop's iterators stay valid even if a call
      // changes the content's plotWindows. clearOthers goes to every plot unchanged.
      for (wxSinglePlotWidgetImpl* plot : plotsOfPage()) plot->highlightCurve(curve, clearOthers);
    } else {
      contentImpl->highlightCurveInAllWindows(curve, clearOthers);
    }
  }
  void curveDrawWidgetVirtualClearCurveHighlightingInAllWindows(wxCurveDescriptionBase& curve, bool all) override {
    // On a spreadsheet the list is empty, so nothing is cleared there. When `all` is set, the
    // curve argument is ignored and each plot drops its whole highlighting.
    for (wxSinglePlotWidgetImpl* plot : plotsOfPage()) {
      if (all)
        plot->clearHighlightingAll(false, true);
      else
        plot->clearHighlighting(curve);
    }
  }
  bool curveDrawWidgetVirtualHighlightCurveInActiveWindow(unsigned curve, bool imaginaryPart, bool exclusive) override {
    // The result is false when the page has no active plot, which includes the spreadsheet, and
    // otherwise whatever the plot reports.
    wxSinglePlotWidgetImpl* plot = activePlotOfPage();
    return plot != nullptr && plot->highlightCurve(curve, imaginaryPart, exclusive);
  }
  void curveDrawWidgetVirtualClearHighlightingInActiveWindow() override {
    if (wxSinglePlotWidgetImpl* plot = activePlotOfPage()) plot->clearHighlightingAll(false, true);
  }
  void curveDrawWidgetVirtualClearHighlightingInActiveWindow(unsigned curve, bool imaginaryPart) override {
    if (wxSinglePlotWidgetImpl* plot = activePlotOfPage()) plot->clearHighlighting(curve, imaginaryPart);
  }
  bool curveDrawWidgetVirtualZoomBoxPlotWindow(const std::string& plotName, const std::vector<double>& box,
                                               bool percent) override {
    if constexpr (isPlotPage)
      return contentImpl != nullptr && contentImpl->zoomBoxPlotWindow(plotName, box, percent);
    else
      return (void)plotName, (void)box, (void)percent, false;
  }
  bool curveDrawWidgetVirtualSetCursorPlotWindow(const std::string& plotName, double x, bool percent) override {
    if constexpr (isPlotPage) {
      // An unknown plot name, like a page without content, gives false and moves no cursor.
      wxSinglePlotWidgetImpl* plot = contentImpl != nullptr ? contentImpl->findPlot(plotName) : nullptr;
      return plot != nullptr && plot->setCursorFromCommand(x, percent);
    } else {
      return (void)plotName, (void)x, (void)percent, false;
    }
  }
  plot_close_outcome curveDrawWidgetVirtualClosePlotWindow(const std::string& name) override {
    using outcome = plot_close_outcome;
    if (contentImpl == nullptr) return outcome::not_here;
    if constexpr (std::is_base_of_v<wxAnalogWidgetCommon, T>) {
      wxSinglePlotWidgetImpl* plot = contentImpl->findPlot(name);
      // closePlotAlone both tries the close and decides the outcome: when it returns false the
      // plot has not been closed by itself, and the notebook has to remove the page. For example,
      // a page named A holds plots A and B. Closing A gives plot_closed and pageName stays A;
      // asking for A again finds no such plot but matches the page name, which gives
      // page_of_others.
      if (plot != nullptr) return contentImpl->closePlotAlone(plot) ? outcome::plot_closed : outcome::page_goes;
      // The page keeps the name of its first plot when that plot closes:
      // the name no longer stands for the plots it holds.
      return name == pageName ? outcome::page_of_others : outcome::not_here;
    } else if constexpr (isPlotPage) {
      // For plot pages not built on wxAnalogWidgetCommon, the name may be that of a plot or of the
      // page. With two or more plots the answer is shared_page whichever of them was named; with
      // one or none the page goes. Nothing is closed here, the outcome just tells the caller what
      // to do.
      if (contentImpl->findPlot(name) == nullptr && name != pageName) return outcome::not_here;
      return contentImpl->plotWindows.size() >= 2 ? outcome::shared_page : outcome::page_goes;
    } else {
      return name == pageName ? outcome::page_goes : outcome::not_here;
    }
  }
  // The analog page splits both ways, the bus page only horizontally, the
  // plug-in page not at all.
  bool curveDrawWidgetVirtualSplitVertically(const std::string& name, bool reuseEmpty,
                                             std::vector<std::string>& created) override {
    // The exact type is tested because splitVertically is called for the analog page alone; other
    // kinds return false and leave `created` untouched.
    if constexpr (std::is_same_v<T, wxAnalogPlotDrawWidgetImpl>)
      return contentImpl != nullptr && contentImpl->splitVertically(name, reuseEmpty, created);
    else
      return (void)name, (void)reuseEmpty, (void)created, false;
  }
  bool curveDrawWidgetVirtualSplitHorizontally(const std::string& name, bool reuseEmpty,
                                               std::vector<std::string>& created) override {
    if constexpr (isPlotPage && !isPluginPage)
      return contentImpl != nullptr && contentImpl->splitHorizontally(name, reuseEmpty, created);
    else
      return (void)name, (void)reuseEmpty, (void)created, false;
  }

  // --- requests of the top widget, passed to the plots of this page ---
  void zeruZarurereVirtualHighlightCurve(unsigned curve, bool imaginaryPart, bool exclusive) override {
    // The result is dropped here: a caller that must know whether a curve was highlighted has to
    // use the curveDrawWidgetVirtual form.
    curveDrawWidgetVirtualHighlightCurveInActiveWindow(curve, imaginaryPart, exclusive);
  }
  void zeruZarurereVirtualClearHighlighting() override { curveDrawWidgetVirtualClearHighlightingInActiveWindow(); }
  void zeruZarurereVirtualClearHighlighting(unsigned curve, bool imaginaryPart) override {
    curveDrawWidgetVirtualClearHighlightingInActiveWindow(curve, imaginaryPart);
  }

  // --- questions of T about its page ---
  using wxCurveDrawWidget::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    // The first three questions overwrite action.handled with true or false, so an earlier value
    // is lost. The alive question sets it to true or leaves it alone, so its caller must start
    // with false. Example: a detached page that is not the active tab answers false to
    // act_query_active_tab, but true to act_query_menus_refresh and act_query_detached.
    switch (action.actionNumber()) {
      case zeruZarurereActionNumber::act_query_active_tab:
        action.handled = flagActiveNotebookPage;
        break;
      case zeruZarurereActionNumber::act_query_menus_refresh:
        action.handled = flagActiveNotebookPage || flagHasBeenDetachedFromNotebook || !flagParentWidgetCorresponds;
        break;
      case zeruZarurereActionNumber::act_query_detached:
        action.handled = flagHasBeenDetachedFromNotebook || !flagParentWidgetCorresponds;
        break;
      case zeruZarurereActionNumber::act_query_page_alive:
        if (flagPageIsAlive && callBack != nullptr) action.handled = true;
        break;
      case zeruZarurereActionNumber::act_activate_tab_under_mouse: activateUnderMouse(); break;
      default: callBackAction(action); break;
    }
  }
  void zeruZarurereVirtualForwardAction(wxZeruZarurereAction& action) override {
    // This goes straight to the content and skips the page's own switch, so a rename or close sent
    // this way would not update pageName or flagPageIsAlive.
    if (contentImpl != nullptr) contentImpl->executeAction(action);
  }

  // The same widget as contentWidget of the base class, kept with its real type so that members of
  // T can be called. It is null until createContent.
  T* contentImpl = nullptr;
  // The name that find, close and tool bar requests are compared with. It changes through
  // act_rename, not when plots are closed.
  std::string pageName;

 private:
  // The plots of a plot page in creation order; none for other pages.
  std::list<wxSinglePlotWidgetImpl*> plotsOfPage() const {
    if constexpr (isPlotPage)
      if (contentImpl != nullptr) return contentImpl->plotWindows;
    return {};
  }
  wxSinglePlotWidgetImpl* activePlotOfPage() const {
    if constexpr (isPlotPage)
      if (contentImpl != nullptr) return contentImpl->activePlot;
    return nullptr;
  }
  void activateUnderMouse() {
    // Both the page and its content must be under the mouse, so a pointer over the page's tool bar
    // or status line does not activate it. The tab is made active before the content takes the
    // keyboard focus.
    if (contentImpl == nullptr || !checkMouseIsOverWidget() || !contentImpl->checkMouseIsOverWidget() ||
        !checkWidgetIsShown() || !flagPageIsAlive)
      return;
    zeruZarurereVirtualSetActiveTab(this);
    contentImpl->setFocusToWidget();
  }
};

// In this switch `return` ends an action at the page, while `break` lets it continue to the
// content at the bottom. A new case must choose between them deliberately, because an action that
// changes both page and content needs `break`.
template <typename T>
void wxCurveDrawWidgetImpl<T>::curveDrawWidgetVirtualExecuteAction(wxZeruZarurereAction& action) {
  switch (action.actionNumber()) {
    case zeruZarurereActionNumber::act_find_plot:
    case zeruZarurereActionNumber::act_find_page:
      if (action.plotName == pageName) {
        action.flagFound = true;
        action.handled = true;
        return;
      }
      // Not this page's name, but one of its plots may have it, so the content gets to look.
      break;
    case zeruZarurereActionNumber::act_rename: {
      const std::string name = action.getStringArgument(1);
      // An empty new name leaves page and content as they were. In either case the action still
      // goes down to the content afterwards.
      if (!name.empty()) {
        pageName = name;
        if (contentImpl != nullptr) contentImpl->setMultiPlotWindowName(name);
      }
      break;
    }
    case zeruZarurereActionNumber::act_activate_page_under_mouse: activateUnderMouse(); return;
    case zeruZarurereActionNumber::act_tab_closes:
      // The flag falls first, so the page already counts as dead while its handlers are removed
      // and while the content handles the closing. Call-backs that need a living page stop from
      // here on.
      flagPageIsAlive = false;
      removeEventHandlersRecursive();
      break;
    case zeruZarurereActionNumber::act_query_has_focus:
      // Set to true on a hit and otherwise untouched, so the asker must begin with false.
      if (checkWidgetOrChildHasFocus()) action.handled = true;
      return;
    case zeruZarurereActionNumber::act_enable_layout:
      if constexpr (isPlotPage) {
        if (contentImpl != nullptr) {
          const bool enable = action.getIntArgument(0) != 0;
          contentImpl->setFlagEnableLayout(enable);
          // Switching layout on produces one at once, to catch up with changes made while it was
          // off; switching it off just stores the flag.
          if (enable) contentImpl->generateLayout();
        }
      }
      return;
    case zeruZarurereActionNumber::act_delay_layout:
      if constexpr (isPlotPage)
        if (contentImpl != nullptr) contentImpl->setFlagDelayLayout(action.getIntArgument(0) != 0);
      return;
    case zeruZarurereActionNumber::act_page_attached:
      // The page's flag changes before the content receives the action, so a content that asks
      // act_query_detached while handling it gets the new state.
      setFlagHasBeenDetachedFromNotebook(false);
      break;
    case zeruZarurereActionNumber::act_page_detached:
      setFlagHasBeenDetachedFromNotebook(true);
      break;
    case zeruZarurereCommandNumber::cmd_show_toolbar_in_tab:
      // A page with another name returns with the action unmarked, so the sender can tell from
      // flagFound whether a page matched.
      if (action.plotName == pageName) {
        if (action.getDoubleArgAsBool(0, true))
          showToolBar();
        else
          hideToolBar();
        action.flagFound = true;
        action.handled = true;
      }
      return;
    case zeruZarurereCommandNumber::cmd_show_sidebar_in_tab:
      // Unlike the case above, no name is compared and the action is not marked as found or
      // handled.
      if (action.getDoubleArgAsBool(0, true))
        showToolBar();
      else
        hideToolBar();
      return;
    default: break;
  }
  if (contentImpl != nullptr) contentImpl->executeAction(action);
}

#endif  // OX_VIEWER_SHELL_WXCURVEDRAWWIDGETIMPL_H
