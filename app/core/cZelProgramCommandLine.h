#ifndef OX_APP_CORE_CZELPROGRAMCOMMANDLINE_H
#define OX_APP_CORE_CZELPROGRAMCOMMANDLINE_H

#include <string>
#include <vector>

class cZelGuiMainData;

// The program's command line once GTK has taken its own options out. The
// edition words ("--hv_control", "--data_logger", "--quarn_zoz_zuz_control",
// "--tuvo_lv_hv", "--vorlek_amp_control") choose the edition; the viewer's
// options ("--command_file", "--socket", "--log", "--nocli",
// "--show_command_logger", "--show_control_panel" and the parser's general
// flags) and the file names are the viewer's, which gets the whole line.
// Any other option is an error: error() tells which, and the program does
// not start.
class cZelProgramCommandLine {
 public:
  cZelProgramCommandLine() = default;
  cZelProgramCommandLine(int argc, const char* const* argv);

  // Empty when the line is usable; otherwise one line naming the option.
  const std::string& error() const { return mError; }
  bool helpAsked() const { return mHelp; }
  // The words and what they do, for an error or "--help".
  static std::string usage();

  // Sets the edition flags of the words given, the Quarn ZOZ/ZUZ edition when
  // none was. Call right after constructing the data, before its
  // configuration file name is first asked for.
  void applyEdition(cZelGuiMainData& data) const;
  // The whole line, program name first, for the viewer.
  const std::vector<std::string>& arguments() const { return mArguments; }
  // The line names files, a command file or a dialogue's socket for the
  // viewer, which then comes to the front.
  bool namesViewerInput() const { return mViewerInput; }

 private:
  std::vector<std::string> mArguments;
  std::string mError;
  bool mHelp = false;
  bool mViewerInput = false;
  bool mEditionGiven = false;
  bool mDataLogger = false;
  bool mQuarn = false;
  bool mTuvo = false;
  bool mVorlek = false;
};

#endif  // OX_APP_CORE_CZELPROGRAMCOMMANDLINE_H
