/*
 * Names and styles curves, passes highlighting on to the viewer's notebooks, and tells the host
 * program about curve events. Calls come in from two sides: the browser asks for a curve to be
 * highlighted, cleared or activated, and the plots report what happened to a curve. The curve
 * events end in one notice built by a shared helper and sent through
 * zeruZarurereVirtualCallBackAction. Curves are addressed by a section pointer plus an index into
 * mVariables, and sweep indices narrow this to one cut when the configuration holds a permutation
 * for the section. Lookups that throw are caught here and answered with an empty name or a default
 * style.
 */
#include <stdexcept>
#include <exception>
#include <list>
#include <string>
#include <vector>

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/measurements/wxWaveMeasurementsImpl.h"
#include "viewer/browser/wxZeruZarurereBrowserWidget.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereActionNumber;

namespace {

// The notebooks of the viewer, the reduced one first, each once.
std::vector<wxZeruZarurereViewerNotebook*> wxCurveNamesNotebooks(wxZeruZarurereViewerNotebook* reduced,
                                                                 wxZeruZarurereViewerNotebook* native) {
  // The list is empty when both pointers are null, so callers can loop over it without a test of
  // their own. When both point to the same notebook it is entered once, so a highlight or clear
  // request does not reach it twice.
  std::vector<wxZeruZarurereViewerNotebook*> books;
  if (reduced != nullptr) books.push_back(reduced);
  if (native != nullptr && native != reduced) books.push_back(native);
  return books;
}

// A host notification about curve k of a section: names, identifier and
// the command language's index S + k.
wxZeruZarurereAction wxCurveNamesNotice(unsigned number, ox3::cCurvePlotDataSection* section, unsigned curve,
                                        bool flag) {
  wxZeruZarurereAction notice(false, wxZeruZarurereAction::act_type(number));
  notice.flagArgument = flag;
  // The null test comes first, so the size of a missing section is not read. In both cases the
  // notice still has all four arguments, two empty strings and two zeros, and receivers can read
  // them without checking how many there are.
  if (section == nullptr || curve >= section->mVariables.size()) {
    notice.setStringArgument(std::string(), 0);
    notice.setStringArgument(std::string(), 1);
    notice.setIntArgument(0, 0);
    notice.setIntArgument(0, 1);
    return notice;
  }
  notice.setStringArgument(section->completeName(false), 0);
  notice.setStringArgument(section->mVariables[curve].name, 1);
  notice.setIntArgument(section->mIdentifier, 0);
  // Sweep variables come first in the numbering. In a section with 2 sweep variables, curve 3 is
  // sent as index 5.
  notice.setIntArgument(curve + section->mSweepVariables.size(), 1);
  return notice;
}

}  // namespace

std::string wxZeruZarurereWidgetImpl::getCurveName(ox3::cCurvePlotDataSection* section, unsigned curve) {
  try {
    const wxCurveDescriptionBase description = getCurveDescriptionBase(dataFile, section, curve);
    // The exception goes no further than the handler below, so a description that is not a
    // variable gets the same warning and empty name as a lookup that throws.
    if (!description.checkIsVariable()) throw std::out_of_range("curve");
    const auto kind = configuration.browserParameterKind;
    // The argument is true for the browser's value and hierarchy display kinds and false for the
    // others, so the name returned for one curve can change with the browser configuration.
    return description.getFullCurveName(kind == zeruZarurereConfiguration::browser_parameter_values ||
                                        kind == zeruZarurereConfiguration::browser_parameter_hierarchy);
  } catch (const std::exception&) {
    zeruZarurereVirtualLogProgress(std::string(), std::string(), 100, true);
    zeruZarurereVirtualStatusBarMessage(2, "Can't find curve.", std::string());
    logger().highWarnMsg("Can't find curve.");
    return std::string();
  }
}

wxCurveStyle wxZeruZarurereWidgetImpl::getCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curve) {
  try {
    // A failed lookup gives a default style without any message, unlike getCurveName. A caller
    // cannot tell that result from a curve that really has the default style.
    return getCurveDescriptionBase(dataFile, section, curve).curveStyle;
  } catch (const std::exception&) {
    return wxCurveStyle();
  }
}

wxCurveStyle wxZeruZarurereWidgetImpl::zeruZarurereVirtualGetCurveStyle(ox3::cCurvePlotDataSection* section,
                                                                        unsigned curve,
                                                                        const std::vector<unsigned>& sweepPermutation,
                                                                        const std::vector<unsigned>& sweepIndices) {
  try {
    // The permutation and indices go into the lookup, so this is the style of one sweep cut, where
    // getCurveStyle asks for the curve without a cut.
    return getCurveDescriptionBase(dataFile, section, curve, sweepPermutation, sweepIndices).curveStyle;
  } catch (const std::exception&) {
    return wxCurveStyle();
  }
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualSetCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                                const std::vector<unsigned>& sweepPermutation,
                                                                const std::vector<unsigned>& sweepIndices,
                                                                const wxCurveStyle& style) {
  setCurveStyle(section, curve, sweepPermutation, sweepIndices, style);
}

