/*
 * Reads selection data and changes adjustment settings through the GTK+ 2 structure fields, with
 * argument checks that log a GLib critical warning. The selection readers each test for null and
 * then return one field. The adjustment setters read the current field and leave the check, the
 * comparison and the property write to one shared helper.
 */
#include "gui/backend/oxGtkCompatibility.h"

namespace {

const char* const nullSelection = "selection_data != NULL";
const char* const notAdjustment = "GTK_IS_ADJUSTMENT (adjustment)";

// The name of the public function is passed in so that the warning names it and not this helper.
void setIfChanged(GtkAdjustment* adjustment, gdouble current, const char* property, gdouble value,
                  const char* function) {
  if (!GTK_IS_ADJUSTMENT(adjustment)) {
    g_return_if_fail_warning(nullptr, function, notAdjustment);
    return;
  }
  // Going from 10 to 10 writes nothing; going from 10 to 12 sets the property once. g_object_set
  // reads the value as a variable argument, so it must stay a gdouble.
  if (!(current == value)) g_object_set(adjustment, property, value, NULL);
}

}  // namespace

const guchar* ox_gtk_selection_data_get_data(GtkSelectionData* selection_data) {
  if (selection_data == nullptr) {
    g_return_if_fail_warning(nullptr, "const guchar* ox_gtk_selection_data_get_data(GtkSelectionData*)",
                             nullSelection);
    return nullptr;
  }
  // The pointer still belongs to the selection data and must not be freed or kept beyond it.
  return selection_data->data;
}

gint ox_gtk_selection_data_get_length(GtkSelectionData* selection_data) {
  if (selection_data == nullptr) {
    g_return_if_fail_warning(nullptr, "gint ox_gtk_selection_data_get_length(GtkSelectionData*)", nullSelection);
    // GTK also uses a negative length for a failed retrieval, so a caller's test for below 0
    // covers both cases.
    return -1;
  }
  return selection_data->length;
}

GdkAtom ox_gtk_selection_data_get_data_type(GtkSelectionData* selection_data) {
  if (selection_data == nullptr) {
    g_return_if_fail_warning(nullptr, "GdkAtom ox_gtk_selection_data_get_data_type(GtkSelectionData*)",
                             nullSelection);
    // A null atom is GDK_NONE, so callers can compare the result as usual.
    return nullptr;
  }
  return selection_data->type;
}

GdkAtom ox_gtk_selection_data_get_selection(GtkSelectionData* selection_data) {
  if (selection_data == nullptr) {
    g_return_if_fail_warning(nullptr, "GdkAtom ox_gtk_selection_data_get_selection(GtkSelectionData*)",
                             nullSelection);
    return nullptr;
  }
  return selection_data->selection;
}

void ox_gtk_adjustment_set_page_size(GtkAdjustment* adjustment, gdouble value) {
  // The field is read before the helper can check the pointer, hence the test here. The 0 is never
  // compared, as the helper returns first.
  setIfChanged(adjustment, GTK_IS_ADJUSTMENT(adjustment) ? adjustment->page_size : 0, "page-size", value,
               "void ox_gtk_adjustment_set_page_size(GtkAdjustment*, gdouble)");
}

void ox_gtk_adjustment_set_step_increment(GtkAdjustment* adjustment, gdouble value) {
  setIfChanged(adjustment, GTK_IS_ADJUSTMENT(adjustment) ? adjustment->step_increment : 0, "step-increment", value,
               "void ox_gtk_adjustment_set_step_increment(GtkAdjustment*, gdouble)");
}

void ox_gtk_adjustment_set_page_increment(GtkAdjustment* adjustment, gdouble value) {
  setIfChanged(adjustment, GTK_IS_ADJUSTMENT(adjustment) ? adjustment->page_increment : 0, "page-increment", value,
               "void ox_gtk_adjustment_set_page_increment(GtkAdjustment*, gdouble)");
}

void ox_gtk_adjustment_set_upper(GtkAdjustment* adjustment, gdouble value) {
  setIfChanged(adjustment, GTK_IS_ADJUSTMENT(adjustment) ? adjustment->upper : 0, "upper", value,
               "void ox_gtk_adjustment_set_upper(GtkAdjustment*, gdouble)");
}
