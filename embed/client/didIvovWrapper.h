/*
 * Builds command lines from typed arguments and sends them through cmdStd(line), the one place
 * that calls the executor's cmd. The other cmdStd forms first run the line and, on code 0, read
 * the answer with resultLines as an integer, a text or a list. As the executor keeps only the last
 * command's result, it must be fetched before another command is sent. The private helpers fix how
 * names, flags, numbers and vectors are written, so a change there alters many commands at once.
 */
#ifndef OX_EMBED_CLIENT_DIDIVOVWRAPPER_H
#define OX_EMBED_CLIENT_DIDIVOVWRAPPER_H

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <list>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "embed/client/wrapperText.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

// Turns method calls into lines of the viewer's command language: one member
// per command with a fixed verb, argument order, quoting and defaults. The
// executor T runs a line and answers its code (1 when it cannot run at all)
// through cmd(line), and hands the last command's result lines out through
// getCommandResult() as a null-terminated array, or null.
//
// Lines: the verb, then arguments each after one blank; names between double
// quotes and not escaped, only message and annotation texts get a backslash
// before each double quote; flags 1 or 0; index vectors "[a,b]"; numbers with
// a '.' whatever the locale. Every member answers the viewer's code
// unchanged. No state of its own.
template <class T>
class didIvovWrapper : public T {
 public:
  using T::T;
  // Inheriting constructors with the using line does not bring in T's default constructor, so it
  // is declared separately. It is unavailable if T has none.
  didIvovWrapper() = default;

  // --- generic execution ---
  int cmdStd(const std::string& line) { return T::cmd(line); }
  // Exactly one result line that reads wholly as a base-10 integer gives 0
  // and the value; otherwise 1 with value untouched.
  int cmdStd(const std::string& line, int& value) {
    // The value is parsed only after code 0. A result of 1 may come from the executor or from an
    // answer that is not a single integer, and the caller cannot tell which.
    if (const int code = cmdStd(line); code != 0) return code;
    const std::vector<std::string> lines = resultLines();
    if (lines.size() != 1) return 1;
    return parseInteger(lines.front(), value) ? 0 : 1;
  }
  // The first result line, or empty.
  int cmdStd(const std::string& line, std::string& text) {
    // Cleared before the command runs, so a failure leaves an empty text. The integer form
    // differs: it leaves its value as it was.
    text.clear();
    const int code = cmdStd(line);
    if (code != 0) return code;
    // No result line is still a success here and gives an empty text; further lines are dropped.
    const std::vector<std::string> lines = resultLines();
    if (!lines.empty()) text = lines.front();
    return code;
  }
  int cmdStd(const std::string& line, std::vector<std::string>& lines) {
    // An empty list therefore means either a failure or a command without result; only the code
    // tells them apart.
    lines.clear();
    const int code = cmdStd(line);
    if (code == 0) lines = resultLines();
    return code;
  }

  // --- commands without arguments ---
  int cmdUnzoom() { return cmdStd("unzoom"); }
  int cmdZoomOut() { return cmdStd("zoom_out"); }
  int cmdZoomIn() { return cmdStd("zoom_in"); }
  int cmdZoomY() { return cmdStd("zoom_y"); }
  int cmdZoomX() { return cmdStd("zoom_x"); }
  int cmdMoveHome() { return cmdStd("move_home"); }
  int cmdMoveEnd() { return cmdStd("move_end"); }
  int cmdMovePageDown() { return cmdStd("move_page_down"); }
  int cmdMovePageUp() { return cmdStd("move_page_up"); }
  int cmdMoveDown() { return cmdStd("move_down"); }
  int cmdMoveUp() { return cmdStd("move_up"); }
  int cmdMoveRight() { return cmdStd("move_right"); }
  int cmdMoveLeft() { return cmdStd("move_left"); }
  int cmdRedo() { return cmdStd("redo"); }
  int cmdUndo() { return cmdStd("undo"); }
  int cmdSelectAllCurves() { return cmdStd("select_all_curves"); }
  int cmdRemoveCurve() { return cmdStd("remove_curve"); }
  int cmdCutCurve() { return cmdStd("cut_curve"); }
  int cmdPasteCurve() { return cmdStd("paste_curve"); }
  int cmdCopyCurve() { return cmdStd("copy_curve"); }
  int cmdWidgetParentsChanged() { return cmdStd("widget_parents_changed"); }
  int cmdShowFileOpenDialog() { return cmdStd("show_file_open_dialog"); }

