/*
 * Builds a panel with a button bar above three tables, shows one table at a time and relays calls
 * in both directions. What the host reports goes to the tables concerned; what the tables ask
 * comes back to the panel, which is their call-back, and goes on to the host. The display follows
 * mCurrentPage: menu choices, commands, the automatic choice and configurationChanged all go
 * through switchToPage, which sets visibility and button states. The constructor must create the
 * bar and the tables before the first page switch, which uses them.
 */
#include "viewer/measurements/wxWaveMeasurementsImpl.h"

#include <algorithm>

#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/framework/cOxSystemSettings.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

using namespace zeruZarurereActionNumber;

wxWaveMeasurementsImpl::wxWaveMeasurementsImpl(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                               wxZeruZarurereMeasurementsVirtual& host)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mConfiguration(configuration),
      mHost(host) {
  mButtonBar = new oxBitmapButtonBar(this, true, false);
  const int side = systemSettings().getSystemMetric(oxSystemSettings::metric_small_bar_button);
  mButtonBar->setButtonSize(side, side);
  // The one button added here is for the cursor page; the eye and comparison pages are reached
  // through switchToPage, for instance by the automatic choice in enableOrDisableMeasurementPages.
  mButtonBar->pushButton(135u, ox3::cOxString("Show Cursor Measurements"), commandShowCursorPage);
  mCursorTable = new wxZeruZarurereMeasurementsGrid(this, configuration, *this);
  mEyeTable = new wxZeruZarurereEyeGrid(this, configuration, *this);
  mComparisonTable = new wxZeruZarurereComparisonsGrid(this, configuration, *this);
  // Four rows in one column, one for each widget added below. Row 0, the bar, does not grow, so
  // extra height goes to the tables.
  auto* sizer = new cOxBoxSizer(4, 1);
  sizer->addManagedWidget(mButtonBar);
  sizer->addManagedWidget(mCursorTable);
  sizer->addManagedWidget(mEyeTable);
  sizer->addManagedWidget(mComparisonTable);
  sizer->setRowIsGrowable(0, false);
  setBoxSizer(sizer);
  registerSizeEvent();
  setWidgetLabel("measurement_widget");
  // The page must be set first: configurationChanged leaves it and comes back to it, and that
  // hides the two tables that are not current.
  mCurrentPage = pageCursor;
  configurationChanged();
}

void wxWaveMeasurementsImpl::getWidgetOptimumSize(int& width, int& height, int maxWidth, int maxHeight) {
  gtkOxWidget::getWidgetOptimumSize(width, height, maxWidth, maxHeight);
  // The widest number the tables write, with the cell margins on both
  // sides, and room for the vertical scroll bar.
  constexpr int cellMargins = 2 * 5;
  int numberWidth = 0, numberHeight = 0;
  mCursorTable->getWidgetTextExtent("-1.23457e-101", numberWidth, numberHeight);
  const int scrollBar = systemSettings().getSystemMetric(oxSystemSettings::metric_ver_scroll_bar_width);
  // For example, a row header of 120, a number 90 wide and a scroll bar of 16 need 120 + 90 + 10 +
  // 16 + 4 = 240. A larger width from the base class is kept.
  width = std::max(width, static_cast<int>(mConfiguration.measurementsRowHeaderWidth) + numberWidth + cellMargins +
                              scrollBar + 4);
  // The limit is applied last, so it wins over the width needed; zero or a negative limit means
  // none.
  if (maxWidth > 0) width = std::min(width, maxWidth);
}

void wxWaveMeasurementsImpl::switchToPage(unsigned page) {
  if ((page == pageEye && mEyeTable == nullptr) || (page == pageComparison && mComparisonTable == nullptr) ||
      page == mCurrentPage)
    return;
  // The number is stored as given, even past the last page: page 3 shows the cursor table while
  // mCurrentPage is 3. configurationChanged relies on this.
  mCurrentPage = page;
  const unsigned shown = page == pageEye || page == pageComparison ? page : pageCursor;
  // Indexed by page number, like the tables array below: both must keep the order of the page
  // constants.
  const long ids[] = {commandShowCursorPage, commandEyePage, commandComparisonPage};
  for (unsigned p = 0; p < nbPages; ++p) {
    // The shown page's button is checked and disabled, so it cannot be chosen again.
    mButtonBar->setFlagChecked(ids[p], p == shown);
    mButtonBar->enableButton(ids[p], p != shown);
  }
  gtkOxWidget* tables[] = {mCursorTable, mEyeTable, mComparisonTable};
  for (unsigned p = 0; p < nbPages; ++p) {
    if (tables[p] == nullptr) continue;
    if (p == shown)
      tables[p]->showWidget();
    else
      tables[p]->hideWidget();
  }
  // Showing and hiding changes which widgets need room, so the layout is computed anew.
  generateLayout();
}

