/*
 * Plots, highlights and colours curves that a caller picks by name, number, section id, circuit
 * node or device. Plotting runs through plotCurve or plotCurveByIndex, which clear the
 * drag-and-drop state in the shared configuration, have the clipboard's curve list filled, load it
 * and then offer it to pages through actions. The order matters, because the verdict on a drop is
 * read back from that same configuration after the action. Colouring ends in colorizeCurveImpl,
 * which writes to the section's variable and asks for a redraw. A node, device or section id that
 * can't be resolved gives false without a message from here.
 */
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/curves/wxCurveOfIndex.h"
#include "viewer/curves/wxCurvesLoadedTogether.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

using namespace zeruZarurereActionNumber;

namespace {

// The texts of one plotting request: how the curve is named in messages.
struct wxPlotByNameTexts {
  // Used when the list step finds nothing and leaves no reason of its own, and also for a standard
  // exception thrown while listing or plotting.
  std::string notFound;
  std::string notLoaded;
  std::string notPlotted;
  // No page of the given name took the curve.
  std::string notPlottedIn;
  std::string notAllPlotted;  // empty: only the accepted flag counts
};

// Builds all the texts up front, whether or not one is needed. For curve "v(out)" in section
// "tran" they begin: The curve "v(out)" in section "tran".
wxPlotByNameTexts wxPlotByNameTextsForName(const std::string& section, const std::string& curve,
                                           const std::string& page) {
  const std::string named = "The curve \"" + curve + "\" in section \"" + section + "\" ";
  // The values fill the struct by position, so their order must stay that of the fields; a swap
  // would compile and report the wrong reason.
  return {named + "was not found.", named + "could not be loaded.", named + "could not be plotted.",
          named + "could not be plotted in \"" + page + "\": the plot \"" + page + "\" does not exist.",
          "Not all curves \"" + curve + "\" in section \"" + section + "\" were plotted."};
}

// The counterpart for a curve known by number. Its last text stays empty, which makes a partly
// accepted drop count as a plain failure in wxZeruZarurereWidgetImplPlotListed.
wxPlotByNameTexts wxPlotByNameTextsForIndex(const std::string& section, unsigned index, const std::string& page) {
  const std::string number = std::to_string(index);
  const std::string inSection = " in section \"" + section + "\" ";
  return {"The curve " + number + inSection + "was not found.",
          "The curve \"" + number + "\"" + inSection + "could not be loaded.",
          "The curve " + number + inSection + "could not be plotted.",
          "The curve " + number + inSection + "could not be plotted in \"" + page + "\": the plot \"" + page +
              "\" does not exist.",
          std::string()};
}

// A plot action for the clipboard's drag-and-drop curves.
wxZeruZarurereAction wxPlotByNameAction(unsigned number, const std::string& pageName, bool clear) {
  wxZeruZarurereAction action(number == act_plot_clipboard_curves_in_new_page,
                              wxZeruZarurereAction::act_type(number));
  // Only the drop action carries the page name. The other two numbers leave plotName alone, so a
  // "*" passed in pageName never reaches them.
  if (number == act_drop_curves_in_plot) action.plotName = pageName;
  action.flagArgument = clear;
  action.flagNewCurves = true;
  return action;
}

}  // namespace

