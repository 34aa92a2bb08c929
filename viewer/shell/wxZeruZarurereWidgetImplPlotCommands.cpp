// The dispatcher's plot page commands: pages created, found, shown, cleared,
// closed, zoomed and exported, and the spreadsheet's filters and columns.
#include <algorithm>
#include <cctype>
#include <string>

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "viewer/shell/zeruZarurereWindowType.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

namespace {

// Only the handled flag counts here. An action that merely set flagFound is a failure for the
// commands that use this.
int plotCommandsHandled(const wxZeruZarurereAction& action) {
  return action.handled ? int(ox3::rc_ok) : int(ox3::rc_failed);
}

std::string plotCommandsLowerCase(std::string text) {
  // The parameter is an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The configured export file name stands in for the command's name only
// while the export runs, whatever its outcome.
class plotCommandsExportNameSwap {
 public:
  // The old value is copied into saved_ in the initializer list, before the body overwrites the
  // setting. The setting must outlive this object, since only a reference is kept.
  plotCommandsExportNameSwap(std::string& setting, const std::string& name) : setting_(setting), saved_(setting) {
    setting_ = name;
  }
  // Restoring in the destructor covers early returns and exceptions alike.
  ~plotCommandsExportNameSwap() { setting_ = saved_; }
  // A copy would write the saved name back a second time, possibly over a newer setting, so
  // copying is ruled out.
  plotCommandsExportNameSwap(const plotCommandsExportNameSwap&) = delete;
  plotCommandsExportNameSwap& operator=(const plotCommandsExportNameSwap&) = delete;

 private:
  std::string& setting_;
  std::string saved_;
};

// The page action of a command that only names its page.
unsigned plotCommandsPageAction(unsigned command) {
  // The default stands for cmd_clear_filters. A command newly routed through here needs its own
  // case, or it would clear the page's filters.
  switch (command) {
    case cmd_make_tab_visible: return act_make_tab_visible;
    case cmd_delete_tab: return act_remove_tab;
    case cmd_make_plot_visible: return act_make_plot_visible;
    case cmd_clear_plot: return act_clear_plot;
    case cmd_minimize_plot: return act_minimize_plot;
    default: return act_clear_filters;
  }
}

// The commands that act on a plot or page that must exist already; the
// plotting commands name a page too, but answer for it with their own
// words.
bool plotCommandsNeedsExistingPlot(unsigned command) {
  // A command listed here is refused by refuseCommandOnMissingPlot when no page has its name, so
  // its own handler need not cover that. One left out has to answer for a missing page itself.
  switch (command) {
    case cmd_set_plot_axis_scale_factor:
    case cmd_select_all_curves:
    case cmd_make_tab_visible:
    case cmd_detach_tab:
    case cmd_show_toolbar_in_tab:
    case cmd_show_sidebar_in_tab:
    case cmd_delete_tab:
    case cmd_make_plot_visible:
    case cmd_clear_plot:
    case cmd_close_plot:
    case cmd_highlight_curve_in_plot_by_index:
    case cmd_unhighlight_curve_in_plot_by_index:
    case cmd_highlight_curve_in_plot_by_id_and_index:
    case cmd_unhighlight_curve_in_plot_by_id_and_index:
    case cmd_remove_curve_from_plot_by_index:
    case cmd_remove_n_dimensional_curve_from_plot_by_index:
    case cmd_highlight_n_dimensional_curve_in_plot_by_index:
    case cmd_unhighlight_n_dimensional_curve_in_plot_by_index:
    case cmd_zoom:
    case cmd_set_cursor:
    case cmd_set_x_axis_type:
    case cmd_set_x_axis_label:
    case cmd_set_y1_axis_label:
    case cmd_set_y2_axis_label:
    case cmd_define_sliding_plot_window:
    case cmd_add_text_annotation_to_plot:
    case cmd_clear_curve_annotations_in_plot:
    case cmd_add_algebraic_curve_to_plot:
    case cmd_clear_annotations_in_plot:
    case cmd_maximize_plot:
    case cmd_minimize_plot:
    case cmd_export_page_as_jpg:
    case cmd_export_page_as_png:
    case cmd_export_page_as_bmp:
    case cmd_export_page_as_tif:
    case cmd_export_page_as_svg:
    case cmd_export_as_data:
    case cmd_clear_filters:
    case cmd_set_filter:
    case cmd_set_number_filter:
    case cmd_spreadsheet_get_nb_sweep_variable_columns:
    case cmd_spreadsheet_sort_column:
    case cmd_spreadsheet_move_column: return true;
    default: return false;
  }
}

// The commands naming a page that only a plot carries out: a spreadsheet
// page has no axes, zoom, cursors, highlighting, annotations, cells to
// split or picture of its own.
bool plotCommandsOnlyPlotsTake(unsigned command) {
  // This is not a subset of the list above: the two split commands and those adding a curve
  // annotation appear only here, so they are refused on a spreadsheet but let through when the
  // page is missing. cmd_add_algebraic_curve_to_plot is absent because algebraicCurveCommand words
  // that refusal itself.
  switch (command) {
    case cmd_set_plot_axis_scale_factor:
    case cmd_highlight_curve_in_plot_by_index:
    case cmd_unhighlight_curve_in_plot_by_index:
    case cmd_highlight_curve_in_plot_by_id_and_index:
    case cmd_unhighlight_curve_in_plot_by_id_and_index:
    case cmd_remove_curve_from_plot_by_index:
    case cmd_remove_n_dimensional_curve_from_plot_by_index:
    case cmd_highlight_n_dimensional_curve_in_plot_by_index:
    case cmd_unhighlight_n_dimensional_curve_in_plot_by_index:
    case cmd_zoom:
    case cmd_set_cursor:
    case cmd_set_x_axis_type:
    case cmd_set_x_axis_label:
    case cmd_set_y1_axis_label:
    case cmd_set_y2_axis_label:
    case cmd_define_sliding_plot_window:
    case cmd_add_text_annotation_to_plot:
    case cmd_add_curve_annotation_to_plot:
    case cmd_add_curve_annotation_to_plot_by_id_and_index:
    case cmd_clear_curve_annotations_in_plot:
    case cmd_add_highlighted_curve_annotation_to_plot:
    case cmd_clear_annotations_in_plot:
    case cmd_maximize_plot:
    case cmd_minimize_plot:
    case cmd_export_page_as_jpg:
    case cmd_export_page_as_png:
    case cmd_export_page_as_bmp:
    case cmd_export_page_as_tif:
    case cmd_export_page_as_svg:
    case cmd_split_vertically:
    case cmd_split_horizontally: return true;
    default: return false;
  }
}

// The page kinds a new page can be made of; the others have no page here.
bool plotCommandsKindIsBuilt(zeruZarurereWidgetVirtual::window_type kind) {
  return kind == zeruZarurereWidgetVirtual::analog || kind == zeruZarurereWidgetVirtual::analog_connected ||
         kind == zeruZarurereWidgetVirtual::spreadsheet;
}

}  // namespace

// Returns -1 when there is no objection and the command may go on, and rc_failed once a message
// has been logged. A caller must therefore keep -1 apart from a result code.
int wxZeruZarurereWidgetImpl::refuseCommandOnMissingPlot(const wxZeruZarurereCommand& command) {
  const std::string& name = command.plotName;
  const unsigned number = command.actionNumber();
  // An empty name or "*" names no particular page, so there is nothing to look up.
  if (name.empty() || name == "*") return -1;
  // Asked before the search for a missing plot, so an existing spreadsheet gets the message about
  // its kind. The cheap test on the number comes first and spares most commands the page query.
  if (plotCommandsOnlyPlotsTake(number) && checkPageIsSpreadsheet(name)) {
    logger().errorMsg("The page \"" + name + "\" is a spreadsheet, not a plot.");
    return ox3::rc_failed;
  }
  if (!plotCommandsNeedsExistingPlot(number)) return -1;
  wxZeruZarurereAction exists(name, act_find_plot);
  executeAction(exists);
  // Either flag proves that the page exists; finding it is enough, even if nothing was carried
  // out.
  if (exists.handled || exists.flagFound) return -1;
  logger().errorMsg("The plot \"" + name + "\" does not exist.");
  return ox3::rc_failed;
}

bool wxZeruZarurereWidgetImpl::checkPageIsSpreadsheet(const std::string& name) {
  // Asked of every page, the page of that name gives its kind.
  wxZeruZarurereAction page(true, act_find_page);
  page.plotName = name;
  // The answer slot starts as "unclear", so a page that does not fill it in can't be mistaken for
  // a spreadsheet.
  page.setIntArgument(zeruZarurereWidgetVirtual::unclear, 0);
  executeAction(page);
  return page.flagFound && page.getIntArgument(0) == zeruZarurereWidgetVirtual::spreadsheet;
}

// Carries out one page command and returns its result code, or -1 if the number is not one of
// these, so that the caller can look elsewhere.
int wxZeruZarurereWidgetImpl::executePlotCommand(wxZeruZarurereCommand& command) {
  const unsigned number = command.actionNumber();
  const std::string& plot = command.plotName;
  // The named page's action, judged by its handled flag.
  auto send = [&](wxZeruZarurereAction& action) {
    executeAction(action);
    return plotCommandsHandled(action);
  };
  switch (number) {
    case cmd_get_number_of_plots: return plotCountCommand(command);
    case cmd_get_plot_name:
    case cmd_get_current_plot_name: return plotNameCommand(command);
    // The first flag asks to join the page created last, the second to bring the new plot to the
    // front. This variant joins and leaves the front page alone.
    case cmd_add_plot_on_other_page: return executeCommandAddNewPlot(command, true, false);
    case cmd_add_plot: return executeCommandAddNewPlot(command, false, false);
    case cmd_add_plot_and_make_visible: return executeCommandAddNewPlot(command, false, true);
    case cmd_make_tab_visible:
    case cmd_make_plot_visible: {
      wxZeruZarurereAction action(plot, plotCommandsPageAction(number));
      // The page is brought forward first and checked afterwards. If the action itself fails, its
      // code is returned without the on-screen message.
      const int code = send(action);
      // A page in front of a viewer that its host shows nowhere is on no
      // screen.
      if (code == ox3::rc_ok && !checkPageOnScreen(plot))
        return command.fail("the page is in front, but not on screen: the viewer's host does not show it");
      return code;
    }
    case cmd_delete_tab:
    case cmd_clear_plot:
    case cmd_minimize_plot:
    case cmd_clear_filters: {
      wxZeruZarurereAction action(plot, plotCommandsPageAction(number));
      return send(action);
    }
    case cmd_close_plot: {
      // One notebook at a time; the reduced one is asked first.
      for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
        if (book != nullptr && book->closePlot(plot)) return ox3::rc_ok;
      return ox3::rc_failed;
    }
    case cmd_zoom:
      // The notebooks are called directly, without an action. The first one that accepts the zoom
      // ends the search, and with neither present the command fails.
      for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
        if (book != nullptr && book->zoomBoxPlotWindow(plot, command.zoomLimits, command.zoomInPercent))
          return ox3::rc_ok;
      return ox3::rc_failed;
    case cmd_set_cursor:
      for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
        if (book != nullptr && book->setCursorPlotWindow(plot, command.cursorPosition, command.cursorInPercent))
          return ox3::rc_ok;
      return ox3::rc_failed;
    case cmd_set_x_axis_type: return xAxisTypeCommand(command);
    case cmd_maximize_plot: {
      wxZeruZarurereAction action(plot, act_maximize_plot, command.fileName);
      return send(action);
    }
    case cmd_export_page_as_jpg:
    case cmd_export_page_as_png:
    case cmd_export_page_as_bmp:
    case cmd_export_page_as_tif:
    case cmd_export_page_as_svg: {
      // The picture format is carried over by distance: the third export command gives the third
      // export action. This holds only while both groups of numbers keep the same order without
      // gaps.
      wxZeruZarurereAction action(plot, number - cmd_export_page_as_jpg + act_export_page_as_jpg, command.fileName);
      // The explanation below is added only if error lines are being held and none has arrived, so
      // a more exact message from the page is not covered up.
      const int code = send(action);
      // A page draws only the plots it shows: one hidden there (another
      // plot of the page maximized over it) is no picture, and no page
      // says so.
      if (code != ox3::rc_ok && heldCommandLines != nullptr && heldCommandLines->errors.empty())
        return command.fail("the plot \"" + plot + "\" is not shown on its page, so there is no picture of it to write");
      return code;
    }
    case cmd_export_as_data: {
      wxZeruZarurereAction action(plot, act_export_data, command.fileName);
      // The swap lives until the end of this block, so the action in the return statement still
      // runs with the command's file name and the setting is restored after it.
      plotCommandsExportNameSwap swap(configuration.exportFileName, command.fileName);
      return send(action);
    }
    case cmd_set_filter: {
      wxZeruZarurereAction filter(plot, act_set_filter);
      // The order is fixed by position: first the column's curve name, then the filter text.
      filter.stringArguments = {command.curveName, command.textArgument};
      return send(filter);
    }
    case cmd_set_number_filter: {
      wxZeruZarurereAction filter(plot, act_set_number_filter, command.curveName);
      // The limits travel as numbers, unlike the text filter, while the column is still named by
      // the curve.
      filter.doubleArguments = command.values;
      return send(filter);
    }
    case cmd_spreadsheet_get_nb_sweep_variable_columns: return columnCountCommand(command);
    case cmd_add_algebraic_curve_to_plot: return algebraicCurveCommand(command);
    case cmd_spreadsheet_sort_column: {
      wxZeruZarurereAction sort(plot, act_sort_column, command.textArgument);
      sort.setIntArgument(command.itemIndex, 0);
      return send(sort);
    }
    case cmd_spreadsheet_move_column: {
      wxZeruZarurereAction move(plot, act_move_column);
      // The column to move goes in the integer slot and the command's integerArgument in the list
      // of doubles, so the receiver must read one from each.
      move.setIntArgument(command.itemIndex, 0);
      move.doubleArguments = {double(command.integerArgument)};
      return send(move);
    }
    // Not a failure: -1 says that this function does not know the command.
    default: return -1;
  }
}

// True only if a notebook has a page of this name and its widget is shown. An unknown name gives
// false, just like a hidden page.
bool wxZeruZarurereWidgetImpl::checkPageOnScreen(const std::string& name) {
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
    if (book != nullptr)
      if (wxCurveDrawWidget* page = book->getDrawArea(name); page != nullptr && page->checkWidgetIsShown()) return true;
  return false;
}

// Tells whether the page still lacks its final size. The first notebook that has the page decides,
// and a name found in neither gives false, so there is nothing to wait for.
bool wxZeruZarurereWidgetImpl::checkPageAwaitsLayout(const std::string& name) {
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
    if (book != nullptr)
      if (wxCurveDrawWidget* page = book->getDrawArea(name); page != nullptr) {
        // The notebook places its pages itself: the size GTK gave the page
        // is what tells that the page was laid out, once, and it keeps its
        // pixels while another page is in front.
        const GtkWidget* native = page->getGtkWidget();
        // Zero is the starting value so that a size left unset counts as not laid out.
        int width = 0, height = 0;
        page->getSizeWH(width, height);
        // A page of 800 by 600 with an allocation of 1 by 1 is still waiting; once the allocation
        // is 800 by 600 too, it is not. Both sizes must agree, since the notebook's own figure can
        // be ahead of GTK's.
        return native == nullptr || width < 2 || height < 2 || native->allocation.width != width ||
               native->allocation.height != height;
      }
  return false;
}

int wxZeruZarurereWidgetImpl::plotCountCommand(wxZeruZarurereCommand& command) {
  wxZeruZarurereAction count(true, act_count_plots);
  // Starts the count at zero, so that zero plots is also the answer when no page reacts. For that
  // reason the command can't fail.
  count.setIntArgument(0, 0);
  executeAction(count);
  command.pushReturnValue(long(count.getIntArgument(0)));
  return ox3::rc_ok;
}

int wxZeruZarurereWidgetImpl::plotNameCommand(wxZeruZarurereCommand& command) {
  const bool byIndex = command.actionNumber() == cmd_get_plot_name;
  // One function serves both commands. Only the query by number carries an index, and the same
  // flag picks the action and, further down, the message.
  wxZeruZarurereAction name(byIndex, byIndex ? act_get_plot_name : act_get_current_plot_name);
  if (byIndex) name.setIntArgument(command.itemIndex, 0);
  executeAction(name);
  const std::string found = name.getStringArgument(0);
  // Pushed even when empty, so the caller finds one return value on failure as well.
  command.returnValues.push_back(found);
  if (!found.empty()) return ox3::rc_ok;
  logger().errorMsg(byIndex ? "There is no plot number " + std::to_string(command.itemIndex) + "."
                            : std::string("No plot is the current one."));
  return ox3::rc_failed;
}

int wxZeruZarurereWidgetImpl::xAxisTypeCommand(wxZeruZarurereCommand& command) {
  // Only these two spellings, in lower case, switch the logarithmic axis on. Any other text passes
  // false and switches it off.
  const bool logarithmic = command.textArgument == "logarithmic" || command.textArgument == "log";
  wxZeruZarurereAction axis(command.plotName, act_enable_log_x_axis, logarithmic);
  executeActionInNotebook(axis);
  return plotCommandsHandled(axis);
}

int wxZeruZarurereWidgetImpl::algebraicCurveCommand(wxZeruZarurereCommand& command) {
  // The command is tried first and the page's kind is examined only after a failure, so the usual
  // case costs no extra query.
  if (executeCommandAsAction(command) == ox3::rc_ok) return ox3::rc_ok;
  // Only plots compute a curve from an expression; a spreadsheet's columns
  // are curves of the files and the calculator.
  wxZeruZarurereAction columns(command.plotName, act_get_number_of_columns);
  executeAction(columns);
  // The column query doubles as a test of the kind: a page that handles it is a spreadsheet.
  // Otherwise the plain failure code is returned with no further message from here.
  if (columns.handled)
    return command.fail("the page \"" + command.plotName + "\" is a spreadsheet, which takes no algebraic curve");
  return ox3::rc_failed;
}

int wxZeruZarurereWidgetImpl::columnCountCommand(wxZeruZarurereCommand& command) {
  wxZeruZarurereAction columns(command.plotName, act_get_number_of_columns);
  executeAction(columns);
  // Without this test an unanswered query would be passed on as a column count.
  if (!columns.handled) {
    logger().errorMsg("The plot \"" + command.plotName + "\" is no spreadsheet.");
    return ox3::rc_failed;
  }
  command.pushReturnValue(long(columns.getIntArgument(0)));
  return ox3::rc_ok;
}

// Creates a page in up to three ways: a plug-in page if the kind is unknown here, a split of the
// page created last if joining is wanted, or else a new tab. Failures are logged with the reason.
int wxZeruZarurereWidgetImpl::executeCommandAddNewPlot(wxZeruZarurereCommand& command, bool joinLastPage,
                                                       bool makeVisible) {
  const std::string& name = command.plotName;
  const auto kind = zeruZarurereWidgetVirtual::string_to_window_type(command.plotType);
  // Built-in kinds take precedence: plug-ins are searched only when the text names none of them.
  if (kind == zeruZarurereWidgetVirtual::unclear) {
    const auto& plugins = configuration.plugins;
    for (size_t plugin = 0; plugin < plugins.size(); ++plugin) {
      const auto& entries = plugins[plugin].mMenuEntries;
      for (size_t entry = 0; entry < entries.size(); ++entry) {
        // Only the label is lowered, so a match requires the command's plotType to be in lower
        // case already.
        if (plotCommandsLowerCase(entries[entry].mLabel) != command.plotType) continue;
        wxZeruZarurereAction create(false, act_new_plugin_page, name);
        // The plug-in and its menu entry are passed as positions, slot 0 and slot 1, so both must
        // refer to the configuration's current plug-in list.
        create.setIntArgument(static_cast<long long>(plugin), 0);
        create.setIntArgument(static_cast<long long>(entry), 1);
        executeAction(create);
        if (create.handled) {
          if (makeVisible) {
            wxZeruZarurereAction show(name, act_make_plot_visible);
            executeAction(show);
          }
          return ox3::rc_ok;
        }
        // Only a plug-in's first matching kind is tried.
        break;
      }
    }
  }
  wxZeruZarurereAction exists(name, act_find_plot);
  executeAction(exists);
  if (exists.handled) {
    logger().errorMsg("The plot window \"" + name + "\" already exists.");
    return ox3::rc_failed;
  }
  // An unknown kind that no plug-in took also ends here, with the caller's own text in the
  // message.
  if (!plotCommandsKindIsBuilt(kind)) {
    logger().errorMsg("The plot kind \"" + command.plotType + "\" can't be created here.");
    return ox3::rc_failed;
  }
  // Reads and zeroes the marks in one step, so a mark set afterwards is kept for the next call.
  // Bit n stands for entry n: a value of 5 clears the names at 0 and 2.
  const unsigned forgotten = pagesToForget.exchange(0);
  for (unsigned road = 0; road < lastCreatedPageNames.size(); ++road)
    if (forgotten & (1u << road)) lastCreatedPageNames[road].clear();
  // Each road remembers its own last page, so one caller's plots are not joined to another's. The
  // reference is also written through below, and command.road must be a valid position.
  std::string& lastCreatedPageName = lastCreatedPageNames[command.road];
  if (joinLastPage && !lastCreatedPageName.empty()) {
    wxZeruZarurereAction last(true, act_find_page);
    last.plotName = lastCreatedPageName;
    executeAction(last);
    const long long lastKind = last.handled ? last.getIntArgument(0) : -1;
    // Joining requires the same kind on both sides, and only the two analog kinds can share a
    // page. An analog plot is thus not joined to an analog_connected one; it gets a new tab.
    if (lastKind == static_cast<long long>(kind) &&
        (kind == zeruZarurereWidgetVirtual::analog || kind == zeruZarurereWidgetVirtual::analog_connected)) {
      wxZeruZarurereAction join(true, act_split_at_named_plot);
      // The new plot's name comes first, then the one to split at. The list is read back after the
      // action as the command's return values.
      join.stringArguments = {name, lastCreatedPageName};
      executeAction(join);
      if (join.handled) {
        // The next joining command on this road splits at this plot. The old name was already
        // copied into the action, so overwriting it here loses nothing.
        lastCreatedPageName = name;
        command.returnValues = join.stringArguments;
        return ox3::rc_ok;
      }
    }
  }
  // Reached when joining was not asked for, had no suitable last page, or was not handled; a
  // failed join therefore still yields a plot.
  std::string created;
  if (!newTabInteractive(kind, name, created)) {
    logger().errorMsg("The plot \"" + name + "\" could not be created.");
    return ox3::rc_failed;
  }
  // The name reported by the creation is used from here on, not the requested one, because the two
  // may differ. Remembering the wrong one would make the next join miss the page.
  lastCreatedPageName = created;
  command.returnValues.push_back(created);
  if (makeVisible) {
    wxZeruZarurereAction show(created, act_make_plot_visible);
    executeAction(show);
  }
  return ox3::rc_ok;
}
