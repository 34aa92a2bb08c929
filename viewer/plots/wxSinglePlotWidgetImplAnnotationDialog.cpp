/*
 * Fills the shared annotationDialogData and runs the modal dialog that edits one annotation or one
 * axis label. Without a given annotation, the record is looked up from the source, curve and index
 * that the last mouse hit left behind. Captions and the present text go in first, then pairs of
 * name and value describing the annotation. During the modal run editedAnnotation or
 * editedAxisLabel names the target, and applyAnnotationDialogChanges reads them to store a
 * confirmed result.
 */
#include <string>
#include <vector>

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/cAnnotationDialog.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

using namespace zeruZarurereActionNumber;

using singlePlotWidgetAnnotations::wxAnnotation;
namespace annotationInfo = singlePlotWidgetAnnotations;

namespace {

// The states of the dialog's "Make Permanent" box: bit 0 checked, above 1
// the user may change it.
constexpr int permanentBoxCheckedFixed = 1;
constexpr int permanentBoxUncheckedFree = 2;
constexpr int permanentBoxCheckedFree = 3;

// The information a logic curve gives as its own value texts.
bool isLogicValueInformation(annotationInfo::annotation_info_type kind) {
  return kind == annotationInfo::info_y_value || kind == annotationInfo::info_xy_value ||
         kind == annotationInfo::info_reference_y_value || kind == annotationInfo::info_reference_xy_value;
}

}  // namespace

void wxSinglePlotWidgetImpl::editAnnotationText(wxAnnotation* annotation) {
  oxDialogBoxes::cAnnotationDialogData& data = annotationDialogData;
  data.clear();
  const int source = currentAnnotationSource;
  const unsigned curveIndex = currentAnnotationCurve, index = currentAnnotationIndex;
  const bool imaginary = flagCurrentAnnotationImaginary, digital = flagCurrentAnnotationDigital;
  // A given annotation need not be stored anywhere: addAnnotation passes a local one. It gets no
  // curve, so the dialog shows its text without any value information.
  if (annotation != nullptr) {
    initAnnotationEditAction(*annotation, data, imaginary, digital, nullptr);
    showEditAnnotationDialog(annotation, data);
    return;
  }
  wxAnnotation* found = nullptr;
  switch (source) {
    case singlePlotWidgetImpl::annotation_source_fixed_ruler: found = &fixedRuler.xLabel; break;
    case singlePlotWidgetImpl::annotation_source_mouse_ruler: found = &mouseRuler.xLabel; break;
    case singlePlotWidgetImpl::annotation_source_plot:
      // The index counts through y1Annotations first and y2Annotations after it. With 3 and 2
      // entries, index 4 means y2Annotations[1], while index 5 matches neither list, leaves found
      // null and opens no dialog. The subtraction runs only for an index of at least the first
      // size, so it cannot wrap.
      if (index < y1Annotations.size()) {
        found = &y1Annotations[index];
      } else if (index - y1Annotations.size() < y2Annotations.size()) {
        found = &y2Annotations[index - y1Annotations.size()];
      }
      break;
    case singlePlotWidgetImpl::annotation_source_curve: {
      if (curveIndex >= curves.size()) return;
      wxSinglePlotWidgetData& curve = curves[curveIndex];
      found = curve.getAnnotationPtr(index);
      if (found == nullptr) return;
      // Must run before the offers below: it writes the four leading texts, and the pairs of name
      // and value have to follow them.
      initAnnotationEditAction(*found, data, imaginary, digital, &curve);
      std::string v;
      // Appends one pair if the curve can give this kind. v keeps the simple name, and the reduced
      // and full names are left out when they equal it: with "a", "a" and "s.a" the dialog gets
      // the simple and the full name.
      const auto offer = [&](const wxSinglePlotWidgetData& from, bool part, annotationInfo::annotation_info_type kind,
                             bool sets, bool onlyIfDiffers) {
        std::string name, value;
        if (!from.getCurveInformation(kind, *found, name, value, part, legend)) return;
        if (onlyIfDiffers && value == v) return;
        if (sets) v = value;
        data.texts.emplace_back(name);
        data.texts.emplace_back(value);
      };
      offer(curve, imaginary, annotationInfo::info_simple_curve_name, true, false);
      offer(curve, imaginary, annotationInfo::info_reduced_curve_name, false, true);
      offer(curve, imaginary, annotationInfo::info_full_curve_name, false, true);
      unsigned referenceIndex = 0;
      bool referenceImaginary = false;
      // The reference index stored in the annotation may lie beyond the present curves; then the
      // reference texts are left out.
      const bool reference =
          found->getReferenceCurveInfo(referenceIndex, referenceImaginary) && referenceIndex < curves.size();
      if (reference) {
        const wxSinglePlotWidgetData& other = curves[referenceIndex];
        // Without this, a reference curve that gives no simple name would have its longer names
        // compared with the name of the annotated curve.
        v.clear();
        offer(other, referenceImaginary, annotationInfo::info_simple_reference_curve_name, true, false);
        offer(other, referenceImaginary, annotationInfo::info_reduced_reference_curve_name, false, true);
        offer(other, referenceImaginary, annotationInfo::info_full_reference_curve_name, false, true);
      }
      offer(curve, imaginary, annotationInfo::info_run_parameters, false, false);
      if (reference)
        offer(curves[referenceIndex], referenceImaginary, annotationInfo::info_reference_run_parameters, false, false);
      offer(curve, imaginary, annotationInfo::info_expression, false, false);
      showEditAnnotationDialog(found, data);
      return;
    }
    default:
      return;
  }
  if (found == nullptr) return;
  initAnnotationEditAction(*found, data, imaginary, digital, nullptr);
  showEditAnnotationDialog(found, data);
}

