/*
 * Checks the key bindings of the viewer's configuration: a label and a shortcut text for each of
 * the 29 commands numbered 0 to 28. keyBinding() hands out a reference into the stored list and
 * grows a short list on demand, while numbers past the end get a shared spare text.
 * findKeyBinding() goes the other way, from a pressed key to a command number. verifyKeyBindings()
 * reports shortcuts that two commands share.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace ox3::test {
namespace {

using namespace zeruZarurereConfiguration;

TEST(cConfigDataKeyBindingsTest, LabelsDefaultsAndGrowth) {
  wxZeruZarurereConfiguration configuration;
  EXPECT_EQ(cConfigData::getString(key_show_configuration), "Show Configuration");
  EXPECT_EQ(cConfigData::getString(key_binding_type(29)), "");
  EXPECT_EQ(cConfigData::getString(key_binding_type(4000000000u)), "");

  // Seeded so that the check below proves the defaults empty the spare as well.
  configuration.spareKeyBinding = "junk";
  configuration.setDefaultKeyBindings(false);
  ASSERT_EQ(configuration.keyBindings.size(), 29u);
  EXPECT_TRUE(configuration.spareKeyBinding.empty());
  EXPECT_EQ(configuration.keyBinding(0u), "");
  EXPECT_EQ(configuration.keyBinding(key_unzoom), "1");
  EXPECT_EQ(configuration.keyBinding(14u), "+");
  int defaults = 0;
  for (const std::string& text : configuration.keyBindings) defaults += text.empty() ? 0 : 1;
  // The other 18 of the 29 commands start without a shortcut.
  EXPECT_EQ(defaults, 11);

  // A stored list that is short.
  configuration.keyBindings.resize(5);
  // Asking for 28 in a list of 5 fills it up to 29 entries, the new ones here being empty.
  EXPECT_EQ(configuration.keyBinding(28u), "");
  EXPECT_EQ(configuration.keyBindings.size(), 29u);
  configuration.keyBindings.resize(5);
  // 29 is one past the last command, so the text lands in the spare and the list stays at 5.
  configuration.keyBinding(29u) = "written into the spare";
  EXPECT_EQ(configuration.keyBindings.size(), 5u);
  EXPECT_EQ(configuration.keyBinding(12345u), "") << "the spare text is emptied each time";
}

TEST(cConfigDataKeyBindingsTest, LookupLabelsWithShortcutsAndTheCheck) {
  wxZeruZarurereConfiguration configuration;
  configuration.setDefaultKeyBindings(true);
  EXPECT_EQ(configuration.findKeyBinding("p"), 1u);
  // 1000 means that no command has the key. Lower-case "p" finds the stored "P", but an upper-case
  // query matches nothing.
  EXPECT_EQ(configuration.findKeyBinding("P"), 1000u) << "the caller lower-cases";
  EXPECT_EQ(configuration.findKeyBinding("ctrl+q"), 1000u);
  EXPECT_EQ(configuration.getStringWithKeyBinding(key_new_analog_plot_page), "New Analog Plot Page\tP");
  EXPECT_EQ(configuration.getStringWithKeyBinding(key_new_analog_plot_page, false), "New Analog Plot Page");
  EXPECT_EQ(configuration.getStringWithKeyBinding(key_reload_all_files), "Reload All Files");
  configuration.keyBindingsEnabled = false;
  // The switch outweighs the argument: even with true, no tab and shortcut are added.
  EXPECT_EQ(configuration.getStringWithKeyBinding(key_new_analog_plot_page, true), "New Analog Plot Page");
  configuration.keyBindingsEnabled = true;

  // Beyond 28 the lookup still scans what is stored.
  configuration.keyBindings.push_back("F9");
  EXPECT_EQ(configuration.findKeyBinding("f9"), 29u);
  configuration.keyBindings.pop_back();

  // Two clashes that differ in case, so the check has to compare without regard to it.
  configuration.keyBinding(key_zoom_x) = "x";
  configuration.keyBinding(key_new_spreadsheet_page) = "X";
  configuration.keyBinding(key_reload_all_files) = "ctrl+o";
  configuration.keyBinding(key_page_layout) = "CTRL+O";
  std::ostringstream report;
  EXPECT_FALSE(configuration.verifyKeyBindings(report));
  EXPECT_EQ(report.str(),
            "configuration : the key binding for \"Page Layout\" is already in use.\n"
            "configuration : the key binding for \"Zoom X\" is already in use.\n");
  // A clash is reported but not resolved: both commands keep their shortcut, now in upper case.
  EXPECT_EQ(configuration.keyBinding(key_zoom_x), "X");
  EXPECT_EQ(configuration.keyBinding(key_new_spreadsheet_page), "X");
  EXPECT_EQ(configuration.keyBinding(key_reload_all_files), "CTRL+O");
  EXPECT_EQ(configuration.findKeyBinding("x"), 3u) << "a press of X runs the lower-numbered command";

  std::ostringstream clean;
  configuration.setDefaultKeyBindings(true);
  EXPECT_TRUE(configuration.verifyKeyBindings(clean));
  EXPECT_EQ(clean.str(), "");
}

}  // namespace
}  // namespace ox3::test
