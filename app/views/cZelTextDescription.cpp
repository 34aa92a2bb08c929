/*
 * Puts together the help text for a flag type and shows it in the panel, or writes the texts of
 * the status and event flags to a new file. getFlagText works from the type number alone: a table
 * of families gives the heading, a map keyed by number gives the paragraphs, and a few predicates
 * add closing sentences. The show and clear methods pass the result to setLabel and record it in
 * shown_, which lets them skip a repeated request. The export drives the same panel and reads the
 * texts back from its label, so it changes what the user sees.
 */
#include "app/views/cZelTextDescription.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "base/files/outputDoor.h"
#include "base/files/outputWrites.h"
#include "devices/model/cDeviceProperty.h"

namespace ox3 {
namespace {

using paragraphs = std::vector<std::string>;

// Used by the arc text 239 and by closing(), so a change of wording here reaches both places.
const char* const kKill = "If the \"Kill\" option has been enabled for the module, the channel will be shut down.";
const char* const kInput = "This flag will appear for example if a set value is out of range, has a bad polarity sign or for another communication problem.";
const char* const kFine = "This flag is set if the module is in fine adjustment mode. An additional compensation loop in the firmware adjusts Vmeas to the user set value for Vset.";
const char* const kArcAvailable = "Arc detection is not available for all power supplies.";
const char* const kHardwareLimit = "This flag is set if the hardware voltage limit isn't in the correct range.";

// Takes a plain int because the map keys and the export loop count in numbers; the cast does not
// check that the number is a known type.
std::string name(int type) {
  return cDeviceProperty::getTypeAsString(static_cast<cDeviceProperty::property_type>(type), "");
}

using namespace deviceProperty;

// Both ends count, so between(5, 5, 5) is true. Callers pass enumerators, which makes the answer
// depend on their numeric order.
bool between(int type, int low, int high) { return type >= low && type <= high; }

// The families of flags with a help text, each a range of property types,
// and the words that introduce a flag of the family.
struct flagFamily {
  // Both ends belong to the family; a family of one type repeats it, as the second row of the
  // table does.
  int first;
  int last;
  const char* prefix;
};

// Membership follows the numeric value, not the name: a type whose number falls inside a row's
// range gets that row's heading, so inserting or renumbering property types can move a flag into
// or out of a family. The rows are searched from the top, and a type covered by two of them would
// take the earlier one.
constexpr flagFamily kFlagFamilies[] = {
    {type_channel_status_on, type_channel_status_current_limit_exceeded_271, "Channel status flag"},
    {type_channel_status_voltage_limit_exceeded, type_channel_status_voltage_limit_exceeded, "Chanel status flag"},
    {type_module_status_fine_adjustment_active, type_module_status_kill_enabled, "Module status flag"},
    {type_module_status_event_on, type_module_status_event_emergency_off, "Module status/event flag"},
    {type_crate_status_main_on, type_crate_status_supply_failure_2, "Crate status flag"},
    {type_module_event_power_supply_failure, type_module_event_temperature_high, "Module event flag"},
    {type_module_event_mask, type_module_event_mask_temperature_high, "Module event mask"},
    {type_channel_control_off, type_channel_control_set_voltage_ripple_measurement_on, "Channel control flag"},
    {type_channel_event_current_trip_occurred, type_channel_event_arc_management_error, "Channel event flag"},
    {type_channel_event_mask_current_trip, type_channel_event_mask_arc_management_error, "Channel event mask"},
    {type_module_control_clear_events, type_module_control_kill_enable, "Module control flag"},
};

// The result points into the constant table, so it stays valid and nobody owns it; null means that
// the type lies in no row.
const flagFamily* familyOf(int type) {
  for (const flagFamily& family : kFlagFamilies)
    if (between(type, family.first, family.last)) return &family;
  return nullptr;
}

// Having an entry means belonging to a family, not having paragraphs in flagTexts(): a family
// member without them still gets its heading and any closing sentences.
bool hasEntry(int type) { return familyOf(type) != nullptr; }

// Precondition: hasEntry(type) is true. The pointer from familyOf is used unchecked, and
// getFlagText sorts out the types without a family before it calls this.
const char* prefix(int type) { return familyOf(type)->prefix; }

// Flags whose help is their name alone.
bool nameOnly(int type) {
  // getFlagText asks this before it builds a heading, so for these types neither the prefix,
  // body() nor closing() is used. A help text added to the map for one of them shows only once its
  // case is removed here.
  switch (type) {
    case type_channel_status_on_236:
    case type_channel_status_output_quality_not_guaranteed:
    case type_channel_status_positive_polarity:
    case type_channel_status_manual_mode:
    case type_channel_status_ilimit_vlimit_exceeded:
    // Not the same type as the one ending in _271, which belongs to killsChannel() and gets a full
    // help text.
    case type_channel_status_current_limit_exceeded:
    case type_channel_status_current_control:
    case type_channel_status_voltage_control: return true;
    default: return false;
  }
}

// The help texts of the flags, keyed by the flag's property type number.
const std::map<int, paragraphs>& flagTexts() {
  // Built on the first call and kept until the program ends, so the names inserted for 270 and 579
  // are looked up once. The keys are bare numbers while the range tests use enumerators; if the
  // property types are renumbered, the compiler will not notice that the keys must follow. Within
  // a paragraph "\n" only breaks the line; the blank line between paragraphs comes from
  // getFlagText.
  static const std::map<int, paragraphs> bodies = {
      {235, {"The channel has been switched on."}},
      {239,
       {"This flag is set if an arc is detected on the output.", kKill,
        "If the \"Kill\" option is disabled, the number of arcs will be counted. If the maximum number of allowed arcs "
        "is reached, the channel is shut down\nand the status flag \"" + name(270) + "\" is set.",
        kArcAvailable}},
      {240, {kInput, "This flag is also reported to module level."}},
      {243,
       {"An external inhibit signal is detected on the inhibit pin.\nThe channel will be shut down according to the \"" +
        name(579) + "\" in the channel properties."}},
      {244, {"An external inhibit signal is detected on the inhibit pin."}},
      {245, {"Supervision limit hurt: The measured sense voltage Vmeas is too low."}},
      {246, {"Supervision limit hurt: The measured sense voltage Vmeas is too high."}},
      {247, {"Supervision limit hurt: The measured terminal voltage is too high."}},
      {248,
       {"This flag is set if Imeas exceeds Iset and the \"Kill\" option is enabled for the module or a delayed trip "
        "action has been defined.\nIf a delayed trip is used the flag will only be set after Imeas exceeded Iset for a "
        "user-defined delay time.",
        "If the \"Kill\" option isn't enabled for the module and no delayed trip action has been defined,\nthe module "
        "will operate in current control mode when the output current reaches Iset."}},
      {249, {"Supervision limit hurt: The measured current Imeas is too high."}},
      {250, {"Supervision limit hurt: The temperature of the power supply is too high."}},
      {251, {"Supervision limit hurt: The output power is too high."}},
      {252, {"The communication with the channel timed out."}},
      {253, {"The channel operates in current control mode: the output current has reached Iset."}},
      {254,
       {"The module option \"kill\" has been disabled and no delayed trip action has been defined:\nthis flag is set if "
        "the current defined for Iset is reached. The channel operates in current control mode.",
        "The module option \"kill\" has been enabled or a delayed trip action has been defined:\nthis flag is never "
        "set. A current trip will occur instead."}},
      {255, {"The output voltage of the channel is ramping."}},
      {256, {"The output voltage of the channel is ramping up."}},
      {257, {"The output voltage of the channel is ramping down."}},
      {258,
       {"This flag is set if the \"Kill\" option has been enabled for the module.",
        "If \"Kill\" is enabled, several channel status flags will lead to a shutdown of the channel.",
        "These status flags are TRIP, I LIMIT, V LIMIT, I BOUND, V BOUND."}},
      {259,
       {"The emergency off is triggered by the user. The channel is ramped down.\nThe emergency is handled "
        "exclusively by software. It has to be cleared before the channel can be switched on again."}},
      {260, {"The emergency off is triggered by the user. The channel is shut down without ramp."}},
      {261, {kFine, "Fine adjustment takes some time to be effective after having enabled the option."}},
      {262,
       {"The channel operates in voltage control mode: the output voltage follows Vset.",
        "This is the normal mode of operation of a channel that is switched on."}},
      {263,
       {"The current is measured in the low current range.", "The low range gives a higher resolution for small currents.",
        "The module switches between the ranges by itself."}},
      {264, {"This flag is set if | Imeas - Iset | > Ibound."}},
      {265,
       {"This flag is set if Imeas exceeds Iset and the \"Kill\" option is enabled for the module or a delayed trip "
        "action has been defined.\nIf a delayed trip is used the flag will only be set after Imeas exceeded Iset for a "
        "user-defined delay time.",
        "If the \"Kill\" option isn't enabled for the module and no delayed trip action has been defined,\nthe module "
        "will operate in current control mode when the output current reaches Iset."}},
      {269, {"This flag is set if | Vmeas - Vset | > Vbound."}},
      {270,
       {"This flag is set if the number of arcs detected on the output exceeded the maximum allowed number.",
        "The channel is shut down.", kArcAvailable}},
      {271, {"This flag is set if the current exceeds the value defined for the hardware current limit (Imax potentiometer)."}},
      {272, {"This flag is set if the voltage exceeds the value defined for the hardware voltage limit (Vmax potentiometer)."}},
      {273, {kFine, "Fine adjustment takes some time to be effective after having enabled the option."}},
      {274, {"The module has been inserted while the crate was switched on.", "The module has to be initialised again."}},
      {275, {"At least one channel of the module is switched on."}},
      {276, {"The module needs maintenance: its calibration or its service interval has expired."}},
      {277, {kHardwareLimit, "This flag is only used for HV distributor modules with current mirror."}},
      {278, {kInput, "The flag is set if at least one channel of the module reports an input error."}},
      {279,
       {"This flag is set if a critical event occurred in at least one channel.",
        "The concerned channel status flags are the following: I LIMIT, V LIMIT, TRIP, INHIBIT, V BOUND, I BOUND.",
        "Click on the concerned channel flag to see it's detailed description."}},
      {280, {"The output voltage of at least one channel of the module is ramping."}},
      {281,
       {"This flag is set if the safety loop is open.",
        "The SL connector on the front panel is potential free and requires an external 5-20 mA current to be "
        "closed.\nThe internal optocoupler has a voltage drop of approx. 3 V.\nThe safety loop needs to be activated by "
        "removing the jumper on the module's bottom side."}},
      {282,
       {"This flag is set if a module event is active and the masks have been set accordingly.",
        "The module events that will trigger this flag are: SAFETY, ... ."}},
      {283, {"The module reports an error.", "Look at the module and channel status flags for details."}},
      {284, {"This flag is set if the module's power supply fails."}},
      {285, {"The temperature of the module is too high."}},
      {286,
       {"This flag is set if the \"Kill\" option has been enabled for the module.",
        "If \"Kill\" is enabled, several channel status flags will lead to a shutdown of the channel.",
        "These status flags are TRIP, I LIMIT, V LIMIT, I BOUND, V BOUND, ARC."}},
      {352, {"The crate is switched on."}},
      {353, {"The main power of the crate is inhibited."}},
      {354, {"The crate accepts commands from its front panel only."}},
      {355, {"The input power of the crate has failed."}},
      {356, {"An channel error occurred. More details are available from the channel status flags."}},
      {357, {"A fan tray failure occurred."}},
      {358, {"A sensor of the crate has failed."}},
      {359, {"The VME system of the crate has failed."}},
      {360, {"A module is not compatible with the plug and play function of the crate."}},
      {361, {"The bus of the crate has been reset."}},
      {362, {"The crate's power supply runs with reduced power."}},
      {363, {"The crate's power supply has failed."}},
      {364, {"The crate's second power supply runs with reduced power."}},
      {365, {"The crate's second power supply has failed."}},
      {426, {"This flag is set if module's power supply fails."}},
      {444, {"The user switched the channel off."}},
      {445, {"The user switched the channel on."}},
      {446, {"The user cleared the emergency off of the channel."}},
      {447, {"The user triggered an emergency off."}},
      {448, {"The user cleared the events of the channel."}},
      {471, {"This flag is set if the end voltage was switched off."}},
      {472, {"This flag is set if the channel reached the end of its voltage ramp."}},
      {514, {"If this flag is set by the user, all module events will be cleared.", "Channel events will have to be cleared separately."}},
      {515, {"This flag tells the byte order the module uses for its data."}},
      {516,
       {"If this flag is set by the user, fine adjustment is turned on. An additional compensation loop in the firmware "
        "adjusts Vmeas to the user set value for Vset.",
        "After some processing time fine adjustment becomes effective and the correspondiing status flag is set."}},
      {517,
       {"If this flag is set by the user, several channel status flags will lead to a shutdown of the channel.",
        "These channel status flags are TRIP, I LIMIT, V LIMIT, I BOUND, V BOUND, ARC.",
        "See the description of these channel flags for more details."}},
  };
  return bodies;
}

// Picks the paragraphs between heading and closing sentences. The two range tests come first, so a
// map entry for a type in either range would not be reached.
paragraphs body(int type) {
  // All types in this range share one sentence, as a module event status only sums up the channel
  // flag of the same kind.
  if (between(type, type_module_status_event_on, type_module_status_event_emergency_off))
    return {"This flag is set if the corresponding channel flag is set for at least one of the\nmodule's channels."};
  if (between(type, type_module_event_mask, type_module_event_mask_temperature_high))
    return {"This flag defines if an event has to be cleared to switch a channel on again."};
  const std::map<int, paragraphs>& bodies = flagTexts();
  auto found = bodies.find(type);
  // A type without an entry yields no paragraphs, which is a normal case and not an error. find()
  // is used because the map is const and a lookup must not add to it.
  return found == bodies.end() ? paragraphs() : found->second;
}

// The channel events that block switching on again.
bool blockingChannelEvent(int type) {
  // Two single types plus one inclusive range. The result drives two sentences in closing(): that
  // the events must be cleared before switching on, and which module flags are set along with this
  // one.
  return type == type_channel_event_current_trip_occurred || type == type_channel_event_external_inhibit_detected ||
         between(type, type_channel_event_ibound_exceeded, type_channel_event_voltage_limit_exceeded);
}

// These types get the kKill sentence from closing(), so their map entries leave it out. The arc
// text 239 carries it in its own body; adding that type here would print the sentence twice.
bool killsChannel(int type) {
  return type == type_channel_status_ibound_exceeded || type == type_channel_status_vbound_exceeded ||
         type == type_channel_status_current_limit_exceeded_271 || type == type_channel_status_voltage_limit_exceeded;
}

// Events that latch: the user clears them.
bool latchedEvent(int type) {
  // Two single types and three inclusive ranges. A number that falls between the ranges gets no
  // sentence about clearing, so a new event type must be placed inside a range or named here.
  return type == type_module_event_live_insertion || type == type_module_event_maintenance_required ||
         between(type, type_module_event_input_error, type_module_event_temperature_high) ||
         between(type, type_channel_event_current_trip_occurred, type_channel_event_input_error) ||
         between(type, type_channel_event_emergency_off, type_channel_event_arc_management_error);
}

// Collects the general sentences that follow the flag's own paragraphs. The tests are independent,
// so several can apply, and the order of the push_back calls is the order on screen. A current
// trip event, for example, gets three: the latched sentence, the one about clearing the channel
// events, and the one about the module's sum flags. A flag that matches no test gets an empty
// list.
paragraphs closing(int type) {
  paragraphs out;
  // Kept in a variable because its two sentences are not adjacent: the emergency test stands
  // between them.
  const bool channelEvent = blockingChannelEvent(type);
  if (between(type, type_channel_event_mask_current_trip, type_channel_event_mask_arc_management_error))
    out.push_back("This flag defines how the corresponding event is reported at module level.");
  if (killsChannel(type)) out.push_back(kKill);
  if (latchedEvent(type))
    out.push_back("This flag is set if the corresponding status flag was active in the past. It must be cleared by the user.");
  if (channelEvent)
    out.push_back("The channel events have to be cleared before the channel can be switched on again.");
  // Covers the status flag and its event. The text keyed 259 makes the same point in its own body
  // and needs no line here.
  if (type == type_channel_status_emergency_off_260 || type == type_channel_event_emergency_off)
    out.push_back("The emergency has to be cleared before the channel can be switched on again.");
  if (channelEvent)
    out.push_back("If this flag is active the module's status flags \"Sum Error\" and \"Module Error\" will also be set.");
  return out;
}

}  // namespace

// Starts with an empty label and the marker at -1. The two general texts compare the marker with 0
// and 1, so the first request for either sets a text.
cZelTextDescription::cZelTextDescription(gtkOxWidget* parent, cZelGuiMainData& data)
    : oxTextWidget(parent, cOxString()), data_(data) {
  setAlignment(oxSystemSettings::cell_align_type(1));
}

// True means that the action was dealt with, even if the text was already showing. The export is
// the exception, as its result also tells whether the file was written; a false from it looks the
// same to the caller as an action not meant for this panel.
bool cZelTextDescription::executeAction(cZelAction& action) {
  switch (action.type) {
    case zel::act_flag_description:
      showFlagDescription(static_cast<int>(action.getIntArgument(0)));
      return true;
    case zel::act_clear_flag_description: clearFlagDescription(); return true;
    case zel::act_clear_snmp_flag_description: clearFlagDescriptionSnmp(); return true;
    case zel::act_generate_status_flag_text: return generateStatusFlagText(action);
    default:
      return false;
  }
}

// Hides the base class method of the same name, which it calls to show the text before it fits the
// height. Only lines with content are counted: "\nA\n\nB\n" has two, so with a text height of 15
// the panel needs 30. A minimum height of 200 then drops to 30, while one of 20 stays.
void cZelTextDescription::setLabel(const std::string& text) {
  oxTextWidget::setLabel(cOxString(text));
  unsigned lines = 0;
  size_t start = 0;
  // The comparison includes the end of the text so that a last line without "\n" is handled by the
  // same code. With start equal to the size, substr gives an empty string and the loop ends at the
  // break.
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty()) ++lines;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  int textHeight = 0, width = 0, height = 0;
  getWidgetTextHeight(textHeight);
  getWidgetMinimumSize(width, height);
  const int needed = static_cast<int>(lines) * textHeight;
  // A text with no filled line gives 0 and leaves the minimum height alone, where it would
  // otherwise collapse to nothing. The width is passed back unchanged.
  if (needed > 0 && needed < height) setWidgetMinimumSize(width, needed);
}

