// A lab engineer's bench of two serial modules polled side by side in the
// HV control edition, the serial-line walk's launcher storing both as the
// connections of the last run. One line goes quiet and another module
// answers on it: a ZUZ where a ZOZ was, or a ZOZ where a DIZ was. The
// program goes on polling the module beside it, and each module's page
// names only the module that answers on its port, read as the engineer
// reads it: the words of the page against the same words drawn by Pango.
// A line only in doubt (its questions garbled and refused, its answers
// held and then released late) keeps its module named; the module that
// takes the line afterwards is named in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/walk/serialLineTestSupport.h"
#include "tests/walk/walkTextReaderSupport.h"

namespace ox3::test::swappedLinesWalkTest {
namespace {

const std::string kHvControlTitle = "Marnel - Tuvo";

class swappedLinesWalk : public tSerialLinePeerWalk<::testing::Test> {
 protected:
  swappedLinesWalk() : tSerialLinePeerWalk("oxwalk", "oxsw") {}

  // The launcher puts the module `module` on ttyUSB40 and `beside` on
  // ttyUSB41 (the swap puts `swapTo` in the first one's place), stores both
  // and starts the HV control edition, whose window then fills the screen.
  void openBench(const std::string& module, const std::string& beside, const std::string& swapTo) {
    const std::vector<std::string> arguments{"--module=" + module, "--beside=" + beside, "--swap-to=" + swapTo,
                                             "--edition=hv_control", "--style=complete", folder.string(),
                                             OX_PROGRAM_FILE, "--hv_control"};
    ASSERT_NO_FATAL_FAILURE(openEdition(arguments, kHvControlTitle, false));
    ASSERT_TRUE(programEventually([&] { return requests("far-end-41") > 0 && requests("far-end") > 0; }, kWindowWait))
        << "the two stored modules were not both polled";
  }

  // --- the far ends ---
  size_t requests(const std::string& report) {
    const std::vector<std::string> lines = fileLines(folder / report);
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("request ", 0) == 0; }));
  }

  // --- the window ---
  cScreenRect tabStrip() const { return {frame.x + 2, frame.y + 372, frame.width - 4, 32}; }
  // The module's page: its name, serial number and state in the left
  // column over the channel list, and the list's headings.
  cScreenRect identity() const { return {frame.x + 70, frame.y + 408, 300, 56}; }
  cScreenRect headings() const { return {frame.x + 300, frame.y + 476, 700, 24}; }
  bool shows(const cScreenRect& strip, const std::string& text) { return reader.find(strip, text).width > 0; }
  // Brings ttyUSB40's page to the front. Its tab is the first port's,
  // right of "File Logger"'s: the two ports' names differ in a digit alone,
  // too little to tell them apart as ink, so the tab is pressed by its place;
  // a port's page is in front once its identity shows a name, whichever
  // module the line has.
  bool showFirstLinesPage() {
    constexpr int kIntoTheNextTab = 140;
    cScreenRect logger;
    if (!programEventually([&] { return (logger = reader.find(tabStrip(), "File Logger")).width > 0; },
                           kChangeWait))
      return false;
    user.pressAt(logger.x + logger.width + kIntoTheNextTab, logger.centreY());
    user.parkPointer();
    return programEventually([&] { return shows(identity(), "Name:"); }, kChangeWait) &&
           user.waitUntilStill(identity(), 5);
  }
  // Types the Vset into the first channel's cell of the page in front and
  // answers the edition's question before it writes; what did not come
  // is said.
  ::testing::AssertionResult typeFirstChannelsVset(const std::string& value) {
    const cScreenRect cell{frame.x + 410, frame.y + 523, 90, 14};
    if (!user.pressAndSeeTaken(cell))
      return ::testing::AssertionFailure() << "the Vset cell did not open: " << user.describePointer();
    user.typeText(value + "\n");
    const Window question = user.waitForWindow("Please Confirm", kChangeWait);
    if (question == 0 || !user.waitUntilSettled(question))
      return ::testing::AssertionFailure() << "the edition did not ask before writing: " << user.describePointer();
    user.x().focusWindow(question);
    user.x().type(XK_Return);
    user.parkPointer();
    if (!user.waitUntilGone("Please Confirm")) return ::testing::AssertionFailure() << "the question stayed";
    return ::testing::AssertionSuccess();
  }
  // Presses the tab that says the word, once it is found.
  bool showPage(const std::string& word) { return pressTabSaying(tabStrip(), word); }
  // A line of "Messages" says the text.
  bool messagesSay(const std::string& text) { return messageLinesSaying(text) > 0; }
  size_t messageLinesSaying(const std::string& text) {
    const cScreenRect list{frame.x + 200, frame.y + 440, frame.width - 210, frame.height - 460};
    size_t saying = 0;
    for (const cScreenRect& line : user.textLines(list))
      if (reader.find({line.x, line.y - 3, frame.width - 210, line.height + 6}, text).width > 0) ++saying;
    return saying;
  }
  // The page's head across both its columns: the module's name and serial
  // number on the left, its state on the right.
  cScreenRect pageHead() const { return {frame.x + 70, frame.y + 408, 900, 56}; }
  // The launcher reports "ended <status>" once the program has ended.
  bool alive() {
    const std::vector<std::string> lines = fileLines(folder / "far-end");
    return std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("ended ", 0) == 0; });
  }
};

