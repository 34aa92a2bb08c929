// The export and annotation pop-ups shared by the plot windows, the tool
// bar and the menu bar, and the annotation entries' states.
#include "gui/backend/gtkOxMenuBar.h"
#include "viewer/bars/wxZeruZarurereBars.h"

namespace {

using wxZeruZarurereBarsModeCheck = bool (zeruZarurereClipBoard::cMenuActivationFlags::*)() const;

// Annotation modes in the order they are looked at: the first active one
// is checked.
const std::pair<long, wxZeruZarurereBarsModeCheck> wxZeruZarurereBarsAnnotationModes[] = {
    {13501, &zeruZarurereClipBoard::cMenuActivationFlags::checkValueAnnotationIsActive},
    {13502, &zeruZarurereClipBoard::cMenuActivationFlags::checkNameAnnotationIsActive},
    {13514, &zeruZarurereClipBoard::cMenuActivationFlags::checkCompareSameCurveAnnotationIsActive},
    {13503, &zeruZarurereClipBoard::cMenuActivationFlags::checkCompareAnnotationIsActive},
    {13515, &zeruZarurereClipBoard::cMenuActivationFlags::checkMeasureDxAnnotationIsActive},
    {13516, &zeruZarurereClipBoard::cMenuActivationFlags::checkMeasureDyAnnotationIsActive},
    {13517, &zeruZarurereClipBoard::cMenuActivationFlags::checkMeasureDxSameCurveAnnotationIsActive},
    {13518, &zeruZarurereClipBoard::cMenuActivationFlags::checkMeasureDySameCurveAnnotationIsActive},
    {13504, &zeruZarurereClipBoard::cMenuActivationFlags::checkTangentLineAnnotationIsActive},
    {13505, &zeruZarurereClipBoard::cMenuActivationFlags::checkLinearInterpolationAnnotationIsActive},
    {13512, &zeruZarurereClipBoard::cMenuActivationFlags::checkSplineInterpolationAnnotationIsActive},
    {13513, &zeruZarurereClipBoard::cMenuActivationFlags::checkPolynomialInterpolationAnnotationIsActive},
};

void wxZeruZarurereBarsAppendPlain(ox3::cOxMenuEntry& menu, long id, const char* label) {
  menu.items.emplace_back(id, ox3::oxMenuEntry::plain_item, label, false, true, 0u);
}

}  // namespace

void wxZeruZarurereBars::createExportMenu(ox3::cOxMenuEntry& menu) {
  menu.items.clear();
  wxZeruZarurereBarsAppendPlain(menu, idExportData, "Export Data");
}

void wxZeruZarurereBars::createExportFileExtensionList(
    std::vector<std::pair<std::string, std::vector<std::string>>>& list) {
  list.clear();
}

void wxZeruZarurereBars::createAnnotationMenu(ox3::cOxMenuEntry& menu, bool) {
  wxZeruZarurereBarsAppendPlain(menu, 13506, "Text");
  wxZeruZarurereBarsAppendPlain(menu, 13507, "Edit X Axis Label");
  wxZeruZarurereBarsAppendPlain(menu, 13508, "Edit Y Axis Label");
  wxZeruZarurereBarsAppendPlain(menu, 13509, "Edit Second Y Axis Label");
}

void wxZeruZarurereBars::updateAnnotationMenu(const zeruZarurereClipBoard::cMenuActivationFlags& flags) {
  uncheckMenuEntries(13500);
  for (const auto& [id, active] : wxZeruZarurereBarsAnnotationModes) {
    if (!(flags.*active)()) continue;
    checkMenuEntry(id, true);
    break;
  }
  for (const auto& mode : wxZeruZarurereBarsAnnotationModes) enableMenuEntry(mode.first, false);
}
