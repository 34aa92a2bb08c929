/*
 * Checks how a list of curves is offered, served and received as clipboard or drag data. Some
 * tests put the data object on the real clipboard and read it back through a second X client,
 * others ask the object directly for one target. The shared state is the configuration: it holds
 * separate lists for copy and drag, the export table, the text mode and the host's string
 * callback, so each test sets up what it needs before asking for data. The last tests take the
 * receiving side, where a target name and its bytes go in and a normalised name and content come
 * out.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/viewer/table/tableTestSupport.h"
#include "viewer/shell/wxCurveListDataObject.h"

namespace ox3::test {
namespace {

// What a second X client reads from the CLIPBOARD under one target; our
// process serves it meanwhile from its main loop.
std::string curveListXclip(const oxTestTempDirectory& dir, const std::string& target) {
  // Every call names the same output file, so each result is handed back as a string that later
  // calls do not touch.
  return xclipClipboard(target, dir / "xclip.out");
}

// The curve names of an XML curve list, in order; "!" when it does not parse.
std::vector<std::string> curveListNames(const std::string& xml, std::string* instance = nullptr) {
  // The marker "!" keeps broken XML apart from a valid list without curves, which gives an empty
  // vector. The string behind instance is written only if the attribute exists.
  tinyxml2::XMLDocument document;
  if (document.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS) return {"!"};
  const tinyxml2::XMLElement* root = document.FirstChildElement("ox_didivov_curve_list");
  if (root == nullptr) return {"!"};
  if (instance != nullptr && root->Attribute("instance_id")) *instance = root->Attribute("instance_id");
  std::vector<std::string> names;
  // A curve without a name still adds an empty string, so the number and order of the entries stay
  // visible.
  for (const tinyxml2::XMLElement* e = root->FirstChildElement("curve"); e; e = e->NextSiblingElement("curve"))
    names.push_back(e->Attribute("name") ? e->Attribute("name") : "");
  return names;
}

// Lower-case digits without prefix or padding, for example 255 becomes "ff"; the internal target
// name ends in this form.
std::string curveListHex(uint32_t value) {
  std::ostringstream text;
  text << std::hex << value;
  return text.str();
}

class curveListDataObjectFixture : public tableFixture {
 protected:
  void SetUp() override {
    tableFixture::SetUp();
    // A skip or fatal failure in the base SetUp() only returns from that function, so it has to be
    // looked for here before its objects are used.
    if (IsSkipped() || HasFatalFailure()) return;
    OX_SKIP_WITHOUT_NGSPICE();
    tran = simulate(curvesTransientCircuit, "tran.raw");
    ASSERT_NE(tran, nullptr);
  }
  // Created on the heap because the clipboard goes on serving the object after the call that hands
  // it over; the tests do not delete it.
  wxCurveListDataObject* make(bool forDrag) { return new wxCurveListDataObject(*app, &configuration, forDrag); }
  std::string curveName(unsigned k) const { return tran->mVariables[k].name; }

  cCurvePlotDataSection* tran = nullptr;
};

TEST_F(curveListDataObjectFixture, TableCopyOffersEveryTargetToAnotherProgram) {
  // Curve k ends up in column k + 1, so columns 1 and 3 selected below are curves 0 and 2. The
  // second selectCol() passes false and so adds to the selection.
  for (unsigned k = 0; k < 3; ++k) ASSERT_TRUE(add(tran, k));
  table->selectCol(1, true);
  table->selectCol(3, false);
  table->copySelectedCurvesToClipboard(false, false);
  wxCurveListDataObject* object = make(false);
  object->setTablePtr(table);
  // Taken before the object is handed to the clipboard, so the test need not touch the object
  // afterwards.
  const std::string internal = object->getInternalFormatName();
  app->getClipboard().setClipboardData(object);

  const std::string targets = curveListXclip(dir, "TARGETS");
  // The line break is part of the search, so that "marnel/didIvovXml" is not found merely as the
  // start of "marnel/didIvovXmlSpice".
  for (const std::string& expected : {internal, std::string("marnel/didIvovXml"), std::string("marnel/didIvovXmlSpice"),
                                      std::string("text/plain"), std::string("UTF8_STRING"), std::string("STRING"),
                                      std::string("text/html")})
    EXPECT_NE(targets.find(expected + "\n"), std::string::npos) << expected << " in\n" << targets;

  const uint32_t identity = configuration.instanceIdentity();
  EXPECT_EQ(internal, "marnel/didIvov" + curveListHex(identity));
  const std::string payload = curveListXclip(dir, internal);
  // Exactly the four bytes of the identity, checked before memcpy reads them.
  ASSERT_EQ(payload.size(), 4u);
  uint32_t received = 0;
  std::memcpy(&received, payload.data(), 4);
  EXPECT_EQ(received, identity);

  std::string instance;
  const std::vector<std::string> names = curveListNames(curveListXclip(dir, "marnel/didIvovXml"), &instance);
  EXPECT_EQ(names, (std::vector<std::string>{curveName(0), curveName(2)}));
  // The XML carries the identity in decimal, while the target name above has it in hexadecimal.
  EXPECT_EQ(instance, std::to_string(identity));

  // The selected columns as separated text: a header and one row per
  // sample that ngspice wrote.
  const std::string text = curveListXclip(dir, "UTF8_STRING");
  const rawPlot written = decoded("tran.raw");
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  // The last row ends in a line break too: 100 samples would give 101 breaks, one of them for the
  // header.
  EXPECT_EQ(lines, written.points + 1) << text.substr(0, 200);
  EXPECT_NE(text.find(curveName(2)), std::string::npos);
  EXPECT_EQ(text.find(curveName(1)), std::string::npos) << "an unselected column";
  const std::string html = curveListXclip(dir, "text/html");
  EXPECT_NE(html.find("<TABLE"), std::string::npos) << html.substr(0, 200);
  EXPECT_NE(html.find(curveName(2)), std::string::npos);
}

// A copy lists the copied curves, a drag the dragged ones, whatever the
// other list holds.
TEST_F(curveListDataObjectFixture, CopyAndDragListTheirOwnEntries) {
  // The two lists are given different curves, 1 for the copy and 0 for the drag, so an object that
  // reads the wrong list shows the wrong name.
  configuration.initCopyOperation();
  configuration.addEntry(wxCurveDescription(tran, 1), 0, false, this,
                         zeruZarurereClipBoard::complex_data_conversion_type(8));
  configuration.initDragAndDropCopyOperation();
  configuration.addDragAndDropEntry(wxCurveDescription(tran, 0));

  wxCurveListDataObject* copy = make(false);
  copy->setFlagEnableUseOfTmpTable(false);
  app->getClipboard().setClipboardData(copy);
  EXPECT_EQ(curveListNames(curveListXclip(dir, "marnel/didIvovXml")), std::vector<std::string>{curveName(1)});
  EXPECT_EQ(curveListXclip(dir, "TARGETS").find("text/plain"), std::string::npos)
      << "no plain text without the clipboard's export table";

  // Asked directly instead of through X, so a local object is enough here.
  wxCurveListDataObject drag(*app, &configuration, true);
  drag.setFlagEnableUseOfTmpTable(true);
  unsigned length = 0;
  const void* xml = drag.oxDataObjectVirtualGetDataAll("marnel/didIvovXml", 0, oxSystemSettings::dnd_all, length);
  ASSERT_NE(xml, nullptr);
  EXPECT_EQ(curveListNames(std::string(static_cast<const char*>(xml), length)),
            std::vector<std::string>{curveName(0)});
  // A drag answers nothing to a request marked as coming from inside.
  for (const std::string& target : {drag.getInternalFormatName(), std::string("marnel/didIvovXml")})
    EXPECT_EQ(drag.oxDataObjectVirtualGetDataAll(target, 0, oxSystemSettings::dnd_internal, length), nullptr);
  // The refusal also sets the length to 0; it still held the size of the XML served before.
  EXPECT_EQ(length, 0u);
}

// The clipboard's export table makes the text of a plot copy; the file
// name of a browser drag is served and marked as asked for.
TEST_F(curveListDataObjectFixture, ExportTableTextAndFileNames) {
  // The copy object gets no table of its own, so the text has to come from this one.
  configuration.exportTable = table;
  configuration.initCopyOperation();
  configuration.addEntry(wxCurveDescription(tran, 1), 0, false, this,
                         zeruZarurereClipBoard::complex_data_conversion_type(8));
  wxCurveListDataObject copy(*app, &configuration, false);
  copy.setFlagEnableUseOfTmpTable(false);
  copy.setFileName(path("tran.raw"));
  unsigned length = 0;
  const void* text = copy.oxDataObjectVirtualGetDataAll("text/plain", 0, oxSystemSettings::dnd_all, length);
  ASSERT_NE(text, nullptr);
  const std::string served(static_cast<const char*>(text), length);
  EXPECT_NE(served.find(curveName(1)), std::string::npos) << served.substr(0, 200);
  // Serving the text filled the export table with the one copied curve.
  EXPECT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 1u);

  // Still false after the text request, so it is the request for the file name that sets it.
  EXPECT_FALSE(configuration.flagFileNameRequested);
  const void* name = copy.oxDataObjectVirtualGetDataAll("text/uri-list", 0, oxSystemSettings::dnd_all, length);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::string(static_cast<const char*>(name), length), path("tran.raw"));
  EXPECT_TRUE(configuration.flagFileNameRequested);
  // Taken back at the end so that the configuration does not keep a pointer to the fixture's
  // table.
  configuration.exportTable = nullptr;
}

// Text mode, the host's drag string and wide text.
TEST_F(curveListDataObjectFixture, PlainAndWideTextFollowTextModeAndHost) {
  configuration.initDragAndDropCopyOperation();
  configuration.addDragAndDropEntry(wxCurveDescription(tran, 1));
  wxCurveListDataObject drag(*app, &configuration, true);
  drag.setFlagEnableUseOfTmpTable(true);
  configuration.flagTextMode = true;
  unsigned length = 0;
  // A null buffer asks for the length only, yet the list string is built and can be read on the
  // next line.
  ASSERT_TRUE(drag.oxDataObjectVirtualGetDataText(nullptr, length, oxSystemSettings::dnd_all));
  // Curve 1 is written as 2 because the index in this form counts the one sweep first.
  EXPECT_EQ(std::string(drag.curveListString()), "waveform(\"" + tran->completeName(false) + "\", 2)");
  configuration.flagTextMode = false;

  configuration.defineDragStringGeneration(nullptr, [](void*, const char*) -> const char* { return "abc"; });
  // Filled with a known byte so that a write past the end of the text can be seen. The buffer must
  // hold at least the 16 bytes written below.
  std::vector<char> wide(32, '\x55');
  ASSERT_TRUE(drag.oxDataObjectVirtualGetDataWideText(wide.data(), length));
  // Three characters of four bytes each: the length leaves out the terminator, although it is
  // written as well.
  EXPECT_EQ(length, 12u);
  const char32_t expected[] = {U'a', U'b', U'c', 0};
  EXPECT_EQ(std::memcmp(wide.data(), expected, 16), 0);
  EXPECT_EQ(wide[16], '\x55') << "nothing beyond the terminating character";

  // Null from the host means no answer, and the text falls back to the curve list, which is longer
  // than the 12 bytes of "abc".
  configuration.defineDragStringGeneration(nullptr, [](void*, const char*) -> const char* { return nullptr; });
  ASSERT_TRUE(drag.oxDataObjectVirtualGetDataWideText(nullptr, length));
  EXPECT_GT(length, 12u) << "a host without an answer leaves the curve list";
}

}  // namespace

// Identities: two viewers of one process never share an internal target,
// and what a drop carries is compared with the receiver's identity, never
// taken as the address of a configuration.
TEST(curveListDataObject, IdentitiesNameTargetsAndReceivedOnesAreOnlyCompared) {
  OX_REQUIRE_DISPLAY();
  gtkApplicationRoot app;
  wxZeruZarurereConfiguration first;
  wxZeruZarurereConfiguration second;
  EXPECT_NE(first.instanceIdentity(), second.instanceIdentity());
  EXPECT_NE(wxCurveListDataObject::getInternalDndFormatStr(&first),
            wxCurveListDataObject::getInternalDndFormatStr(&second));
  // Without a configuration the identity part is 0, so the name is still well formed.
  EXPECT_EQ(wxCurveListDataObject::getInternalDndFormatStr(nullptr), "marnel/didIvov0");

  wxCurveListDataObject receiver(app, &first, false);
  const uint32_t other = second.instanceIdentity();
  const std::string otherName = wxCurveListDataObject::getInternalDndFormatStr(&second);
  // Eight bytes, as an address would be, are refused.
  const uint64_t wide = 0x00007fff12345678ull;
  // The target name is acceptable, so it is the size that leads to the refusal, and no identity is
  // stored.
  EXPECT_FALSE(receiver.oxDataObjectVirtualSetDataAll(otherName, 0, reinterpret_cast<const char*>(&wide), 8));
  EXPECT_FALSE(receiver.checkReceivedInternalIdentity());
  // A target named after another viewer is accepted; whose data it is gets decided afterwards by
  // comparing identities.
  ASSERT_TRUE(receiver.oxDataObjectVirtualSetDataAll(otherName, 0, reinterpret_cast<const char*>(&other), 4));
  EXPECT_EQ(receiver.getReceivedIdentity(), other);
  EXPECT_FALSE(receiver.checkReceivedFrom(&first));
  EXPECT_TRUE(receiver.checkReceivedFrom(&second));
  // Sent under the receiver's own target name, which makes no difference: the bytes are stored,
  // but they do not equal the identity of first.
  const uint32_t garbage = 0xdeadbeef;
  ASSERT_TRUE(receiver.oxDataObjectVirtualSetDataAll(receiver.getInternalFormatName(), 0,
                                                     reinterpret_cast<const char*>(&garbage), 4));
  EXPECT_FALSE(receiver.checkReceivedFrom(&first));
}

TEST(curveListDataObject, ReceivedTargetsAreNormalised) {
  OX_REQUIRE_DISPLAY();
  gtkApplicationRoot app;
  wxZeruZarurereConfiguration configuration;
  // Three characters of four bytes each, 12 bytes in all and no terminator, so the receiver has to
  // go by the size it is given. The result is UTF-8, where the middle character takes two bytes.
  const char32_t wideText[] = {U'v', U'\u00b5', U'('};
  struct {
    std::string target;
    std::string data;
    bool accepted;
    std::string name;
    std::string stored;
  } cases[] = {
      {"UTF8_STRING", "v(out)", true, "text/plain", "v(out)"},
      {"STRING", "v(in)", true, "text/plain", "v(in)"},
      {"text/html", "<b>x</b>", true, "text/html", "<b>x</b>"},
      {"DROPFILES_DND", "/tmp/a.raw", true, "text/uri-list", "/tmp/a.raw"},
      {"marnel/didIvovXml", "<x/>", true, "marnel/didIvovXml", "<x/>"},
      {"marnel/didIvovXmlSpice", "<s/>", true, "marnel/didIvovXmlSpice", "<s/>"},
      {"UTF16_STRING", std::string(reinterpret_cast<const char*>(wideText), sizeof wideText), true, "text/plain",
       "v\xc2\xb5("},
      {"image/png", "\x89PNG", false, "", ""},
  };
  for (const auto& c : cases) {
    // A new receiver for each case, so nothing accepted earlier can show up in the refused one,
    // which must leave name and data empty.
    wxCurveListDataObject receiver(app, &configuration, false);
    EXPECT_EQ(receiver.oxDataObjectVirtualSetDataAll(c.target, 0, c.data.data(), unsigned(c.data.size())),
              c.accepted)
        << c.target;
    EXPECT_EQ(receiver.getReceivedFormatName(), c.name) << c.target;
    EXPECT_EQ(receiver.getReceivedData(), c.stored) << c.target;
  }
}

}  // namespace ox3::test