void wxZeruZarurereWidgetImpl::computeSectionIdentifiers(const std::string& text,
                                                         std::list<ox3::cCurvePlotDataSection*>& sections,
                                                         std::list<unsigned>& curves) {
  // Both lists are output only. They are emptied first so that entries from an earlier call cannot
  // mix with the matches for this text.
  sections.clear();
  curves.clear();
  findSectionsAndCurves(text, sections, curves);
}

// ---------------------------------------------------------------- highlighting

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualHighlightCurve(unsigned position, bool imaginaryPart,
                                                                 bool clearOthers) {
  // The position is handed unchanged to each notebook, which applies it to its own active window.
  for (auto* book : wxCurveNamesNotebooks(reducedNotebook, nativeNotebook))
    book->highlightCurveInActiveWindow(position, imaginaryPart, clearOthers);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualHighlightCurve(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                                 const std::vector<unsigned>& sweepIndices,
                                                                 bool clearOthers) {
  if (notebook() == nullptr) return;
  wxCurveDescriptionBase description(section, curve);
  // With no indices the description stands for the curve as a whole. With indices it is narrowed
  // to one cut, but only if a permutation is stored for this section; without one the request
  // falls back to the whole curve instead of being dropped.
  if (!sweepIndices.empty()) {
    auto permutation = configuration.sweepPermutations.find(section);
    if (permutation != configuration.sweepPermutations.end())
      description.postProcessDescription.initForSweepMatrix(permutation->second, sweepIndices);
  }
  highlightCurveInAllWindows(description, clearOthers);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualClearCurveHighlighting(ox3::cCurvePlotDataSection* section,
                                                                         unsigned curve,
                                                                         const std::vector<unsigned>& sweepIndices,
                                                                         bool all) {
  if (notebook() == nullptr) return;
  wxCurveDescriptionBase description(section, curve);
  // When everything is to be cleared the cut is left out, because the notebooks get the flag as
  // well and one cut would be beside the point.
  if (!sweepIndices.empty() && !all) {
    auto permutation = configuration.sweepPermutations.find(section);
    if (permutation != configuration.sweepPermutations.end())
      description.postProcessDescription.initForSweepMatrix(permutation->second, sweepIndices);
  }
  for (auto* book : wxCurveNamesNotebooks(reducedNotebook, nativeNotebook))
    book->clearCurveHighlightingInAllWindows(description, all);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualClearHighlighting() {
  for (auto* book : wxCurveNamesNotebooks(reducedNotebook, nativeNotebook)) book->clearHighlightingInActiveWindow();
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualClearHighlighting(unsigned position, bool imaginaryPart) {
  for (auto* book : wxCurveNamesNotebooks(reducedNotebook, nativeNotebook))
    book->clearHighlightingInActiveWindow(position, imaginaryPart);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualHighlightCurveFromBrowser(ox3::cCurvePlotDataSection* section,
                                                                            unsigned curve,
                                                                            const std::vector<unsigned>& sweepIndices,
                                                                            bool flag) {
  // The setting governs only the highlighting in the plots. The host is notified whether or not it
  // is on.
  if (configuration.browserHighlightSelectedCurves)
    zeruZarurereVirtualHighlightCurve(section, curve, sweepIndices, flag);
  // A bad section or index ends here, so the placeholder notice with empty names is not sent for
  // browser events.
  if (section == nullptr || curve >= section->mVariables.size()) return;
  wxZeruZarurereAction notice = wxCurveNamesNotice(act_curve_highlighted_from_browser, section, curve, flag);
  zeruZarurereVirtualCallBackAction(notice);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualClearCurveHighlightingFromBrowser(
    ox3::cCurvePlotDataSection* section, unsigned curve, const std::vector<unsigned>& sweepIndices, bool flag) {
  // As with highlighting, switching the setting off keeps the plots unchanged but does not silence
  // the notice.
  if (configuration.browserHighlightSelectedCurves)
    zeruZarurereVirtualClearCurveHighlighting(section, curve, sweepIndices, flag);
  if (section == nullptr || curve >= section->mVariables.size()) return;
  wxZeruZarurereAction notice = wxCurveNamesNotice(act_curve_unhighlighted_from_browser, section, curve, flag);
  zeruZarurereVirtualCallBackAction(notice);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualCurveActivatedFromBrowser(ox3::cCurvePlotDataSection* section,
                                                                            unsigned curve,
                                                                            const std::vector<unsigned>&, bool flag) {
  // Activation changes nothing in the plots. The sweep indices are left unnamed because the notice
  // has no place for them: the host learns the curve, not the cut.
  if (section == nullptr || curve >= section->mVariables.size()) return;
  wxZeruZarurereAction notice = wxCurveNamesNotice(act_curve_activated_from_browser, section, curve, flag);
  zeruZarurereVirtualCallBackAction(notice);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualCurveHighlighted(const wxCurveDescription& curve, bool flag) {
  // The browser page is told before the section is tested, so it also hears of curves without a
  // section. The host does not.
  if (browserPage != nullptr) browserPage->curveHighlighted(curve, flag);
  ox3::cCurvePlotDataSection* section = curve.postProcessDescription.section;
  if (section == nullptr) return;
  // The index is not tested here. One past the section's variables still produces a notice, with
  // empty names and zeros.
  wxZeruZarurereAction notice = wxCurveNamesNotice(act_curve_highlighted, section, curve.postProcessDescription.curveIndex, flag);
  zeruZarurereVirtualCallBackAction(notice);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualCurveUnhighlighted(const wxCurveDescription& curve, bool flag) {
  // The browser page may not exist, and the notice to the host does not depend on it.
  if (browserPage != nullptr) browserPage->curveUnHighlighted(curve, flag);
  // Without a section the host still hears of it, as identifier 0, index 0.
  wxZeruZarurereAction notice =
      wxCurveNamesNotice(act_curve_unhighlighted, curve.postProcessDescription.section, curve.postProcessDescription.curveIndex, flag);
  zeruZarurereVirtualCallBackAction(notice);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualCurveActivated(const wxCurveDescription& curve, bool flag) {
  ox3::cCurvePlotDataSection* section = curve.postProcessDescription.section;
  // Only the host is told of an activation; the browser page is not involved.
  if (section == nullptr) return;
  wxZeruZarurereAction notice = wxCurveNamesNotice(act_curve_activated, section, curve.postProcessDescription.curveIndex, flag);
  zeruZarurereVirtualCallBackAction(notice);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualShowAnalogPlotProperties(
    const wxSinglePlotWidgetImpl* plot, const std::list<wxSinglePlotWidgetImpl*>& plots) {
  // Without a measurements page nothing happens at all, and the host is not called either.
  if (measurementsPage == nullptr) return;
  if (configuration.getCurrentWindowTypeAllowsMeasurements()) {
    measurementsPage->showProperties(plot);
    fitSideBarToPages();
    host.zeruZarurereVirtualShowAnalogPlotProperties(plot, plots);
  } else {
    // Where the window type allows no measurements, both the page and the host get null, so
    // neither is left with the plot passed to it before.
    measurementsPage->showProperties(nullptr);
    host.zeruZarurereVirtualShowAnalogPlotProperties(nullptr, {});
  }
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualShowEyePlotProperties(wxEyePlot* plot) {
  if (measurementsPage == nullptr) return;
  // Eye plots concern the measurements page only: the host is not called and the side bar is not
  // fitted again.
  if (configuration.getCurrentWindowTypeAllowsMeasurements())
    measurementsPage->showEyePlotProperties(plot);
  else
    measurementsPage->showProperties(nullptr);
}

// ---------------------------------------------------------------- call-back 269

void wxZeruZarurereWidgetImpl::executeActionSetCurveStyle(wxZeruZarurereAction& action) {
  // The cast checks nothing at run time, so the sender must have put a section pointer, or null,
  // into the action.
  auto* section = static_cast<ox3::cCurvePlotDataSection*>(action.objectPointer);
  const long long curve = action.getIntArgument(0);
  // The sign is tested while the value is still signed; converted first, a negative number would
  // turn into a very large index.
  if (section == nullptr || curve < 0 || static_cast<unsigned long long>(curve) >= section->mVariables.size()) return;
  const unsigned k = unsigned(curve);
  // Starting from the present style lets the command change a part of it: whatever is not given
  // keeps its value.
  wxCurveStyle style = getCurveStyle(section, k);
  // Arguments count by position, so they can be left out only from the end. With three arguments,
  // index 0 picks the curve, 1 and 2 set the real line style and symbol, and the rest stays.
  // Setting the imaginary line style takes at least six.
  const auto given = [&](unsigned index) { return action.intArguments.size() > index; };
  const auto value = [&](unsigned index) { return action.intArguments[index]; };
  if (given(1)) style.realLineStyle = curveStyle::line_style_type(value(1));
  if (given(2)) style.realSymbol = curveStyle::symbol_type(value(2));
  if (given(3)) style.setRealLineWidth(int(value(3)));
  if (given(4)) style.realColour = unsigned(value(4));
  if (given(5)) style.imagLineStyle = curveStyle::line_style_type(value(5));
  if (given(6)) style.imagSymbol = curveStyle::symbol_type(value(6));
  if (given(7)) style.setImagLineWidth(int(value(7)));
  if (given(8)) style.imagColour = unsigned(value(8));
  // No sweep indices are passed, matching the lookup above, so the style is read and written for
  // the curve without a cut.
  setCurveStyle(section, k, style);
}