// A ZOZ beside a DIZ; the ZOZ's line goes quiet and a ZUZ of another
// serial number answers on it. The program lives on and keeps polling the
// DIZ, and the line's page names the ZUZ, with the ZUZ's two current
// ranges in its channel list.
TEST_F(swappedLinesWalk, AZozSwappedForAZuzIsShownAsTheZuzWhileTheModuleBesideIsPolled) {
  ASSERT_NO_FATAL_FAILURE(openBench("zoz", "diz", "zuz"));
  ASSERT_TRUE(showFirstLinesPage()) << "the ZOZ's page did not come to the front";
  ASSERT_TRUE(programEventually([&] { return shows(identity(), "Name: quarn ZOZ"); }, kWindowWait))
      << "the ZOZ's page does not name it";
  ASSERT_NO_FATAL_FAILURE(swapTheModule());
  const size_t besideBefore = requests("far-end-41");
  EXPECT_TRUE(programEventually(
      [&] {
        return shows(identity(), "Name: quarn ZUZ") && shows(identity(), "Serial Number: 484391") &&
               shows(headings(), "Iset_1 [mA]");
      },
      kWindowWait))
      << "the line's page does not show the ZUZ that answers on it";
  EXPECT_TRUE(programEventually([&] { return requests("far-end-41") > besideBefore; }, kWindowWait))
      << "the module beside was not polled on after the swap";
  EXPECT_TRUE(alive()) << "the program ended: " << fileText(folder / "stderr.txt");
}

// A DIZ beside a ZUZ; the DIZ's line goes quiet and a ZOZ answers on it,
// which names no DIZ. The DIZ's page shows the port connecting and names
// no DIZ, neither its name nor its serial number, while the ZUZ beside is
// polled on.
TEST_F(swappedLinesWalk, ADizPageWhoseLineAZozTookShowsNoDizAsLive) {
  ASSERT_NO_FATAL_FAILURE(openBench("diz", "zuz", "zoz"));
  ASSERT_TRUE(showFirstLinesPage()) << "the DIZ's page did not come to the front";
  ASSERT_TRUE(programEventually(
      [&] { return shows(identity(), "Name: quarn DIZ") && shows(identity(), "Serial Number: 930020"); },
      kWindowWait))
      << "the DIZ's page does not name it";
  ASSERT_NO_FATAL_FAILURE(swapTheModule());
  const size_t besideBefore = requests("far-end-41");
  EXPECT_TRUE(programEventually(
      [&] {
        return shows(identity(), "Status: Connecting") && !shows(identity(), "quarn DIZ") &&
               !shows(identity(), "930020");
      },
      kWindowWait))
      << "the DIZ's page still names the DIZ after a ZOZ took its line";
  EXPECT_TRUE(programEventually([&] { return requests("far-end-41") > besideBefore; }, kWindowWait))
      << "the module beside was not polled on after the swap";
  EXPECT_TRUE(alive()) << "the program ended: " << fileText(folder / "stderr.txt");
}

