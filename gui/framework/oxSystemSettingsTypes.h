#ifndef OX_GUI_FRAMEWORK_OXSYSTEMSETTINGSTYPES_H
#define OX_GUI_FRAMEWORK_OXSYSTEMSETTINGSTYPES_H

#include <string>

// The numbers every widget shares: colours, fonts, metrics, cursors, keys,
// background and border styles. They are plain enumerations so that the
// stored numbers and the names convert both ways.
namespace oxSystemSettings {

// Index of a system colour; values above 38 read as black.
enum color_type : unsigned {
  col_white = 0,
  col_black = 1,
  col_blue = 2,
  col_green = 3,
  col_amber = 4,
  col_red = 5,
  col_light_green = 6,
  col_light_red = 7,
  col_window_background = 8,
  col_white_2 = 9,
  col_text = 10,
  col_text_2 = 11,
  col_dark_shade = 12,
  col_disabled_text = 13,
  col_selection_background = 14,
  col_selection_text = 15,
  col_selection_text_2 = 16,
  col_window_background_2 = 17,
  col_widget_background = 18,
  col_scroll_bar_trough = 19,
  col_widget_text = 20,
  col_widget_text_2 = 21,
  col_tk_dark_edge = 22,
  col_tk_light_edge = 23,
  col_notebook_page_background = 24,
  col_button_face = 25,
  col_hover_background = 26,
  col_highlighted_button_face = 27,
  col_tool_tip_background = 28,
  col_tool_tip_text = 29,
  // The faces of buttons in the flat drawing styles.
  col_flat_pressed_hover_face = 32,
  col_flat_hover_face = 33,
  col_flat_pressed_hover_background = 34,
  // Also the flat bitmap buttons' background.
  col_side_bar_background = 35,
  col_icon = 38,
  col_count = 39,
};

// 0 default font, 1 bold default, 6 header; others free for applications.
enum font_type : unsigned { font_default = 0, font_bold = 1, font_header = 6 };

enum metric_type : unsigned {
  metric_ver_scroll_bar_width = 0,
  metric_hor_scroll_bar_height = 1,
  metric_settable = 2,
  metric_fixed_20 = 3,
  metric_fixed_3 = 4,
  metric_fixed_3_2 = 5,
  metric_fixed_5 = 6,
  metric_double_click_dx = 7,
  metric_double_click_dy = 8,
  metric_double_click_time = 9,
  metric_button_height = 10,
  metric_button_width = 11,
  metric_small_bar_button = 12,
  metric_tab_height = 13,
  metric_settable_bounded = 14,
};

// The backend shows these as GDK cursors; 0 and unknown values are the arrow.
enum cursor_type : unsigned {
  cursor_arrow = 0,
  cursor_arrow_2 = 1,
  cursor_size_we = 2,
  cursor_size_ns = 3,
  cursor_size_we_2 = 4,
  cursor_hand = 7,
  cursor_pencil = 8,
  cursor_cross = 9,
  cursor_cross_2 = 10,
  cursor_watch = 11,
  cursor_lower_left_angle = 12,
  cursor_lower_right_angle = 13,
  cursor_upper_left_angle = 14,
  cursor_upper_right_angle = 15,
  cursor_text = 16,
  cursor_right_arrow = 17,
};

// What a key press reports; 1, 18 and 19 are not produced (the two
// reserved names stand where code lists every navigation key).
enum key_code_type : unsigned {
  key_character = 0,
  key_shift = 2,
  key_control = 3,
  key_alt = 4,
  key_left = 5,
  key_right = 6,
  key_up = 7,
  key_down = 8,
  key_space = 9,
  key_insert = 10,
  key_backspace = 11,
  key_delete = 12,
  key_return = 13,
  key_page_up = 14,
  key_page_down = 15,
  key_home = 16,
  key_end = 17,
  key_reserved_18 = 18,
  key_reserved_19 = 19,
  key_tab = 20,
  key_shift_tab = 21,
  key_escape = 22,
  key_shift_alt = 23,
  key_f3 = 24,
  key_shift_f3 = 25,
};

// 2 widget background, 3 and 4 window background, 5 notebook page
// background, any other value the widget's own colour. The system
// backgrounds run from bg_style_system_first to bg_style_system_last;
// widgets of the first two never repaint their background.
enum bg_style : unsigned {
  bg_style_unpainted = 1,
  bg_style_widget = 2,
  bg_style_window = 3,
  bg_style_window_2 = 4,
  bg_style_notebook_page = 5,
  bg_style_uniform = 6,
  bg_style_system_first = bg_style_unpainted,
  bg_style_system_last = bg_style_notebook_page,
};

enum border_style : unsigned { border_default = 1 };

// The frame a widget draws around itself: none, or a one-pixel shade line
// inside its border (a tool-kit border in that look).
enum frame_kind : unsigned { frame_none = 0, frame_shade = 3 };

// 5 default, 8 Tk-style borders. The push buttons draw flat faces in the
// styles from system_flat_first to system_flat_last; in
// system_flat_shifted a pressed button's label moves.
enum system_type : unsigned {
  system_default = 5,
  system_tk = 8,
  system_flat_first = 10,
  system_flat_shifted = 13,
  system_flat_last = 14
};

// Box-sizer cells: 2 centred both ways, 3 centred vertically, other fill.
// A text widget puts its text at the top for align_fill and centres it
// vertically for any other value (align_unset by default).
enum cell_align_type : unsigned { align_unset = 0, align_fill = 1, align_centre = 2, align_centre_vertical = 3 };

// Direction in which a clipboard format is offered: 1 internal targets only,
// 2 external only, 3 (and any other value) every target.
enum dnd_type : unsigned { dnd_internal = 1, dnd_external = 2, dnd_all = 3 };

// Tool-bar arrow styles.
enum arrow_style : unsigned { arrow_none = 0, arrow_left = 1, arrow_right = 2, arrow_up = 3, arrow_down = 4 };

// The face a cached font selects: none, or normal to bold oblique.
enum font_style_kind : int {
  face_unselected = 0,
  face_normal = 1,
  face_bold = 2,
  face_italic = 3,
  face_bold_italic = 4,
  face_oblique = 5,
  face_bold_oblique = 6
};

// How the bitmap buttons of tool bars look.
enum toolbar_button_style : unsigned { toolbar_buttons_classic = 0, toolbar_buttons_plain = 1 };

// One cached font. -1 marks a value not measured yet.
struct cTextMetrics {
  std::string family;  // cairo face family
  int styleKind = face_unselected;  // a font_style_kind
  int size = -1;       // cairo size, used when above 0
  int height = -1;     // ascent plus descent
  int ascent = -1;
  int averageCharWidth = -1;
};

}  // namespace oxSystemSettings

#endif  // OX_GUI_FRAMEWORK_OXSYSTEMSETTINGSTYPES_H
