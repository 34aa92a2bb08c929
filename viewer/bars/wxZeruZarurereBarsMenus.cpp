// The export and annotation pop-ups shared by the plot windows, the tool
// bar and the menu bar, and the annotation entries' states.
#include "gui/backend/gtkOxMenuBar.h"
#include "viewer/bars/wxZeruZarurereBars.h"

using namespace zeruZarurereBarsId;

namespace {

using wxZeruZarurereBarsModeCheck = bool (zeruZarurereClipBoard::cMenuActivationFlags::*)() const;

// Annotation modes in the order they are looked at: the first active one
// is checked.
const std::pair<long, wxZeruZarurereBarsModeCheck> wxZeruZarurereBarsAnnotationModes[] = {
    {bar_annotate_value, &zeruZarurereClipBoard::cMenuActivationFlags::checkValueAnnotationIsActive},
    {bar_annotate_curve_name, &zeruZarurereClipBoard::cMenuActivationFlags::checkNameAnnotationIsActive},
    {bar_annotate_compare_same_curve,
     &zeruZarurereClipBoard::cMenuActivationFlags::checkCompareSameCurveAnnotationIsActive},
    {bar_annotate_compare_curves, &zeruZarurereClipBoard::cMenuActivationFlags::checkCompareAnnotationIsActive},
    {bar_annotate_dx_curves, &zeruZarurereClipBoard::cMenuActivationFlags::checkMeasureDxAnnotationIsActive},
    {bar_annotate_dy_curves, &zeruZarurereClipBoard::cMenuActivationFlags::checkMeasureDyAnnotationIsActive},
    {bar_annotate_dx_same_curve,
     &zeruZarurereClipBoard::cMenuActivationFlags::checkMeasureDxSameCurveAnnotationIsActive},
    {bar_annotate_dy_same_curve,
     &zeruZarurereClipBoard::cMenuActivationFlags::checkMeasureDySameCurveAnnotationIsActive},
    {bar_annotate_tangent_line, &zeruZarurereClipBoard::cMenuActivationFlags::checkTangentLineAnnotationIsActive},
    {bar_annotate_linear_interpolation,
     &zeruZarurereClipBoard::cMenuActivationFlags::checkLinearInterpolationAnnotationIsActive},
    {bar_annotate_spline_interpolation,
     &zeruZarurereClipBoard::cMenuActivationFlags::checkSplineInterpolationAnnotationIsActive},
    {bar_annotate_polynomial_interpolation,
     &zeruZarurereClipBoard::cMenuActivationFlags::checkPolynomialInterpolationAnnotationIsActive},
};

// Adds at the end of the menu without looking for an entry with the same id, so a builder that
// runs twice on an uncleared menu lists its entries twice.
void wxZeruZarurereBarsAppendPlain(ox3::cOxMenuEntry& menu, long id, const char* label) {
  menu.items.emplace_back(id, ox3::oxMenuEntry::plain_item, label, false, true, 0u);
}

}  // namespace

// Clears the menu first, so a reused menu object ends with this one entry however often it is
// built.
void wxZeruZarurereBars::createExportMenu(ox3::cOxMenuEntry& menu) {
  menu.items.clear();
  wxZeruZarurereBarsAppendPlain(menu, idExportData, "Export Data");
}

// Whatever the caller passes in is dropped: the list is empty on return.
void wxZeruZarurereBars::createExportFileExtensionList(
    std::vector<std::pair<std::string, std::vector<std::string>>>& list) {
  list.clear();
}

// Unlike createExportMenu this appends behind what the menu already holds. addToolsImpl relies on
// that when it passes the tool bar itself, after its tools have been added.
void wxZeruZarurereBars::createAnnotationMenu(ox3::cOxMenuEntry& menu, bool) {
  wxZeruZarurereBarsAppendPlain(menu, bar_annotate_text, "Text");
  wxZeruZarurereBarsAppendPlain(menu, bar_edit_x_axis_label, "Edit X Axis Label");
  wxZeruZarurereBarsAppendPlain(menu, bar_edit_y_axis_label, "Edit Y Axis Label");
  wxZeruZarurereBarsAppendPlain(menu, bar_edit_second_y_axis_label, "Edit Second Y Axis Label");
}

// Works in three steps: remove the old check marks, check at most one mode, then set the enabled
// state of the mode entries. If both the value mode and the dx mode are active, bar_annotate_value
// is checked, because it comes first in the table.
void wxZeruZarurereBars::updateAnnotationMenu(const zeruZarurereClipBoard::cMenuActivationFlags& flags) {
  uncheckMenuEntries(bar_annotation_menu);
  for (const auto& [id, active] : wxZeruZarurereBarsAnnotationModes) {
    if (!(flags.*active)()) continue;
    checkMenuEntry(id, true);
    // Without this break a second active mode would be checked too.
    break;
  }
  // Covers the whole table, including the entry just checked. The text and axis label entries from
  // createAnnotationMenu are not in the table, so this loop leaves them as they are.
  for (const auto& mode : wxZeruZarurereBarsAnnotationModes) enableMenuEntry(mode.first, false);
}
