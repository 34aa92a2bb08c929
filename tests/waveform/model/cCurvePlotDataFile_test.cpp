/*
 * Checks what a cCurvePlotDataFile keeps: an ordered list of sections, one record for each named
 * file, and a registry of shared data types. Sections point to file records and curves point to
 * registered types, so many checks compare addresses rather than contents. Identifiers, positions
 * and file indices are separate numberings: positions shift when something is inserted or removed,
 * while the other two stay with their object. Real files on disk are written only for the path and
 * comparison tests.
 */
#include "waveform/model/cCurvePlotDataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/oxTestTempDirectory.h"
#include "waveform/model/cPostProcessCurveDescription.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;

TEST(cCurvePlotDataFileTest, SectionIdentifiersAndPositions) {
  cCurvePlotDataFile root;
  EXPECT_EQ(root.sectionCount, 0u);
  cCurvePlotDataSection* first = root.addDataSection("a", "f1");
  cCurvePlotDataSection* second = root.addDataSection("b", "f1");
  // Identifiers count up from 100 and positions from 0. Both sections name the file f1 and so
  // share one file record.
  EXPECT_EQ(first->mIdentifier, 100u);
  EXPECT_EQ(second->mIdentifier, 101u);
  EXPECT_EQ(first->mFileDbSupport, second->mFileDbSupport);
  EXPECT_EQ(root.getDataSectionFromIndex(2), nullptr);
  EXPECT_EQ(root.getDataSectionFromIndex(1), second);
  EXPECT_EQ(root.findSectionFromId(101), second);
  root.removeDataSection(second);
  // The identifier 101 of the removed section is not handed out again; only clear starts the count
  // over at 100.
  EXPECT_EQ(root.addDataSection("c", "f1")->mIdentifier, 102u);
  root.clear();
  EXPECT_EQ(root.addDataSection("d", "f1")->mIdentifier, 100u);
}

TEST(cCurvePlotDataFileTest, FileRecordsShortNamesAndIndices) {
  test::oxTestTempDirectory dir;
  ASSERT_TRUE(dir.ok());
  std::filesystem::create_directories(dir / "a");
  std::filesystem::create_directories(dir / "b");
  std::filesystem::create_directories(dir / "c");
  for (const char* sub : {"a", "b", "c"}) std::ofstream((dir / sub / "w.raw").string()) << "x\n";
  cCurvePlotDataFile root;
  cFileDbSupport& a = root.findDbSupport((dir / "a" / "w.raw").string());
  cFileDbSupport& b = root.findDbSupport((dir / "b" / "w.raw").string());
  EXPECT_EQ(a.displayName, "w.raw");
  // The short name w.raw is taken by the file in directory a, so the second one is told apart by a
  // number.
  EXPECT_EQ(b.displayName, "w.raw (2)");
  EXPECT_EQ(&root.findDbSupport((dir / "a" / "w.raw").string()), &a);
  // An existing record keeps its file kind: asking for the same path with another kind throws
  // instead of changing it.
  EXPECT_THROW(root.findDbSupport((dir / "a" / "w.raw").string(), fileDbSupport::db_pwf), cLoggedException);
  root.removeDbSupport((dir / "a" / "w.raw").string());
  // One record has been removed, yet the new one gets 3, so a freed file index is not reused.
  EXPECT_EQ(root.findDbSupport((dir / "c" / "w.raw").string()).fileIndex, 3u);
  // An empty path never finds an earlier record. Each call creates another one, hence 4 and then
  // 5.
  EXPECT_EQ(root.findDbSupport("").fileIndex, 4u);
  EXPECT_EQ(root.findDbSupport("").fileIndex, 5u);
  EXPECT_THROW(root.dbFile(9), cLoggedException);
  // The const overload cannot create a record, so an unknown name is an error here.
  EXPECT_THROW(static_cast<const cCurvePlotDataFile&>(root).findDbSupport("none"), cLoggedException);
  unsigned index = 9;
  // The path is compared in normalized form, so the extra dot does not matter. The result is the
  // position in the list, 0 after the removal of the first record, and not the file index.
  EXPECT_TRUE(root.getDbSupportIndexFromName((dir / "b" / "." / "w.raw").string(), index));
  EXPECT_EQ(index, 0u);

  cCurvePlotDataSection* used = root.addDataSection("s", (dir / "b" / "w.raw").string());
  // A record that a section still points to survives the call, which keeps mFileDbSupport valid.
  root.removeDbSupport((dir / "b" / "w.raw").string());
  EXPECT_EQ(used->mFileDbSupport, &b);
  EXPECT_TRUE(root.checkIfFileHasAlreadyBeenOpened((dir / "b" / "w.raw").string()));
  EXPECT_FALSE(root.checkIfFileHasAlreadyBeenOpened((dir / "a" / "w.raw").string()));
}

