#ifndef OX_VIEWER_CONFIGURATION_WXZERUZARURERECONFIGURETREEGRID_H
#define OX_VIEWER_CONFIGURATION_WXZERUZARURERECONFIGURETREEGRID_H

#include <string>
#include <vector>

#include "gui/treegrid/wxTreeGridProperties.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

// The preferences tree of the configuration page: a two-column property
// grid ("Configuration", values) of nested groups that edits the page's
// working copy of the main record. Most entries are bound straight to
// fields of the copy; the complex representations (as menu indices), the
// default curve styles' line styles and symbols, the tool-bar style and
// the tool-bar button style are values of the tree, which copyFromConf and
// copyBackToConf convert.
//
// The working copy and the call-back belong to the page and outlive the
// tree; every entry refers to a field of the copy or of the tree, so the
// copy must not be replaced by another object while the tree lives (its
// contents may be assigned). GUI thread only.
class wxZeruZarurereConfigureTreeGrid : public wxTreeGridProperties, public wxTreeGridPropertiesVirtual {
 public:
  // The default curve styles the tree shows: default curves, curves in the
  // frequency domain, curves of n-dimensional plots.
  enum curve_family : unsigned { family_default = 0, family_frequency = 1, family_matrix = 2, nb_families = 3 };
  // Per family: real line style, real symbol, imaginary line style,
  // imaginary symbol.
  enum style_part : unsigned { real_line = 0, real_symbol = 1, imag_line = 2, imag_symbol = 3, nb_style_parts = 4 };

  wxZeruZarurereConfigureTreeGrid(gtkOxWidget* parent, zeruZarurereConfiguration::cConfigData& data,
                                  wxZeruZarurereWidgetVirtual& callback);

  // Every entry anew against `data`: the record's groups, "Executable",
  // the tool-bar button style in force, "Appearance" in stand-alone use.
  void create(zeruZarurereConfiguration::cConfigData& data);
  // The choice lists, the customer specialisation and the record's groups
  // "Controls" ... "Spreadsheet".
  void createGrid(zeruZarurereConfiguration::cConfigData& data);
  // Every choice list emptied and filled, then copyFromConf(data).
  void createArrays(zeruZarurereConfiguration::cConfigData& data);

  // The tree's own values from the record (complex representations, curve
  // styles, tool-bar style); a code that is no offered representation
  // shows "Real Part". The button style and customer specialisation stay.
  void copyFromConf(zeruZarurereConfiguration::cConfigData& data);
  void copyFromConf() { copyFromConf(mData); }
  // The tree's own values into the record; colours and widths of the
  // styles stay.
  void copyBackToConf(zeruZarurereConfiguration::cConfigData& data);
  // The working copy, which then recomputes its time-zone values.
  void copyBackToConf();
  // The tree's customer specialisation from the working copy; nothing else.
  void configurationChanged();

  // --- groups, each opened and closed here ---
  void addControls(zeruZarurereConfiguration::cConfigData& data);
  void addKeyBindings(zeruZarurereConfiguration::cConfigData& data);
  void addParser(zeruZarurereConfiguration::cConfigData& data);
  void addBrowser(zeruZarurereConfiguration::cConfigData& data);
  void addPlotWindow(zeruZarurereConfiguration::cConfigData& data);
  void addPlotPreferences(zeruZarurereConfiguration::cConfigData& data);
  void addDefaultCurvePreferences(zeruZarurereConfiguration::cConfigData& data);
  void addFrequencyCurvePreferences(zeruZarurereConfiguration::cConfigData& data);
  void addMatrixCurvePreferences(zeruZarurereConfiguration::cConfigData& data);
  void addCurveHighlighting(zeruZarurereConfiguration::cConfigData& data);
  void addCursorPreferences(zeruZarurereConfiguration::cConfigData& data);
  void addLegendPreferences(zeruZarurereConfiguration::cConfigData& data);
  void addAnnotationPreferences(zeruZarurereConfiguration::cConfigData& data);
  void addAxisPreferences(zeruZarurereConfiguration::cConfigData& data);
  void addGridPreferences(zeruZarurereConfiguration::cConfigData& data);
  void addMultiPlotPreferences(zeruZarurereConfiguration::cConfigData& data);
  void addMeasurementPreferences(zeruZarurereConfiguration::cConfigData& data);
  void addSpreadsheetPreferences(zeruZarurereConfiguration::cConfigData& data);
  // Read-only copies of the three paths, taken now.
  void addExeInfoToGrid(zeruZarurereConfiguration::cConfigData& data);
  void addGuiWidgetPreferences(zeruZarurereConfiguration::cConfigData& data);
  // Not part of the tree that create builds.
  void addStatisticsPreferences(zeruZarurereConfiguration::cConfigData& data);

  // --- call-backs ---
  // Action 206 when an in-place editor opens, 205 when it closes, so that
  // keys typed into a value reach no viewer shortcut.
  void treeGridVirtualTextEditorShown(bool shown) override;
  void treeGridVirtualMouseActivityDetected() override {}
  void treeGridPropertiesVirtualElementActivated(const std::string&) override {}
  void treeGridPropertiesVirtualContextMenu(std::string) override {}

  zeruZarurereConfiguration::cConfigData& mData;
  wxZeruZarurereWidgetVirtual& mCallback;
  // Indices into mComplexRepresentations.
  unsigned mPlotComplexRepresentation = 0;
  unsigned mSpreadsheetComplexRepresentation = 0;
  int mCustomerSpecialization = 0;

  std::vector<std::string> mComplexRepresentations;
  std::vector<std::string> mLineStyles;
  std::vector<std::string> mSymbols;
  std::vector<std::string> mLegendPlacements;
  std::vector<std::string> mCursorStyles;
  std::vector<std::string> mBrowserSelectionModes;
  std::vector<std::string> mBrowserParameterModes;
  std::vector<std::string> mCsvSeparators;
  std::vector<std::string> mTimeZones;
  std::vector<std::string> mBrowserColorizationModes;
  std::vector<std::string> mToolbarStyles;
  std::vector<std::string> mToolbarButtonStyles;
  std::vector<std::string> mDateFormats;

  unsigned mCurveStyles[nb_families][nb_style_parts] = {};
  // 0 "Classic", 1 "Plain"; the page applies it to the system settings.
  unsigned mToolbarButtonStyle = 0;
  // The side-bar settings' tool-bar style as a choice index.
  unsigned mToolbarStyle = 0;

 private:
  void addCurveStyleEntries(curve_family family);
};

#endif  // OX_VIEWER_CONFIGURATION_WXZERUZARURERECONFIGURETREEGRID_H