// A ZOZ beside a DIZ; the ZOZ's line goes quiet, and a Vset typed into
// its channel list once a question went unanswered is said on "Messages"
// as not written, without the module. The same module answering again
// never gets it, however many passes it is polled for.
TEST_F(swappedLinesWalk, AVsetOnAQuietLineIsSaidNotWrittenAndNeverSent) {
  constexpr size_t kPassesWatched = 3;
  ASSERT_NO_FATAL_FAILURE(openBench("zoz", "diz", "zuz"));
  ASSERT_TRUE(showFirstLinesPage()) << "the ZOZ's page did not come to the front";
  ASSERT_TRUE(programEventually([&] { return shows(identity(), "Name: quarn ZOZ"); }, kWindowWait))
      << "the ZOZ's page does not name it";
  ASSERT_TRUE(farEndDid("stall", "stalled")) << "the launcher did not stall the module";
  ASSERT_TRUE(programEventually([&] { return requestsSince("stalled") >= 2; }, kWindowWait))
      << "the silent module was not asked again";

  ASSERT_TRUE(typeFirstChannelsVset("1501"));
  ASSERT_TRUE(showPage("Messages")) << "\"Messages\" did not come to the front";
  EXPECT_TRUE(programEventually([&] { return messagesSay("Vset 1501 V for channel 1 was not written"); }, kChangeWait))
      << "\"Messages\" did not say the Vset as not written";

  ASSERT_TRUE(farEndDid("normal", "normal")) << "the launcher did not make the module answer again";
  const auto passes = [&] {
    size_t count = 0;
    for (const std::string& line : fileLines(folder / "far-end")) {
      if (line == "normal") count = 0;
      if (line == "request U2") ++count;
    }
    return count;
  };
  EXPECT_TRUE(programEventually([&] { return passes() >= kPassesWatched; }, kWindowWait))
      << "the module was not polled on after it answered again";
  const std::vector<std::string> lines = fileLines(folder / "far-end");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.rfind("request D1=", 0) == 0; }),
            0)
      << "the Vset said as not written reached the module";
}