// The common road of plotCurve and plotCurveByIndex once the clipboard's
// curve list is filled: load, then try the named page, or with "*" the
// active page and a new page.
static bool wxZeruZarurereWidgetImplPlotListed(wxZeruZarurereWidgetImpl& widget, const std::string& pageName,
                                               bool clear, const wxPlotByNameTexts& texts) {
  wxZeruZarurereConfiguration& configuration = widget.configuration;
  // Turns the curves listed on the clipboard into loaded entries. The actions below work on what
  // this leaves in the configuration, so it has to come before them.
  widget.getCurveDescriptionsForClipboardCurves(widget.dataFile, widget, widget.logger());
  // No entries after loading means there is nothing to offer, so no page is asked and no new page
  // is opened for an empty plot.
  if (configuration.dragAndDropEntries.empty()) {
    widget.logger().errorMsg(texts.notLoaded);
    return false;
  }
  // Taken, and either all or (with a not-all text) some of the curves went in.
  const auto outcome = [&](const wxZeruZarurereAction& action, bool& incomplete) {
    // The flag is shared by all the attempts, so it is reset here; otherwise a partial result of
    // one page could be reported for the next.
    incomplete = false;
    // The accept flags mean something only if a page answered the action, so an unanswered one is
    // a failure before they are looked at.
    if (!action.handled && !action.flagFound) return false;
    if (configuration.flagDropAccepted) return true;
    // Reached only when the drop was not accepted as a whole. A partial drop still returns false;
    // the flag just selects the message and stops the search for another page.
    incomplete = !texts.notAllPlotted.empty() && configuration.flagDropSomeAccepted;
    return false;
  };
  // A refusal names the plot's reason where the plot gave one.
  const auto refused = [&](const std::string& text) {
    // The reason is put in front of the closing full stop: "could not be plotted." with the reason
    // "wrong unit" becomes "could not be plotted: wrong unit." A text without that full stop is
    // passed on unchanged.
    const std::string& why = configuration.dropRefusal;
    if (why.empty() || text.empty() || text.back() != '.') return text;
    return text.substr(0, text.size() - 1) + ": " + why + ".";
  };
  bool incomplete = false;
  // The named page is asked first even when the name is "*"; the active page comes into play only
  // if nothing answers to it.
  wxZeruZarurereAction named = wxPlotByNameAction(act_drop_curves_in_plot, pageName, clear);
  widget.executeAction(named);
  // Either flag shows that the page exists and answered, so its verdict is final: a refusal is
  // reported and no other page is tried.
  if (named.handled || named.flagFound) {
    if (outcome(named, incomplete)) return true;
    widget.logger().errorMsg(refused(incomplete ? texts.notAllPlotted : texts.notPlotted));
    return false;
  }
  // A real name that nobody answered to is an error. Falling through would put the curve on a page
  // the caller did not ask for.
  if (pageName != "*") {
    widget.logger().errorMsg(texts.notPlottedIn);
    return false;
  }
  wxZeruZarurereAction active = wxPlotByNameAction(act_plot_clipboard_curves, pageName, clear);
  widget.executeAction(active);
  if (outcome(active, incomplete)) return true;
  // Some curves are already in the active page, so the list is not offered again to a new one. A
  // complete refusal is not reported here, as the new page may still take the curves.
  if (incomplete) {
    widget.logger().errorMsg(refused(texts.notAllPlotted));
    return false;
  }
  wxZeruZarurereAction fresh = wxPlotByNameAction(act_plot_clipboard_curves_in_new_page, pageName, clear);
  widget.executeAction(fresh);
  if (outcome(fresh, incomplete)) return true;
  widget.logger().errorMsg(refused(incomplete ? texts.notAllPlotted : texts.notPlotted));
  return false;
}

// The clipboard's curve list filled by `list` (false: none found, with
// the reason it leaves, or the text of a curve not found), then plotted as
// above; an exception on the way is a curve not found.
template <class List>
static bool wxZeruZarurereWidgetImplListAndPlot(wxZeruZarurereWidgetImpl& widget, const std::string& sectionName,
                                                const std::string& fileName, const std::string& pageName,
                                                bool clear, const wxPlotByNameTexts& texts, List&& list) {
  // The sections are collected only to tell a missing section from a missing curve; the list step
  // looks up the section again from its name.
  std::vector<ox3::cCurvePlotDataSection*> sections;
  widget.dataFile.getAllDataSectionFromName(sectionName, fileName, true, sections);
  if (sections.empty()) {
    widget.logger().errorMsg("The section \"" + sectionName + "\" was not found.");
    return false;
  }
  // The try block spans both listing and plotting, so callers get false and a logged text for a
  // standard exception from either step.
  try {
    std::string refusal;
    if (!list(refusal)) {
      // A reason left by the list step is more exact than the general text and wins over it.
      widget.logger().errorMsg(refusal.empty() ? texts.notFound : refusal);
      return false;
    }
    return wxZeruZarurereWidgetImplPlotListed(widget, pageName, clear, texts);
  } catch (const std::exception&) {
    widget.logger().errorMsg(texts.notFound);
    return false;
  }
}

bool wxZeruZarurereWidgetImpl::plotCurve(const std::string& sectionName, const std::string& curveName,
                                         const std::string& pageName, bool clear, const std::string& fileName) {
  // Without a notebook there is no page to plot in. The test comes before the clearing, so a call
  // that can't succeed leaves the drag-and-drop state as it was.
  if (notebook() == nullptr) return false;
  configuration.clearDragAndDrop();
  const wxPlotByNameTexts texts = wxPlotByNameTextsForName(sectionName, curveName, pageName);
  // The reason parameter is unused here, so a curve name that is not found is always reported with
  // the notFound text.
  return wxZeruZarurereWidgetImplListAndPlot(*this, sectionName, fileName, pageName, clear, texts, [&](std::string&) {
    return initListOfCurvesOnClipboard(dataFile, sectionName, curveName, fileName, logger());
  });
}

