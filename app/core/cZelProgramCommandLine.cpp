#include "app/core/cZelProgramCommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "app/core/cZelGuiMainData.h"
#include "base/cCommandLineParser.h"

namespace {

// The double-minus words the viewer reads that the parser leaves as other
// words; the parser takes its own ones ("command_file", "socket", "log",
// "nocli", ...) itself.
constexpr std::array<std::string_view, 2> kViewerWords{"show_command_logger", "show_control_panel"};
// The letters the parser reads after one minus sign.
constexpr std::string_view kFlagLetters = "dhisv";

bool isViewerWord(const std::string& word) {
  return std::find(kViewerWords.begin(), kViewerWords.end(), word) != kViewerWords.end();
}

}  // namespace

cZelProgramCommandLine::cZelProgramCommandLine(int argc, const char* const* argv) {
  for (int i = 0; i < argc && argv != nullptr && argv[i] != nullptr; ++i) mArguments.emplace_back(argv[i]);
  // The parser reports an unknown letter without naming it.
  for (size_t i = 1; i < mArguments.size() && mError.empty(); ++i) {
    const std::string& element = mArguments[i];
    if (element.size() < 2 || element[0] != '-' || element[1] == '-') continue;
    for (const char letter : element.substr(1))
      if (kFlagLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(letter)))) ==
          std::string_view::npos) {
        mError = "unknown option " + element;
        break;
      }
  }
  if (!mError.empty()) return;
  ox3::cCommandLineParser parser;
  parser.parseCommandLine(argc, argv);
  mHelp = parser.helpFlagPresent();
  for (const std::string& word : parser.otherOptions()) {
    if (word == "hv_control") {
      mEditionGiven = true;
    } else if (word == "data_logger") {
      mEditionGiven = mDataLogger = true;
    } else if (word == "quarn_zoz_zuz_control") {
      mEditionGiven = mQuarn = true;
    } else if (word == "tuvo_lv_hv") {
      mEditionGiven = mTuvo = true;
    } else if (word == "vorlek_amp_control") {
      mEditionGiven = mVorlek = true;
    } else if (!isViewerWord(word)) {
      mError = "unknown option --" + word;
      return;
    }
  }
  // A dialogue shows and exports pages as a command file does: the viewer
  // must be on screen for either.
  mViewerInput = !parser.firstStringArgument().empty() || !parser.getCommandFileName().empty() ||
                 (!parser.socketHost.empty() && parser.socketPort != 0);
}

std::string cZelProgramCommandLine::usage() {
  return "usage: oxtuvo [edition] [viewer options] [files to open in the viewer]\n"
         "editions (the Quarn ZOZ/ZUZ control when none is given):\n"
         "  --hv_control  --data_logger  --quarn_zoz_zuz_control  --tuvo_lv_hv  --vorlek_amp_control\n"
         "viewer options:\n"
         "  --command_file=FILE  --socket HOST PORT  --log FILE [LEVEL]  --nocli\n"
         "  --show_command_logger  --show_control_panel\n";
}

void cZelProgramCommandLine::applyEdition(cZelGuiMainData& data) const {
  if (!mEditionGiven) {
    data.setFlagUsedInQuarnZozZuzControl(true);
    return;
  }
  if (mDataLogger) data.setFlagUsedInMpodDataLogger(true);
  if (mQuarn) data.setFlagUsedInQuarnZozZuzControl(true);
  if (mTuvo) data.setFlagUsedInSingleDeviceTuvoLvHv(true);
  if (mVorlek) data.setFlagUsedInVorlekControl(true);
}