TEST(cCurvePlotDataFileTest, InsertingAndRemovingSections) {
  cCurvePlotDataFile root;
  cCurvePlotDataSection* box1 = root.insertNewToolBoxSection("t1", "box", fileDbSupport::db_tool_box);
  cCurvePlotDataSection* box2 = root.insertNewToolBoxSection("t2", "box", fileDbSupport::db_tool_box);
  cCurvePlotDataSection* plain = root.addDataSection("p", "file");
  // Tool box sections stay together at the front: t3 is added after the plain section but lands at
  // position 2, ahead of it.
  cCurvePlotDataSection* box3 = root.insertNewToolBoxSection("t3", "box", fileDbSupport::db_tool_box);
  EXPECT_EQ(root.getDataSectionFromIndex(0), box1);
  EXPECT_EQ(root.getDataSectionFromIndex(1), box2);
  EXPECT_EQ(root.getDataSectionFromIndex(2), box3);
  EXPECT_EQ(root.getDataSectionFromIndex(3), plain);
  // A null reference section means the very front.
  cCurvePlotDataSection* front = root.insertDataSection(nullptr, "front", "file", fileDbSupport::db_none);
  EXPECT_EQ(front, root.getDataSectionFromIndex(0));
  // This section does not belong to the root. As an insertion point it leads to appending at the
  // end.
  cCurvePlotDataSection outside("x", nullptr, 1);
  cCurvePlotDataSection* back = root.insertDataSection(&outside, "back", "file", fileDbSupport::db_none);
  EXPECT_EQ(back, root.getDataSectionFromIndex(root.sectionCount - 1));
  EXPECT_EQ(root.getNumberOfToolBoxSections(), 3u);

  // The list is worked through in order and ends at the first section the root does not know. Only
  // front is removed, box2 stays, and six sections become five.
  EXPECT_FALSE(root.removeDataSections({front, &outside, box2}));
  EXPECT_EQ(root.sectionCount, 5u);
  EXPECT_EQ(root.getDataSectionFromIndex(0), box1);
  // The argument is the number of sections to keep, not to remove: five go down to two.
  root.removeLastDataSection(2);
  EXPECT_EQ(root.sectionCount, 2u);
}

