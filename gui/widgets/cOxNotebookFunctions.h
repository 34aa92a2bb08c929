#ifndef OX_GUI_WIDGETS_COXNOTEBOOKFUNCTIONS_H
#define OX_GUI_WIDGETS_COXNOTEBOOKFUNCTIONS_H

namespace ox3 {
namespace oxNotebook {

template <typename String>
class cOxNotebookFunctions {
 public:
  // "title - label" for a detached page's window, without the "* " that
  // marks a modified page; the label alone when title is empty.
  static String createDetachedLabel(const String& title, const String& label) {
    String result = label;
    if (result.size() >= 2 && result[0] == '*' && result[1] == ' ') result = String(result.substr(2));
    if (!title.empty()) result = String(title + " - " + result);
    return result;
  }
};

}  // namespace oxNotebook
}  // namespace ox3

#endif  // OX_GUI_WIDGETS_COXNOTEBOOKFUNCTIONS_H