// Builds the text without touching a panel, in one of three forms: the bare name for a type
// outside the families, the bare name for a name-only flag, or heading, body and closing
// sentences.
std::string cZelTextDescription::getFlagText(int type) {
  // Must stay ahead of the call to prefix(), which dereferences the family. This form ends in a
  // newline, the name-only form below does not.
  if (!hasEntry(type)) return "\n" + name(type) + "\n";
  if (nameOnly(type)) return "\n" + name(type);
  // The heading ends its line, and each paragraph adds a newline before and after itself, which
  // leaves one blank line between them. A channel status flag with a single paragraph P becomes
  // "\nChannel status flag \"name\".\n\nP\n".
  std::string text = "\n" + std::string(prefix(type)) + " \"" + name(type) + "\".\n";
  for (const std::string& p : body(type)) text += "\n" + p + "\n";
  for (const std::string& p : closing(type)) text += "\n" + p + "\n";
  // The heading and each paragraph end in "\n", so this removes just the last line end and cannot
  // meet an empty string.
  if (type == type_module_status_sum_error) text.pop_back();
  return text;
}

// The marker is set here and not in setLabel, so a text passed straight to setLabel leaves it
// unchanged.
void cZelTextDescription::showFlagDescription(int type) {
  if (type == shown_) return;
  setLabel(getFlagText(type));
  shown_ = type;
}