// A ZOZ beside a DIZ; its line goes quiet, so that who answers is in
// doubt, and then every question arrives garbled and the ZOZ refuses it.
// That is the ZOZ answering: its page keeps its name and serial number
// while it is asked who answers again and again, "Messages" says the
// connection lost on one line at most, not at every refusal,
// and the page shows it live again once its questions arrive whole. Once a
// DIZ, which names no ZOZ, takes the line, the page forgets the ZOZ.
TEST_F(swappedLinesWalk, AZozRefusingGarbledQuestionsKeepsItsNameUntilADizTakesItsLine) {
  constexpr size_t kRefusalsWatched = 3;
  ASSERT_NO_FATAL_FAILURE(openBench("zoz", "diz", "diz"));
  ASSERT_TRUE(showFirstLinesPage()) << "the ZOZ's page did not come to the front";
  ASSERT_TRUE(programEventually([&] { return shows(pageHead(), "Status: Ok"); }, kWindowWait))
      << "the ZOZ's page does not show it live";

  ASSERT_TRUE(farEndDid("stall", "stalled")) << "the launcher did not stall the module";
  ASSERT_TRUE(programEventually([&] { return requestsSince("stalled", "#") >= 1; }, kWindowWait))
      << "the program never asked who answers on the quiet line";
  ASSERT_TRUE(farEndDid("garble", "garbling")) << "the launcher did not garble the line";
  ASSERT_TRUE(programEventually([&] { return requestsSince("garbling", "#") >= kRefusalsWatched; }, kWindowWait))
      << "the ZOZ refusing its questions was not asked who answers again";
  EXPECT_TRUE(programEventually([&] { return shows(pageHead(), "Status: Connecting"); }, kChangeWait))
      << "the page of a ZOZ refusing every question does not show it in doubt";
  EXPECT_TRUE(shows(pageHead(), "Name: quarn ZOZ") && shows(pageHead(), "Serial Number: 484377"))
      << "the ZOZ refusing garbled questions lost its name";
  ASSERT_TRUE(showPage("Messages")) << "\"Messages\" did not come to the front";
  EXPECT_LE(messageLinesSaying("Connection lost."), 1u) << "the refusals were said as lost connections, one by one";

  ASSERT_TRUE(farEndDid("normal", "normal")) << "the launcher did not make the line whole again";
  ASSERT_TRUE(showFirstLinesPage()) << "the ZOZ's page did not come back to the front";
  EXPECT_TRUE(programEventually(
      [&] { return shows(pageHead(), "Status: Ok") && shows(pageHead(), "Serial Number: 484377"); }, kWindowWait))
      << "the ZOZ answering whole questions again is not shown live under its name";

  ASSERT_NO_FATAL_FAILURE(swapTheModule());
  EXPECT_TRUE(programEventually(
      [&] {
        return shows(pageHead(), "Name: Serial Device") && shows(pageHead(), "Status: Connecting") &&
               !shows(pageHead(), "484377");
      },
      kWindowWait))
      << "the line's page still names the ZOZ after a DIZ took its line";
  EXPECT_TRUE(alive()) << "the program ended: " << fileText(folder / "stderr.txt");
}

// A DO51R beside a ZOZ; its answers are held until it has been asked "ID"
// twice and then come all at once at 1,200 baud, every one late. The page
// keeps the amplifier named through the held spell and the late answers,
// and shows its state again. Once a ZOZ, which names no amplifier, takes
// the line, the page forgets the amplifier.
TEST_F(swappedLinesWalk, ADo51rWhoseAnswersComeLateKeepsItsNameUntilAZozTakesItsLine) {
  ASSERT_NO_FATAL_FAILURE(openBench("do51r", "zoz", "zoz"));
  ASSERT_TRUE(showFirstLinesPage()) << "the DO51R's page did not come to the front";
  ASSERT_TRUE(programEventually([&] { return shows(pageHead(), "Status: Switched Off"); }, kWindowWait))
      << "the DO51R's page does not show its state";

  ASSERT_TRUE(farEndDid("hold", "held")) << "the launcher did not hold the answers";
  ASSERT_TRUE(programEventually([&] { return requestsSince("held", "$YID") >= 2; }, kWindowWait))
      << "the amplifier whose answers are held was not asked \"ID\" twice";
  EXPECT_TRUE(shows(pageHead(), "Name: Vorlek DO51R")) << "the amplifier lost its name while its answers were held";
  ASSERT_TRUE(farEndDid("release", "released")) << "the launcher did not release the held answers";
  EXPECT_TRUE(programEventually(
      [&] { return shows(pageHead(), "Status: Switched Off") && shows(pageHead(), "Name: Vorlek DO51R"); },
      kWindowWait))
      << "the amplifier whose answers came late is not shown under its name again; the page shows its state: "
      << shows(pageHead(), "Status: Switched Off") << ", its name: " << shows(pageHead(), "Name: Vorlek DO51R")
      << ", no module: " << shows(pageHead(), "Name: Serial Device") << ", connecting: "
      << shows(pageHead(), "Status: Connecting");
  EXPECT_FALSE(shows(pageHead(), "Serial Device")) << "the page names no module after the late answers";

  ASSERT_NO_FATAL_FAILURE(swapTheModule());
  EXPECT_TRUE(programEventually(
      [&] {
        return shows(pageHead(), "Name: Serial Device") && shows(pageHead(), "Status: Connecting") &&
               !shows(pageHead(), "DO51R");
      },
      kWindowWait))
      << "the line's page still names the amplifier after a ZOZ took its line";
  EXPECT_TRUE(alive()) << "the program ended: " << fileText(folder / "stderr.txt");
}

