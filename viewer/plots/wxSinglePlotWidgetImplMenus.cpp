/*
 * Builds the context menu of a plot and carries out the chosen entries. showMainContextMenu
 * assembles the entries from the plot's state and the activation data filled in by the page, and
 * showPopupMenu displays them and passes the choice to onMenuImpl. Queued commands reach the same
 * dispatcher through on_commandEvent. Entry ids are therefore a contract between the building and
 * the dispatching code, above all where an index or axis number is added to a first id.
 */
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetMenuIds.h"

using namespace zeruZarurereActionNumber;

using ox3::cOxMenuEntry;
using namespace singlePlotMenuId;
namespace menuType = ox3::oxMenuEntry;

void wxSinglePlotWidgetImpl::appendPlotWindowFunctionsToContextMenu(cOxMenuEntry& menu,
                                                                   const singlePlotWidgetImpl::wxContextMenuActivation& a,
                                                                   bool, bool withCloseOthers, int) {
  // The entry is left out altogether without a close button, but only disabled when the page has
  // fewer than two plot windows. Without page callbacks the number of windows is not considered.
  if (withCloseOthers && flagCloseButton) {
    const bool enabled = a.flagCloseOtherPlotsEntry &&
                         (!flagPageCallBacks || page.analogPlotVirtualGetNumberOfPlotWindows() >= 2);
    menu.pushItem(menu_close_other_plots, "Close Other Plots", enabled);
  }
  // Keeps the menu from starting with a separator when neither extra entries nor the close entry
  // came before.
  if (!menu.items.empty()) menu.pushSeparator();
  const bool log = xAxis.flagLogarithmic;
  const std::string label = viewerConfiguration.getStringWithKeyBinding(zeruZarurereConfiguration::key_logarithmic_x_axis);
  // The id names the state to switch to, so a logarithmic axis gets the off id, while the check
  // mark shows the present state. Without curves the entry is disabled.
  menu.items.emplace_back(log ? menu_log_x_axis_off : menu_log_x_axis_on, menuType::check_item,
                          label, log, a.flagLogXAxisEntry && !curves.empty(), 0);
  menu.pushSeparator();
  appendComplexCurveRepresentationChoiceToContextMenu(menu, a);
}

void wxSinglePlotWidgetImpl::appendComplexCurveRepresentationChoiceToContextMenu(
    cOxMenuEntry& menu, const singlePlotWidgetImpl::wxContextMenuActivation& a) {
  cOxMenuEntry* sub = menu.addSubItem("Complex Curve Representation");
  // The list has no stored length: it ends at the first index with an empty name. Index i becomes
  // menu_first_complex_representation + i, and onMenuImpl converts it back, so the ids must not
  // pass menu_last_complex_representation.
  for (unsigned i = 0;; ++i) {
    complex_data_conversion_type conversion{};
    const std::string name = ox3::derivedCurveFunction::conversion_type_to_string(i, conversion);
    if (name.empty()) break;
    sub->items.emplace_back(menu_first_complex_representation + static_cast<long>(i),
                            menuType::radio_item, name, conversion == complexRepresentation,
                            a.flagComplexRepresentationEntry, 0);
  }
}

void wxSinglePlotWidgetImpl::appendMeasurementFunctionsToContextMenu(cOxMenuEntry& menu,
                                                                    const singlePlotWidgetImpl::wxContextMenuActivation&) {
  cOxMenuEntry* sub = menu.addSubItem("Measurement");
  sub->pushItem(menu_remove_cursors, "Remove Cursors", checkIfRulerIsShown());
  sub->pushSeparator();
  cOxMenuEntry* add = sub->addSubItem("Add Annotation");
  add->pushItem(menu_annotate_text, "Text");
  add->pushItem(menu_edit_x_axis_label, "Edit X Axis Label");
  add->pushItem(menu_edit_y_axis_label, "Edit Y Axis Label");
  add->pushItem(menu_edit_y2_axis_label, "Edit Second Y Axis Label", y2Axis.flagUsed);
  // Two separate facts are collected: any enables removal as soon as one annotation exists,
  // pending enables making permanent only if at least one is not permanent yet. Two permanent
  // annotations therefore leave only the removal enabled.
  bool pending = false, any = !y1Annotations.empty() || !y2Annotations.empty();
  for (const auto* list : {&y1Annotations, &y2Annotations}) {
    for (const auto& annotation : *list) pending = pending || !annotation.flagPermanent;
  }
  for (const wxSinglePlotWidgetData& curve : curves) {
    // Goes through the lists by pointer, so the annotations are not copied just to read their
    // flags.
    for (const auto* list : {&curve.realAnnotations, &curve.imagAnnotations}) {
      for (const auto& annotation : *list) {
        any = true;
        pending = pending || !annotation.flagPermanent;
      }
    }
  }
  sub->pushItem(menu_make_annotations_permanent, "Make Annotations Permanent", pending);
  sub->pushItem(menu_remove_annotations, "Remove Annotations", any);
}

// Expects x and y as the event delivers them, counted from the top, not the flipped mouseY.
void wxSinglePlotWidgetImpl::showMainContextMenu(int x, int y) {
  cOxMenuEntry root;
  singlePlotWidgetImpl::wxContextMenuActivation activation;
  if (flagPageCallBacks) page.analogPlotVirtualGetContextMenuActivation(this, activation);
  // The page's own entries come first. Their ids return to the page through the last branch of
  // onMenuImpl, so they must differ from the ids handled before it.
  for (const cOxMenuEntry& extra : activation.extraEntries) root.items.push_back(extra);
  appendPlotWindowFunctionsToContextMenu(root, activation, false, true, 0);
  if (!curves.empty()) appendMeasurementFunctionsToContextMenu(root, activation);
  showPopupMenu(root, x, y);
}