void cZelTextDescription::clearFlagDescription() {
  if (shown_ == 0) return;
  // Decides on two paragraphs, the one about control flags at the top and the one about event
  // masks near the end, so that users who do not see those flags do not read about them.
  const bool offered = !data_.mFlagHideControlFlags;
  std::string text = "\n";
  if (offered)
    text += "Control flags are used to send a command to the hardware. They are activated by a user action.\n\n";
  text +=
      "Status flags show errors and information on the selected hardware. Error flags are shown red when active, "
      "information flags are shown in a different color.\n"
      "Status flags are transient. They are cleared by the firmware when the condition that triggers the flag is no "
      "longer true.\n\n"
      "Event flags show events that have occurred in the past, even if the status flag is no longer active.\n"
      "They are not cleared by the firmware. Instead they must be cleared by the user. \n\n"
      "When an error occurred, it might be necessary to clear all event flags before an output channel can be "
      "switched on again.\n";
  if (offered)
    text += "\nEvent mask flags are used to define a higher priority for the concerned events and to change how events "
            "are reported.\n";
  text += "\nNot all flags are used by every kind of power supply module.\n\nClick on a flag to see it's detailed description.";
  setLabel(text);
  shown_ = 0;
}

void cZelTextDescription::clearFlagDescriptionSnmp() {
  // Here 1 stands for the SNMP text. It differs from the other general text in treating status and
  // event flags as one kind, with the error flags cleared by the user and the information flags by
  // the firmware.
  if (shown_ == 1) return;
  const bool offered = !data_.mFlagHideControlFlags;
  std::string text = "\n";
  if (offered)
    text += "Control flags are used to send a command to the hardware. They are activated by a user action.\n\n";
  text +=
      "Status/Event flags show errors and information on the selected hardware.\n\n"
      "Error flags are shown red when active. They are not cleared by the firmware. Instead they must be cleared by "
      "the user. \n"
      "When an error occurred, it might be necessary to clear all event flags before an output channel can be "
      "switched on again.\n\n"
      "Information flags are shown in a different color. They are cleared by the firmware when the condition that "
      "triggers the flag is no longer true.\n";
  if (offered)
    text += "\nEvent mask flags are used to define a higher priority for the concerned events and to change how events "
            "are reported.\n";
  text += "\nNot all flags are used by every kind of power supply module.\n\nClick on a flag to see it's detailed description.";
  setLabel(text);
  shown_ = 1;
}

