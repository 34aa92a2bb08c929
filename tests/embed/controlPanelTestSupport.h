/*
 * Drives a viewer's control panel through its GTK widgets and through the C interface, so that a
 * test can compare the two. SetUp must succeed first, since it fills in the panel and starts the
 * recording. A test then clicks or selects, and reads the effect from the communication text or
 * from the recorded commands.
 */
#ifndef OX_TESTS_EMBED_CONTROLPANELTESTSUPPORT_H
#define OX_TESTS_EMBED_CONTROLPANELTESTSUPPORT_H

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "embed/viewer/wxDidIvovControlPanel.h"
#include "embed/viewer/wxDidIvovControlPanelCallbacks.h"
#include "embed/viewer/wxDidIvovControlPanelDataPages.h"
#include "embed/viewer/wxDidIvovControlPanelPages.h"
#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// A child viewer showing its control panel, recording every command it
// runs from then on into a file of its own.
class controlPanelFixture : public embedViewerFixture {
 protected:
  void SetUp() override {
    embedViewerFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so this one has to stop
    // by itself.
    if (HasFatalFailure()) return;
    ASSERT_EQ(gtk_didivov_execute_command(id, "show_control_panel 1"), 0);
    panel = viewer().getControlPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(gtkPumpUntil([&] { return panel->checkWidgetIsShown(); }));
    // Registered once the panel is shown, so the command that opened it stays out of the
    // recording.
    ASSERT_EQ(gtk_didivov_execute_command(id, ("register_command_file \"" + recording + "\"").c_str()), 0);
    clearCommunication();
  }

  // What the viewer recorded since SetUp, without the recording's own
  // registration.
  std::vector<std::string> recorded() {
    EXPECT_EQ(gtk_didivov_execute_command(id, ("unregister_command_file \"" + recording + "\"").c_str()), 0);
    std::ifstream in(recording);
    std::vector<std::string> lines;
    // rfind with position 0 matches at the line's start only: add_section
    // "unregister_command_file" would be kept.
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#' && line.rfind("unregister_command_file", 0) != 0) lines.push_back(line);
    return lines;
  }

  // The whole text of a text view, read from its GTK buffer.
  static std::string textOf(gtkOxMultiLineEdit* view) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(view->getTextView());
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    // GTK returns a newly allocated string, hence the copy before g_free; FALSE leaves out
    // invisible text.
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    std::string copy = text;
    g_free(text);
    return copy;
  }
  std::string communication() const { return textOf(panel->getCommunicationPage()->getTextView()); }
  void clearCommunication() {
    click(panel->getCommunicationPage()->findButton(didIvovControlPanel::cPanelBase::clearEvent));
    ASSERT_EQ(communication(), "");
  }
  static void click(gtkOxWidget* button) {
    ASSERT_NE(button, nullptr);
    // Emits the signal directly, so its handlers have run on return without the main loop.
    gtk_button_clicked(GTK_BUTTON(button->getGtkWidget()));
  }
  static void select(gtkOxChoice* choice, int index) {
    // GTK emits "changed" only if the index differs from the active one.
    gtk_combo_box_set_active(GTK_COMBO_BOX(choice->getGtkWidget()), index);
  }
  static std::vector<std::string> entriesOf(const gtkOxChoice* choice) {
    std::vector<std::string> entries;
    for (unsigned n = 0; n < choice->getNumberOfChoices(); ++n) entries.push_back(choice->getText(n));
    return entries;
  }
  // The first result line of a command run through the C interface.
  std::string ask(const std::string& command) {
    // A failing code is reported but does not end the test.
    EXPECT_EQ(gtk_didivov_execute_command(id, command.c_str()), 0) << command;
    const std::vector<std::string> lines = results(id);
    return lines.empty() ? std::string() : lines[0];
  }

  // Declared before recording, whose initializer uses its path.
  oxTestTempDirectory dir{"oxcontrolpanel"};
  std::string recording = dir.path().string() + "/recording.cmd";
  wxDidIvovControlPanel* panel = nullptr;
};

}  // namespace ox3::test

#endif  // OX_TESTS_EMBED_CONTROLPANELTESTSUPPORT_H
