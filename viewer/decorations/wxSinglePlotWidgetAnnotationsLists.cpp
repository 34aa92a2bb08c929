/*
 * Keeps the annotation records of a curve's two lines: adds, merges, removes, counts, finds and
 * hit-tests them, and draws the ruler slots. Lookup, removal and hit tests share one global
 * numbering that runs through the two lists and then the two slot vectors, so a hit's index can be
 * passed to getAnnotationPtr or removeAnnotation. An index holds only until a listed record is
 * added or erased, since this shifts the records behind it. Ruler records sit in fixed slots until
 * makePermanent copies them into the lists.
 */
#include <string>
#include <vector>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/decorations/wxSinglePlotWidgetAnnotations.h"
#include "viewer/drawing/wxPlotDrawer.h"
#include "viewer/drawing/wxPlotDrawerColBuffer.h"

namespace {

using listsAnnotation = singlePlotWidgetAnnotations::wxAnnotation;

unsigned listsCount(const std::vector<listsAnnotation>& list) { return static_cast<unsigned>(list.size()); }

}  // namespace

// ---- adding

wxSinglePlotWidgetAnnotations::wxAnnotation* wxSinglePlotWidgetAnnotations::annotate(bool imag,
                                                                                     const wxAnnotation& annotation) {
  std::vector<wxAnnotation>& list = lineAnnotations(imag);
  // Merging only adds flags. A permanent record that meets an equal pending one makes that one
  // permanent, while a pending record that meets a permanent one changes nothing about its
  // permanence.
  for (wxAnnotation& existing : list) {
    if (!(existing == annotation)) continue;
    if (annotation.flagPermanent) existing.flagPermanent = true;
    if (annotation.flagHighlighted) existing.flagHighlighted = true;
    return &existing;
  }
  // Growing the vector can move its records, so pointers returned by earlier calls must not be
  // used after this.
  list.push_back(annotation);
  return &list.back();
}

void wxSinglePlotWidgetAnnotations::annotatePoint(bool imag, const std::vector<double>& values,
                                                  const std::string& text) {
  // Goes past the search in annotate, so two calls with the same values leave two records.
  lineAnnotations(imag).emplace_back(singlePlotWidgetAnnotations::annotation_point, values, ox3::cOxString(text));
}

void wxSinglePlotWidgetAnnotations::annotateSameCurveDelta(bool imag, const std::vector<double>& values,
                                                           const std::string& text) {
  lineAnnotations(imag).emplace_back(singlePlotWidgetAnnotations::annotation_delta, values, ox3::cOxString(text));
}

wxSinglePlotWidgetAnnotations::wxAnnotation* wxSinglePlotWidgetAnnotations::annotatePermanent(
    bool imag, const wxAnnotation& annotation) {
  // Works on a copy, so the caller's record stays as it was. The flag is set before annotate,
  // which hands it on to an equal record already listed.
  wxAnnotation permanent = annotation;
  permanent.flagPermanent = true;
  return annotate(imag, permanent);
}

void wxSinglePlotWidgetAnnotations::annotatePermanent(bool imag, const std::vector<wxAnnotation>& list) {
  for (const wxAnnotation& annotation : list)
    if (annotation.flagPermanent) annotate(imag, annotation);
}

// Afterwards getNumberOfPendingAnnotations returns 0, as each listed record is permanent and each
// slot is empty.
void wxSinglePlotWidgetAnnotations::makePermanent() {
  for (wxAnnotation& annotation : imagAnnotations) annotation.flagPermanent = true;
  for (wxAnnotation& annotation : realAnnotations) annotation.flagPermanent = true;
  for (bool imag : {false, true}) {
    std::vector<wxAnnotation>& slots = imag ? imagRulerAnnotations : realRulerAnnotations;
    for (wxAnnotation& slot : slots) {
      if (slot.type == singlePlotWidgetAnnotations::annotation_none) continue;
      // Has to be set before annotate, so that both a new copy and a merged record end up
      // permanent.
      slot.flagPermanent = true;
      annotate(imag, slot);
      // Only the type is reset, which marks the slot as empty. Its flagHighlighted stays, and
      // createRulerAnnotation reads it for the next record of that ruler.
      slot.type = singlePlotWidgetAnnotations::annotation_none;
    }
  }
}

