#ifndef OX_VIEWER_PLOTS_WXSINGLEPLOTWIDGETMENUIDS_H
#define OX_VIEWER_PLOTS_WXSINGLEPLOTWIDGETMENUIDS_H

// The command ids of the single plot's pop-up menus, named by what the
// entry does. An id without a case of its own goes to the page. Families
// that the code walks by arithmetic have first and last names.
namespace singlePlotMenuId {

constexpr int menu_none = 0;
// Ids that run nothing.
constexpr int menu_ignored_1500 = 1500;
constexpr int menu_ignored_1501 = 1501;
constexpr int menu_clear_plot = 1200;
constexpr int menu_unzoom = 1201;
constexpr int menu_remove_curve = 1202;
constexpr int menu_toggle_legend = 1207;
constexpr int menu_close_other_plots = 1209;
constexpr int menu_remove_selected_curves = 1211;
constexpr int menu_log_x_axis_on = 1502;
constexpr int menu_log_x_axis_off = 1503;
constexpr int menu_make_annotations_permanent = 1601;
constexpr int menu_remove_annotations = 1602;
constexpr int menu_close_plot = 1604;
constexpr int menu_remove_cursors = 1605;
// The complex representations, conversion = id - menu_first_complex_representation.
constexpr int menu_first_complex_representation = 1606;
constexpr int menu_last_complex_representation = 1613;
constexpr int menu_auto_scroll = 1620;
constexpr int menu_zoom_box_in = 1621;
constexpr int menu_zoom_box_out = 1622;
constexpr int menu_zoom_box_x = 1623;
constexpr int menu_zoom_box_out_x = 1624;
constexpr int menu_zoom_box_y = 1625;
constexpr int menu_zoom_box_out_y = 1626;
constexpr int menu_select_all = 1627;
constexpr int menu_maximize_plot = 1628;
constexpr int menu_minimize_plot = 1629;
constexpr int menu_edit_annotation = 1630;
constexpr int menu_remove_annotation = 1631;
// editAxisLabel(id - menu_edit_x_axis_label): x, y1, y2.
constexpr int menu_edit_x_axis_label = 1632;
constexpr int menu_edit_y_axis_label = 1633;
constexpr int menu_edit_y2_axis_label = 1634;
constexpr int menu_toggle_rulers = 1635;
// The annotation tools (1636 to 1644 but 1640, 1689 to 1693).
constexpr int menu_annotate_text = 1636;
constexpr int menu_annotate_value = 1637;
constexpr int menu_annotate_curve_name = 1638;
constexpr int menu_annotate_compare_same_curve = 1639;
constexpr int menu_make_pending_annotations_permanent = 1640;
constexpr int menu_annotate_tangent_line = 1641;
constexpr int menu_annotate_linear_interpolation = 1642;
constexpr int menu_annotate_spline_interpolation = 1643;
constexpr int menu_annotate_polynomial_interpolation = 1644;
constexpr int menu_make_annotation_permanent = 1650;
constexpr int menu_highlight_annotation = 1651;
constexpr int menu_unhighlight_annotation = 1652;
constexpr int menu_drag_complete = 1653;
constexpr int menu_annotate_compare_curves = 1689;
constexpr int menu_annotate_dx_curves = 1690;
constexpr int menu_annotate_dy_curves = 1691;
constexpr int menu_annotate_dx_same_curve = 1692;
constexpr int menu_annotate_dy_same_curve = 1693;

static_assert(menu_last_complex_representation - menu_first_complex_representation + 1 == 8,
              "eight complex representations");
static_assert(menu_edit_y2_axis_label - menu_edit_x_axis_label == 2, "x, y1 and y2");

}  // namespace singlePlotMenuId

#endif  // OX_VIEWER_PLOTS_WXSINGLEPLOTWIDGETMENUIDS_H