// The same bench, its line answering wrong rather than swapped: echoing
// every byte, garbling, each answer one question late. A suite of its own,
// so that its minutes run beside the swaps'.
class wrongAnswersWalk : public swappedLinesWalk {
 protected:
  // The first line's page side bar, top to bottom: curves, table,
  // properties, then the switch of a module that has one.
  static constexpr size_t kSwitchIcon = 3;
  // Presses the switch in the page's side bar and answers the edition's
  // question before it writes; what did not come is said.
  ::testing::AssertionResult pressThePagesSwitch() {
    std::vector<cScreenRect> icons;
    if (!programEventually(
            [&] { return (icons = user.iconsDownBand({frame.x + 12, frame.y + 440, 36, 300})).size() > kSwitchIcon; },
            kChangeWait))
      return ::testing::AssertionFailure() << icons.size() << " icons in the page's side bar";
    user.pressAt(icons[kSwitchIcon].centreX(), icons[kSwitchIcon].centreY());
    const Window question = user.waitForWindow("Please Confirm", kChangeWait);
    if (question == 0 || !user.waitUntilSettled(question))
      return ::testing::AssertionFailure() << "the edition did not ask before switching: " << user.describePointer();
    user.x().focusWindow(question);
    user.x().type(XK_Return);
    user.parkPointer();
    if (!user.waitUntilGone("Please Confirm")) return ::testing::AssertionFailure() << "the question stayed";
    return ::testing::AssertionSuccess();
  }
  // Requests that reached the far end since its last report of `mark` and
  // start with `prefix`.
  size_t requestsStartingSince(const std::string& mark, const std::string& prefix) {
    size_t count = 0;
    for (const std::string& line : fileLines(folder / "far-end")) {
      if (line == mark) count = 0;
      if (line.rfind("request " + prefix, 0) == 0) ++count;
    }
    return count;
  }
};

// A DO51R beside a ZOZ; its line comes to echo every byte, at once and then
// after a quiet spell, the same amplifier answering between the two. Each
// time the page names no amplifier, a switch given there is said on
// "Messages" as not written, and no HV or setpoint frame reaches the echo;
// the amplifier answering again is named again.
TEST_F(wrongAnswersWalk, ADo51rLineThatOnlyEchoesGetsNoSwitchWithOrWithoutAQuietSpell) {
  ASSERT_NO_FATAL_FAILURE(openBench("do51r", "zoz", "zoz"));
  ASSERT_TRUE(showFirstLinesPage()) << "the DO51R's page did not come to the front";
  ASSERT_TRUE(programEventually([&] { return shows(pageHead(), "Name: Vorlek DO51R"); }, kWindowWait))
      << "the DO51R's page does not name it";
  for (const bool quietFirst : {false, true}) {
    SCOPED_TRACE(quietFirst ? "after a quiet spell" : "at once");
    if (quietFirst) {
      ASSERT_TRUE(farEndDid("stall", "stalled")) << "the launcher did not stall the amplifier";
      ASSERT_TRUE(programEventually([&] { return requestsSince("stalled", "$YID") >= 1; }, kWindowWait))
          << "the quiet amplifier was not asked \"ID\"";
      ASSERT_TRUE(farEndDid("normal", "normal"));
    }
    ASSERT_TRUE(farEndDid("answers echo", "answers echo")) << "the launcher did not make the line echo";
    EXPECT_TRUE(programEventually(
        [&] { return shows(pageHead(), "Name: Serial Device") && shows(pageHead(), "Status: Connecting"); },
        kWindowWait))
        << "the page still names the amplifier while its line only echoes";
    ASSERT_TRUE(pressThePagesSwitch());
    ASSERT_TRUE(programEventually([&] { return requestsSince("answers echo", "$YID") >= 3; }, kWindowWait))
        << "the echoing line was not asked who answers pass after pass";
    ASSERT_TRUE(showPage("Messages")) << "\"Messages\" did not come to the front";
    EXPECT_TRUE(programEventually(
        [&] { return messageLinesSaying("HV and amplifier was not written") == (quietFirst ? 2u : 1u); },
        kChangeWait))
        << "the switch given on the echoing line was not said as not written, once";
    EXPECT_EQ(requestsStartingSince("answers echo", "$YE") + requestsStartingSince("answers echo", "$YS"), 0u)
        << "an HV or setpoint frame reached the line that only echoes";

    ASSERT_TRUE(farEndDid("answers whole", "answers whole")) << "the launcher did not make the amplifier answer";
    ASSERT_TRUE(showFirstLinesPage()) << "the DO51R's page did not come back to the front";
    EXPECT_TRUE(programEventually([&] { return shows(pageHead(), "Name: Vorlek DO51R"); }, kWindowWait))
        << "the amplifier answering again is not named again";
  }
  EXPECT_TRUE(alive()) << "the program ended: " << fileText(folder / "stderr.txt");
}