  // --- fixed arguments and options ---
  int cmdBringWindowToFront() { return cmdStd("bring_window_to_front 1"); }
  int cmdShowControlPanel() { return cmdStd("show_control_panel 1"); }
  int cmdShowCommandLogger() { return cmdStd("show_command_logger 1"); }
  // The second code when it is not 0, else the first.
  int cmdHidePanels() {
    // Both commands are sent even when the first fails. Codes 1 and 0 give 1, codes 1 and 2 give
    // 2.
    const int first = cmdStd("show_control_panel 0");
    const int second = cmdStd("show_command_logger 0");
    return second != 0 ? second : first;
  }
  int cmdSetOptionUseWhiteBackground(bool white) { return cmdStd("set_option use_white_background " + flag(white)); }
  int cmdSetOptionShowAttachButton(bool show) { return cmdStd("set_option show_attach_button " + flag(show)); }
  int cmdSetOptionShowDetachButton(bool show) { return cmdStd("set_option show_detach_button " + flag(show)); }
  int cmdSetOptionShowExitButton(bool show) { return cmdStd("set_option show_exit_button " + flag(show)); }

  // --- plots and pages ---
  int cmdClearPlot(const std::string& plot) { return cmdStd("clear_plot " + quoted(plot)); }
  int cmdClosePlot(const std::string& plot) { return cmdStd("close_plot " + quoted(plot)); }
  int cmdClearAnnotationsInPlot(const std::string& plot) { return cmdStd("clear_annotations_in_plot " + quoted(plot)); }
  int cmdShowExportAsImageDialog(const std::string& plot) {
    return cmdStd("show_export_as_image_dialog " + quoted(plot));
  }
  int cmdShowExportAsDataDialog(const std::string& plot) {
    return cmdStd("show_export_as_data_dialog " + quoted(plot));
  }
  // x and both y axes from 0 % to 100 %.
  int cmdUnzoomPlot(const std::string& plot) { return cmdStd("zoom " + quoted(plot) + " 0% 100% 0% 100% 0% 100%"); }
  int cmdCreate3dPlot(const std::string& plot) { return cmdStd("add_plot " + quoted(plot) + " plot3d 1"); }
  int cmdCreateAnalogPlot(const std::string& plot, bool samePage, bool makeVisible) {
    // The order of the flags matters: plot "a" with samePage true and makeVisible false sends
    // add_plot "a" analog 1 0.
    return cmdStd("add_plot " + quoted(plot) + " analog " + flag(samePage) + " " + flag(makeVisible));
  }
  int cmdShowToolbarInTab(const std::string& plot, bool show) {
    return cmdStd("show_toolbar_in_tab " + quoted(plot) + " " + flag(show));
  }
  int cmdDetachTab(const std::string& plot, bool detach) {
    return cmdStd("detach_tab " + quoted(plot) + " " + flag(detach));
  }
  int cmdStatusBarProgress(unsigned int progress) { return cmdStd("show_status_bar_progress " + number(progress)); }
  int cmdStatusBarMessage(unsigned int severity, const std::string& text) {
    // Escaping has to come before quoting; the other way round the enclosing quotes would be
    // escaped as well.
    return cmdStd("show_status_bar_message " + number(severity) + " " + quoted(replaceDoubleQuotes(text)));
  }

  // --- files ---
  // An empty name sends nothing and gives 1.
  int cmdOpenFileStd(const std::string& file) {
    if (file.empty()) return 1;
    return cmdStd("open_file " + quoted(file));
  }
  // The code of the last file that failed; 0 when all opened.
  int cmdOpenFilesStd(const std::list<std::string>& files) {
    // Starting at 0 makes an empty list a success. A failure does not stop the loop and a later
    // success does not clear it: codes 3, 0 give 3. An empty name counts as a failure with 1.
    int result = 0;
    for (const std::string& file : files)
      if (const int code = cmdOpenFileStd(file); code != 0) result = code;
    return result;
  }
  int cmdReloadFileStd(const std::string& name) { return cmdStd("reload_file " + quoted(name)); }
  int cmdCloseFileStd(const std::string& file) { return cmdStd("close_file " + quoted(file)); }
  int cmdExecuteCommandFileStd(const std::string& file) { return cmdStd("execute_command_file " + quoted(file)); }
  int cmdShowFileInTextEditor(const std::string& file) { return cmdStd("show_file_in_text_editor " + quoted(file)); }
  // The id is sent between double quotes, unlike the other numbers: 7 goes out as "7".
  int checkInstanceIdentifier(unsigned int id) { return cmdStd("check_instance_identifier " + quoted(number(id))); }