TEST(cCurvePlotDataFileTest, ClosingInTwoPhases) {
  cCurvePlotDataFile root;
  cCurvePlotDataSection* emptied = root.addDataSection("k49", "b49", fileDbSupport::db_tool_box_other);
  cCurvePlotDataSection* held = root.addDataSection("held", "b50", fileDbSupport::db_tool_box);
  // Only the identifier is kept, because the section itself is gone after closing and a pointer to
  // it would dangle.
  const unsigned free50 = root.insertNewToolBoxSection("free", "b50", fileDbSupport::db_tool_box)->mIdentifier;
  root.addDataSection("plain", "plain.raw");
  const cCurvePlotDataType* type = root.addType("v", data_double, curvePlotDataType::volt);
  emptied->addVariable(type, "a");
  held->addVariable(type, "b");
  // A curve still referenced is what makes the veto below spare this section.
  held->mVariables[0].referenceCount = 1;
  root.markAllSectionsAndFiles(true);
  // The veto has to run between marking and closing: it works on marks already set, and closing
  // acts on those that are left.
  root.vetoClosingOnToolBoxSectionsStillInUse();
  EXPECT_EQ(root.getNbOfFilesExceptToolBox(), 1u);
  root.closeMarkedFilesAndSectionsExceptToolBox();
  // Of four sections two remain. The one of kind db_tool_box_other stays but loses its curves, and
  // the one in use keeps its curve; the unused tool box section and the plain one are removed.
  EXPECT_EQ(root.sectionCount, 2u);
  EXPECT_EQ(root.findSectionFromId(free50), nullptr);
  EXPECT_TRUE(emptied->mVariables.empty());
  EXPECT_EQ(held->mVariables.size(), 1u);
  EXPECT_EQ(root.findDbSupportPtr("plain.raw"), nullptr);
  EXPECT_NE(root.findDbSupportPtr("b49"), nullptr);
}

TEST(cCurvePlotDataFileTest, ExactFileComparison) {
  test::oxTestTempDirectory dir;
  auto write = [&dir](const char* name, const std::string& text) {
    // Binary mode writes the line ends exactly as given, on platforms that translate them too.
    std::ofstream((dir / name).string(), std::ios::binary) << text;
    return (dir / name).string();
  };
  const std::string lf = write("lf", "a 1\nb 2\n");
  const std::string crlf = write("crlf", "a 1\r\nb 2\r\n");
  const std::string gaps = write("gaps", "a 1\n\n\nb 2");
  const std::string more = write("more", "a 1\nb 2\nc 3\n");
  const std::string other = write("other", "a 1\nb 3\n");
  EXPECT_TRUE(cCurvePlotDataFile::compareTwoFilesExact(lf, crlf));
  // Empty lines and a missing last line end do not count as differences.
  EXPECT_TRUE(cCurvePlotDataFile::compareTwoFilesExact(crlf, gaps));
  EXPECT_FALSE(cCurvePlotDataFile::compareTwoFilesExact(lf, more));
  // The longer file is tried on both sides, so leftover lines must be noticed in either one.
  EXPECT_FALSE(cCurvePlotDataFile::compareTwoFilesExact(more, lf));
  EXPECT_FALSE(cCurvePlotDataFile::compareTwoFilesExact(lf, other));
  // A file that cannot be opened compares as different and raises nothing.
  EXPECT_FALSE(cCurvePlotDataFile::compareTwoFilesExact(lf, (dir / "none").string()));
}

