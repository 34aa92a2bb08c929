#ifndef OX_VIEWER_MEASUREMENTS_WXWAVEMEASUREMENTSIMPL_H
#define OX_VIEWER_MEASUREMENTS_WXWAVEMEASUREMENTSIMPL_H

#include <string>

#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"
#include "viewer/measurements/wxZeruZarurereComparisonsGrid.h"
#include "viewer/measurements/wxZeruZarurereEyeGrid.h"
#include "viewer/measurements/wxZeruZarurereMeasurementsGrid.h"
#include "viewer/measurements/wxZeruZarurereMeasurementsVirtual.h"

namespace ox3 {
class cOxMenuEntry;
}
class wxEyePlot;
class wxSinglePlotWidgetImpl;
class wxZeruZarurereAction;
class wxZeruZarurereConfiguration;

// The side-bar page "Measurements": a bar with one button over the three
// measurement tables, one shown at a time (pageCursor, pageEye,
// pageComparison). It passes what its host tells it to the
// tables and what the tables ask (highlights, markers, actions) to its
// host unchanged: the tables' call-back is the panel itself.
//
// The cursor table follows showProperties; the comparison table is fed
// the same way (showProperties, clear, rulerActivated) so that it compares
// the curves of the same plot; the eye table follows showEyePlotProperties.
// Before and after its pop-up menu the panel sends the host
// act_disable_file_reloading and act_reenable_file_reloading (file
// reloading held back while the menu is open).
//
// The bar and the tables are child widgets, owned by the widget tree. The
// configuration and the host are referred to and must outlive the panel.
// GUI thread only.
class wxWaveMeasurementsImpl : public gtkOxWidget, public wxZeruZarurereMeasurementsVirtual {
 public:
  static constexpr long commandShowCursorPage = 13722;
  static constexpr long commandEyePage = 13723;
  static constexpr long commandComparisonPage = 13724;
  static constexpr long commandPopupMenu = 13725;

  // The pages, one per table.
  static constexpr unsigned pageCursor = 0;
  static constexpr unsigned pageEye = 1;
  static constexpr unsigned pageComparison = 2;
  static constexpr unsigned nbPages = 3;

  wxWaveMeasurementsImpl(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                         wxZeruZarurereMeasurementsVirtual& host);
  ~wxWaveMeasurementsImpl() override = default;

  // ---- pages
  // The eye or comparison page whose table is missing, and the page shown,
  // are ignored; a number past the pages shows the cursor page under that
  // number.
  void switchToPage(unsigned page);
  unsigned currentPage() const { return mCurrentPage; }
  // Which tables have a plot; with autoSwitch an empty page gives way to
  // one with a plot. The flags then name the other pages worth showing.
  void enableOrDisableMeasurementPages(bool autoSwitch, bool& cursorHasPlot, bool& eyeHasPlot, bool& comparisonHasPlot);
  void enableOrDisableMeasurementPages(bool) {}

  // ---- host entry points
  void showProperties(const wxSinglePlotWidgetImpl* plot);
  void showEyePlotProperties(wxEyePlot* plot);
  // Shows the current page afresh, then every table re-reads the settings.
  void configurationChanged();
  void clear();
  void rulerActivated();
  // Every action but act_refresh_measurements goes to the three tables.
  void executeAction(wxZeruZarurereAction& action);

  // ---- menus and commands
  void showMenuImpl();
  void showPopupMenu(ox3::cOxMenuEntry& menu);
  void onMenuImpl(int id);
  void on_commandEvent(long id) override;
  void on_size(int, int) override {}
  // Wide enough for the row headers and one whole column of numbers, so a
  // side bar of its optimum width shows the values uncut.
  void getWidgetOptimumSize(int& width, int& height, int maxWidth, int maxHeight) override;
  // Handed to the parent unchanged; refused without one.
  bool on_drop(int x, int y, const std::string& format, const char* data, unsigned length) override;

  // ---- the tables' call-backs, passed to the host
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override;
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualHighlightCurve(unsigned curveIndex, bool imaginaryPart, bool clearFirst) override;
  void zeruZarurereVirtualClearHighlighting() override;
  void zeruZarurereVirtualClearHighlighting(unsigned curveIndex, bool imaginaryPart) override;
  void zeruZarurereVirtualHighlightAnnotation(const wxSinglePlotWidgetImpl* plot, unsigned curveIndex,
                                              bool imaginaryPart, bool clearFirst,
                                              const singlePlotWidgetAnnotations::wxAnnotation& marker) override;
  void zeruZarurereVirtualClearAnnotation(const wxSinglePlotWidgetImpl* plot, unsigned curveIndex, bool imaginaryPart,
                                          bool clearFirst, const singlePlotWidgetAnnotations::wxAnnotation& marker,
                                          bool evenPermanent) override;

  oxBitmapButtonBar* buttonBar() const { return mButtonBar; }
  wxZeruZarurereMeasurementsGrid* cursorTable() const { return mCursorTable; }
  wxZeruZarurereEyeGrid* eyeTable() const { return mEyeTable; }
  wxZeruZarurereComparisonsGrid* comparisonTable() const { return mComparisonTable; }

 private:
  oxBitmapButtonBar* mButtonBar = nullptr;
  // The viewer settings the panel was made with; its tables read their own.
  [[maybe_unused]] wxZeruZarurereConfiguration& mConfiguration;
  wxZeruZarurereMeasurementsVirtual& mHost;
  wxZeruZarurereMeasurementsGrid* mCursorTable = nullptr;
  wxZeruZarurereEyeGrid* mEyeTable = nullptr;
  wxZeruZarurereComparisonsGrid* mComparisonTable = nullptr;
  unsigned mCurrentPage = 0;
};

#endif  // OX_VIEWER_MEASUREMENTS_WXWAVEMEASUREMENTSIMPL_H
