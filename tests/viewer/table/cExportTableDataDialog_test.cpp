/*
 * Drives the export dialog from inside its own modal main loop, then checks what it wrote to the
 * shared configuration and which actions its owner recorded. A test presets configuration fields,
 * queues a step with gtkTestLater and opens the dialog, either through runDialog or by hand. The
 * step edits the page and ends with idExport or idCancel, which lets showDialogModal return.
 * Checks on the configuration and the owner follow once the dialog object is gone, while widget
 * state is read inside the step, as the widgets live no longer than the dialog.
 */
#include "viewer/table/cExportTableDataDialog.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkOxChoice.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/backend/gtkOxWidgetWithLabel.h"
#include "tests/viewer/table/tableTestSupport.h"

namespace ox3::test {
namespace {

using namespace exportTableDataDialog;

// Runs the dialog modally; `step` acts on its page from the main loop, as
// the user would between opening and closing it.
class exportDialogFixture : public tableFixture {
 protected:
  // The step has to finish with a command that closes the dialog, or showDialogModal does not
  // return and the test hangs. The page reference it receives points into the dialog on this stack
  // frame, so it must not be kept after the step.
  void runDialog(const std::function<void(cExport&)>& step) {
    cExportTableDataDialog dialog(holder, configuration, owner);
    cExport* page = &dialog.contents();
    // Queued before the modal call, because that call does not come back until the dialog has
    // closed.
    gtkTestLater(50, [page, step] { step(*page); });
    dialog.showDialogModal();
  }
};

TEST_F(exportDialogFixture, PwfNumberOpensOnCsvAndStaysResetAfterCancel) {
  // Far above the last choice: the list has 9 entries, so valid numbers run from 0 to 8. The
  // dialog has to fall back to 0.
  configuration.exportSelection = 100000;
  unsigned choices = 0;
  // Starts false so that a step that never ran fails the check below.
  bool csvShown = false;
  runDialog([&](cExport& page) {
    choices = page.formatChoice->getNumberOfChoices();
    csvShown = page.shownFormat == 0 && page.numbers->rowShown(cNumbers::row_comma) &&
               !page.numbers->rowShown(cNumbers::row_x_value);
    page.on_commandEvent(idCancel);
  });
  EXPECT_EQ(choices, 9u) << "no exporter plug-in";
  EXPECT_TRUE(csvShown);
  // The number was corrected when the dialog opened, and Cancel does not bring 100000 back.
  EXPECT_EQ(configuration.exportSelection, 0u);
  // A cancelled dialog sends no export action (293) but still announces its end (294).
  EXPECT_EQ(owner.count(293), 0);
  EXPECT_EQ(owner.count(294), 1);
}

TEST_F(exportDialogFixture, InitialConditionsXValueIsStoredTwice) {
  configuration.exportFileName = file("before.csv");
  runDialog([&](cExport& page) {
    page.formatChoice->setChoice(8);
    // The rows are looked at after idChoice has been handled, so the test does not depend on
    // whether setChoice notifies the page by itself.
    page.on_commandEvent(idChoice);
    EXPECT_TRUE(page.numbers->rowShown(cNumbers::row_x_value));
    EXPECT_TRUE(page.numbers->rowShown(cNumbers::row_cursor));
    EXPECT_FALSE(page.numbers->rowShown(cNumbers::row_precision));
    page.numbers->xValue->setText("2.5");
    page.fileName->setFileName(file("out.ic"));
    page.on_commandEvent(idExport);
  });
  EXPECT_EQ(configuration.exportSelection, 8u);
  // 2.5 has an exact binary form, so comparing the doubles with EXPECT_EQ is sound.
  EXPECT_EQ(configuration.spiceInitialConditionsX, 2.5);
  EXPECT_EQ(configuration.spiceInitialConditionsEffectiveX, 2.5);
  EXPECT_EQ(configuration.exportFileName, file("out.ic"));
  ASSERT_GE(owner.actions.size(), 2u);
  EXPECT_EQ(owner.count(293), 1);
  EXPECT_EQ(owner.count(294), 1);
  // Compares positions in the recorded list: the export must be asked for before the dialog
  // reports its end. With actions 293, 294 this is 0 < 1.
  EXPECT_LT(std::find(owner.actions.begin(), owner.actions.end(), 293u) - owner.actions.begin(),
            std::find(owner.actions.begin(), owner.actions.end(), 294u) - owner.actions.begin());
}

TEST_F(exportDialogFixture, PiecewiseLinearSourcesTakeThePrecision) {
  configuration.exportPrecision = 5;
  runDialog([&](cExport& page) {
    page.formatChoice->setChoice(1);
    page.on_commandEvent(idChoice);
    EXPECT_TRUE(page.numbers->rowShown(cNumbers::row_precision));
    EXPECT_TRUE(page.numbers->rowShown(cNumbers::row_rise_fall));
    // The preset shows up in the field, which proves that the 9 found later came from the edited
    // text.
    EXPECT_EQ(page.numbers->precision->getText(), "5");
    page.numbers->precision->setText("9");
    page.fileName->setFileName(file("out.pwl"));
    page.on_commandEvent(idExport);
  });
  EXPECT_EQ(configuration.exportSelection, 1u);
  EXPECT_EQ(configuration.exportPrecision, 9u);
}

TEST_F(exportDialogFixture, NumbersAreReadOnlyWhenTheyReadAsNumbers) {
  configuration.exportPrecision = 7;
  runDialog([&](cExport& page) {
    // Text that is no number leaves the preset 7 alone. The -1 below does read as a number, yet a
    // negative error must not reach the configuration, which holds 0.0 afterwards.
    page.numbers->precision->setText("many");
    page.numbers->relativeError->setText("-1");
    page.on_commandEvent(idExport);
  });
  EXPECT_EQ(configuration.exportPrecision, 7u);
  EXPECT_EQ(configuration.exportSweepValuesRelativeError, 0.0);
}

// The labels of the separator and delimiter rows stand level with their
// boxes, on screen.
TEST_F(exportDialogFixture, SeparatorAndDelimiterLabelsStandBesideTheirBoxes) {
  // A widget's text and its place in window coordinates. Labels and boxes have different parents,
  // so their positions compare only in this common frame.
  struct placed {
    std::string text;
    int x = 0, y = 0, height = 0;
  };
  std::vector<placed> labels;
  placed separator, delimiter;
  const auto where = [](GtkWidget* widget, placed& out) {
    gint x = 0, y = 0;
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
    out.x = x, out.y = y, out.height = widget->allocation.height;
  };
  runDialog([&](cExport& page) {
    // Sizes and positions come from GTK's layout pass, which runs in the main loop, so the loop
    // gets time before anything is measured.
    gtkPumpFor(200);
    // A std::function rather than a plain lambda, because the walk calls itself by name.
    std::function<void(GtkWidget*)> walk = [&](GtkWidget* widget) {
      if (GTK_IS_LABEL(widget) && GTK_WIDGET_VISIBLE(widget)) {
        placed p;
        p.text = gtk_label_get_text(GTK_LABEL(widget));
        where(widget, p);
        labels.push_back(p);
      }
      if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* c = children; c != nullptr; c = c->next) walk(GTK_WIDGET(c->data));
        // The list is a fresh copy that the caller frees; the child widgets still belong to the
        // container.
        g_list_free(children);
      }
    };
    walk(gtk_widget_get_toplevel(page.csv->text->separatorChoice->getGtkWidget()));
    where(page.csv->text->separatorChoice->getGtkWidget(), separator);
    where(page.csv->text->delimiterChoice->getGtkWidget(), delimiter);
    page.on_commandEvent(idCancel);
  });
  // Integer middle of a widget: y 40 with height 25 gives 52.
  const auto centre = [](const placed& p) { return p.y + p.height / 2; };
  for (const auto& [text, box] : {std::pair<std::string, placed>{"Field Separator", separator},
                                   std::pair<std::string, placed>{"Text Delimiter", delimiter}}) {
    SCOPED_TRACE(text);
    const auto label = std::find_if(labels.begin(), labels.end(), [&](const placed& p) { return p.text == text; });
    ASSERT_NE(label, labels.end());
    EXPECT_LT(label->x, box.x);
    // Labels are lower than their boxes, so centres are compared, not tops. A box 26 high allows
    // 13 pixels of difference, less than a row's height.
    EXPECT_NEAR(centre(*label), centre(box), box.height / 2) << "label y " << label->y << " box y " << box.y;
  }
}