// Lays out data.texts by position: 0 to 2 are captions, 3 is the annotation's text, and from 4 on
// names and values alternate. A null curve ends the list after the first four.
void wxSinglePlotWidgetImpl::initAnnotationEditAction(wxAnnotation& annotation,
                                                      oxDialogBoxes::cAnnotationDialogData& data, bool imaginary,
                                                      bool digital, wxSinglePlotWidgetData* curve) {
  hideAutomaticToolTip();
  for (const char* text : {"Edit Annotation", "Annotation Text", "Make Permanent"}) data.texts.emplace_back(text);
  data.texts.emplace_back(annotation.text);
  // A permanent annotation gets a checked box the user cannot change, so the dialog cannot turn it
  // back into a pending one.
  data.checkBoxState = annotation.flagPermanent ? permanentBoxCheckedFixed : permanentBoxUncheckedFree;
  if (curve != nullptr) {
    int offset = 0;
    const bool localTime = viewerConfiguration.checkIfLocalTimeIsUsed(offset);
    const bool curveDigital = digital && curve->checkCurveIsDigital();
    // Relies on the enumerators from info_deviation to info_all_points having no gaps; a kind
    // added between them is offered without a change here.
    for (unsigned k = annotationInfo::info_deviation; k <= annotationInfo::info_all_points; ++k) {
      const auto kind = static_cast<annotationInfo::annotation_info_type>(k);
      std::string name, value;
      bool given = false;
      // On a digital curve the value texts come from the curve, not from the annotation's numbers,
      // and no y difference is offered.
      if (curveDigital && isLogicValueInformation(kind)) {
        name = wxAnnotation::getCurveInformationName(kind);
        given = curve->getCurveInformationValue(kind, annotation, value, false, legend);
      } else if (curveDigital && kind == annotationInfo::info_delta_y_value) {
        continue;
      } else {
        const bool part = curveDigital ? false : imaginary;
        // The two parts of a curve may hang on different y axes, so factor and unit prefix must
        // come from the axis of the annotated part.
        const wxSinglePlotWidgetAxis& yAxis = part ? *curve->imagYAxis : *curve->realYAxis;
        if (viewerConfiguration.useScaleFactorsInAnnotations) {
          given = annotation.getCurveInformation(kind, name, value, xAxis.labelScaleFactor, xAxis.unitPrefix,
                                                 xAxis.getRealTimeStampConversion(), yAxis.labelScaleFactor,
                                                 yAxis.unitPrefix, localTime, offset);
        } else {
          given =
              annotation.getCurveInformation(kind, name, value, xAxis.getRealTimeStampConversion(), localTime, offset);
        }
      }
      if (!given) continue;
      data.texts.emplace_back(name);
      data.texts.emplace_back(value);
    }
  }
  if (annotation.checkIsInterpolation()) {
    data.choices.clear();
    using namespace singlePlotWidgetAnnotations;
    for (unsigned kind = annotation_linear_interpolation; kind <= annotation_polynomial_extrapolation; ++kind)
      data.choices.push_back(wxAnnotation::getAnnotationTypeAsString(static_cast<annotation_type>(kind)));
    // The choice is an offset from annotation_linear_interpolation, which itself gives 0. The loop
    // above fills the choices in enumerator order, so both must keep the same start; the offset
    // later goes to changeInterpolationScheme.
    data.choiceIndex = static_cast<int>(annotation.type) - static_cast<int>(annotation_linear_interpolation);
  }
}