// Works in two stages: it first claims a new file name, then shows one flag after another in the
// panel and appends each label to the file. The panel is left on the last flag exported.
bool cZelTextDescription::generateStatusFlagText(cZelAction& action) {
  // With an empty folder the path would begin at "/" and the file would land in the root
  // directory.
  if (folder_.empty()) return false;
  // A name in a shared folder is only ever created here, never reused: a
  // file or link someone planted under it makes us take the next number.
  std::string path;
  int fd = -1;
  // Tries up to 100001 names: n = 0 gives "ox_status_flag_text.txt", n = 3 gives
  // "ox_status_flag_text_3.txt". The bound keeps a folder full of such files from holding the GUI
  // thread without end.
  for (unsigned n = 0; n <= 100000 && fd < 0; ++n) {
    path = folder_ + "/ox_status_flag_text" + (n == 0 ? std::string() : "_" + std::to_string(n)) + ".txt";
    // O_EXCL together with O_CREAT makes the check for the name and the creation one step, and
    // fails with EEXIST for a symbolic link too. Testing for the name first and opening afterwards
    // would leave a gap between the two.
    ox3::outputDoor::cOpened opened = ox3::outputDoor::open(path, O_WRONLY | O_CREAT | O_EXCL, 0600);
    // Only a taken name is worth another try. Other errors, such as a missing folder or no
    // permission, would return for the next number as well.
    if (!opened.isOpen() && opened.error() != EEXIST) return false;
    // From here the descriptor belongs to this function, which closes it at the end. After EEXIST
    // the value must be negative, or the loop would stop without a file.
    fd = opened.release();
  }
  if (fd < 0) return false;
  // Set as soon as the file exists, before anything is written, so the path alone does not tell
  // the caller that the text is complete; the return value does.
  action.setStringReturnValue(path, 0);
  bool written = true;
  // The last type visited, included by the loop below; a property type numbered above it is not
  // exported.
  constexpr int kHighestType = type_curve_index_11;
  for (int type = type_undefined; type <= kHighestType; ++type) {
    // The flags of the channel, module, event and crate status words.
    const int base = static_cast<int>(cDeviceProperty::getBaseType(static_cast<cDeviceProperty::property_type>(type)));
    if (base != type_status && base != type_module_status && base != type_event_status && base != type_crate_status)
      continue;
    // Goes through the panel so that the file holds just what a user would read. The label is read
    // back after this call, and the extra newline separates one flag's text from the next.
    showFlagDescription(type);
    const std::string text = getLabel() + "\n";
    // Once a write has failed, written stays false and the && skips further writes, while the loop
    // still runs to its end.
    written = written && ox3::outputWrites::writeAll(fd, text.data(), text.size()) == 0;
  }
  // Called whether or not the writes worked, so the descriptor is released. Its result counts
  // because a file system may report a failed write only on close.
  if (::close(fd) != 0) written = false;
  return written;
}

}  // namespace ox3
