#include "app/embedding/zelEmbeddedStatusText.h"

std::string zelEmbeddedStatusText(const std::string& component, int severity, const std::string& text) {
  switch (severity) {
    case 1: return component + ": " + text;
    case 2: case 3: return component + " error: " + text;
    case 4: case 5: return component + " warning: " + text;
    case 6: return component + " debug: " + text;
    default: return std::string();
  }
}