TEST_F(exportDialogFixture, OtherSeparatorSurvivesADelimiterChange) {
  // This separator is none of the listed ones, so the dialog has to select "other" and show the
  // character in the entry.
  configuration.exportSeparator = "|";
  configuration.exportTextDelimiter = "'";
  std::string shownSeparator;
  unsigned separatorChoice = 0, delimiterChoice = 0;
  runDialog([&](cExport& page) {
    separatorChoice = page.csv->text->separatorChoice->getChoice();
    delimiterChoice = page.csv->text->delimiterChoice->getChoice();
    shownSeparator = page.csv->text->separatorEntry->getText();
    page.csv->text->delimiterChoice->setChoice(2);
    // Handles the new delimiter choice the way the page does. The pass covers the separator
    // controls too, and must not lose the typed "|".
    page.csv->text->handleChoice();
    page.on_commandEvent(idExport);
  });
  EXPECT_EQ(separatorChoice, 5u) << "other";
  EXPECT_EQ(delimiterChoice, 1u) << "single quotes";
  EXPECT_EQ(shownSeparator, "|");
  EXPECT_EQ(configuration.exportSeparator, "|");
  EXPECT_EQ(configuration.exportTextDelimiter, "");
}

TEST_F(exportDialogFixture, TableOwnerExportsOnConfirm) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  ASSERT_TRUE(add(tran, 1));
  configuration.exportFileName = file("dialog.csv");
  // Starts true, so the check for false holds only if the step really ran.
  bool highlightedEnabled = true;
  {
    // The table itself is the owner here, so the export action makes it write the file. The
    // recording owner sits above the table and sees what the table passes on.
    cExportTableDataDialog dialog(holder, configuration, *table);
    dialog.enableItemsForTable(false, 0.0, false, false, false);
    cExport* page = &dialog.contents();
    gtkTestLater(50, [&] {
      highlightedEnabled = page->checkBoxes->highlightedCurves->checkWidgetIsEnabled();
      page->on_commandEvent(idExport);
    });
    dialog.showDialogModal();
  }
  EXPECT_FALSE(highlightedEnabled);
  EXPECT_TRUE(configuration.getFlagConfigChanged());
  EXPECT_NE(readBytes(file("dialog.csv")).find('\n'), std::string::npos);
  EXPECT_EQ(owner.count(183), 1) << "294 lets interactive use resume";
}

