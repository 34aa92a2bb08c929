#ifndef OX_VIEWER_PLOTS_SINGLEPLOTWIDGETIMPLTYPES_H
#define OX_VIEWER_PLOTS_SINGLEPLOTWIDGETIMPLTYPES_H

// The small enumerations of a single plot, shared by its parts.
namespace singlePlotWidgetImpl {

// The zone of the plot under the mouse.
enum mouse_position_type : unsigned {
  mouse_position_none = 0,
  mouse_position_plot = 1,
  mouse_position_x_axis = 3,
  mouse_position_y1_axis = 5,
  mouse_position_y2_axis = 6,
  mouse_position_legend = 7,
  mouse_position_legend_scroll_bar = 10,
  mouse_position_legend_horizontal_scroll_bar = 11,
  mouse_position_legend_close = 12,
  mouse_position_legend_title = 13,
  mouse_position_x_scroll_bar = 14,
  mouse_position_y1_scroll_bar = 16,
  mouse_position_y2_scroll_bar = 17,
  mouse_position_corner = 22,
  mouse_position_button_close = 23,
  mouse_position_button_clear = 24,
  mouse_position_button_maximize = 25,
  mouse_position_button_minimize = 26,
  mouse_position_button_legend = 27,
  mouse_position_button_unzoom = 28,
  mouse_position_button_rulers_on = 29,
  mouse_position_button_rulers_off = 30,
  mouse_position_curve_annotation = 31,
  mouse_position_fixed_ruler_annotation = 32,
  mouse_position_mouse_ruler_annotation = 33,
  mouse_position_plot_annotation = 34,
};

// The grid lines of gridFlags, in the order of the grid actions: the zero
// lines of x, y1 and y2, then their coarse grids, then their fine grids.
enum grid_flag_type : unsigned {
  grid_x_zero_line = 0,
  grid_y1_zero_line,
  grid_y2_zero_line,
  grid_x_coarse,
  grid_y1_coarse,
  grid_y2_coarse,
  grid_x_fine,
  grid_y1_fine,
  grid_y2_fine,
  grid_nb_flags
};

// Where the annotation under the mouse lives: on a curve, as the fixed or
// the mouse ruler's label, or in the plot's own lists (y1 then y2). A
// source is its zone less mouse_position_curve_annotation.
enum annotation_source_type : int {
  annotation_source_curve = 0,
  annotation_source_fixed_ruler = 1,
  annotation_source_mouse_ruler = 2,
  annotation_source_plot = 3,
};

// The pointer shape a zone gets. plot_cursor_ruler takes its shape from
// the ruler type; it and the reserved kinds are mapped but never requested.
enum cursor_type : unsigned {
  plot_cursor_arrow = 1,
  plot_cursor_crosshair = 2,
  plot_cursor_ruler = 3,
  plot_cursor_ruler_x = 4,
  plot_cursor_ruler_y = 5,
  plot_cursor_scroll_x = 6,
  plot_cursor_scroll_y = 7,
  plot_cursor_hand = 8,
  plot_cursor_reserved_9 = 9,
  plot_cursor_reserved_10 = 10,
  plot_cursor_pencil = 11,
};

// An operation a press or a wheel burst left for later: those up to
// scheduled_right_button run on the button release, the scrolls and zooms
// when timerScheduledOperation fires; 10, 15 and 16 do nothing.
enum scheduled_operation_type : unsigned {
  scheduled_none = 0,
  scheduled_select_legend_entry = 1,
  scheduled_unselect_legend_entry = 2,
  scheduled_clear_highlighting = 3,
  scheduled_select_curve = 4,
  scheduled_unmark_curve = 5,
  scheduled_close_plot = 6,
  scheduled_button_handled = 7,
  scheduled_right_button = 8,
  scheduled_scroll_x = 9,
  scheduled_scroll_y1 = 11,
  scheduled_scroll_y2 = 12,
  scheduled_zoom_in_x = 13,
  scheduled_zoom_out_x = 14,
  scheduled_zoom_in_y1 = 17,
  scheduled_zoom_out_y1 = 18,
  scheduled_zoom_in_y2 = 19,
  scheduled_zoom_out_y2 = 20,
  scheduled_zoom_in_all = 21,
  scheduled_zoom_out_all = 22,
};

enum zoom_box_type : unsigned {
  zoom_box_none = 0,
  zoom_box_auto = 1,
  zoom_box_auto_inverted = 2,
  zoom_box_in = 3,
  zoom_box_out = 4,
  zoom_box_x = 5,
  zoom_box_out_x = 6,
  zoom_box_y = 7,
  zoom_box_out_y = 8,
  zoom_box_y0 = 9,
  zoom_box_out_y0 = 10,
  zoom_box_y1 = 11,
  zoom_box_out_y1 = 12,
};

// The axes of a plot as its title dialog and the axis-title actions and
// menu entries number them.
enum plot_axis_type : int {
  plot_axis_x = 0,
  plot_axis_y1 = 1,
  plot_axis_y2 = 2,
};

// The two rulers as commands and the plots of a page that follow one
// another number them.
enum ruler_index_type : unsigned {
  ruler_index_fixed = 0,
  ruler_index_mouse = 1,
};

// ruler_status_move_fixed to ruler_status_move_mouse last while a ruler
// line is grabbed by the mouse.
enum ruler_status_type : unsigned {
  ruler_status_none = 0,
  ruler_status_mouse = 1,
  ruler_status_fixed = 2,
  ruler_status_both = 3,
  ruler_status_move_fixed = 4,
  ruler_status_move_fixed_alone = 5,
  ruler_status_move_mouse = 6,
};

// The running annotation tool and its stage: each tool owns a range that
// starts at its first value (search, found, then the tool's later stages).
enum tooltip_annotation_type : unsigned {
  tooltip_annotation_none = 0,
  tooltip_value = 1,
  tooltip_name = 3,
  tooltip_tangent = 5,
  tooltip_linear_interpolation = 7,
  tooltip_spline_interpolation = 11,
  tooltip_polynomial_interpolation = 15,
  tooltip_compare_same_curve = 19,
  tooltip_measure_dx_same_curve = 23,
  tooltip_measure_dy_same_curve = 27,
  tooltip_compare = 31,
  tooltip_measure_dx = 35,
  tooltip_measure_dy = 39,
  tooltip_last_stage = 42,
};

}  // namespace singlePlotWidgetImpl

#endif  // OX_VIEWER_PLOTS_SINGLEPLOTWIDGETIMPLTYPES_H
