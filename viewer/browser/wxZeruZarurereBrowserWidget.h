#ifndef OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERWIDGET_H
#define OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERWIDGET_H

#include <functional>
#include <string>
#include <vector>

#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"
#include "viewer/browser/wxZeruZarurereBrowserConfigureGrid.h"
#include "viewer/browser/wxZeruZarurereBrowserFilterGrid.h"
#include "viewer/browser/wxZeruZarurereBrowserTreeGrid.h"
#include "viewer/browser/wxZeruZarurereBrowserVirtual.h"

// The waveform browser as one page of the viewer's side bar: a button bar
// over three pages of which one shows, the tree (0), the setup grid (1)
// and the filter grid (2). It passes the viewer's notifications to the
// tree, routes the browser commands to the grids, shows the panel menu and
// relays the tree's and grids' call-backs to the viewer, handling the
// grids' actions 262 to 264 itself.
//
// The grid pages show only while the configuration's browser-
// parameterization flag is on. While the tree page shows, the rule lists
// are not merged from the loaded data; a grid page merges them when shown.
// The bar, the tree and the grids are child widgets, made once and
// destroyed with the panel. GUI thread only; the configuration, the viewer
// and the data root must outlive the panel.
class wxZeruZarurereBrowserWidget : public gtkOxWidget, public wxZeruZarurereBrowserVirtual {
 public:
  enum command_id : long {
    command_tree_page = 13722,
    command_setup_page = 13723,
    command_filter_page = 13724,
    command_menu = 13725,
    command_move_up = 13726,
    command_move_down = 13727,
    command_cancel = 13728,
    command_apply = 13729,
    command_reset_setup = 13730,
    command_clear_filters = 13731,
    command_tree_menu = 13740,
  };

  wxZeruZarurereBrowserWidget(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                              wxZeruZarurereBrowserVirtual& viewer, ox3::cCurvePlotDataFile& data);

  void setupWindowButtonBar();

  // --- the viewer's entry points ---
  void appendNewSections();
  void updateSection(ox3::cCurvePlotDataSection&);
  void closeSection(ox3::cCurvePlotDataSection&);
  bool closeDbSupport(ox3::cFileDbSupport& file);
  void updateAfterReload();
  void cleanUpdate();
  // The update around `close`, which frees sections the rows show.
  void rebuildAcrossClose(const std::function<void()>& close);
  void clear();
  void configurationChanged();
  void executeAction(wxZeruZarurereAction& action);
  void curveHighlighted(const wxCurveDescription& description, bool clearOthers) {
    mTree->curveHighlighted(description, clearOthers);
  }
  void curveUnHighlighted(const wxCurveDescription& description, bool clearOthers) {
    mTree->curveUnHighlighted(description, clearOthers);
  }
  void applyBrowserFilterRules() {}
  void clearFilterWidget() {}
  void cleanUpdateFilterWidget() {}
  // The rule refresh; with force also while the tree page shows.
  void updateConfAndFilters(bool force);
  void switchToPage(unsigned page);

  // --- menus ---
  // The panel menu of the current page, without showing it.
  void buildMenu(ox3::cOxMenuEntry& menu);
  void showMenuImpl();
  void onMenuImpl(int id);
  bool showPopupMenu(ox3::cOxMenuEntry& menu);

  // --- events ---
  void on_size(int, int) override {}
  void layout() { generateLayout(); }
  void layout(int, int) {}
  void on_commandEvent(long id) override;
  bool on_drop(int x, int y, const std::string& text, const char* format, unsigned length) override;

  // --- call-backs of the tree and the grids ---
  using wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override;
  wxCurveStyle zeruZarurereVirtualGetCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                const std::vector<unsigned>& permutation,
                                                const std::vector<unsigned>& indices) override {
    return mViewer.zeruZarurereVirtualGetCurveStyle(section, curve, permutation, indices);
  }
  void zeruZarurereVirtualSetCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curve,
                                        const std::vector<unsigned>& permutation, const std::vector<unsigned>& indices,
                                        const wxCurveStyle& style) override {
    mViewer.zeruZarurereVirtualSetCurveStyle(section, curve, permutation, indices, style);
  }
  void zeruZarurereVirtualHighlightCurveFromBrowser(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                    const std::vector<unsigned>& indices, bool flag) override {
    mViewer.zeruZarurereVirtualHighlightCurveFromBrowser(section, curve, indices, flag);
  }
  void zeruZarurereVirtualClearCurveHighlightingFromBrowser(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                            const std::vector<unsigned>& indices, bool flag) override {
    mViewer.zeruZarurereVirtualClearCurveHighlightingFromBrowser(section, curve, indices, flag);
  }
  void zeruZarurereVirtualCurveActivatedFromBrowser(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                    const std::vector<unsigned>& indices, bool flag) override {
    mViewer.zeruZarurereVirtualCurveActivatedFromBrowser(section, curve, indices, flag);
  }

  oxBitmapButtonBar* mBar = nullptr;
  wxZeruZarurereConfiguration& mConfiguration;
  wxZeruZarurereBrowserVirtual& mViewer;
  unsigned mCurrentPage = 0;
  wxZeruZarurereBrowserTreeGrid* mTree = nullptr;
  wxZeruZarurereBrowserConfigureGrid* mSetup = nullptr;
  wxZeruZarurereBrowserFilterGrid* mFilter = nullptr;

 private:
  void send(unsigned number);
  void setButtonStates();
};

#endif  // OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERWIDGET_H
