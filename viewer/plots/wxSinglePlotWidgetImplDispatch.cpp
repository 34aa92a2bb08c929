#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

void wxSinglePlotWidgetImpl::legendScrolled(bool moved) {
  if (!moved) return;
  plotBuffer.setAddedCurve();
  eventuallyRedraw(false, true);
}

namespace {

// The commands of the viewer's language whose outcome the plot reports
// itself: an undo or redo without a step, an annotation or an algebraic
// curve that could not be made.
bool singlePlotCommandAnswersItself(unsigned n) { return n == 331 || n == 332 || (n >= 435 && n <= 439); }

}  // namespace

// A command of the viewer's language answers 0 only when the handled flag
// comes back set. The plot that carries a command out sets it, so a command
// that names no existing plot still fails; the few commands that can fail on
// an existing plot set it themselves on success.
bool wxSinglePlotWidgetImpl::executeAction(wxZeruZarurereAction& action) {
  if (!executeActionCase(action)) return false;
  const unsigned n = action.actionNumber();
  if (n >= zeruZarurereAction::act_first_command && !singlePlotCommandAnswersItself(n)) action.handled = true;
  return true;
}

bool wxSinglePlotWidgetImpl::executeActionCase(wxZeruZarurereAction& action) {
  const unsigned n = action.actionNumber();
  const bool flag = action.flagArgument;
  const double f = viewerConfiguration.zoomFactor;
  const auto found = [&] { action.flagFound = action.handled = true; };
  switch (n) {
    case 1: showLegend(flag); break;
    case 2: showLegend(!legend.checkIfLegendIsShown()); break;
    case 3: activateRulersImpl(flag); break;
    case 4: activateRulersImpl(!flagRulersActive); break;
    case 5: clearRulers(); break;
    case 7:
    case 8:
    case 9:
      action.flagFound = action.handled = plotDragAndDropEntries(flag);
      break;
    case 13:
    case 14:
      if (action.plotName == plotName) found();
      break;
    case 15:
      if (!action.getStringArgument(1).empty()) {
        setName(action.getStringArgument(1));
        found();
      }
      break;
    case 17: escapePressedAction(); break;
    case 18: incrementZoomBoxStyle(); break;
    case 20: setActiveWindow(); break;
    case 24:
    case 25:
    case 26: editAxisLabel(n - 24); break;
    case 28: performEnableAutoScrollAction(flag); break;
    case 40: makeAnnotationsPermanent(); break;
    case 41: clearAnnotations(true); break;
    case 42: clearAnnotations(false); break;
    case 29: performEnableAutoScrollAction(!flagMouseAutoScroll); break;
    case 30:
      if (flagPageCallBacks) action.handled = page.analogPlotVirtualMaximizeWindow(this);
      break;
    case 31:
      if (flagPageCallBacks) action.handled = page.analogPlotVirtualMinimizeWindow(this);
      break;
    case 34:
    case 36: closeThisPlotImpl(); break;
    case 35:
      if (flagPageCallBacks) page.analogPlotVirtualCloseAllOtherChildWindows(this);
      break;
    case 60: action.handled = exportData(true, true, true); break;
    case 91:
    case 449: exportDataDialog(); break;
    case 64: configurationChanged(); break;
    case 67: closeAllThatIsMarked(); break;
    case 68: redrawAfterReload(); break;
    case 69:
      plotBuffer.setCompleteBufferFullRedrawRequired();
      eventuallyRedraw(false, true);
      break;
    case 73: changeComplexCurveRepresentation(static_cast<unsigned>(action.getIntArgument(0))); break;
    case 86: {
      int w = 0, h = 0;
      getWidgetSize(w, h);
      legend.update(w, h - getButtonBarHeight());
      legendScrolled(true);
      if (flagActiveWindow) setActiveWindow();
      break;
    }
    case 88: legendScrolled(legend.moveShiftTab()); break;
    case 89: legendScrolled(legend.moveTab()); break;
    case 93:
      clear();
      setPostProcessSectionPtr(nullptr);
      clearUndoBuffer();
      break;
    case 94: action.handled = checkWidgetHasFocus(); break;
    case 101: action.handled = enableLogXAxis(flag); break;
    case 104: action.handled = enableLogXAxis(!xAxis.flagLogarithmic); break;
    case 108:
      gridFlags.assign(9, flag);
      plotBuffer.setFullRedrawRequired();
      plotBuffer.setCompleteBufferFullRedrawRequired();
      eventuallyRedraw(false, true);
      if (flagActiveWindow) setActiveWindow();
      break;
    case 131:
      if (action.plotName == plotName) {
        found();
        setActiveWindow();
      }
      break;
    case 132:
      clear();
      action.handled = true;
      break;
    case 152: eventuallyRedraw(false, true); break;
    case 329: removeSelectedCurves(); break;
    case 326:
    case 328: copySelectedCurvesToClipboard(false, n == 328, true); break;
    case 6:
    case 327: executePasteAction(); break;
    case 87: removeCurvesAfterCutAndPasteOperation(false); break;
    case 330:
      selectAll();
      if (flagActiveWindow) setActiveWindow();
      break;
    case 331:
      action.handled = checkCanUndo();
      performUndoAction();
      break;
    case 332:
      action.handled = checkCanRedo();
      performRedoAction();
      break;
    case 333: moveLeft(), endUserZoomForSlidingWindow(); break;
    case 334: moveRight(), endUserZoomForSlidingWindow(); break;
    case 335: moveUp(), endUserZoomForSlidingWindow(); break;
    case 336: moveDown(), endUserZoomForSlidingWindow(); break;
    case 337: legendScrolled(legend.movePageUp()); break;
    case 338: legendScrolled(legend.movePageDown()); break;
    case 339: legendScrolled(legend.moveEnd()); break;
    case 340: legendScrolled(legend.moveHome()); break;
    case 341: zoomFactor(1 / f, 1, 1), endUserZoomForSlidingWindow(); break;
    case 342: zoomFactor(1, 1 / f, 1 / f), endUserZoomForSlidingWindow(); break;
    case 343: zoomFactor(1 / f, 1 / f, 1 / f), endUserZoomForSlidingWindow(); break;
    case 344: zoomFactor(f, f, f), endUserZoomForSlidingWindow(); break;
    case 345:
    case 346: unzoom(true), endUserZoomForSlidingWindow(); break;
    case 387:
      setAxisScaleFactor(action);
      action.handled = true;
      break;
    case 409:
      clearHighlightingAll(true, false);
      if (flagPageCallBacks) page.analogPlotVirtualCurveHighlighted(wxCurveDescription(), true);
      clearAnnotations(false);
      break;
    case 410:
    case 412:
    case 417: highlightCurve(action.curveDescription, action.getDoubleArgAsBool(0, false)); break;
    case 411:
    case 413:
    case 418:
      if (action.getDoubleArgAsBool(0, false)) {
        highlightCurve(wxCurveDescriptionBase(), true);
      } else {
        unsigned index = 0;
        if (findCurveIndex(action.curveDescription, index)) {
          clearHighlighting(index, false);
          clearHighlighting(index, true);
        }
      }
      break;
    case 415:
    case 416: updateAfterRemove(removeFromPlotImpl(action.curveDescription), false); break;
    case 423:
      editAxisLabel(action.getStringArgument(0), y1AxisLabel, y2AxisLabel);
      flagAutoXAxisLabel = false;
      break;
    case 424:
      editAxisLabel(xAxisLabel, action.getStringArgument(0), y2AxisLabel);
      flagAutoY1AxisLabel = false;
      break;
    case 425:
      editAxisLabel(xAxisLabel, y1AxisLabel, action.getStringArgument(0));
      flagAutoY2AxisLabel = false;
      break;
    case 426:
      defineSlidingWindow(action);
      action.handled = true;
      break;
    case 435: executeAddCurveAnnotationAction(action, false); break;
    case 436: executeAddCurveAnnotationActionByIdAndIndex(action, false); break;
    case 437: executeClearCurveAnnotationsAction(action); break;
    case 438: executeAddCurveAnnotationAction(action, true); break;
    case 439: executeAddAlgebraicCurveAction(action); break;
    case 440:
      clearAnnotations(true);
      action.handled = true;
      break;
    case 523:
      flagGlobalStyleChanges = action.getDoubleArgAsBool(0, true);
      action.handled = true;
      break;
    default:
      if ((n >= 43 && n <= 54) || n == 434) {
        addAnnotationAtDefaultPoint(n, flag, action.getStringArgument(0));
        action.handled = true;
        break;
      }
      return false;
  }
  return true;
}

void wxSinglePlotWidgetImpl::addAnnotationAtDefaultPoint(unsigned action, bool on, const std::string& text) {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  const int left = y2Axis.axisPosition;
  const int right = legend.legendType == 4 ? legend.x0 : width;
  const int bottom = xAxis.axisPosition;
  addAnnotation(action, left + (right - left) / 2, bottom + ((height - bottom) / 3) * 2, on, text);
}