void wxSinglePlotWidgetAnnotations::createRulerAnnotation(bool imag, unsigned ruler, wxAnnotation& annotation) {
  // Two slots only: any other ruler would index past them.
  if (ruler > 1) return;
  std::vector<wxAnnotation>& slots = imag ? imagRulerAnnotations : realRulerAnnotations;
  // Both slots are made at once, even if only ruler 0 is used, so the vector has either none or
  // two and the numbering of the slots behind it does not depend on which ruler came first.
  if (slots.size() < 2) slots.resize(2);
  // Read before the slot is overwritten, or the highlight would be lost whenever the ruler's
  // record is renewed. It is written to the caller's record too.
  annotation.flagHighlighted = slots[ruler].flagHighlighted;
  slots[ruler] = annotation;
}

// ---- removing

void wxSinglePlotWidgetAnnotations::clearRulerAnnotations(unsigned ruler) {
  // A line that has had no ruler record yet has an empty vector and is passed over. The slot
  // itself stays, so the global indices of the others do not change.
  if (ruler < imagRulerAnnotations.size()) imagRulerAnnotations[ruler].clear();
  if (ruler < realRulerAnnotations.size()) realRulerAnnotations[ruler].clear();
}

void wxSinglePlotWidgetAnnotations::removeAnnotation(unsigned index) {
  // The index is walked down through the vectors. With 3 real and 2 imaginary records, index 4
  // becomes 1 in the imaginary list, and index 5 becomes 0 in the real ruler slots.
  size_t at = index;
  for (std::vector<wxAnnotation>* list : {&realAnnotations, &imagAnnotations}) {
    if (at < list->size()) {
      // The global index of everything behind the record drops by one, ruler slots included, so an
      // index kept from before is out of date.
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(at));
      return;
    }
    // Reached only when at is not less than the size, so the unsigned difference cannot wrap.
    at -= list->size();
  }
  for (std::vector<wxAnnotation>* slots : {&realRulerAnnotations, &imagRulerAnnotations}) {
    if (at < slots->size()) {
      (*slots)[at].clear();
      return;
    }
    at -= slots->size();
  }
}

void wxSinglePlotWidgetAnnotations::clearAnnotation(bool imag, const wxAnnotation& annotation, bool evenPermanent) {
  std::vector<wxAnnotation>& list = lineAnnotations(imag);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!(*it == annotation)) continue;
    // Erasing invalidates the iterator, so the return has to follow. The search also ends at an
    // equal permanent record that is kept: a pending duplicate further back, which annotatePoint
    // can create, stays.
    if (evenPermanent || !it->flagPermanent) list.erase(it);
    return;
  }
}

bool wxSinglePlotWidgetAnnotations::clearAnnotations(bool all) {
  bool removed = false;
  for (std::vector<wxAnnotation>* list : {&realAnnotations, &imagAnnotations}) {
    // The size is compared before and after, so emptying a list that was already empty does not
    // count as a change. Ruler slots are left alone.
    const size_t before = list->size();
    if (all)
      list->clear();
    else
      std::erase_if(*list, [](const wxAnnotation& a) { return !a.flagPermanent; });
    removed = removed || list->size() != before;
  }
  return removed;
}

// ---- lookup and counts

const wxSinglePlotWidgetAnnotations::wxAnnotation* wxSinglePlotWidgetAnnotations::getAnnotationPtr(
    unsigned index) const {
  // Has to walk the vectors in the same order as removeAnnotation, or the same index would mean
  // different records.
  size_t at = index;
  for (const std::vector<wxAnnotation>* list :
       {&realAnnotations, &imagAnnotations, &realRulerAnnotations, &imagRulerAnnotations}) {
    if (at < list->size()) return &(*list)[at];
    at -= list->size();
  }
  return nullptr;
}

wxSinglePlotWidgetAnnotations::wxAnnotation* wxSinglePlotWidgetAnnotations::getAnnotationPtr(unsigned index) {
  // Shares the const lookup. Casting const away is allowed because this overload is called on a
  // non-const object, whose records are not const either.
  return const_cast<wxAnnotation*>(static_cast<const wxSinglePlotWidgetAnnotations*>(this)->getAnnotationPtr(index));
}

unsigned wxSinglePlotWidgetAnnotations::getNumberOfAnnotations() const {
  return listsCount(realAnnotations) + listsCount(imagAnnotations);
}

// An occupied slot counts whatever its permanent flag says. Two pending and one permanent listed
// records with one occupied slot give 3.
unsigned wxSinglePlotWidgetAnnotations::getNumberOfPendingAnnotations() const {
  unsigned n = 0;
  for (const auto* list : {&realAnnotations, &imagAnnotations})
    for (const wxAnnotation& a : *list) n += a.flagPermanent ? 0 : 1;
  for (const auto* slots : {&realRulerAnnotations, &imagRulerAnnotations})
    for (const wxAnnotation& a : *slots) n += a.type != singlePlotWidgetAnnotations::annotation_none ? 1 : 0;
  return n;
}