// A ZOZ beside a DIZ. A Vset typed while its line garbles every question is
// refused by the ZOZ, and "Messages" names it with the module that did not
// take it. Then each answer comes one question late: the ZOZ stays named,
// its connection is said lost on one line, not again and again, and once
// its answers come in step the page shows it live.
TEST_F(wrongAnswersWalk, AZozLineThatRefusesAWriteAndThenAnswersLateSaysEachOnce) {
  constexpr size_t kIdentityAsked = 8;
  ASSERT_NO_FATAL_FAILURE(openBench("zoz", "diz", "zuz"));
  ASSERT_TRUE(showFirstLinesPage()) << "the ZOZ's page did not come to the front";
  ASSERT_TRUE(programEventually(
      [&] { return shows(pageHead(), "Name: quarn ZOZ") && shows(pageHead(), "Status: Ok"); }, kWindowWait))
      << "the ZOZ's page does not show it live";

  ASSERT_TRUE(farEndDid("garble", "garbling")) << "the launcher did not garble the line";
  ASSERT_TRUE(typeFirstChannelsVset("1501"));
  ASSERT_TRUE(showPage("Messages")) << "\"Messages\" did not come to the front";
  EXPECT_TRUE(programEventually(
      [&] { return messagesSay("Vset 1501 V for channel 1 was not taken by quarn ZOZ"); }, kWindowWait))
      << "the Vset the ZOZ refused was not named on \"Messages\"";
  ASSERT_TRUE(farEndDid("normal", "normal")) << "the launcher did not make the line whole again";

  ASSERT_TRUE(farEndDid("answers behind", "answers behind")) << "the launcher did not make the answers late";
  ASSERT_TRUE(programEventually([&] { return messageLinesSaying("Connection lost.") >= 1; }, kWindowWait))
      << "the line one question late was never said lost";
  ASSERT_TRUE(programEventually([&] { return requestsSince("answers behind", "#") >= kIdentityAsked; }, kWindowWait))
      << "the ZOZ answering late was not asked who answers again and again";
  EXPECT_EQ(messageLinesSaying("Connection lost."), 1u) << "a line one question late is said lost again and again";
  ASSERT_TRUE(showFirstLinesPage()) << "the ZOZ's page did not come back to the front";
  EXPECT_TRUE(shows(pageHead(), "Name: quarn ZOZ")) << "the ZOZ answering late lost its name";

  ASSERT_TRUE(farEndDid("answers whole", "answers whole")) << "the launcher did not make the answers come in step";
  EXPECT_TRUE(programEventually([&] { return shows(pageHead(), "Status: Ok"); }, kWindowWait))
      << "the ZOZ answering in step again is not shown live";
  EXPECT_TRUE(alive()) << "the program ended: " << fileText(folder / "stderr.txt");
}

}  // namespace
}  // namespace ox3::test::swappedLinesWalkTest
