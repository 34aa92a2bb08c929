/*
 * Loads the values a curve needs and counts a reference on each loaded variable, so that they can
 * be given back exactly once. Constructors go through initOrGiveBack and later changes through
 * init; both reach loadAndTakeReferences, which notes every count in held as it is taken.
 * decrementReferenceCounters works from held alone, not from the handle, so it matches what was
 * taken even when an init stopped halfway.
 */
#include "viewer/curves/wxCurveDescription.h"

#include "base/cExceptions.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

// A curve of one value would draw nothing without a symbol.
void curveDescriptionMarkSingleValue(wxCurveStyle& style, const ox3::cCurvePlotVariable& counted,
                                     const ox3::cCurvePlotVariable& curve) {
  if (counted.size() != 1 || style.realSymbol != curveStyle::no_symbol) return;
  // For a derived curve the values are counted on its source, but the Symbol property is looked up
  // on the curve itself.
  if (curve.findProperty(ox3::curvePlotProperties::property_symbol) != nullptr) return;
  style.realSymbol = curveStyle::crosses;
}

}  // namespace

wxCurveDescription::wxCurveDescription(ox3::cCurvePlotDataSection* section, unsigned curveIndex) {
  initOrGiveBack(section, curveIndex, wxCurveStyle());
}

wxCurveDescription::wxCurveDescription(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                                       const wxCurveStyle& style) {
  initOrGiveBack(section, curveIndex, style);
}

wxCurveDescription::wxCurveDescription(const wxCurveDescription& other) : wxCurveDescriptionBase() {
  // Loads anew instead of copying held, so each description gives back its own counts; the cut is
  // copied afterwards because init empties the sweep vectors.
  initOrGiveBack(other.postProcessDescription.section, other.postProcessDescription.curveIndex, other.curveStyle);
  postProcessDescription.sweepPermutation = other.postProcessDescription.sweepPermutation;
  postProcessDescription.sweepIndices = other.postProcessDescription.sweepIndices;
  postProcessDescription.digitalFormat = other.postProcessDescription.digitalFormat;
}

wxCurveDescription& wxCurveDescription::operator=(const wxCurveDescription& other) {
  init(other);
  return *this;
}

wxCurveDescription::~wxCurveDescription() { decrementReferenceCounters(); }

void wxCurveDescription::initOrGiveBack(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                                        const wxCurveStyle& style) {
  try {
    init(section, curveIndex, style);
  } catch (...) {
    // No destructor runs for an object whose construction failed.
    decrementReferenceCounters();
    throw;
  }
}

void wxCurveDescription::init(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const wxCurveStyle& style) {
  // Old references go before the new curve is loaded; if the load then throws, they are not
  // restored.
  decrementReferenceCounters();
  wxCurveDescriptionBase::init(section, curveIndex, style);
  loadAndTakeReferences();
}

void wxCurveDescription::init(ox3::cCurvePlotDataSection* section, unsigned curveIndex) {
  init(section, curveIndex, wxCurveStyle());
}

void wxCurveDescription::init(const wxCurveDescription& other) {
  // Copied first: other may be this description.
  const ox3::cPostProcessCurveDescription handle = other.postProcessDescription;
  const wxCurveStyle style = other.curveStyle;
  init(handle.section, handle.curveIndex, style);
  postProcessDescription.sweepPermutation = handle.sweepPermutation;
  postProcessDescription.sweepIndices = handle.sweepIndices;
}

bool wxCurveDescription::initIfNecessary(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                                         const wxCurveStyle& style) {
  // Compares the handle, not held: after decrementReferenceCounters the same curve still answers
  // false, and only init takes references again.
  if (section == postProcessDescription.section && curveIndex == postProcessDescription.curveIndex) return false;
  init(section, curveIndex, style);
  return true;
}