  // --- curves; an empty vector of a multi-dimensional form sends the plain form ---
  int cmdAddCurveToPlot(const std::string& plot, const std::string& section, const std::string& curve, bool clear) {
    return cmdStd("add_curve_to_plot_by_name " + quoted(plot) + " " + quoted(section) + " " + quoted(curve) + " " +
                  flag(clear));
  }
  int cmdAddCurveToPlotByIndex(const std::string& plot, const std::string& section, unsigned int index, bool clear) {
    return cmdStd("add_curve_to_plot_by_index " + plotSectionIndex(plot, section, index) + " " + flag(clear));
  }
  int cmdAddCurveToPlotByIndex(const std::string& plot, const std::string& section, unsigned int index,
                               const std::vector<unsigned int>& permutation, const std::vector<unsigned int>& indices,
                               bool clear) {
    // One empty vector is enough for the plain form, and the other is then ignored. With
    // permutation {1,0} and indices {0,4} the line carries [1,0] [0,4] between the curve index and
    // the flag.
    if (permutation.empty() || indices.empty()) return cmdAddCurveToPlotByIndex(plot, section, index, clear);
    return cmdStd("add_n_dimensional_curve_to_plot_by_index " + plotSectionIndex(plot, section, index) + " " +
                  vectors(permutation, indices) + " " + flag(clear));
  }
  int cmdAddCurveToPlotByIdAndIndex(const std::string& plot, unsigned int sectionId, unsigned int index, bool clear) {
    // The section is given by number here and so is not quoted, while the forms that take a
    // section name quote it.
    return cmdStd("add_curve_to_plot_by_id_and_index " + quoted(plot) + " " + number(sectionId) + " " + number(index) +
                  " " + flag(clear));
  }
  int cmdHighlightCurveInPlotByIndex(const std::string& plot, const std::string& section, unsigned int index,
                                     bool clearHighlighting) {
    return cmdStd("highlight_curve_in_plot_by_index " + plotSectionIndex(plot, section, index) + " " +
                  flag(clearHighlighting));
  }
  int cmdHighlightCurveInPlotByIndex(const std::string& plot, const std::string& section, unsigned int index,
                                     const std::vector<unsigned int>& permutation,
                                     const std::vector<unsigned int>& indices, bool clearHighlighting) {
    // The flag is passed on to the plain form, so clearing works the same whether or not the
    // vectors are filled.
    if (permutation.empty() || indices.empty())
      return cmdHighlightCurveInPlotByIndex(plot, section, index, clearHighlighting);
    return cmdStd("highlight_n_dimensional_curve_in_plot_by_index " + plotSectionIndex(plot, section, index) + " " +
                  vectors(permutation, indices) + " " + flag(clearHighlighting));
  }
  int cmdHighlightCurveInPlotByIdAndIndex(const std::string& plot, unsigned int sectionId, unsigned int index,
                                          bool clearHighlighting) {
    return cmdStd("highlight_curve_in_plot_by_id_and_index " + quoted(plot) + " " + number(sectionId) + " " +
                  number(index) + " " + flag(clearHighlighting));
  }
  int cmdUnhighlightCurveInPlotByIndex(const std::string& plot, const std::string& section, unsigned int index,
                                       bool clearHighlighting) {
    // Arguments and their order equal those of the highlight command; only the verb differs.
    return cmdStd("unhighlight_curve_in_plot_by_index " + plotSectionIndex(plot, section, index) + " " +
                  flag(clearHighlighting));
  }
  int cmdUnhighlightCurveInPlotByIndex(const std::string& plot, const std::string& section, unsigned int index,
                                       const std::vector<unsigned int>& permutation,
                                       const std::vector<unsigned int>& indices, bool clearHighlighting) {
    if (permutation.empty() || indices.empty())
      return cmdUnhighlightCurveInPlotByIndex(plot, section, index, clearHighlighting);
    return cmdStd("unhighlight_n_dimensional_curve_in_plot_by_index " + plotSectionIndex(plot, section, index) + " " +
                  vectors(permutation, indices) + " " + flag(clearHighlighting));
  }
  int cmdRemoveCurveFromPlotByIndex(const std::string& plot, const std::string& section, unsigned int index) {
    return cmdStd("remove_curve_from_plot_by_index " + plotSectionIndex(plot, section, index));
  }
  int cmdRemoveCurveFromPlotByIndex(const std::string& plot, const std::string& section, unsigned int index,
                                    const std::vector<unsigned int>& permutation,
                                    const std::vector<unsigned int>& indices) {
    // Removal takes no flag, so the line ends after the curve index, or after the two vectors in
    // the form below.
    if (permutation.empty() || indices.empty()) return cmdRemoveCurveFromPlotByIndex(plot, section, index);
    return cmdStd("remove_n_dimensional_curve_from_plot_by_index " + plotSectionIndex(plot, section, index) + " " +
                  vectors(permutation, indices));
  }
  // A point annotation; the position with 20 significant digits.
  int cmdAddCurveAnnotationToPlotByIdAndIndex(const std::string& plot, unsigned int sectionId, unsigned int index,
                                              const std::string& text, double position) {
    std::ostringstream out;
    // A new stream starts with the global locale, which may write a decimal comma or group digits;
    // the classic locale rules out both.
    out.imbue(std::locale::classic());
    // A double needs at most 17 significant digits to be read back exactly, so 20 lose nothing.
    // The value 0.1 is written as 0.10000000000000000555, while 0.5 stays 0.5.
    out.precision(20);
    out << position;
    return cmdStd("add_curve_annotation_to_plot_by_id_and_index " + quoted(plot) + " " + number(sectionId) + " " +
                  number(index) + " point  " + quoted(replaceDoubleQuotes(text)) + " " + out.str());
  }