bool wxSinglePlotWidgetImpl::showEditAnnotationDialog(wxAnnotation* annotation,
                                                      oxDialogBoxes::cAnnotationDialogData& data) {
  // Fewer than four texts means initAnnotationEditAction has not filled the data.
  if (annotation == nullptr || data.texts.size() < 4) return false;
  if (flagPageCallBacks)
    wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction(
        act_disable_file_reloading);
  // A pending annotation opens with the box checked but changeable (2 becomes 3), so confirming
  // without touching the box makes it permanent.
  if (data.checkBoxState == permanentBoxUncheckedFree) data.checkBoxState = permanentBoxCheckedFree;
  data.flagChecked = true;
  // Exactly one target may be set. applyAnnotationDialogChanges looks at editedAnnotation first,
  // so a pointer left over here would win over an axis.
  editedAnnotation = annotation;
  editedAxisLabel = -1;
  {
    cAnnotationDialog dialog(this, viewerConfiguration, data, *this);
    dialog.showDialogModal();
  }
  // A cancelled dialog applies nothing; the edited record (perhaps a text
  // annotation that is never stored) must not outlive the modal run.
  editedAnnotation = nullptr;
  editedAxisLabel = -1;
  return false;
}

void wxSinglePlotWidgetImpl::editAxisLabel(unsigned axis) {
  hideAutomaticToolTip();
  oxDialogBoxes::cAnnotationDialogData& data = annotationDialogData;
  data.clear();
  using namespace singlePlotWidgetImpl;
  // Comes before reloading is switched off, so a refused axis leaves reloading as it was, and
  // before the axis is used as an index into titles, whose order must follow the plot_axis
  // constants.
  if (axis > plot_axis_y2) return;
  // Reloading waits while the dialog is open; its closing
  // (act_dialog_closed) resumes it.
  if (flagPageCallBacks)
    wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction(
        act_disable_file_reloading);
  static const char* const titles[] = {"Edit X Axis Label", "Edit Y Axis Label", "Edit Second Y Axis Label"};
  data.setWinLabel(titles[axis]);
  data.setEditLabel("Axis Label");
  data.setOrgText(axis == plot_axis_x ? xAxisLabel : axis == plot_axis_y1 ? y1AxisLabel : y2AxisLabel);
  editedAxisLabel = static_cast<int>(axis);
  editedAnnotation = nullptr;
  {
    cAnnotationDialog dialog(this, viewerConfiguration, data, *this);
    dialog.showDialogModal();
  }
  editedAxisLabel = -1;
}
