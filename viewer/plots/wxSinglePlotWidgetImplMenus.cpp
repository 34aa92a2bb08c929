#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

using ox3::cOxMenuEntry;
namespace menuType = ox3::oxMenuEntry;

void wxSinglePlotWidgetImpl::appendPlotWindowFunctionsToContextMenu(cOxMenuEntry& menu,
                                                                   const singlePlotWidgetImpl::wxContextMenuActivation& a,
                                                                   bool, bool withCloseOthers, int) {
  if (withCloseOthers && flagCloseButton) {
    const bool enabled = a.flagCloseOtherPlotsEntry &&
                         (!flagPageCallBacks || page.analogPlotVirtualGetNumberOfPlotWindows() >= 2);
    menu.pushItem(1209, "Close Other Plots", enabled);
  }
  if (!menu.items.empty()) menu.pushSeparator();
  const bool log = xAxis.flagLogarithmic;
  const std::string label = viewerConfiguration.getStringWithKeyBinding(zeruZarurereConfiguration::key_logarithmic_x_axis);
  menu.items.emplace_back(log ? 1503 : 1502, menuType::check_item, label, log, a.flagLogXAxisEntry && !curves.empty(), 0);
  menu.pushSeparator();
  appendComplexCurveRepresentationChoiceToContextMenu(menu, a);
}

void wxSinglePlotWidgetImpl::appendComplexCurveRepresentationChoiceToContextMenu(
    cOxMenuEntry& menu, const singlePlotWidgetImpl::wxContextMenuActivation& a) {
  cOxMenuEntry* sub = menu.addSubItem("Complex Curve Representation");
  for (unsigned i = 0;; ++i) {
    complex_data_conversion_type conversion{};
    const std::string name = ox3::derivedCurveFunction::conversion_type_to_string(i, conversion);
    if (name.empty()) break;
    sub->items.emplace_back(1606 + static_cast<long>(i), menuType::radio_item, name, conversion == complexRepresentation,
                            a.flagComplexRepresentationEntry, 0);
  }
}

void wxSinglePlotWidgetImpl::appendMeasurementFunctionsToContextMenu(cOxMenuEntry& menu,
                                                                    const singlePlotWidgetImpl::wxContextMenuActivation&) {
  cOxMenuEntry* sub = menu.addSubItem("Measurement");
  sub->pushItem(1605, "Remove Cursors", checkIfRulerIsShown());
  sub->pushSeparator();
  cOxMenuEntry* add = sub->addSubItem("Add Annotation");
  add->pushItem(1636, "Text");
  add->pushItem(1632, "Edit X Axis Label");
  add->pushItem(1633, "Edit Y Axis Label");
  add->pushItem(1634, "Edit Second Y Axis Label", y2Axis.flagUsed);
  bool pending = false, any = !y1Annotations.empty() || !y2Annotations.empty();
  for (const auto* list : {&y1Annotations, &y2Annotations}) {
    for (const auto& annotation : *list) pending = pending || !annotation.flagPermanent;
  }
  for (const wxSinglePlotWidgetData& curve : curves) {
    for (const auto* list : {&curve.realAnnotations, &curve.imagAnnotations}) {
      for (const auto& annotation : *list) {
        any = true;
        pending = pending || !annotation.flagPermanent;
      }
    }
  }
  sub->pushItem(1601, "Make Annotations Permanent", pending);
  sub->pushItem(1602, "Remove Annotations", any);
}

void wxSinglePlotWidgetImpl::showMainContextMenu(int x, int y) {
  cOxMenuEntry root;
  singlePlotWidgetImpl::wxContextMenuActivation activation;
  if (flagPageCallBacks) page.analogPlotVirtualGetContextMenuActivation(this, activation);
  for (const cOxMenuEntry& extra : activation.extraEntries) root.items.push_back(extra);
  appendPlotWindowFunctionsToContextMenu(root, activation, false, true, 0);
  if (!curves.empty()) appendMeasurementFunctionsToContextMenu(root, activation);
  showPopupMenu(root, x, y);
}

void wxSinglePlotWidgetImpl::showPopupMenu(cOxMenuEntry& menu, int x, int y) {
  if (toolTipAnnotationType == singlePlotWidgetImpl::tooltip_annotation_none) stopToolTip();
  if (flagPageCallBacks) wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction(182u);
  // The menu is placed on the screen, the press came in plot coordinates.
  int screenX = 0, screenY = 0;
  getWidgetScreenPosition(screenX, screenY);
  int chosen = 0;
  showPopupMenuDialog(menu, screenX + x, screenY + y, chosen);
  if (chosen == 0) return;
  onMenuImpl(chosen);
  if (flagPageCallBacks) wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction(183u);
}

void wxSinglePlotWidgetImpl::on_commandEvent(long id) {
  onMenuImpl(static_cast<int>(id));
  if (flagPageCallBacks) wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction(183u);
}

void wxSinglePlotWidgetImpl::onMenuImpl(int id) {
  if (id == motionReplayEvent) {
    if (!flagMotionEventQueued) return;
    int x = 0, y = 0;
    if (!checkMouseIsOverWidget(x, y)) {
      flagMotionEventQueued = false;
      return;
    }
    bool left = false, right = false, ctrl = false, shift = false;
    getMouseStatus(left, right, ctrl, shift);
    onMotionImpl(x, y, left, right, false, ctrl);
    return;
  }
  switch (id) {
    case 0:
    case 1500:
    case 1501: break;
    case 1200: clear(); break;
    case 1201:
      unzoom(true);
      endUserZoomForSlidingWindow();
      break;
    case 1202: onRemoveCurveImpl(); break;
    case 1207: showLegend(!legend.checkIfLegendIsShown()); break;
    case 1209:
      if (flagPageCallBacks) page.analogPlotVirtualCloseAllOtherChildWindows(this);
      break;
    case 1211: removeSelectedCurves(); break;
    case 1502: enableLogXAxis(true); break;
    case 1503: enableLogXAxis(false); break;
    case 1604: closeThisPlotImpl(); break;
    case 1605:
      clearRulers();
      if (flagActiveWindow) setActiveWindow();
      break;
    case 1620: enableMouseAutoScroll(true, mouseX, mouseY); break;
    case 1621: setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_in); break;
    case 1622: setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_out); break;
    case 1623: setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_x); break;
    case 1624: setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_out_x); break;
    case 1625: setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_y); break;
    case 1626: setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_out_y); break;
    case 1627: selectAll(); break;
    case 1628:
      if (flagPageCallBacks) page.analogPlotVirtualMaximizeWindow(this);
      break;
    case 1629:
      if (flagPageCallBacks) page.analogPlotVirtualMinimizeWindow(this);
      break;
    case 1632:
    case 1633:
    case 1634: editAxisLabel(static_cast<unsigned>(id - 1632)); break;
    case 1635: activateRulersImpl(!flagRulersActive); break;
    case 1653: refusedDragAndDropEffectVirtualSignalEffectIsComplete(); break;
    default:
      if (id >= 1606 && id <= 1613) {
        complex_data_conversion_type conversion{};
        if (!ox3::derivedCurveFunction::conversion_type_to_string(static_cast<unsigned>(id - 1606), conversion).empty()) {
          changeComplexCurveRepresentation(static_cast<unsigned>(conversion));
        }
      } else if (onAnnotationMenuImpl(id)) {
      } else if (flagPageCallBacks) {
        page.analogPlotVirtualTriggerEvent(id);
      }
      break;
  }
  registerOnMotionEvent();
}