// What has the focus in the dialog window: "entry" for a text field, a
// button's label, "-" for anything else or nothing.
std::string exportDialogFocus(GtkWidget* window) {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
  if (focus == nullptr) return "-";
  if (GTK_IS_ENTRY(focus)) return "entry";
  GtkWidget* label = GTK_IS_BUTTON(focus) ? gtk_bin_get_child(GTK_BIN(focus)) : nullptr;
  return label != nullptr && GTK_IS_LABEL(label) ? gtk_label_get_text(GTK_LABEL(label)) : "-";
}

// Gives the focus to the first text field under the widget.
gboolean exportDialogFocusEntry(gpointer window) {
  // Depth-first search in child order. The loop stops at the first hit but still reaches the line
  // that frees the list.
  std::function<GtkWidget*(GtkWidget*)> find = [&find](GtkWidget* w) -> GtkWidget* {
    if (GTK_IS_ENTRY(w)) return w;
    if (!GTK_IS_CONTAINER(w)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(w));
    GtkWidget* found = nullptr;
    for (GList* c = children; c != nullptr && found == nullptr; c = c->next) found = find(GTK_WIDGET(c->data));
    g_list_free(children);
    return found;
  };
  if (GtkWidget* entry = find(GTK_WIDGET(window)); entry != nullptr) gtk_widget_grab_focus(entry);
  // Removes the idle source, so the focus is grabbed once.
  return FALSE;
}

// Export has the focus once the window shows. A click into the file field
// that reaches the dialog right after it maps, as pointer events do ahead
// of the program's queued work, keeps the focus there: what the user then
// types goes into the field.
TEST_F(exportDialogFixture, ExportHasTheFocusOnShowAndAFileFieldClickedAtOnceKeepsIt) {
  configuration.exportFileName = file("focus.csv");
  for (const bool click : {false, true}) {
    std::string focused;
    {
      cExportTableDataDialog dialog(holder, configuration, owner);
      // The window exists before the dialog is shown, which leaves time to connect to its map
      // signal.
      GtkWidget* window = dialog.getDialogWindow();
      ASSERT_NE(window, nullptr);
      if (click)
        g_signal_connect_after(window, "map", G_CALLBACK(+[](GtkWidget* w, gpointer) {
                                 // GLib runs lower numbers first: this priority is 0, while
                                 // ordinary idle callbacks have 200. The simulated click therefore
                                 // gets in before focus work queued as a plain idle.
                                 g_idle_add_full(G_PRIORITY_DEFAULT, exportDialogFocusEntry, w, nullptr);
                               }),
                               nullptr);
      cExport* page = &dialog.contents();
      // The delay lets the mapping and the queued focus changes finish. The focus is read before
      // Cancel takes the window down.
      gtkTestLater(150, [&focused, window, page] {
        focused = exportDialogFocus(window);
        page->on_commandEvent(idCancel);
      });
      dialog.showDialogModal();
    }
    EXPECT_EQ(focused, click ? "entry" : "Export") << (click ? "clicked" : "not clicked");
  }
}

}  // namespace
}  // namespace ox3::test
