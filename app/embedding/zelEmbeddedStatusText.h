#ifndef OX_APP_EMBEDDING_ZELEMBEDDEDSTATUSTEXT_H
#define OX_APP_EMBEDDING_ZELEMBEDDEDSTATUSTEXT_H

#include <string>

// The severities of an embedded component's messages, as the message
// filter orders them.
enum embedded_severity : int {
  severity_information = 1,
  severity_fatal_error = 2,
  severity_error = 3,
  severity_important_warning = 4,
  severity_warning = 5,
  severity_debug = 6,
};

// The status-bar text of a message from an embedded viewer or editor: the
// component's name ("Vantor Wave", "Vantor Text"), then " error" for
// severity 2 and 3, " warning" for 4 and 5, " debug" for 6 and nothing for
// 1, then ": " and the text. Empty for severity 0 and unknown ones.
std::string zelEmbeddedStatusText(const std::string& component, int severity, const std::string& text);

#endif  // OX_APP_EMBEDDING_ZELEMBEDDEDSTATUSTEXT_H