void wxCurveDescription::loadAndTakeReferences() {
  if (!checkIsVariable()) return;
  ox3::cCurvePlotDataSection& section = *postProcessDescription.section;
  const unsigned index = postProcessDescription.curveIndex;
  // Noted before the first count, since without a section decrementReferenceCounters gives nothing
  // back.
  held.section = &section;
  if (!section.mVariables[index].checkIsParameterizedCurve()) {
    if (section.mSweepVariables.empty()) {
      throw ox3::cLoggedException("wxCurveDescription::init section without sweep variable");
    }
    for (unsigned k = 0; k < section.mSweepVariables.size(); ++k) {
      ox3::cCurvePlotSweepVariable& sweep = section.mSweepVariables[k];
      if (sweep.loadDataFromDb(nullptr, section, k, true) != ox3::rc_ok) {
        throw ox3::cLoggedException("wxCurveDescription::init could not load sweep var \"" + sweep.name + "\" from db");
      }
      sweep.computeMinMaxValues(section);
      sweep.computeMonotonyTypeIfNecessary();
      ++sweep.referenceCount;
      // Kept in step with the counter: if the third of three sweep variables fails to load, held
      // says 2 and just the first two are given back.
      held.sweepVariables = k + 1;
    }
  }
  ox3::cCurvePlotVariable& curve = section.mVariables[index];
  if (curve.derivationConversion != ox3::derivedCurveFunction::conversion_undefined) {
    const unsigned sourceIndex = curve.derivationSource;
    // The range test comes first and guards the access to mVariables.
    if (sourceIndex >= section.mVariables.size() ||
        section.mVariables[sourceIndex].loadDataFromDb(nullptr, section, sourceIndex, false) != ox3::rc_ok) {
      throw ox3::cLoggedException("wxCurveDescription::init could not load initial var from db");
    }
    ox3::cCurvePlotVariable& source = section.mVariables[sourceIndex];
    ++source.referenceCount;
    held.source = true;
    held.sourceIndex = sourceIndex;
    source.computeMinMaxValues(section);
    if (source.checkIsParameterizedCurve()) source.computeMonotonyTypeIfNecessary();
    curve.computeMinMaxValues(section);
    // The derived curve's own values are not loaded here, so it takes over its source's monotony,
    // which has to be settled first.
    if (curve.checkIsParameterizedCurve()) curve.monotony = source.monotony;
    curveDescriptionMarkSingleValue(curveStyle, source, curve);
  } else {
    if (curve.loadDataFromDb(nullptr, section, index, false) != ox3::rc_ok) {
      throw ox3::cLoggedException("wxCurveDescription::init could not load variable from db");
    }
    curve.computeMinMaxValues(section);
    curveDescriptionMarkSingleValue(curveStyle, curve, curve);
    if (curve.checkIsParameterizedCurve()) curve.computeMonotonyTypeIfNecessary();
  }
  // Counted last, for both branches, once everything the curve depends on is loaded.
  ++curve.referenceCount;
  held.curve = true;
  held.curveIndex = index;
}

void wxCurveDescription::decrementReferenceCounters() {
  ox3::cCurvePlotDataSection* section = held.section;
  const cHeldReferences taken = held;
  // Cleared before the counters go down, so a second call, such as the destructor's after an
  // explicit one, finds no section and does nothing.
  held = cHeldReferences();
  if (section == nullptr) return;
  // The bounds skip entries that the section no longer has, should its lists have shrunk since
  // init.
  for (unsigned k = 0; k < taken.sweepVariables && k < section->mSweepVariables.size(); ++k) {
    --section->mSweepVariables[k].referenceCount;
  }
  if (taken.curve && taken.curveIndex < section->mVariables.size()) {
    --section->mVariables[taken.curveIndex].referenceCount;
  }
  if (taken.source && taken.sourceIndex < section->mVariables.size()) {
    --section->mVariables[taken.sourceIndex].referenceCount;
  }
}

void wxCurveDescription::invalidate() {
  // The section is not touched, so this works after it has been destroyed, and the destructor then
  // finds nothing to give back.
  held = cHeldReferences();
  wxCurveDescriptionBase::invalidate();
}
