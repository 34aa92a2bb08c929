#ifndef OX_APP_DEMO_ZELDEMORUNLIMIT_H
#define OX_APP_DEMO_ZELDEMORUNLIMIT_H

#include <chrono>
#include <optional>

// How long the demo launcher lets its program run, from the text of
// OX_DEMO_SECONDS (null when it is not set): the whole seconds its leading
// decimal number gives, as strtol reads it, when more than none; nullopt
// (the program runs until it is ended) for any other text.
std::optional<std::chrono::seconds> zelDemoRunLimit(const char* text);

#endif  // OX_APP_DEMO_ZELDEMORUNLIMIT_H