void wxWaveMeasurementsImpl::configurationChanged() {
  // switchToPage ignores the page already shown, so a detour over the next number forces a real
  // switch back. From page 2 it goes to 3, which shows the cursor table, and then to 2 again.
  const unsigned page = mCurrentPage;
  switchToPage(mCurrentPage + 1);
  switchToPage(page);
  if (mCursorTable != nullptr) mCursorTable->configurationChanged();
  if (mEyeTable != nullptr) mEyeTable->configurationChanged();
  if (mComparisonTable != nullptr) mComparisonTable->configurationChanged();
}

void wxWaveMeasurementsImpl::enableOrDisableMeasurementPages(bool autoSwitch, bool& cursorHasPlot, bool& eyeHasPlot,
                                                             bool& comparisonHasPlot) {
  cursorHasPlot = mCursorTable != nullptr && mCursorTable->plot() != nullptr;
  eyeHasPlot = mEyeTable != nullptr && mEyeTable->eyePlot() != nullptr;
  comparisonHasPlot = mComparisonTable != nullptr && mComparisonTable->plot() != nullptr;
  // The three tests read mCurrentPage afresh, so a page chosen by one block is handled by a later
  // one. Example: on the comparison page with only an eye plot, the first block switches to the
  // eye page; the second then clears eyeHasPlot and returns.
  if (autoSwitch) {
    if (mCurrentPage == pageComparison) {
      if (comparisonHasPlot) {
        comparisonHasPlot = false;
        return;
      }
      // The cursor page is preferred if it has a plot, and is also the fallback when no table has
      // one.
      switchToPage(cursorHasPlot || !eyeHasPlot ? pageCursor : pageEye);
    }
    if (mCurrentPage == pageEye) {
      if (eyeHasPlot) {
        eyeHasPlot = false;
        return;
      }
      switchToPage(cursorHasPlot || !comparisonHasPlot ? pageCursor : pageComparison);
    }
    if (mCurrentPage == pageCursor) {
      if (cursorHasPlot) {
        cursorHasPlot = false;
        return;
      }
      if (eyeHasPlot)
        switchToPage(pageEye);
      else if (comparisonHasPlot)
        switchToPage(pageComparison);
      else {
        cursorHasPlot = false;
        return;
      }
    }
  }
  // The current page's flag is dropped, so that the flags left set name other pages. A page number
  // past the last one matches none of these and all flags stay.
  if (mCurrentPage == pageCursor) cursorHasPlot = false;
  if (mCurrentPage == pageEye) eyeHasPlot = false;
  if (mCurrentPage == pageComparison) comparisonHasPlot = false;
}

void wxWaveMeasurementsImpl::showProperties(const wxSinglePlotWidgetImpl* plot) {
  if (mCursorTable != nullptr) mCursorTable->showProperties(plot);
  if (mComparisonTable != nullptr) mComparisonTable->showProperties(plot);
}

void wxWaveMeasurementsImpl::showEyePlotProperties(wxEyePlot* plot) {
  if (mEyeTable != nullptr) mEyeTable->showEyePlotProperties(plot);
}

// The eye table keeps what it shows, since its plot arrives separately through
// showEyePlotProperties.
void wxWaveMeasurementsImpl::clear() {
  if (mCursorTable != nullptr) mCursorTable->clear();
  if (mComparisonTable != nullptr) mComparisonTable->clear();
}

void wxWaveMeasurementsImpl::rulerActivated() {
  if (mCursorTable != nullptr) mCursorTable->rulerActivated();
  if (mComparisonTable != nullptr) mComparisonTable->rulerActivated();
}

