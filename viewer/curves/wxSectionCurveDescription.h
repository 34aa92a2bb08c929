#ifndef OX_VIEWER_CURVES_WXSECTIONCURVEDESCRIPTION_H
#define OX_VIEWER_CURVES_WXSECTIONCURVEDESCRIPTION_H

#include <list>
#include <map>
#include <string>
#include <vector>

#include "viewer/curves/wxCurveDescription.h"

namespace ox3 {
class cCurvePlotDataCurveHierarchy;
class cCurvePlotDataSection;
class cCurvePlotVariable;
}  // namespace ox3
class wxZeruZarurereClipBoard;
class wxZeruZarurereCommand;
class wxZeruZarurereConfiguration;

namespace sectionCurveDescription {

// Positions in the three cycles of new styles: colour, line style, symbol.
class cRandomIndices : public std::vector<unsigned int> {
 public:
  cRandomIndices() : std::vector<unsigned int>(3, 0u) {}
};

// One set of cycle positions per x-axis unit, so that sections over the
// same unit continue one another's cycles.
class cAllRandomIndices : public std::map<int, cRandomIndices> {
 public:
  // The positions of that unit, created at 0 on first use.
  cRandomIndices& indices(int unit) { return (*this)[unit]; }
};

}  // namespace sectionCurveDescription

// The drawing styles of all curves of one data section, and the curve
// descriptions that carry them. init gives every curve a style: the
// configuration's default for its kind, the next colour of the colour
// cycle of the section's x-axis unit, and the next automatic line style
// and symbol, unless the curve's own Color, Line Style or Symbol
// properties name one. Later changes stay while the record lives.
//
// With n styles per curve (n = the cuts of a sweep-matrix curve), the
// style of curve c and cut k is entry c·n + k; a section starts with one.
// Operations that take a single index take curve c with style entry c·n
// and hand out no description without a curve.
//
// The section and the configuration are not owned. Loading descriptions
// throw the exceptions of wxCurveDescription::init. One thread at a time.
class wxSectionCurveDescription {
 public:
  explicit wxSectionCurveDescription(wxZeruZarurereConfiguration& configuration);
  wxSectionCurveDescription(const wxSectionCurveDescription&) = delete;
  wxSectionCurveDescription& operator=(const wxSectionCurveDescription&) = delete;

  ox3::cCurvePlotDataSection* section() const { return dataSection; }
  size_t numberOfStyles() const { return styleIndex.size(); }
  unsigned stylesPerCurve() const { return styleCount; }
  // Entry i of the style list.
  const wxCurveStyle& style(size_t i) const { return *styleIndex[i]; }

  // ---- styles
  // (Re)builds the styles for n per curve (0 counts as 1): entries that
  // exist keep their values, new ones get fresh styles from the cycles. A
  // total that no style index can hold changes nothing.
  void init(ox3::cCurvePlotDataSection* section, sectionCurveDescription::cAllRandomIndices& indices,
            bool whiteBackground, unsigned stylesPerCurve);
  // After the section's file was reloaded: with reload set, the section
  // first re-reads its referenced curves and their extremes; then curves
  // the reload added get styles.
  void updateAfterReload(sectionCurveDescription::cAllRandomIndices& indices, bool reload);
  // The configuration's default for x/y curves (frequency over Hertz),
  // sections over Hertz, sweep matrices, digital curves, or others.
  const wxCurveStyle& getDefaultStyle(const ox3::cCurvePlotDataSection& section,
                                      const ox3::cCurvePlotVariable& curve) const;
  // False for another section; otherwise the entry of that curve and cut
  // takes the style when it exists, and the answer is true.
  bool setCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                     const std::vector<unsigned int>& sweepPermutation, const std::vector<unsigned int>& sweepIndices,
                     const wxCurveStyle& style);
  // Applies "set_curve_style" to every entry; "automatic" keeps an
  // explicit earlier choice or takes the next entry of its cycle.
  void setCurveStyleAllCurves(wxZeruZarurereCommand& command, sectionCurveDescription::cAllRandomIndices& indices);

  // ---- descriptions, with the configuration's digital representation.
  // Missing entries throw ox3::cLoggedException:
  // "wxSectionCurveDescription::getCurveDescription" for loading ones,
  // "wxSectionCurveDescription::getCurveDescriptionBase" for the others.
  // Curve c with style entry c·n.
  wxCurveDescription getCurveDescription(unsigned curveIndex);
  // That curve with that style entry; a missing entry first rebuilds the
  // styles with n per curve when the curve exists.
  wxCurveDescription getCurveDescription(unsigned curveIndex, unsigned styleIndex, unsigned stylesPerCurve,
                                         sectionCurveDescription::cAllRandomIndices& indices, bool whiteBackground);
  // By name: a sweep-matrix reference gets its cut set.
  wxCurveDescription getCurveDescription(const std::string& name, sectionCurveDescription::cAllRandomIndices& indices,
                                         bool whiteBackground);
  wxCurveDescriptionBase getCurveDescriptionBase(unsigned curveIndex);
  wxCurveDescriptionBase getCurveDescriptionBase(unsigned curveIndex, unsigned styleIndex, unsigned stylesPerCurve,
                                                 sectionCurveDescription::cAllRandomIndices& indices,
                                                 bool whiteBackground);
  wxCurveDescriptionBase getCurveDescriptionBase(const std::string& name);

  // ---- handing out all curves
  // Appends one loaded description per curve.
  void addAllCurvesToCurveDescriptions(std::vector<wxCurveDescription>& descriptions);
  // A drag-and-drop entry per curve not marked to close, in the order of
  // the curve hierarchy when the section has built one.
  void addAllCurvesToClipBoardCurves(wxZeruZarurereClipBoard& clipBoard);
  // The curves of one hierarchy node, then its children, depth first.
  void addAllCurvesToClipBoardCurves(wxZeruZarurereClipBoard& clipBoard, const ox3::cCurvePlotDataCurveHierarchy& node);
  // Appends this section and the curve's index for every curve whose full
  // name occurs in the text.
  void findSectionsAndCurves(const std::string& text, std::list<ox3::cCurvePlotDataSection*>& sections,
                             std::list<unsigned int>& curveIndices);
  void configurationChanged() {}

 private:
  ox3::cCurvePlotDataSection* dataSection = nullptr;
  wxZeruZarurereConfiguration& configuration;
  std::list<wxCurveStyle> styleList;
  std::vector<wxCurveStyle*> styleIndex;
  unsigned styleCount = 1;  // styles per curve

  // The style entry of curve c (c·n); false when the curve or its entry
  // does not exist.
  bool findSingleIndexEntry(unsigned curveIndex, size_t& entry) const;
  bool checkCurveExists(unsigned curveIndex) const;
};

#endif  // OX_VIEWER_CURVES_WXSECTIONCURVEDESCRIPTION_H
