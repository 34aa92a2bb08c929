#ifndef OX_GUI_BACKEND_OXGTKCOMPATIBILITY_H
#define OX_GUI_BACKEND_OXGTKCOMPATIBILITY_H

#include <gtk/gtk.h>

// Selection-data accessors and adjustment setters with the contract of
// GTK's functions of the same names without the ox_ prefix, over the public
// fields of the GTK+ 2 structures. The text editor's platform layer reads
// pasted and dropped data through them: the data is exactly length bytes
// long and need not end in a 0.
//
// A null selection (or something that is not an adjustment) reports one
// GLib critical warning naming the function and answers as listed.

// Null for a null selection.
const guchar* ox_gtk_selection_data_get_data(GtkSelectionData* selection_data);
// -1 for a null selection.
gint ox_gtk_selection_data_get_length(GtkSelectionData* selection_data);
GdkAtom ox_gtk_selection_data_get_data_type(GtkSelectionData* selection_data);
GdkAtom ox_gtk_selection_data_get_selection(GtkSelectionData* selection_data);

// Each sets its property only when the value differs from the field (NaN
// on either side counts as different), so notifications follow real
// changes only.
void ox_gtk_adjustment_set_page_size(GtkAdjustment* adjustment, gdouble value);
void ox_gtk_adjustment_set_step_increment(GtkAdjustment* adjustment, gdouble value);
void ox_gtk_adjustment_set_page_increment(GtkAdjustment* adjustment, gdouble value);
void ox_gtk_adjustment_set_upper(GtkAdjustment* adjustment, gdouble value);

#endif  // OX_GUI_BACKEND_OXGTKCOMPATIBILITY_H
