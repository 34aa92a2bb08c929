#ifndef OX_VIEWER_CURVES_WXDATAFILECURVEDESCRIPTION_H
#define OX_VIEWER_CURVES_WXDATAFILECURVEDESCRIPTION_H

#include <list>
#include <string>
#include <vector>

#include "viewer/curves/wxSectionCurveDescription.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"

namespace ox3 {
class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cFileDbSupport;
class cOxLogger;
}  // namespace ox3
class wxZeruZarurereCommand;
class wxZeruZarurereConfiguration;
class wxZeruZarurereWidgetVirtual;

// The viewer's store of curve styles: one section record per data section
// anybody asked about, created with default styles on the first request,
// and the maker of every curve description the viewer hands out, so that
// each carries its curve's stored style. It also fills the clipboard's
// curve list by name or index and loads that list onto the clipboard's
// drag-and-drop entries.
//
// Records live in a list: a record's address stays valid until that
// record is removed. The configuration (white background, clipboard) is
// not owned. Operations that hand out loading descriptions close the data
// file's open sources afterwards (addToCurveDescriptions excepted); bulk
// loads also collect garbage. No lock: the caller holds the lock of the
// open files when another thread loads clipboard curves.
class wxDataFileCurveDescription {
 public:
  explicit wxDataFileCurveDescription(wxZeruZarurereConfiguration& configuration);
  wxDataFileCurveDescription(const wxDataFileCurveDescription&) = delete;
  wxDataFileCurveDescription& operator=(const wxDataFileCurveDescription&) = delete;

  // ---- records
  // Throws ox3::cLoggedException for a null section.
  wxSectionCurveDescription& findOrCreateDataSectionDescription(ox3::cCurvePlotDataSection* section, bool& created);
  // Removes the records of sections to be closed, of sections without
  // section, and of tool-box sections nothing refers to (those still
  // referred to lose their closing mark instead).
  void closeAllMarkedSections();
  // Records of the reloaded files' sections follow the reload; sections
  // marked to close are passed over.
  void updateAfterReload(ox3::cCurvePlotDataFile& dataFile, const std::list<ox3::cFileDbSupport*>& files);
  void configurationChanged();
  // Every record and the cycle positions go.
  void clear();
  size_t numberOfRecords() const { return records.size(); }

  // ---- style commands
  // The first record that takes the style ends the walk.
  void setCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                     const std::vector<unsigned>& sweepPermutation, const std::vector<unsigned>& sweepIndices,
                     const wxCurveStyle& style);
  void setCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const wxCurveStyle& style);
  void setCurveStyleAllCurves(ox3::cCurvePlotDataSection* section, wxZeruZarurereCommand& command);
  // Only for the curve name "*".
  void setCurveStyleAllSections(wxZeruZarurereCommand& command);
  void findSectionsAndCurves(const std::string& text, std::list<ox3::cCurvePlotDataSection*>& sections,
                             std::list<unsigned>& curveIndices);

  // ---- descriptions; a section name that finds nothing gives an empty one
  wxCurveDescriptionBase getCurveDescriptionBase(ox3::cCurvePlotDataFile& dataFile, ox3::cCurvePlotDataSection* section,
                                                 unsigned curveIndex);
  wxCurveDescriptionBase getCurveDescriptionBase(ox3::cCurvePlotDataFile& dataFile, ox3::cCurvePlotDataSection* section,
                                                 unsigned curveIndex, const std::vector<unsigned>& sweepPermutation,
                                                 const std::vector<unsigned>& sweepIndices);
  wxCurveDescriptionBase getCurveDescriptionBase(ox3::cCurvePlotDataFile& dataFile, const std::string& sectionName,
                                                 const std::string& curveName);
  wxCurveDescription getCurveDescription(ox3::cCurvePlotDataFile& dataFile, ox3::cCurvePlotDataSection* section,
                                         unsigned curveIndex);
  wxCurveDescription getCurveDescription(ox3::cCurvePlotDataFile& dataFile, ox3::cCurvePlotDataSection* section,
                                         unsigned curveIndex, const std::vector<unsigned>& sweepPermutation,
                                         const std::vector<unsigned>& sweepIndices);
  wxCurveDescription getCurveDescription(ox3::cCurvePlotDataFile& dataFile, const std::string& sectionName,
                                         const std::string& curveName);
  // The vector is emptied, then holds every curve of the section.
  void getCurveDescriptions(std::vector<wxCurveDescription>& descriptions, ox3::cCurvePlotDataFile& dataFile,
                            ox3::cCurvePlotDataSection* section);
  void getCurveDescriptionsForSectionName(std::vector<wxCurveDescription>& descriptions,
                                          ox3::cCurvePlotDataFile& dataFile, const std::string& sectionName);
  // Appends; closes nothing.
  void addToCurveDescriptions(std::vector<wxCurveDescription>& descriptions, ox3::cCurvePlotDataSection* section);
  void addToClipBoardCurves(wxZeruZarurereClipBoard& clipBoard, ox3::cCurvePlotDataSection* section);

  // ---- the clipboard
  // Empties the clipboard's curve list and fills it with the curves that
  // the section pattern and curve name (or "*", or a wildcard pattern)
  // select; true when anything was added.
  bool initListOfCurvesOnClipboard(ox3::cCurvePlotDataFile& dataFile, const std::string& sectionName,
                                   const std::string& curveName, const std::string& fileName, ox3::cOxLogger& logger);
  // The same by combined index, numbered as wxCurveOfIndex numbers (as
  // get_curve_name does): the sweep variables first, then the curves, only
  // those not closing; in a sweep matrix without a permutation each curve
  // spans its cuts. When nothing is added, refusal holds why the index
  // or arrays name no curve, or is left empty when they simply name none:
  // the caller writes the one error line.
  bool initListOfCurvesOnClipboard(ox3::cCurvePlotDataFile& dataFile, const std::string& sectionName,
                                   unsigned combinedIndex, const std::string& fileName, ox3::cOxLogger& logger,
                                   const std::vector<unsigned>& sweepPermutation,
                                   const std::vector<unsigned>& sweepIndices, std::string& refusal);
  // One section's curve or cut of that index onto the list; false, with
  // the reason in refusal when wxCurveOfIndex gives one, when none.
  bool addCurveOfIndex(ox3::cCurvePlotDataSection& section, unsigned combinedIndex,
                       const std::vector<unsigned>& sweepPermutation, const std::vector<unsigned>& sweepIndices,
                       ox3::cOxLogger& logger, std::string& refusal);
  // Loads every curve of the clipboard's curve list onto its drag-and-drop
  // entries, reporting progress (for values read from files), failures
  // and a short count; the logger's interrupt flag stops loading.
  void getCurveDescriptionsForClipboardCurves(ox3::cCurvePlotDataFile& dataFile, wxZeruZarurereWidgetVirtual& widget,
                                              ox3::cOxLogger& logger);
  // Every entry takes the stored style of its curve.
  void addStyleToClipboardCurves(std::list<zeruZarurereClipBoard::cClipBoardEntry>& entries);
  // The drag-and-drop entries when true, the copied ones when false.
  void addStyleToClipboardCurves(bool dragAndDrop);

 private:
  std::list<wxSectionCurveDescription> records;
  wxZeruZarurereConfiguration& configuration;
  sectionCurveDescription::cAllRandomIndices randomIndices;

  bool whiteBackground() const;
  wxZeruZarurereClipBoard& clipBoard();
};

#endif  // OX_VIEWER_CURVES_WXDATAFILECURVEDESCRIPTION_H
