#ifndef OX_VIEWER_CURVES_WXLISTOFCURVEDESCRIPTIONS_H
#define OX_VIEWER_CURVES_WXLISTOFCURVEDESCRIPTIONS_H

#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ox3 {
class cCurvePlotDataSection;
class cOxLogger;
}  // namespace ox3
class wxZeruZarurereClipBoard;

namespace listOfCurveDescriptions {

// A sweep-matrix curve that takes its section's permutation from the
// clipboard: one sweep index per sweep variable selects the cut.
struct wxCurveDescriptionWithIndices {
  unsigned curveIndex = 0;
  std::vector<unsigned> sweepIndices;
};

// A sweep-matrix curve with a sweep permutation of its own.
struct wxCurveDescriptionWithPermAndIndices {
  unsigned curveIndex = 0;
  std::vector<unsigned> sweepPermutation;
  std::vector<unsigned> sweepIndices;
};

}  // namespace listOfCurveDescriptions

// A selection of curves grouped by data section: whole sections, curves
// by index, sweep-matrix cuts with or without a permutation of their own,
// and hierarchical instance names. It writes the drag-and-drop curve list,
// as XML or as one waveform(...) expression.
//
// Curve indices count a section's curves from 0, sweep variables not
// counted. The section-keyed members iterate in pointer order, each list
// in the order added, duplicates kept. The sections are not owned: drop
// them (closeAllThatIsMarked) before they are destroyed. No lock; the
// owner serialises access.
class wxListOfCurveDescriptions {
 public:
  std::set<ox3::cCurvePlotDataSection*> sections;
  std::map<ox3::cCurvePlotDataSection*, std::list<unsigned>> curveIndices;
  std::map<ox3::cCurvePlotDataSection*, std::list<listOfCurveDescriptions::wxCurveDescriptionWithIndices>>
      sweepIndexCurves;
  std::map<ox3::cCurvePlotDataSection*, std::list<listOfCurveDescriptions::wxCurveDescriptionWithPermAndIndices>>
      permutedCurves;
  std::set<std::string> instanceNames;  // filled by callers

  // ---- filling
  // The section joins the whole sections and leaves the three curve
  // groups.
  void addSection(ox3::cCurvePlotDataSection* section);
  // The logger hears "Can't add curve." when the entry cannot be made.
  void addCurve(ox3::cCurvePlotDataSection* section, unsigned curveIndex, ox3::cOxLogger& logger);
  void addCurve(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const std::vector<unsigned>& sweepIndices,
                ox3::cOxLogger& logger);
  void addCurve(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const std::vector<unsigned>& sweepPermutation,
                const std::vector<unsigned>& sweepIndices, ox3::cOxLogger& logger);
  void clear();
  // Drops every section marked to close from the four section groups.
  void closeAllThatIsMarked();
  // Keeps of the whole sections and of the curves by index what
  // fits(section, curve index, picked) accepts; picked is false for the
  // curves of a whole section. A whole section that loses a curve stays as
  // the indices it kept. True when anything was removed, an empty entry too.
  using curve_filter = std::function<bool(const ox3::cCurvePlotDataSection&, unsigned, bool)>;
  bool keepFittingCurves(const curve_filter& fits);

  // ---- questions
  // True when exactly one curve is selected, whole sections counting their
  // curves and instance names one each. Section and index keep their
  // values until a single curve is seen; the vectors start empty.
  bool checkJustOneCurveDefined(unsigned& count, const ox3::cCurvePlotDataSection*& section, unsigned& curveIndex,
                                std::vector<unsigned>& sweepPermutation, std::vector<unsigned>& sweepIndices) const;
  bool checkJustOneCurveDefined(unsigned& count) const;
  // True when any of the four section groups holds an entry.
  bool checkHoldsCurves() const;
  // Whole sections and curve indices on standard output.
  void p() const;

  // ---- the drag-and-drop text, replacing `text`; true when not empty.
  // XML: the ox_didivov_curve_list document, attribute values escaped.
  // Expression: waveform("<section>", <curve + 1>[, <permutation>,<indices>])
  // for the first curve found, names unchanged. Sweep-index curves need the
  // clipboard's permutation map and are left out without a clipboard.
  bool createDndCurveListString(unsigned unused, std::string& text, bool expressionForm, bool oneBased,
                                const wxZeruZarurereClipBoard* clipBoard, unsigned instanceId) const;

 private:
  std::string createExpressionString(bool oneBased, const wxZeruZarurereClipBoard* clipBoard) const;
  std::string createXmlString(const wxZeruZarurereClipBoard* clipBoard, unsigned instanceId) const;
};

#endif  // OX_VIEWER_CURVES_WXLISTOFCURVEDESCRIPTIONS_H
