/*
 * Checks the table of colours, metrics and fonts that the GUI takes from the GTK theme, and what
 * remains when there is no display. The theme is read on first need rather than on construction,
 * and a change counter records that reading as well as later colour changes. Colours set by the
 * user are remembered apart from the theme's, so they can be put back after a new reading. The
 * theme test measures its own GTK widgets and compares, so it holds under different themes.
 */
#include "gui/framework/cOxSystemSettings.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "tests/gui/gtkTestSupport.h"

namespace {

using namespace oxSystemSettings;

unsigned styleColour(const GdkColor& c) { return ox3::cOxGuiBase::get32col(c); }

// Without a display the reading must neither touch GTK nor invent metrics.
TEST(cOxSystemSettingsNoDisplay, FallbacksAndUntouchedMetrics) {
  // This case needs a process in which no display has been opened, so it gives way if an earlier
  // test opened one.
  if (gdk_display_get_default() != nullptr) GTEST_SKIP() << "a display is already open in this process";
  // Criticals and warnings now abort the process, so a GTK call that complains about the missing
  // display cannot pass unnoticed. The mask is process-wide and stays set after this test.
  g_log_set_always_fatal(GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
  cOxSystemSettings settings;
  // Set before the first colour is asked for, to show that the reading without a display leaves
  // metrics alone: 17 survives and the button height stays 0.
  settings.setSystemMetric(metric_ver_scroll_bar_width, 17);
  EXPECT_EQ(settings.getSystemColor(col_window_background), 0xD9D9D9u);
  EXPECT_EQ(settings.getNumberOfSystemColors(), 39u);
  EXPECT_EQ(settings.getSystemColor(col_selection_background), 0x84694Au);
  // Hover is derived, not read: the window background with a 20 percent share of the selection
  // colour.
  EXPECT_EQ(settings.getSystemColor(col_hover_background), settings.mixColours(0xD9D9D9, 0x84694A, 0.2));
  EXPECT_EQ(settings.getSystemColor(col_icon), 0x000000u);
  EXPECT_EQ(settings.getSystemMetric(metric_ver_scroll_bar_width), 17);
  EXPECT_EQ(settings.getSystemMetric(metric_button_height), 0);
  EXPECT_EQ(settings.getSystemFont(font_default), "");
  // Only the one reading has counted; setting a metric and the repeated getters add nothing.
  EXPECT_EQ(settings.getChangeCounter(), 1);
}

TEST(cOxSystemSettingsTheme, ColoursAndMetricsComeFromTheGtkStyle) {
  OX_REQUIRE_DISPLAY();
  GtkWidget* window = gtk_window_new(GTK_WINDOW_POPUP);
  // Attaches the theme's style without showing the window, which is all the comparisons need.
  gtk_widget_ensure_style(window);
  GtkStyle* style = gtk_widget_get_style(window);
  GtkWidget* scrollBar = gtk_vscrollbar_new(nullptr);
  // These widgets never get a parent, so the test takes over the floating reference and has to
  // release it at the end.
  g_object_ref_sink(scrollBar);
  GtkRequisition bar{};
  gtk_widget_size_request(scrollBar, &bar);
  GtkWidget* button = gtk_button_new_with_label("toto");
  g_object_ref_sink(button);
  GtkRequisition pushButton{};
  gtk_widget_size_request(button, &pushButton);
  gchar* fontName = nullptr;
  // The property read returns a newly allocated string, which is why g_free follows below.
  g_object_get(gtk_settings_get_default(), "gtk-font-name", &fontName, nullptr);

  cOxSystemSettings settings;
  EXPECT_EQ(settings.getSystemColor(col_selection_background), styleColour(style->bg[GTK_STATE_SELECTED]));
  EXPECT_EQ(settings.getNumberOfSystemColors(), 39u);
  EXPECT_EQ(settings.getSystemColor(col_window_background), styleColour(style->bg[GTK_STATE_NORMAL]));
  EXPECT_EQ(settings.getSystemColor(col_text), styleColour(style->fg[GTK_STATE_NORMAL]));
  EXPECT_EQ(settings.getSystemColor(col_dark_shade), styleColour(style->dark[GTK_STATE_NORMAL]));
  EXPECT_EQ(settings.getSystemColor(col_disabled_text), styleColour(style->fg[GTK_STATE_INSENSITIVE]));
  EXPECT_EQ(settings.getSystemColor(col_hover_background),
            settings.mixColours(styleColour(style->bg[GTK_STATE_NORMAL]),
                                styleColour(style->bg[GTK_STATE_SELECTED]), 0.2));
  EXPECT_EQ(settings.getSystemColor(col_icon), 0x646464u);
  EXPECT_EQ(settings.getSystemColor(col_button_face), 0u);
  // 39 colours means valid indexes 0 to 38; index 39 is the first beyond the table and reads as 0
  // instead of failing.
  EXPECT_EQ(settings.getSystemColor(color_type(39)), 0u);
  EXPECT_TRUE(settings.getFlagWindowBackgroundDefined());
  // The theme's scroll bar width is used, but never less than 13.
  EXPECT_EQ(settings.getSystemMetric(metric_ver_scroll_bar_width), bar.width < 13 ? 13 : bar.width);
  // The height is rounded up to an even number: 25 would become 26, and 26 stays.
  EXPECT_EQ(settings.getSystemMetric(metric_button_height), pushButton.height + pushButton.height % 2);
  EXPECT_EQ(settings.getSystemMetric(metric_button_width), pushButton.width);
  EXPECT_EQ(settings.getSystemFont(font_default), fontName);
  // A font that was not set falls back to the default font. The NoDefault getter shows the bare
  // entry, here empty.
  EXPECT_EQ(settings.getSystemFont(font_type(3)), fontName);
  EXPECT_EQ(settings.getSystemFontNoDefault(font_type(3)), "");

  g_free(fontName);
  g_object_unref(button);
  gtk_widget_destroy(scrollBar);
  g_object_unref(scrollBar);
  gtk_widget_destroy(window);
}

TEST(cOxSystemSettingsTheme, UserColoursSurviveARead) {
  OX_REQUIRE_DISPLAY();
  cOxSystemSettings settings;
  const int before = settings.getChangeCounter();
  EXPECT_FALSE(settings.selectionColourSet);
  settings.setSystemColor(col_selection_background, 0x0000FF);
  // One step for the first reading, which this call sets off, one for the selection colour and one
  // for the hover colour recalculated from it.
  EXPECT_EQ(settings.getChangeCounter(), before + 3);  // the reading, 26 and 14
  EXPECT_TRUE(settings.selectionColourSet);
  EXPECT_EQ(settings.getSystemColor(col_hover_background),
            settings.mixColours(settings.getSystemColor(col_window_background), 0x0000FF, 0.2));
  settings.setSystemColor(col_widget_background, 0x111111);
  // Set twice so that the restore below has to bring back the later value.
  settings.setSystemColor(col_widget_background, 0x222222);
  settings.setSystemColor(color_type(45), 0x333333);  // beyond the table: the list grows
  // Setting index 45 fills the gap before it with 0, so index 40 can be read.
  EXPECT_EQ(settings.getSystemColor(color_type(40)), 0u);

  // A new reading puts the theme's colours back over the user's, but keeps the flag and the
  // remembered user colours.
  settings.defineGtkSystemSettings();
  EXPECT_NE(settings.getSystemColor(col_widget_background), 0x222222u);
  EXPECT_TRUE(settings.selectionColourSet);
  // Restoring is not counted as a change, so code that watches the counter is not alerted by it.
  const int counter = settings.getChangeCounter();
  settings.restoreUserDefinedColors();
  EXPECT_EQ(settings.getChangeCounter(), counter);
  EXPECT_EQ(settings.getSystemColor(col_widget_background), 0x222222u);
  EXPECT_EQ(settings.getSystemColor(col_selection_background), 0x0000FFu);
  EXPECT_EQ(settings.getSystemColor(color_type(45)), 0x333333u);

  cOxSystemSettings tk(system_tk);
  // Taken before the selection changes, as the baseline: in the Tk style the hover colour does not
  // follow the selection.
  const unsigned hover = tk.getSystemColor(col_hover_background);
  tk.setSystemColor(col_selection_background, 0x0000FF);
  EXPECT_EQ(tk.getSystemColor(col_hover_background), hover);
  EXPECT_TRUE(tk.checkUseTkStyleBorders());

  tk.setSystemColor(col_window_background, 0x010203);
  EXPECT_TRUE(tk.getFlagWindowBackgroundDefined());
}

TEST(cOxSystemSettingsValues, MetricsFontsAndTextMetrics) {
  cOxSystemSettings settings;
  EXPECT_EQ(settings.getSystemMetric(metric_ver_scroll_bar_width), 13);
  EXPECT_EQ(settings.getSystemMetric(metric_hor_scroll_bar_height), 13);
  EXPECT_EQ(settings.getSystemMetric(metric_tab_height), 27);
  EXPECT_EQ(settings.getSystemMetric(metric_settable_bounded), 5);
  EXPECT_EQ(settings.getSystemMetric(metric_settable), 32);
  EXPECT_EQ(settings.getSystemMetric(metric_double_click_time), 400);
  EXPECT_EQ(settings.getSystemMetric(metric_type(3)), 20);
  // A metric without a value of its own reads as 0.
  EXPECT_EQ(settings.getSystemMetric(metric_type(15)), 0);
  settings.setSystemMetric(metric_hor_scroll_bar_height, 20);
  settings.setSystemMetric(metric_tab_height, 99);  // not settable
  EXPECT_EQ(settings.getSystemMetric(metric_hor_scroll_bar_height), 20);
  EXPECT_EQ(settings.getSystemMetric(metric_tab_height), 27);
  EXPECT_EQ(settings.getSmallToolbarButtonSize(10, 12), 24);

  settings.setSystemFont(font_default, "Sans 10");
  EXPECT_EQ(settings.getSystemFont(font_type(3)), "Sans 10");
  EXPECT_EQ(settings.getSystemFontNoDefault(font_type(3)), "");
  settings.setSystemFont(font_header, "Sans Bold 12");
  EXPECT_EQ(settings.getSystemFont(font_header), "Sans Bold 12");

  int h, a, w;
  settings.getSystemTextMetric("Sans 10", h, a, w);
  EXPECT_EQ(std::vector<int>({h, a, w}), std::vector<int>({-1, -1, -1}));
  // Must come before the systemTextMetric calls: this lookup returns null for an unknown font and
  // adds nothing, while systemTextMetric creates the entry.
  EXPECT_EQ(settings.getSystemTextMetricPtr("Sans 10"), nullptr);
  settings.systemTextMetric("Sans 10").family = "DejaVu Sans";
  settings.systemTextMetric("Sans 10").styleKind = 2;
  // Replaces only the measured numbers; the family and style kind stored just before must survive.
  settings.setSystemTextMetric("Sans 10", 15, 12, 7);
  const auto* metrics = settings.getSystemTextMetricPtr("Sans 10");
  ASSERT_NE(metrics, nullptr);
  EXPECT_EQ(metrics->family, "DejaVu Sans");
  EXPECT_EQ(metrics->styleKind, 2);
  EXPECT_EQ(metrics->height, 15);
  EXPECT_EQ(metrics->averageCharWidth, 7);

  EXPECT_EQ(cOxSystemSettings::getSystemToolBarButtonStyleAsString(0), "Classic");
  EXPECT_EQ(cOxSystemSettings::getSystemToolBarButtonStyleAsString(1), "Plain");
  EXPECT_EQ(cOxSystemSettings::getSystemToolBarButtonStyleAsString(2), "");
  // -1 stands for a cursor that has no index yet.
  EXPECT_EQ(settings.getSystemCursorIndex(cursor_hand), -1);
  EXPECT_EQ(settings.getDefaultBgStyle(), bg_style_widget);
}

}  // namespace
