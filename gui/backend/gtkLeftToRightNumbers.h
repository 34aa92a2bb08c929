#ifndef OX_GUI_BACKEND_GTKLEFTTORIGHTNUMBERS_H
#define OX_GUI_BACKEND_GTKLEFTTORIGHTNUMBERS_H

#include <gtk/gtk.h>

// GTK lays a text without a strong letter (a number, a date, a version)
// out in the widget's direction, which it takes from the language: under
// Hebrew or Arabic "240." shows as ".240" and "-0.5" as "0.5-". Numbers
// read left to right in every language; these keep the framework's GTK
// text widgets to that, while a text with letters of its own keeps their
// direction, Hebrew and Arabic right to left.

// For an entry or a label: the widget's own direction left to right. Both
// take a text's direction from its first strong letter and the widget's
// only for a text that has none; an entry also aligns its text by the
// text's direction, so a Hebrew text stays where the language puts it. A
// label whose text changes keeps the direction; a widget made anew (a
// button's label after a new label) needs the call again. Null is ignored.
void oxLayNumbersLeftToRight(GtkWidget* entryOrLabel);

// For a text cell of a cell layout (a combo and its list): shows the text
// of the model's string column, a text without a strong letter marked as
// left to right. The model keeps the text as given; the cell keeps the
// alignment of the language.
void oxShowColumnWithNumbersLeftToRight(GtkCellLayout* layout, GtkCellRenderer* text, int column);

#endif  // OX_GUI_BACKEND_GTKLEFTTORIGHTNUMBERS_H