void wxWaveMeasurementsImpl::executeAction(wxZeruZarurereAction& action) {
  if (action.actionNumber() == act_refresh_measurements) return;
  // The tables get the same action object in turn, so a change one of them made to it would be
  // seen by the next.
  if (mCursorTable != nullptr) mCursorTable->executeAction(action);
  if (mEyeTable != nullptr) mEyeTable->executeAction(action);
  if (mComparisonTable != nullptr) mComparisonTable->executeAction(action);
}

void wxWaveMeasurementsImpl::showMenuImpl() {
  ox3::cOxMenuEntry menu;
  showPopupMenu(menu);
}

void wxWaveMeasurementsImpl::showPopupMenu(ox3::cOxMenuEntry& menu) {
  mHost.zeruZarurereVirtualCallBackAction(act_disable_file_reloading);
  // The choice comes back through this variable; its start value 0 matches neither command.
  int chosen = 0;
  if (!showPopupMenuDialog(menu, chosen)) return;
  if (chosen == commandShowCursorPage) {
    switchToPage(pageCursor);
  } else if (chosen == commandPopupMenu) {
    ox3::cOxMenuEntry empty;
    showPopupMenuDialog(empty, chosen);
  }
  mHost.zeruZarurereVirtualCallBackAction(act_reenable_file_reloading);
}

void wxWaveMeasurementsImpl::onMenuImpl(int id) {
  if (id == commandShowCursorPage) {
    switchToPage(pageCursor);
  } else if (id == commandPopupMenu) {
    ox3::cOxMenuEntry menu;
    showPopupMenu(menu);
  }
}

void wxWaveMeasurementsImpl::on_commandEvent(long id) {
  if (id == commandShowCursorPage)
    switchToPage(pageCursor);
  else if (id == commandPopupMenu)
    showMenuImpl();
  // Sent after every command, known or not. If showPopupMenu returned early, this is the call that
  // lets reloading resume; if an entry was chosen, showPopupMenu has already sent the same action
  // and the host gets it twice.
  mHost.zeruZarurereVirtualCallBackAction(act_reenable_file_reloading);
}

bool wxWaveMeasurementsImpl::on_drop(int x, int y, const std::string& format, const char* data, unsigned length) {
  gtkOxWidget* parent = getParentWidgetPtr();
  return parent != nullptr && parent->dropFromChild(x, y, format, data, length);
}

void wxWaveMeasurementsImpl::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  mHost.zeruZarurereVirtualCallBackAction(action);
}

void wxWaveMeasurementsImpl::zeruZarurereVirtualHighlightCurve(unsigned curveIndex, bool imaginaryPart,
                                                               bool clearFirst) {
  mHost.zeruZarurereVirtualHighlightCurve(curveIndex, imaginaryPart, clearFirst);
}

void wxWaveMeasurementsImpl::zeruZarurereVirtualClearHighlighting() { mHost.zeruZarurereVirtualClearHighlighting(); }

void wxWaveMeasurementsImpl::zeruZarurereVirtualClearHighlighting(unsigned curveIndex, bool imaginaryPart) {
  mHost.zeruZarurereVirtualClearHighlighting(curveIndex, imaginaryPart);
}

// In wxMeasurementCurveRowsGrid the marker is a local or temporary object of the selection
// handler, so a host that needs it after this call must copy it. The plot pointer can be null when
// no plot is shown.
void wxWaveMeasurementsImpl::zeruZarurereVirtualHighlightAnnotation(
    const wxSinglePlotWidgetImpl* plot, unsigned curveIndex, bool imaginaryPart, bool clearFirst,
    const singlePlotWidgetAnnotations::wxAnnotation& marker) {
  mHost.zeruZarurereVirtualHighlightAnnotation(plot, curveIndex, imaginaryPart, clearFirst, marker);
}

// wxMeasurementCurveRowsGrid passes evenPermanent as false, so deselecting a cell there never asks
// for permanent markers to be removed.
void wxWaveMeasurementsImpl::zeruZarurereVirtualClearAnnotation(const wxSinglePlotWidgetImpl* plot, unsigned curveIndex,
                                                                bool imaginaryPart, bool clearFirst,
                                                                const singlePlotWidgetAnnotations::wxAnnotation& marker,
                                                                bool evenPermanent) {
  mHost.zeruZarurereVirtualClearAnnotation(plot, curveIndex, imaginaryPart, clearFirst, marker, evenPermanent);
}