bool wxSinglePlotWidgetAnnotations::clearHighLightingOnAnnotations() {
  bool cleared = false;
  for (auto* list : {&realAnnotations, &imagAnnotations, &realRulerAnnotations, &imagRulerAnnotations})
    for (wxAnnotation& a : *list) {
      // The flag is read before it is reset, so the result tells whether any record was
      // highlighted. The highlight flags of the two lines are not touched.
      cleared = cleared || a.flagHighlighted;
      a.flagHighlighted = false;
    }
  return cleared;
}

void wxSinglePlotWidgetAnnotations::clearTextDimensionsForAnnotations() {
  for (auto* list : {&realAnnotations, &imagAnnotations, &realRulerAnnotations, &imagRulerAnnotations})
    for (wxAnnotation& a : *list) a.clearTextDimensions();
}

// ---- geometry and hit tests

void wxSinglePlotWidgetAnnotations::getAnnotationBBox(unsigned index, int& left, int& bottom, int& right,
                                                      int& top) const {
  // Zeroed first, so that an index beyond all vectors leaves zeros and not the caller's old
  // values.
  left = bottom = right = top = 0;
  const wxAnnotation* annotation = getAnnotationPtr(index);
  if (annotation == nullptr) return;
  const size_t realCount = realAnnotations.size(), imagCount = imagAnnotations.size();
  const size_t slotBase = realCount + imagCount;
  // The y axis follows from where the index falls. With 3 real and 2 imaginary records and two
  // slots each, 3 and 4 as well as 7 and 8 belong to the imaginary line, while 0 to 2 and 5 and 6
  // belong to the real one. The null test above has ruled out anything higher.
  const bool imag = (index >= realCount && index < slotBase) || index >= slotBase + realRulerAnnotations.size();
  annotation->getBBox(left, bottom, right, top, *xAxis, imag ? *imagYAxis : *realYAxis);
}

bool wxSinglePlotWidgetAnnotations::checkIsInLineBBox(int x, int y, unsigned& index, bool imag,
                                                      bool onlyHighlighted) const {
  const std::vector<wxAnnotation>& list = imag ? imagAnnotations : realAnnotations;
  const wxSinglePlotWidgetAxis& yAxis = imag ? *imagYAxis : *realYAxis;
  // Turns a position in the list into a global index: the imaginary records are numbered after the
  // real ones.
  const unsigned base = imag ? listsCount(realAnnotations) : 0;
  // Runs from the last record to the first, so the one drawn on top is found first. Comparing
  // before the decrement ends the loop at 0 without the unsigned counter wrapping inside the body.
  // On a miss index keeps the caller's value.
  for (size_t i = list.size(); i-- > 0;) {
    if (onlyHighlighted && !list[i].flagHighlighted) continue;
    if (list[i].checkIsInBBox(x, y, *xAxis, yAxis)) {
      index = base + static_cast<unsigned>(i);
      return true;
    }
  }
  return false;
}

bool wxSinglePlotWidgetAnnotations::checkIsInRealAnnotationBBox(int x, int y, unsigned& index) const {
  return checkIsInLineBBox(x, y, index, false, false);
}

bool wxSinglePlotWidgetAnnotations::checkIsInImagAnnotationBBox(int x, int y, unsigned& index) const {
  return checkIsInLineBBox(x, y, index, true, false);
}

bool wxSinglePlotWidgetAnnotations::checkIsInAnnotationBBox(int x, int y, unsigned& index, bool& imag) const {
  // The real line is asked first and wins where labels of both lines overlap. On a miss neither
  // index nor imag is changed.
  if (checkIsInRealAnnotationBBox(x, y, index)) {
    imag = false;
    return true;
  }
  if (checkIsInImagAnnotationBBox(x, y, index)) {
    imag = true;
    return true;
  }
  return false;
}

bool wxSinglePlotWidgetAnnotations::checkIsInHighLightedRealAnnotationBBox(int x, int y, unsigned& index) const {
  // A highlighted line makes all its records count, so the restriction to single highlighted
  // records applies only when the line itself is not highlighted.
  return checkIsInLineBBox(x, y, index, false, !flagRealHighlighted);
}

bool wxSinglePlotWidgetAnnotations::checkIsInHighLightedImagAnnotationBBox(int x, int y, unsigned& index) const {
  return checkIsInLineBBox(x, y, index, true, !flagImagHighlighted);
}