  // --- queries ---
  int cmdGetNbOfSections(int& count) { return cmdStd("get_number_of_sections", count); }
  int cmdGetSectionName(int index, std::string& name) {
    // The index is sent without a range check, negative values included; the viewer's code tells
    // whether it was accepted.
    return cmdStd("get_section_name " + std::to_string(index), name);
  }
  int cmdGetSectionFileName(const std::string& section, std::string& fileName) {
    return cmdStd("get_section_file_name " + quoted(section), fileName);
  }
  // Adds the analog plot "plot 1" when the viewer has no plot page.
  int cmdCreatePlotIfEmpty() {
    int plots = 0;
    // A failed query returns its code and adds nothing, so an unknown number of plots is not taken
    // for zero.
    if (const int code = cmdStd("get_number_of_plots", plots); code != 0) return code;
    if (plots == 0) return cmdStd("add_plot \"plot 1\" analog 0");
    return 0;
  }

  // --- text utilities ---
  static std::string convertReturnCodeToString(int code) {
    return wrapperText::returnCodeName(static_cast<int>(code));
  }
  static void toLowerCase(std::string& text) {
    // tolower accepts only values of unsigned char and EOF; without the cast a negative char would
    // be undefined behaviour. It works byte by byte, by the rules of the current C locale.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  static std::string convertVectorToString(const std::vector<unsigned int>& values) {
    std::string text = "[";
    // The comma goes before each value but the first: {3,0,2} gives [3,0,2], and an empty vector
    // gives [].
    for (size_t i = 0; i < values.size(); ++i) text += (i == 0 ? "" : ",") + std::to_string(values[i]);
    return text + "]";
  }
  std::string replaceDoubleQuotes(const std::string& text) const {
    // Works on a copy, so the caller's text stays as it is. The five characters a"b"c become the
    // seven characters a\"b\"c.
    std::string copy = text;
    replaceInString(copy, "\"", "\\\"");
    return copy;
  }
  void splitString(const std::string& text, char separator, std::vector<std::string>& parts) const {
    // The namespace prefix is essential: a bare splitString would find this member and call itself
    // without end. The same holds for replaceInString below.
    wrapperText::splitString(text, separator, parts);
  }
  void replaceInString(std::string& text, const std::string& from, const std::string& to) const {
    wrapperText::replaceInString(text, from, to);
  }

 private:
  // Adds the outer quotes only. A text that may contain double quotes has to go through
  // replaceDoubleQuotes first.
  static std::string quoted(const std::string& text) { return "\"" + text + "\""; }
  static std::string flag(bool value) { return value ? "1" : "0"; }
  static std::string number(unsigned int value) { return std::to_string(value); }
  static std::string plotSectionIndex(const std::string& plot, const std::string& section, unsigned int index) {
    return quoted(plot) + " " + quoted(section) + " " + number(index);
  }
  // The permutation is written first and the indices second, with one blank between them; the
  // command forms with vectors depend on this order.
  static std::string vectors(const std::vector<unsigned int>& permutation, const std::vector<unsigned int>& indices) {
    return convertVectorToString(permutation) + " " + convertVectorToString(indices);
  }
  static bool parseInteger(const std::string& line, int& value) {
    const char* begin = line.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it on success, so a value left by an
    // earlier call would look like an error.
    errno = 0;
    const long parsed = std::strtol(begin, &end, 10);
    // The first test rejects an empty line or one without digits, the second anything after the
    // number, so "12x" and "12 " fail while " 12" passes. The comparisons with INT_MIN and INT_MAX
    // matter where long is wider than int: 5000000000 fits such a long but is refused.
    if (end == begin || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
    // Reached only after the checks, which is what keeps value untouched on a failure.
    value = static_cast<int>(parsed);
    return true;
  }
  std::vector<std::string> resultLines() {
    std::vector<std::string> lines;
    // A null array counts as no lines. The strings are copied, so the returned lines do not depend
    // on what the executor later does with its array.
    if (const char** array = T::getCommandResult())
      for (; *array != nullptr; ++array) lines.emplace_back(*array);
    return lines;
  }
};

#endif  // OX_EMBED_CLIENT_DIDIVOVWRAPPER_H
