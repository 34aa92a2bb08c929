#ifndef OX_VIEWER_TABLE_CEXPORTTABLEDATADIALOG_H
#define OX_VIEWER_TABLE_CEXPORTTABLEDATADIALOG_H

#include <string>
#include <vector>

#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

class gtkOxCheckBox;
class gtkOxChoice;
class gtkOxFileLineEdit;
class gtkOxSingleLineEdit;
class gtkOxButton;

namespace exportTableDataDialog {

// Command event ids of the dialog's pages.
enum : long {
  idCancel = 10112,
  idExport = 10113,
  idChoice = 10114,
  // Each page numbers its check boxes from here, in the order it builds them.
  idFirstCheckBox = 10200,
};

// The five restriction check boxes.
class cCheckBoxes : public gtkOxWidget {
 public:
  cCheckBoxes(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration);
  // Each enabled box stores its setting; the interpolation box always the
  // last-dialog value, and when enabled also the setting for plots.
  void getData();

  gtkOxCheckBox* cursorInterval = nullptr;
  gtkOxCheckBox* selectedCurves = nullptr;
  gtkOxCheckBox* expandedPart = nullptr;
  gtkOxCheckBox* highlightedCurves = nullptr;
  gtkOxCheckBox* interpolate = nullptr;

 private:
  wxZeruZarurereConfiguration& configuration;
};

// Number options: precision, relative error, time scale, x value, comma,
// cursor value, logic levels and rise and fall time; rows are shown by
// format.
class cNumbers : public gtkOxWidget {
 public:
  enum row_type : unsigned {
    row_precision,
    row_error,
    row_time_scale,
    row_x_value,
    row_comma,
    row_cursor,
    row_logic0,
    row_logic1,
    row_rise_fall,
    row_count
  };
  cNumbers(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration);
  void showRows(const std::vector<row_type>& rows);
  bool rowShown(row_type row) const { return shown[row]; }
  // Reads the enabled and shown controls; a line entry only when its text
  // reads as a number.
  void getData();

  gtkOxSingleLineEdit* precision = nullptr;
  gtkOxSingleLineEdit* relativeError = nullptr;
  gtkOxChoice* timeScale = nullptr;
  gtkOxSingleLineEdit* xValue = nullptr;
  gtkOxCheckBox* comma = nullptr;
  gtkOxCheckBox* cursor = nullptr;
  gtkOxSingleLineEdit* logic0 = nullptr;
  gtkOxSingleLineEdit* logic1 = nullptr;
  gtkOxSingleLineEdit* riseFall = nullptr;

 private:
  wxZeruZarurereConfiguration& configuration;
  std::vector<std::vector<gtkOxWidget*>> rows;
  std::vector<bool> shown;
};

// Field separator and text delimiter.
class cCsvText : public gtkOxWidget {
 public:
  cCsvText(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration);
  void handleChoice();
  void getData();
  void on_commandEvent(long id) override;

  gtkOxChoice* separatorChoice = nullptr;
  gtkOxSingleLineEdit* separatorEntry = nullptr;
  gtkOxChoice* delimiterChoice = nullptr;
  gtkOxSingleLineEdit* delimiterEntry = nullptr;
  // The separator a choice from comma to tab stored; empty for "other".
  std::string storedSeparator;

 private:
  wxZeruZarurereConfiguration& configuration;
  // Choice events of the initial settings are not the user's.
  bool built = false;
};

class cCsv : public gtkOxWidget {
 public:
  cCsv(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration);
  cCsvText* text = nullptr;
  gtkOxCheckBox* invert = nullptr;
};

class cHtml : public gtkOxWidget {
 public:
  cHtml(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration);
  gtkOxCheckBox* invert = nullptr;
};

class cMatlab : public gtkOxWidget {
 public:
  cMatlab(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration);
  void getData();
  gtkOxSingleLineEdit* names = nullptr;
  gtkOxSingleLineEdit* units = nullptr;
  gtkOxSingleLineEdit* values = nullptr;
  gtkOxChoice* format = nullptr;

 private:
  wxZeruZarurereConfiguration& configuration;
};

// The content page: file name, restrictions, format choice, the pages of
// the chosen format and the buttons. Export stores the settings in the
// configuration and calls the owner with 293; the destructor calls it
// with 294 in every case.
class cExport : public cOxDialogMain {
 public:
  cExport(gtkOxWidget* dialog, wxZeruZarurereConfiguration& configuration, wxZeruZarurereWidgetVirtualMinimum& owner);
  ~cExport() override;

  // Shows the sub-pages and number rows of the chosen format.
  void handleExporterChoice();
  void getData();
  void on_commandEvent(long id) override;

  gtkOxFileLineEdit* fileName = nullptr;
  cCheckBoxes* checkBoxes = nullptr;
  gtkOxChoice* formatChoice = nullptr;
  cNumbers* numbers = nullptr;
  cCsv* csv = nullptr;
  cHtml* html = nullptr;
  cMatlab* matlab = nullptr;
  gtkOxWidget* placeholder = nullptr;
  unsigned shownFormat = 0;

 private:
  wxZeruZarurereConfiguration& configuration;
  wxZeruZarurereWidgetVirtualMinimum& owner;
};

}  // namespace exportTableDataDialog

// "Export Data": chooses the file, format and options of a data export.
// Modal; it changes the configuration only on Export (and resets a format
// number without choice entry, such as PWF, to CSV when it opens).
class cExportTableDataDialog : public gtkGenericDialog {
 public:
  cExportTableDataDialog(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                         wxZeruZarurereWidgetVirtualMinimum& owner);

  // For a plot: two cursors shown, curves selected, curves highlighted, a
  // cursor shown.
  void enableItemsForPlot(bool twoCursors, bool curvesSelected, bool curvesHighlighted, bool cursorShown);
  void enableItemsForTable(bool hasExpanders, double relativeError, bool inverted, bool columnsSelected,
                           bool interpolate);
  exportTableDataDialog::cExport& contents() { return *exportPage; }

 private:
  // The Export button takes the focus as the window maps, after the
  // dialog's own choice and before any click can reach the window, so a
  // click into the file field right away keeps the focus there.
  static void onWindowMapped(GtkWidget*, gpointer data);

  exportTableDataDialog::cExport* exportPage = nullptr;
};

#endif  // OX_VIEWER_TABLE_CEXPORTTABLEDATADIALOG_H
