#ifndef OX_TESTS_GUI_GTKRIGHTTOLEFTTESTSUPPORT_H
#define OX_TESTS_GUI_GTKRIGHTTOLEFTTESTSUPPORT_H

#include <gtk/gtk.h>
#include <libintl.h>

#include <clocale>
#include <string>

#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLocale.h"

namespace ox3::test {

// The process in a right-to-left language as GTK's start sets it up from
// the environment: every locale category `source`.UTF-8 (made with
// localedef unless the system has it), and GTK's default text direction as
// GTK's own translation of "default:LTR" for that language gives it, so
// widgets made from then on lay out right to left. GTK must be open. The
// locale, LANGUAGE and the direction come back when it goes.
class gtkTestRightToLeftLanguage {
 public:
  explicit gtkTestRightToLeftLanguage(const std::string& source) : locale_(source, "UTF-8", source + ".UTF-8") {
    if (!locale_.ok()) {
      failure_ = locale_.failure();
      return;
    }
    // LANGUAGE would choose the messages' language over the locale's.
    environment_.unset("LANGUAGE");
    const char* before = std::setlocale(LC_ALL, nullptr);
    previous_ = before != nullptr ? before : "C";
    if (std::setlocale(LC_ALL, locale_.name().c_str()) == nullptr) {
      failure_ = "locale " + locale_.name() + " cannot be set";
      return;
    }
    localeSet_ = true;
    const std::string direction = dgettext("gtk20", "default:LTR");
    if (direction != "default:RTL") {
      failure_ = "GTK's messages for " + locale_.name() + " give the direction \"" + direction + "\"";
      return;
    }
    gtk_widget_set_default_direction(GTK_TEXT_DIR_RTL);
    active_ = true;
  }
  ~gtkTestRightToLeftLanguage() {
    if (active_) gtk_widget_set_default_direction(GTK_TEXT_DIR_LTR);
    if (localeSet_) std::setlocale(LC_ALL, previous_.c_str());
  }
  gtkTestRightToLeftLanguage(const gtkTestRightToLeftLanguage&) = delete;
  gtkTestRightToLeftLanguage& operator=(const gtkTestRightToLeftLanguage&) = delete;

  bool ok() const { return active_; }
  // Why the language is not in effect; the text for a skipped test.
  const std::string& failure() const { return failure_; }

 private:
  oxTestLocale locale_;
  oxTestEnvironment environment_;
  std::string previous_;
  std::string failure_;
  bool localeSet_ = false;
  bool active_ = false;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_GTKRIGHTTOLEFTTESTSUPPORT_H
