#include "app/embedding/zelEmbeddedStatusText.h"

std::string zelEmbeddedStatusText(const std::string& component, int severity, const std::string& text) {
  switch (severity) {
    case severity_information: return component + ": " + text;
    case severity_fatal_error:
    case severity_error: return component + " error: " + text;
    case severity_important_warning:
    case severity_warning: return component + " warning: " + text;
    case severity_debug: return component + " debug: " + text;
    default: return std::string();
  }
}
