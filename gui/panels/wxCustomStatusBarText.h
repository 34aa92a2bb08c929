#ifndef OX_GUI_PANELS_WXCUSTOMSTATUSBARTEXT_H
#define OX_GUI_PANELS_WXCUSTOMSTATUSBARTEXT_H

#include <functional>
#include <string>

// The status bar's text rules without its widgets: how wide the bar may
// grow and how a message with a "%%" placeholder is shown whole, in lines
// that fit that width. Width is measured by the caller's function (the text
// widget's own extent), in pixels. Texts are cut only between UTF-8
// characters.
class wxCustomStatusBarText {
 public:
  using measureFunction = std::function<int(const std::string&)>;

  // W up to 300, else 300 + (W - 300) / 2 truncated.
  static int maximumWidth(int parentWidth);
  // The tail of text that fits width within 10 pixels, by binary search
  // over character positions; empty for two characters or less.
  static std::string reduceMessageBegin(const std::string& text, int width, const measureFunction& measure);
  // The head of text, likewise.
  static std::string reduceMessageEnd(const std::string& text, int width, const measureFunction& measure);
  // The line broken into lines of at most width pixels, at blanks; a word
  // wider than width is broken between characters. Nothing is left out.
  static std::string wrapLine(const std::string& line, int width, const measureFunction& measure);
  // The displayed text: message with its first "%%" replaced by text,
  // trimmed, with every \" shown as ", wrapped into lines of at most
  // `available` pixels, so that the whole message is read.
  static std::string computeCurrentMessage(const std::string& message, const std::string& text, int available,
                                           const measureFunction& measure);
};

#endif  // OX_GUI_PANELS_WXCUSTOMSTATUSBARTEXT_H