bool wxSinglePlotWidgetAnnotations::checkIsInRulerSlotBBox(int x, int y, unsigned ruler, unsigned& index,
                                                           bool imag) const {
  const std::vector<wxAnnotation>& slots = imag ? imagRulerAnnotations : realRulerAnnotations;
  // Set before the test, so on a miss index holds the line's first slot, not the caller's value.
  // With 5 listed records and two real slots, ruler 1 of the imaginary line ends up as 5 + 2 + 1 =
  // 8.
  index = getNumberOfAnnotations() + (imag ? listsCount(realRulerAnnotations) : 0);
  // The size test comes first because a line without ruler records has no slot to look at.
  if (ruler >= slots.size() || !slots[ruler].checkIsInBBox(x, y, *xAxis, imag ? *imagYAxis : *realYAxis)) return false;
  index += ruler;
  return true;
}

bool wxSinglePlotWidgetAnnotations::checkIsInRealRulerAnnotationBBox(int x, int y, unsigned ruler,
                                                                     unsigned& index) const {
  return checkIsInRulerSlotBBox(x, y, ruler, index, false);
}

bool wxSinglePlotWidgetAnnotations::checkIsInImagRulerAnnotationBBox(int x, int y, unsigned ruler,
                                                                     unsigned& index) const {
  return checkIsInRulerSlotBBox(x, y, ruler, index, true);
}

bool wxSinglePlotWidgetAnnotations::checkIsInRulerAnnotationBBox(int x, int y, unsigned ruler, unsigned& index,
                                                                 bool& imag) const {
  // A miss on the real line leaves its slot base in index, which the imaginary test then
  // overwrites, so index can be used only when the result is true.
  if (checkIsInRealRulerAnnotationBBox(x, y, ruler, index)) {
    imag = false;
    return true;
  }
  if (checkIsInImagRulerAnnotationBBox(x, y, ruler, index)) {
    imag = true;
    return true;
  }
  return false;
}

// ---- ruler annotation drawing

void wxSinglePlotWidgetAnnotations::drawRulerSlots(gtkOxMemoryDrawContextInverted& dc, unsigned ruler,
                                                   wxPlotDrawerColBuffer& colBuffer, bool highlightedOnly) {
  // The real slot is drawn before the imaginary one, which therefore lies on top where they
  // overlap.
  for (bool imag : {false, true}) {
    std::vector<wxAnnotation>& slots = imag ? imagRulerAnnotations : realRulerAnnotations;
    const complex_data_conversion_type conversion = imag ? imagConversion : realConversion;
    const bool lineHighlighted = imag ? flagImagHighlighted : flagRealHighlighted;
    // A hidden line draws no ruler record, and a line without slots has nothing to draw.
    if (ruler >= slots.size() || conversion == ox3::derivedCurveFunction::conversion_none) continue;
    // In the highlight pass either the line's flag or the slot's own flag is enough.
    if (highlightedOnly && !lineHighlighted && !slots[ruler].flagHighlighted) continue;
    // Built anew for each line because the two may use different y axes.
    wxPlotDrawer<double, double> drawer(dc, *xAxis, imag ? *imagYAxis : *realYAxis, colBuffer);
    // Stays set after the loop; drawHighlightedRulerAnnotations takes it back.
    if (highlightedOnly) flagDrawHighlighted = true;
    // Outside the highlight-only call the highlight pen needs flagDrawHighlighted to be set
    // already and the line to be highlighted; a highlighted slot alone does not bring it.
    const bool highlighted = highlightedOnly || (flagDrawHighlighted && lineHighlighted);
    if (imag)
      setImagPen(dc, highlighted);
    else
      setRealPen(dc, highlighted);
    slots[ruler].drawMaxWidth(dc, drawer, 1000);
  }
}

void wxSinglePlotWidgetAnnotations::drawRulerAnnotations(gtkOxMemoryDrawContextInverted& dc, unsigned ruler,
                                                         wxPlotDrawerColBuffer& colBuffer) {
  drawRulerSlots(dc, ruler, colBuffer, false);
}

void wxSinglePlotWidgetAnnotations::drawHighlightedRulerAnnotations(gtkOxMemoryDrawContextInverted& dc, unsigned ruler,
                                                                    wxPlotDrawerColBuffer& colBuffer) {
  drawRulerSlots(dc, ruler, colBuffer, true);
  // Cleared even if nothing was drawn or the caller had set it before, so a caller still in its
  // highlight pass has to set it again.
  flagDrawHighlighted = false;
}