bool wxZeruZarurereWidgetImpl::plotCurveByIndex(const std::string& sectionName, unsigned index,
                                                const std::string& pageName, bool clear, const std::string& fileName,
                                                const std::vector<unsigned>& sweepPermutation,
                                                const std::vector<unsigned>& sweepIndices) {
  if (notebook() == nullptr) return false;
  configuration.clearDragAndDrop();
  const wxPlotByNameTexts texts = wxPlotByNameTextsForIndex(sectionName, index, pageName);
  // This list step can leave its own reason, for instance on the sweep arguments it also receives,
  // and that reason is then logged in place of notFound.
  return wxZeruZarurereWidgetImplListAndPlot(*this, sectionName, fileName, pageName, clear, texts, [&](std::string& refusal) {
    return initListOfCurvesOnClipboard(dataFile, sectionName, index, fileName, logger(), sweepPermutation,
                                       sweepIndices, refusal);
  });
}

bool wxZeruZarurereWidgetImpl::plotCurveByIdAndIndex(unsigned sectionId, unsigned index, const std::string& pageName,
                                                     bool clear, const std::string& fileName) {
  // The id serves only to get the section's complete name; from there on the curve is found by
  // name and number, with no sweep arguments.
  ox3::cCurvePlotDataSection* section = dataFile.findSectionFromId(sectionId);
  if (section == nullptr) return false;
  return plotCurveByIndex(section->completeName(false), index, pageName, clear, fileName, {}, {});
}

namespace {

// The find functions return an unsigned position, and one past the end of mVariables is taken as
// "not found". It must be tested before mVariables is indexed.
bool wxPlotByNameHasCurve(const ox3::cCurvePlotDataSection& section, unsigned curve) {
  return curve < section.mVariables.size();
}

// Highlights the section's curve in every page, or plots it; false when a
// plot was asked for and not made.
bool wxPlotByNameShowCurve(wxZeruZarurereWidgetImpl& viewer, ox3::cCurvePlotDataSection& section,
                           const std::string& sectionName, unsigned curve, const std::string& pageName, bool clear,
                           const std::string& fileName, bool highlightOnly) {
  // Highlighting reports true whether or not a page shows the curve, and it leaves pageName, clear
  // and fileName unused.
  if (highlightOnly) {
    wxCurveDescriptionBase description(&section, curve);
    viewer.highlightCurveInAllWindows(description, false);
    return true;
  }
  // The position in mVariables is not the number that plotCurveByIndex expects, so numberOf
  // translates it first.
  return viewer.plotCurveByIndex(sectionName, wxCurveOfIndex::numberOf(section, curve), pageName, clear, fileName,
                                 {}, {});
}

}  // namespace

bool wxZeruZarurereWidgetImpl::plotSpiceNode(const std::string& sectionName, const std::string& nodeName,
                                             const std::string& pageName, bool clear, const std::string& fileName,
                                             std::string& foundCurveName, bool highlightOnly) {
  ox3::cCurvePlotDataSection* section = dataFile.getDataSectionPtrFromName(sectionName);
  if (section == nullptr) return false;
  const unsigned curve = section->findVoltageOrLogicVariableIndex(nodeName);
  if (!wxPlotByNameHasCurve(*section, curve)) return false;
  // Set before plotting, so the caller learns the matched name even if the plot then fails. When
  // no curve matches, the string is left untouched.
  foundCurveName = section->mVariables[curve].name;
  return wxPlotByNameShowCurve(*this, *section, sectionName, curve, pageName, clear, fileName, highlightOnly);
}

bool wxZeruZarurereWidgetImpl::plotSpiceCurrent(const std::string& sectionName, const std::string& deviceName,
                                                const std::string& pageName, bool clear, const std::string& fileName,
                                                bool highlightOnly) {
  ox3::cCurvePlotDataSection* section = dataFile.getDataSectionPtrFromName(sectionName);
  if (section == nullptr) return false;
  // Works like plotSpiceNode but searches the currents by device name, and does not hand back the
  // name of the curve it found.
  const unsigned curve = section->findCurrentVariableIndex(deviceName);
  if (!wxPlotByNameHasCurve(*section, curve)) return false;
  return wxPlotByNameShowCurve(*this, *section, sectionName, curve, pageName, clear, fileName, highlightOnly);
}

bool wxZeruZarurereWidgetImpl::plotSpiceWildcardNodes(const std::string& sectionName, const std::string& nodePattern,
                                                      const std::string& pageName, bool clear,
                                                      const std::string& fileName, bool highlightOnly) {
  ox3::cCurvePlotDataSection* section = dataFile.getDataSectionPtrFromName(sectionName);
  if (section == nullptr) return false;
  std::vector<unsigned> curves;
  section->findAllVariableIndicesVoltageOrLogic(nodePattern, true, curves);
  // Declared outside the loop so that the joint load lasts until the last curve has been plotted.
  // Highlighting needs no curve data from here, so it is skipped in that case.
  std::optional<wxCurvesLoadedTogether> loaded;
  if (!highlightOnly) loaded.emplace(*section, curves, &logger());
  bool any = false;
  for (unsigned curve : curves) {
    // One failure does not end the loop: with three matches of which one is plotted, the result is
    // still true. No match at all gives false.
    if (wxPlotByNameShowCurve(*this, *section, sectionName, curve, pageName, clear, fileName, highlightOnly))
      any = true;
  }
  return any;
}

