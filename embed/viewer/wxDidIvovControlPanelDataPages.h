#ifndef OX_EMBED_VIEWER_WXDIDIVOVCONTROLPANELDATAPAGES_H
#define OX_EMBED_VIEWER_WXDIDIVOVCONTROLPANELDATAPAGES_H

#include <string>

#include "embed/viewer/wxDidIvovControlPanelPages.h"

namespace didIvovControlPanel {

// The loaded sections, their curves and the plots, as the viewer answers
// the query verbs; a curve plotted or highlighted by the three names in
// the entries. The choices keep what the last query put there: nothing is
// refreshed by itself. A failed count query leaves everything as it was,
// a failed or empty name is skipped.
class cPanelData : public cPanelBase {
 public:
  static constexpr long readSectionsEvent = 20011;
  static constexpr long plotCurveEvent = 20012;
  static constexpr long highlightCurveEvent = 20013;
  static constexpr long unhighlightOthersEvent = 20014;
  static constexpr long sectionChoiceEvent = 20015;
  static constexpr long curveChoiceEvent = 20016;
  static constexpr long readPlotsEvent = 20020;
  static constexpr long plotChoiceEvent = 20021;

  using cPanelBase::cPanelBase;
  void create() override;
  void on_commandEvent(long id) override;
  void readSection();
  // The curves only: indices below the section's sweep variables are
  // never asked.
  void readCurves(const std::string& section);
  void readPlots();
  void plotCurve();
  void highlightCurve();
  void setPlotName(const std::string& name);

  gtkOxChoice* getSectionChoice() const { return sectionChoice_; }
  gtkOxChoice* getCurveChoice() const { return curveChoice_; }
  gtkOxChoice* getPlotChoice() const { return plotChoice_; }
  gtkOxSingleLineEdit* getSectionEntry() const { return sectionEntry_; }
  gtkOxSingleLineEdit* getCurveEntry() const { return curveEntry_; }
  gtkOxSingleLineEdit* getPlotEntry() const { return plotEntry_; }
  gtkOxCheckBox* getUnhighlightOthersBox() const { return unhighlightOthers_; }

 private:
  gtkOxSingleLineEdit* plotEntry_ = nullptr;  // children of the page
  gtkOxSingleLineEdit* sectionEntry_ = nullptr;
  gtkOxSingleLineEdit* curveEntry_ = nullptr;
  gtkOxChoice* sectionChoice_ = nullptr;
  gtkOxChoice* curveChoice_ = nullptr;
  gtkOxChoice* plotChoice_ = nullptr;
  gtkOxCheckBox* unhighlightOthers_ = nullptr;
};

// New plots by kind; the counter in the proposed name only grows, by one
// per press of "Add New Plot" whatever the viewer answered.
class cPanelNewPlot : public cPanelBase {
 public:
  static constexpr long addNewPlotEvent = 20017;
  static constexpr long createNewTabEvent = 20018;
  static constexpr long plotKindEvent = 20019;

  using cPanelBase::cPanelBase;
  void create() override;
  void on_commandEvent(long id) override;
  void addNewPlot();

  gtkOxChoice* getPlotKindChoice() const { return plotKind_; }
  gtkOxSingleLineEdit* getNameEntry() const { return nameEntry_; }
  gtkOxCheckBox* getCreateNewTabBox() const { return createNewTab_; }

 private:
  std::string selectedKind() const;

  gtkOxSingleLineEdit* nameEntry_ = nullptr;
  gtkOxChoice* plotKind_ = nullptr;
  gtkOxCheckBox* createNewTab_ = nullptr;
  unsigned counter_ = 1;
};

// Clears a plot or brings it to view by name.
class cPanelExistingPlot : public cPanelBase {
 public:
  static constexpr long readPlotsEvent = 20020;
  static constexpr long plotChoiceEvent = 20021;
  static constexpr long clearPlotEvent = 20022;
  static constexpr long makeVisibleEvent = 20023;

  using cPanelBase::cPanelBase;
  void create() override;
  void on_commandEvent(long id) override;
  void readPlots();

  gtkOxChoice* getPlotChoice() const { return plotChoice_; }
  gtkOxSingleLineEdit* getNameEntry() const { return nameEntry_; }

 private:
  gtkOxSingleLineEdit* nameEntry_ = nullptr;
  gtkOxChoice* plotChoice_ = nullptr;
};

// Sample texts to drag into the viewer with the toolkit's own text
// dragging, and what is dropped on the panel in the one format chosen.
class cPanelDnd : public cPanelBase {
 public:
  static constexpr long clearDropEvent = 20034;
  static constexpr long clearDragEvent = 20035;
  static constexpr long dropFormatEvent = 20036;
  static constexpr long sampleEvent = 20037;

  using cPanelBase::cPanelBase;
  void create() override;
  void on_commandEvent(long id) override;
  void setDragFormat();
  void setDropFormat();
  // False, and the view unchanged, while the page is hidden or for a
  // format that is neither the viewer's curve list, text nor HTML.
  bool handleDrop(const std::string& format, const char* data, unsigned length);

  // The sample texts of the three entries of the sample choice.
  static std::string sampleText(unsigned entry);

  gtkOxChoice* getSampleChoice() const { return sampleChoice_; }
  gtkOxChoice* getDropFormatChoice() const { return dropFormatChoice_; }
  gtkOxMultiLineEdit* getDragSourceView() const { return dragView_; }
  gtkOxMultiLineEdit* getDropTargetView() const { return dropView_; }

 private:
  oxNativeButtonBar* makeBar(long clearEvent, gtkOxChoice*& choice, long choiceEvent);

  gtkOxChoice* sampleChoice_ = nullptr;
  gtkOxMultiLineEdit* dragView_ = nullptr;
  gtkOxChoice* dropFormatChoice_ = nullptr;
  gtkOxMultiLineEdit* dropView_ = nullptr;
};

}  // namespace didIvovControlPanel

#endif  // OX_EMBED_VIEWER_WXDIDIVOVCONTROLPANELDATAPAGES_H