TEST(cCurvePlotDataFileTest, TypeRegistry) {
  cCurvePlotDataFile root;
  // With an undefined unit the name decides: v(a) gives volt, so the next call, which asks for
  // volt outright, finds the same type.
  const cCurvePlotDataType* volts = root.addType("v(a)", data_double, curvePlotDataType::undefined_unit);
  EXPECT_EQ(root.addType("v(b)", data_double, curvePlotDataType::volt), volts);
  EXPECT_EQ(volts->typeIndex, 0u);
  const cCurvePlotDataType* named = root.addType("gain", data_double, curvePlotDataType::text_unit);
  // Types with a text unit are told apart by name, unlike the two volt types above.
  EXPECT_NE(root.addType("loss", data_double, curvePlotDataType::text_unit), named);
  EXPECT_EQ(root.getTypeFromTypeIndex(named->typeIndex), named);
  EXPECT_EQ(root.getTypeFromTypeIndex(99), nullptr);
  // The first flag asks for a complex kind, and the unit is read from the text, A for ampere.
  EXPECT_EQ(root.addType("x", true, false, std::string("A"))->kind, data_double_complex);
  EXPECT_EQ(root.addType("x", true, false, std::string("A"))->unit, curvePlotDataType::ampere);
  const cCurvePlotDataType* complex = root.addComplexType(volts);
  EXPECT_EQ(complex->kind, data_double_complex);
  // Going back from the complex type returns the registered real one, not a new copy.
  EXPECT_EQ(root.addRealType(complex), volts);

  const cCurvePlotDataType* states = root.addType("s", discrete, curvePlotDataType::no_unit,
                                                  std::set<std::string>{"0", "1"});
  // The sets share the string 1, so the existing type is extended to 0, 1, 2. The set 7, 8, 9
  // shares nothing and gets a type of its own.
  EXPECT_EQ(root.addType("s", discrete, curvePlotDataType::no_unit, std::set<std::string>{"1", "2"}), states);
  EXPECT_EQ(states->enumStrings, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_NE(root.addType("s", discrete, curvePlotDataType::no_unit, std::set<std::string>{"7", "8", "9"}), states);
  EXPECT_EQ(root.addType("s", discrete, curvePlotDataType::no_unit, std::vector<std::string>{"0", "1"}), states);

  cCurvePlotVariable curve;
  root.initWithCorrespondingParameterizedTypes(curve, "t", curvePlotDataType::second, "v", curvePlotDataType::volt,
                                               true, false);
  EXPECT_EQ(curve.getDataType(), parameterized_double_complex);
  // Three doubles of 8 bytes: the parameter, the real part and the imaginary part.
  EXPECT_EQ(curve.elementSize, 24u);
  EXPECT_EQ(curve.xType->unit, curvePlotDataType::second);
}

// Result curves typed after a handle: its y-axis and x-axis types give
// names, units and whether values stay complex.
TEST(cCurvePlotDataFileTest, TypesAfterACurveHandle) {
  using namespace curvePlotProperties;
  cCurvePlotDataFile root;
  cCurvePlotDataSection* section = root.addDataSection("s", "f");
  const cCurvePlotDataType* seconds = root.addType("t", data_double, curvePlotDataType::second);
  const cCurvePlotDataType* volts = root.addType("v", data_double_complex, curvePlotDataType::volt);
  section->addSweepVariable(seconds, "time", 0);
  const unsigned c = section->addVariable(volts, "v(out)");
  // The handle pairs the section with a curve index. Its y type comes from that curve, complex
  // volts, and its x type from the sweep, real seconds.
  cPostProcessCurveDescription source(section, c);
  cCurvePlotVariable result;

  root.initWithCorrespondingParameterizedTypes(result, source, false, false);
  EXPECT_EQ(result.type->kind, parameterized_double_complex);
  EXPECT_EQ(result.type->unit, curvePlotDataType::volt);
  EXPECT_EQ(result.xType->kind, data_double);
  EXPECT_EQ(result.xType->unit, curvePlotDataType::second);
  // The flags are not interchangeable between the two calls: true, true gives a real kind here,
  // but a complex one in the algebraic call below.
  root.initWithCorrespondingParameterizedTypes(result, source, true, true);
  EXPECT_EQ(result.type->kind, parameterized_double);
  root.initWithCorrespondingAlgebraicTypes(result, source, true, false);
  EXPECT_EQ(result.type->kind, double_algebraic);
  root.initWithCorrespondingAlgebraicTypes(result, source, true, true);
  EXPECT_EQ(result.type->kind, double_complex_algebraic);

  // A source without a y-axis type: unit 2 and a real kind.
  section->mVariables[c].type = nullptr;
  // The x axis still comes from the sweep, so its unit remains second even when the curve has no
  // type.
  root.initWithCorrespondingAlgebraicTypes(result, source, false, false);
  EXPECT_EQ(result.type->kind, double_algebraic);
  EXPECT_EQ(int(result.type->unit), 2);
  EXPECT_EQ(result.xType->unit, curvePlotDataType::second);
}

}  // namespace
