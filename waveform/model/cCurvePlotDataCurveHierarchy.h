#ifndef OX_WAVEFORM_MODEL_CCURVEPLOTDATACURVEHIERARCHY_H
#define OX_WAVEFORM_MODEL_CCURVEPLOTDATACURVEHIERARCHY_H

#include <string>
#include <vector>

#include "base/cOxSort.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace ox3 {

class cCurvePlotVariable;

// One node of a section's tree of instance paths (x1.x2.out lies in x2
// inside x1); the root stands for the section. A node lists the section
// indices of the curves that lie directly in it and owns its children by
// value. Curves are referred to by index, never by pointer. No locking.
class cCurvePlotDataCurveHierarchy {
 public:
  int instanceIndex = -1;        // pre-order number; -1 until numbered
  int parentInstanceIndex = -1;  // -1 for the root
  std::string fullHierarchicalName;
  std::string simpleName;
  unsigned hierarchicalLevel = 0;
  bool isComponentGroup = false;  // lists the element curves of one source
  int componentCurveIndex = -1;   // that source's section index
  std::vector<unsigned> curveIndices;
  std::vector<cCurvePlotDataCurveHierarchy> children;
  const std::vector<cCurvePlotVariable>* curvesBeingSorted = nullptr;  // only while sorting

  cCurvePlotDataCurveHierarchy() = default;
  cCurvePlotDataCurveHierarchy(const std::string& fullName, const std::string& simple, unsigned level)
      : fullHierarchicalName(fullName), simpleName(simple), hierarchicalLevel(level) {}

  // Empties names, curves and children; indices and level stay.
  void clear();

  // Builds the tree below this root from the curves' names. sortByName
  // false keeps a flat tree when two names differ only in letter case.
  // Instances with at most mergeLimit entries dissolve into their parent.
  void computeCurveHierarchy(const std::vector<cCurvePlotVariable>& curves, bool sortByName, unsigned mergeLimit,
                             bool groupComponents);
  void defineInstanceIndices(unsigned& counter);
  // A second builder from the curves' hierarchical names: each path level
  // becomes a node, merged into its parent when it holds fewer than
  // mergeLimit entries; curves in no path stay at the root. Curves that
  // must close are left out.
  void init(const std::vector<cCurvePlotVariable>& curves, unsigned mergeLimit);
  void init(const std::vector<cCurvePlotVariable>& curves, const std::string& fullName, unsigned level,
            std::vector<bool>& used, unsigned mergeLimit);
  // The full name without the parent path and the separator behind it.
  std::string computeSimpleName(const std::string& path) const;
  // A simpler tree over "."-separated paths visited in `order`.
  void computeCurveHierarchyForExport(const std::vector<std::string>& names, const std::vector<unsigned>& order);
  void mergeChild(const cCurvePlotDataCurveHierarchy& child);
  void fixHierarchicalNames(const std::vector<cCurvePlotVariable>& curves);
  void pushBackChild(const std::string& simple);
  void addRangeOfCurveIndices(unsigned first, unsigned end);

  // Pre-order count of nodes of a numbered tree; 0 when unnumbered.
  unsigned countInstances() const;
  unsigned getHierachySize() const { return static_cast<unsigned>(curveIndices.size() + children.size()); }
  unsigned getNumberOfCurves() const;
  // Curve at tree position `index`; 4294967295 past the subtree, with
  // `index` reduced by its curve count.
  unsigned getCurveIndexFromHierarchyIndexRecursive(unsigned& index) const;
  void computeMinMaxCurveIndices(unsigned& min, unsigned& max) const;
  const cCurvePlotDataCurveHierarchy* findChildInstance(unsigned index) const;
  // "curve 7", "curves 3 .. 9" or "0 curves".
  std::string getPseudoName() const;
  // Instance properties 67 to 73; n past 6 leaves the record untouched.
  void getInstanceProperty(int n, _ox_wp_prop_type& property) const;

  // Natural order of the curves at positions i and j of curveIndices:
  // empty names, voltages, then currents, then the rest, numbers by value,
  // curves of equal names by index. A strict order, so any sort may use it.
  bool comp(unsigned i, unsigned j) const;
  void swap(unsigned i, unsigned j);
  static char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
  void p() const {}

 private:
  struct cBuild;
  void buildRecursive(cBuild& build, const std::string& prefix, unsigned depth);
  void sortCurves(const std::vector<cCurvePlotVariable>& curves, bool natural);
  void buildForExport(const std::vector<std::string>& names, const std::vector<unsigned>& order, size_t& cursor,
                      const std::string& path);
};

// Orders the positions of a section's curves by key name, then by key.
class cCurveNameSorter : public cOxSort<unsigned, cCurveNameSorter> {
 public:
  cCurveNameSorter(const std::vector<std::string>& names, const std::vector<unsigned>& keyValues,
                   std::vector<unsigned>& positionList)
      : keyNames(&names), keys(&keyValues), positions(&positionList) {}
  bool comp(unsigned a, unsigned b) const;
  void swap(unsigned a, unsigned b);

 private:
  const std::vector<std::string>* keyNames;
  const std::vector<unsigned>* keys;
  std::vector<unsigned>* positions;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CCURVEPLOTDATACURVEHIERARCHY_H
