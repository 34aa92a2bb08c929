#ifndef OX_GUI_TREEGRID_WXTREEGRIDFINDDIALOG_H
#define OX_GUI_TREEGRID_WXTREEGRIDFINDDIALOG_H

#include <set>
#include <string>

#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"
#include "gui/framework/cGenericFindReplaceDialog.h"
#include "gui/treegrid/wxTreeGridFindSearch.h"
#include "gui/treegrid/wxTreeGridImpl.h"

namespace treeGridFindDialog {

// The find-only bar of the grid's find dialog: its Options menu chooses the
// column ("Find from top" first), Find Next and Find Previous walk the rows
// in their current order and select the matching row alone. Commands are
// ignored until construction has finished. The grid and the settings
// outlive the bar.
class cDialogImpl : public cGenericFindReplaceDialog {
 public:
  static constexpr long findFromTopId = 13339, firstColumnId = 13400;

  cDialogImpl(gtkOxWidget* parent, cGenericFindReplaceDialogConfiguration& settings, wxTreeGridImpl& grid,
              unsigned column, unsigned row);

  void defineEffectiveColumn(unsigned column);
  void onNext();
  void onPrevious();
  static bool stringMatches(std::string& cell, const std::string& text,
                            const cGenericFindReplaceDialogConfiguration& settings) {
    return wxTreeGridFindSearch::stringMatches(cell, text, settings);
  }
  void computeMatches(const std::string& text, std::set<std::string>& matches) {
    search.computeMatches(text, settings, matches);
  }
  void textChanges() {}
  void on_commandEvent(long id) override;

  cGenericFindReplaceDialogConfiguration& settings;
  wxTreeGridImpl& grid;
  wxTreeGridFindSearch search;
  bool ready = false;

 private:
  void show(unsigned dataRow);
};

// The contents: the bar alone; "Close Dialog" closes the window.
class cDialog : public cOxDialogMain {
 public:
  // A null settings pointer uses the dialog's own, which lives as long as
  // the dialog.
  cDialog(gtkGenericDialog* dialog, cGenericFindReplaceDialogConfiguration* settings, wxTreeGridImpl& grid,
          unsigned column, unsigned row);
  void on_commandEvent(long id) override;

  cGenericFindReplaceDialogConfiguration ownSettings;
  cDialogImpl* bar;
};

}  // namespace treeGridFindDialog

// The modal "Find Text" window of a grid, searching one column.
class wxTreeGridFindDialog : public gtkGenericDialog {
 public:
  wxTreeGridFindDialog(gtkOxWidget* parent, cGenericFindReplaceDialogConfiguration* settings, wxTreeGridImpl& grid,
                       unsigned column, unsigned row);

  treeGridFindDialog::cDialog* contents;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDFINDDIALOG_H