// ---------------------------------------------------------------- colours

bool wxZeruZarurereWidgetImpl::colorizeCurveImpl(ox3::cCurvePlotDataSection* section, unsigned index,
                                                 const std::vector<double>& colours) {
  if (section == nullptr) return false;
  // A cut has no colours of its own: the curve keeps them for all its cuts.
  const wxCurveOfIndex named(*section, index, {}, {});
  // An index without a curve ends here, before anything is written or redrawn.
  if (!named.found()) return false;
  // Written at the resolved position, not at the index passed in. The new list replaces the old
  // one completely, so an empty list leaves the curve without colours.
  section->mVariables[named.curve].colorization = colours;
  wxZeruZarurereAction redraw(true, act_redraw);
  executeAction(redraw);
  return true;
}

bool wxZeruZarurereWidgetImpl::colorizeCurve(const std::string& sectionName, const std::string& curveName,
                                             const std::vector<double>& colours) {
  ox3::cCurvePlotDataSection* section = dataFile.getDataSectionPtrFromName(sectionName);
  if (section == nullptr) return false;
  const unsigned curve = section->findVariableIndex(curveName);
  if (!wxPlotByNameHasCurve(*section, curve)) return false;
  // The position is turned into a number because colorizeCurveImpl takes numbers and resolves them
  // back to a position itself.
  return colorizeCurveImpl(section, wxCurveOfIndex::numberOf(*section, curve), colours);
}

bool wxZeruZarurereWidgetImpl::colorizeCurveByIndex(const std::string& sectionName, unsigned index,
                                                    const std::vector<double>& colours) {
  // The section may be null here, as colorizeCurveImpl tests for that itself.
  return colorizeCurveImpl(dataFile.getDataSectionPtrFromName(sectionName), index, colours);
}

bool wxZeruZarurereWidgetImpl::colorizeCurveByIdAndIndex(unsigned sectionId, unsigned index,
                                                         const std::vector<double>& colours) {
  return colorizeCurveImpl(dataFile.findSectionFromId(sectionId), index, colours);
}

bool wxZeruZarurereWidgetImpl::colorizeSpiceNode(const std::string& sectionName, const std::string& nodeName,
                                                 const std::vector<double>& colours, std::string& foundCurveName) {
  ox3::cCurvePlotDataSection* section = dataFile.getDataSectionPtrFromName(sectionName);
  if (section == nullptr) return false;
  const unsigned curve = section->findVoltageOrLogicVariableIndex(nodeName);
  if (!wxPlotByNameHasCurve(*section, curve)) return false;
  // Filled as soon as the node is matched, so it is valid even where the colouring returns false.
  foundCurveName = section->mVariables[curve].name;
  return colorizeCurveImpl(dataFile.getDataSectionPtrFromName(sectionName), wxCurveOfIndex::numberOf(*section, curve),
                           colours);
}

bool wxZeruZarurereWidgetImpl::colorizeSpiceCurrent(const std::string& sectionName, const std::string& deviceName,
                                                    const std::vector<double>& colours) {
  ox3::cCurvePlotDataSection* section = dataFile.getDataSectionPtrFromName(sectionName);
  if (section == nullptr) return false;
  const unsigned curve = section->findCurrentVariableIndex(deviceName);
  if (!wxPlotByNameHasCurve(*section, curve)) return false;
  return colorizeCurveImpl(dataFile.getDataSectionPtrFromName(sectionName), wxCurveOfIndex::numberOf(*section, curve),
                           colours);
}

bool wxZeruZarurereWidgetImpl::colorizeSpiceWildcardNodes(const std::string& sectionName,
                                                          const std::string& nodePattern,
                                                          const std::vector<double>& colours) {
  ox3::cCurvePlotDataSection* section = dataFile.getDataSectionPtrFromName(sectionName);
  if (section == nullptr) return false;
  std::vector<unsigned> curves;
  section->findAllVariableIndicesVoltageOrLogic(nodePattern, true, curves);
  bool any = false;
  // Each match that is coloured triggers its own redraw, and the result is true once at least one
  // of them was.
  for (unsigned curve : curves)
    if (colorizeCurveImpl(dataFile.getDataSectionPtrFromName(sectionName), wxCurveOfIndex::numberOf(*section, curve),
                          colours))
      any = true;
  return any;
}

void wxZeruZarurereWidgetImpl::decolorizeAllCurves() {
  // The stored colours go first and the redraw follows, so that the pages are drawn from the
  // cleared state.
  dataFile.decolorizeAllCurves();
  wxZeruZarurereAction redraw(true, act_redraw);
  executeAction(redraw);
}