void wxSinglePlotWidgetImpl::showPopupMenu(cOxMenuEntry& menu, int x, int y) {
  if (toolTipAnnotationType == singlePlotWidgetImpl::tooltip_annotation_none) stopToolTip();
  if (flagPageCallBacks)
    wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction(
        act_disable_file_reloading);
  // The menu is placed on the screen, the press came in plot coordinates.
  int screenX = 0, screenY = 0;
  getWidgetScreenPosition(screenX, screenY);
  // Starts at zero, which means that there is no choice to carry out.
  int chosen = 0;
  showPopupMenuDialog(menu, screenX + x, screenY + y, chosen);
  if (chosen == 0) return;
  onMenuImpl(chosen);
  if (flagPageCallBacks)
    wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction(
        act_reenable_file_reloading);
}

// Receives ids queued instead of executed directly, such as the axis label edit from a double
// click, and handles them like menu choices.
void wxSinglePlotWidgetImpl::on_commandEvent(long id) {
  onMenuImpl(static_cast<int>(id));
  if (flagPageCallBacks)
    wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction(
        act_reenable_file_reloading);
}

// Executes one entry id. Fixed ids are handled by the switch; the rest are tried as a complex
// representation, then as an annotation entry, and finally handed to the page.
void wxSinglePlotWidgetImpl::onMenuImpl(int id) {
  if (id == motionReplayEvent) {
    // A replay is stale once the flag is down and is then dropped. One that finds the pointer
    // outside the widget clears the flag, since there is no position to replay.
    if (!flagMotionEventQueued) return;
    int x = 0, y = 0;
    if (!checkMouseIsOverWidget(x, y)) {
      flagMotionEventQueued = false;
      return;
    }
    bool left = false, right = false, ctrl = false, shift = false;
    getMouseStatus(left, right, ctrl, shift);
    // Uses the present pointer position and buttons, not those at the time the event was queued.
    onMotionImpl(x, y, left, right, false, ctrl);
    return;
  }
  switch (id) {
    case menu_none:
    case menu_ignored_1500:
    case menu_ignored_1501: break;
    case menu_clear_plot: clear(); break;
    case menu_unzoom:
      unzoom(true);
      // The unzoom button gets this call from the mouse release; a menu choice has to make it
      // itself.
      endUserZoomForSlidingWindow();
      break;
    case menu_remove_curve: onRemoveCurveImpl(); break;
    case menu_toggle_legend: showLegend(!legend.checkIfLegendIsShown()); break;
    case menu_close_other_plots:
      if (flagPageCallBacks) page.analogPlotVirtualCloseAllOtherChildWindows(this);
      break;
    case menu_remove_selected_curves: removeSelectedCurves(); break;
    case menu_log_x_axis_on: enableLogXAxis(true); break;
    case menu_log_x_axis_off: enableLogXAxis(false); break;
    case menu_close_plot: closeThisPlotImpl(); break;
    case menu_remove_cursors:
      clearRulers();
      if (flagActiveWindow) setActiveWindow();
      break;
    // mouseY is already counted from the bottom, which matches the height - y that on_middleDown
    // passes.
    case menu_auto_scroll: enableMouseAutoScroll(true, mouseX, mouseY); break;
    case menu_zoom_box_in: setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_in); break;
    case menu_zoom_box_out: setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_out); break;
    case menu_zoom_box_x: setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_x); break;
    case menu_zoom_box_out_x: setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_out_x); break;
    case menu_zoom_box_y: setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_y); break;
    case menu_zoom_box_out_y: setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_out_y); break;
    case menu_select_all: selectAll(); break;
    case menu_maximize_plot:
      if (flagPageCallBacks) page.analogPlotVirtualMaximizeWindow(this);
      break;
    case menu_minimize_plot:
      if (flagPageCallBacks) page.analogPlotVirtualMinimizeWindow(this);
      break;
    case menu_edit_x_axis_label:
    case menu_edit_y_axis_label:
    case menu_edit_y2_axis_label:
      // Needs the three label ids to be consecutive: the x axis gives 0, the first y axis 1 and
      // the second 2.
      editAxisLabel(static_cast<unsigned>(id - menu_edit_x_axis_label));
      break;
    case menu_toggle_rulers: activateRulersImpl(!flagRulersActive); break;
    case menu_drag_complete: refusedDragAndDropEffectVirtualSignalEffectIsComplete(); break;
    default:
      if (id >= menu_first_complex_representation && id <= menu_last_complex_representation) {
        complex_data_conversion_type conversion{};
        // An id inside the reserved range but beyond the last known conversion yields an empty
        // name and is ignored; it is not passed on to the page.
        if (!ox3::derivedCurveFunction::conversion_type_to_string(
                 static_cast<unsigned>(id - menu_first_complex_representation), conversion)
                 .empty()) {
          changeComplexCurveRepresentation(static_cast<unsigned>(conversion));
        }
      } else if (onAnnotationMenuImpl(id)) {
      } else if (flagPageCallBacks) {
        page.analogPlotVirtualTriggerEvent(id);
      }
      break;
  }
  // Reached by every id except the motion replay, which returns earlier.
  registerOnMotionEvent();
}
