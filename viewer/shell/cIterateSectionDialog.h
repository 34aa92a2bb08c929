#ifndef OX_VIEWER_SHELL_CITERATESECTIONDIALOG_H
#define OX_VIEWER_SHELL_CITERATESECTIONDIALOG_H

#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

class gtkOxSingleLineEdit;
class gtkOxMultiLineEdit;
class wxZeruZarurereConfiguration;
namespace ox3 {
class cCurvePlotDataSection;
}

namespace ox3 {
namespace iterateSectionDialog {

// The body of "Iterate Over Data Section": a condition, the current
// curve's text ("name = " and its name) and Start, Previous, Next, End
// and Close. Positions follow the section's curve hierarchy; a stepping
// button is enabled only where it would move.
//
// It holds one reference on the section from construction to destruction
// and reports act_disable_file_reloading when built and
// act_reenable_file_reloading when destroyed (reloading pauses meanwhile). The configuration and the call-back outlive it.
class cTextEdit : public cOxDialogMain {
 public:
  static constexpr long startButton = 10112;
  static constexpr long endButton = 10113;
  static constexpr long previousButton = 10114;
  static constexpr long nextButton = 10115;
  static constexpr long closeButton = 10116;

  cTextEdit(gtkGenericDialog* dialog, wxZeruZarurereConfiguration& configuration, cCurvePlotDataSection* section,
            wxZeruZarurereWidgetVirtualMinimum& callBack);
  ~cTextEdit() override;
  cTextEdit(const cTextEdit&) = delete;
  cTextEdit& operator=(const cTextEdit&) = delete;

  void gotoStart();
  void gotoEnd();
  void gotoNext();
  void gotoPrevious();
  // An empty condition is met; any other is met while the position names
  // a curve. The text is not evaluated further.
  bool checkIfConditionIsMet();
  void showCurveValues();
  unsigned getPosition() const { return position_; }
  unsigned getCurveIndex() const { return curveIndex_; }
  gtkOxSingleLineEdit* conditionEdit() const { return condition_; }
  gtkOxMultiLineEdit* valueText() const { return value_; }

  void on_commandEvent(long id) override;

 private:
  unsigned curveCount() const;
  // The curve at the position through the hierarchy, or the position.
  unsigned curveAtPosition() const;

  // The viewer settings the dialog was made with; it reads none of them.
  [[maybe_unused]] wxZeruZarurereConfiguration& configuration_;
  wxZeruZarurereWidgetVirtualMinimum& callBack_;
  cCurvePlotDataSection* section_;
  unsigned position_ = 0;
  unsigned curveIndex_ = 0;
  gtkOxSingleLineEdit* condition_ = nullptr;
  gtkOxMultiLineEdit* value_ = nullptr;
};

}  // namespace iterateSectionDialog

// "Iterate Over Data Section": steps through the curves of one section.
// Shown modally by its creator (showDialogModal).
class cIterateSectionDialog : public gtkGenericDialog {
 public:
  cIterateSectionDialog(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                        cCurvePlotDataSection* section, wxZeruZarurereWidgetVirtualMinimum& callBack);
  iterateSectionDialog::cTextEdit* contents() const { return contents_; }

 private:
  iterateSectionDialog::cTextEdit* contents_ = nullptr;  // owned by the dialog
};

namespace annotateSectionDialog {

// The body of "Annotate Data Section To Schematic": an empty page that
// reports act_disable_file_reloading when built and
// act_reenable_file_reloading when destroyed.
class cTextEdit : public cOxDialogMain {
 public:
  cTextEdit(gtkGenericDialog* dialog, wxZeruZarurereWidgetVirtualMinimum& callBack);
  ~cTextEdit() override;
  cTextEdit(const cTextEdit&) = delete;
  cTextEdit& operator=(const cTextEdit&) = delete;
  void on_commandEvent(long) override {}

 private:
  wxZeruZarurereWidgetVirtualMinimum& callBack_;
};

}  // namespace annotateSectionDialog

// "Annotate Data Section To Schematic", shown modally by its creator. It
// is given the configuration and the section but uses neither.
class cAnnotateSectionDialog : public gtkGenericDialog {
 public:
  cAnnotateSectionDialog(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                         cCurvePlotDataSection* section, wxZeruZarurereWidgetVirtualMinimum& callBack);
};

}  // namespace ox3

#endif  // OX_VIEWER_SHELL_CITERATESECTIONDIALOG_H
