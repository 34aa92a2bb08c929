/*
 * Gives host C code access to a viewer's data model through plain functions and a table that lists
 * them. Every exported function names its parser operation in a small lambda and passes it to
 * didIvovAccess together with the answers to give on failure. That one template finds the viewer
 * by its id, checks the thread, locks the data model, runs the operation and keeps exceptions from
 * leaving. didIvovFillAccessTable hands the functions to the host with the id as context, so
 * nothing in the table points at a viewer directly.
 */
#include "embed/viewer/gtkDidIvovWidgetAccess.h"

#include <cstring>
#include <exception>
#include <string>

#include "base/cOxMutex.h"
#include "embed/viewer/gtkDidIvovWidget.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"

namespace {

using cDidIvovAccessParser = ox3::cOxWaveformParserInterface;

// What an access function answers when it cannot run: for an unknown id
// or a viewer without a data model yet, off the GUI thread, and when the
// operation throws.
template <class R>
struct cDidIvovAccessFailure {
  // For an id that finds no viewer, and for a viewer whose parser pointer is still null.
  R unknown;
  // For a viewer that has a parser but is called off its GUI thread.
  R otherThread;
  // For an exception out of the lock or the operation; the parser's own refusals come back as
  // ordinary results and never use this.
  R thrown;
};

// For functions that answer a status: a wrong thread gives 13 where an unknown id gives 12, so a
// host can tell the two apart.
constexpr cDidIvovAccessFailure<int> didIvovAccessCode{ox_wp_bad_pointer, ox_wp_thread_error, ox_wp_error};
// For counts and section identifiers. A host cannot tell this 0 from a real one: an unknown id and
// a data model without sections both count 0.
constexpr cDidIvovAccessFailure<int> didIvovAccessCount{0, 0, 0};
// For curve indexes, which start at 0, so a failure needs a value below the range.
constexpr cDidIvovAccessFailure<int> didIvovAccessIndex{-1, -1, -1};
constexpr cDidIvovAccessFailure<const char*> didIvovAccessText{nullptr, nullptr, nullptr};
constexpr cDidIvovAccessFailure<void*> didIvovAccessHandle{nullptr, nullptr, nullptr};

// Nothing thrown may cross into the host's C code, not even from the log.
void didIvovAccessReport(cDidIvovAccessParser& parser, const char* what) {
  // Joining the text can throw as well as the logging, so both stand inside the try; a message
  // that fails is dropped and the caller still gets its failure value.
  try {
    parser.errorMsg(std::string("Access function failed: ") + what);
  } catch (...) {
  }
}

// R comes from the failure record, and the operation's result is converted to it. The operation
// runs at most once and before this returns, which is why the callers' lambdas may capture their
// arguments by reference.
template <class R, class F>
R didIvovAccess(void* id, const cDidIvovAccessFailure<R>& failure, F&& operation) {
  // A null id gives null without a message, and a viewer that waits for its deletion is not found
  // either.
  gtkDidIvovWidget* viewer = gtkDidIvovWidgetFind(static_cast<GtkWidget*>(id));
  if (viewer == nullptr) return failure.unknown;
  const bool guiThread = viewer->checkIfWeAreInTheMainThread();
  cDidIvovAccessParser* parser = viewer->getWaveformParserPtr();
  // Tested before the thread, so a viewer without a parser answers as unknown on whatever thread
  // the call comes. For a status function that is 12, not 13.
  if (parser == nullptr) return failure.unknown;
  // Decided before the mutex is taken: a call from a wrong thread returns at once, even while the
  // data model is locked.
  if (!guiThread) return failure.otherThread;
  try {
    // Held until the operation has returned. It lives inside the try block, so an exception
    // releases it before a handler runs and the error is logged without the mutex.
    ox3::cOxScopedLock lock(parser->getDataFile().mutex);
    return operation(*parser);
  } catch (const std::exception& e) {
    didIvovAccessReport(*parser, e.what());
  } catch (...) {
    // Catches what does not derive from std::exception, which would otherwise unwind into the
    // host's C frames.
    didIvovAccessReport(*parser, "unknown exception");
  }
  // Reached only after a handler. For example, a throwing add_curve gives -1 and a throwing
  // get_section_property gives ox_wp_error.
  return failure.thrown;
}

}  // namespace

extern "C" {

const char* gtk_didivov_wp_convert_data_type_to_string(void* id, int type) {
  return didIvovAccess(id, didIvovAccessText, [&](cDidIvovAccessParser& p) { return p.convertDataTypeToString(type); });
}

const char* gtk_didivov_wp_convert_unit_type_to_string(void* id, int unit) {
  return didIvovAccess(id, didIvovAccessText, [&](cDidIvovAccessParser& p) { return p.convertUnitTypeToString(unit); });
}

int gtk_didivov_wp_get_number_of_sections(void* id) {
  return didIvovAccess(id, didIvovAccessCount, [](cDidIvovAccessParser& p) { return p.getNumberOfSections(); });
}

int gtk_didivov_wp_get_section_identifier(void* id, int index) {
  return didIvovAccess(id, didIvovAccessCount, [&](cDidIvovAccessParser& p) {
    // The parser takes an unsigned index. Without this test -1 would be cast to 4294967295 with a
    // 32-bit unsigned; it answers 0 instead, like an index past the last section.
    return index < 0 ? 0 : p.getSectionId(static_cast<unsigned>(index));
  });
}

int gtk_didivov_wp_add_section(void* id) {
  // Uses the count record because 0 is also the answer for a refused section, so a host needs one
  // test for all failures.
  return didIvovAccess(id, didIvovAccessCount, [](cDidIvovAccessParser& p) { return p.addSection(); });
}

int gtk_didivov_wp_get_section_property(void* id, int section, int position, _ox_wp_prop_type* prop) {
  // When the viewer is not found or the thread is wrong, prop stays as the host left it; read it
  // only after checking the code.
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.getSectionProperty(section, position, prop); });
}

int gtk_didivov_wp_find_section_property(void* id, int section, _ox_wp_prop_type* prop) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.findSectionProperty(section, prop); });
}

int gtk_didivov_wp_add_section_property(void* id, int section, const _ox_wp_prop_type* prop) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.addSectionProperty(section, prop); });
}

int gtk_didivov_wp_clear_section_properties(void* id, int section) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.clearSectionProperties(section); });
}

int gtk_didivov_wp_get_curve_property(void* id, int section, int variable, int position, _ox_wp_prop_type* prop) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.getCurveProperty(section, variable, position, prop); });
}

int gtk_didivov_wp_find_curve_property(void* id, int section, int variable, _ox_wp_prop_type* prop) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.findCurveProperty(section, variable, prop); });
}

int gtk_didivov_wp_add_curve_property(void* id, int section, int curve, const _ox_wp_prop_type* prop) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.addCurveProperty(section, curve, prop); });
}

int gtk_didivov_wp_clear_curve_properties(void* id, int section, int curve) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.clearCurveProperties(section, curve); });
}

int gtk_didivov_wp_add_curve(void* id, int section) {
  return didIvovAccess(id, didIvovAccessIndex, [&](cDidIvovAccessParser& p) { return p.addCurve(section); });
}

int gtk_didivov_wp_clear_curves(void* id, int section) {
  return didIvovAccess(id, didIvovAccessCode, [&](cDidIvovAccessParser& p) { return p.clearCurves(section); });
}

int gtk_didivov_wp_clear_curve_values(void* id, int section, int curve) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.clearCurveValues(section, curve); });
}

void* gtk_didivov_wp_curve_value_iterator_define(void* id, int section, int variable) {
  // The mutex is released when this returns. Each later step with the iterator looks the viewer up
  // and locks again, so the lock does not span a whole walk over the values.
  return didIvovAccess(id, didIvovAccessHandle, [&](cDidIvovAccessParser& p) {
    return static_cast<void*>(p.curveValueIteratorDefine(section, variable));
  });
}

int gtk_didivov_wp_curve_value_iterator_go_to_beginning(void* id, void* iterator) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.curveValueIteratorGoToBeginning(iterator); });
}

int gtk_didivov_wp_curve_value_iterator_go_to_end(void* id, void* iterator) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.curveValueIteratorGoToEnd(iterator); });
}

int gtk_didivov_wp_curve_value_iterator_release(void* id, void* iterator) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.curveValueIteratorRelease(iterator); });
}

int gtk_didivov_wp_curve_value_iterator_read_next(void* id, void* iterator, int* position, _ox_wp_value_type* x,
                                                  _ox_wp_value_type* y) {
  // On an unknown id or a wrong thread, position, x and y are not written, so a reading loop must
  // stop on the code and not on the values.
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.curveValueIteratorReadNext(iterator, position, x, y); });
}

int gtk_didivov_wp_curve_value_iterator_write_next(void* id, void* iterator, int* position, const _ox_wp_value_type* x,
                                                   const _ox_wp_value_type* y) {
  return didIvovAccess(id, didIvovAccessCode, [&](cDidIvovAccessParser& p) {
    return p.curveValueIteratorWriteNext(iterator, position, x, y);
  });
}

int gtk_didivov_wp_evaluate_curve_value(void* id, int section, int variable, const _ox_wp_value_type* x,
                                        _ox_wp_value_type* y) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.evaluateCurveValue(section, variable, x, y); });
}

int gtk_didivov_wp_register_plugin_functions(void* id, _ox_wp_plugin_functions_type* table) {
  // The parser gets the host's own table pointer, with no copy made here, and the registration
  // runs under the data model's mutex.
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.registerPluginFunctions(table); });
}

int gtk_didivov_wp_unregister_plugin_functions(void* id, _ox_wp_plugin_functions_type* table) {
  return didIvovAccess(id, didIvovAccessCode,
                       [&](cDidIvovAccessParser& p) { return p.unregisterPluginFunctions(table); });
}

}  // extern "C"

void didIvovFillAccessTable(GtkWidget* id, _ox_wp_access_functions_type& table) {
  // Comes first, since it would wipe later assignments; entries not set below stay zero for the
  // host to test.
  std::memset(&table, 0, sizeof table);
  // The host passes this back as the first argument of the functions below, which cast it to
  // GtkWidget* again. Because it is an id and not the viewer's address, a table kept after the
  // viewer has gone leads to a failed lookup and the unknown answers.
  table.context = id;
  table.convert_data_type_to_string = gtk_didivov_wp_convert_data_type_to_string;
  table.convert_unit_type_to_string = gtk_didivov_wp_convert_unit_type_to_string;
  table.get_number_of_sections = gtk_didivov_wp_get_number_of_sections;
  table.get_section_identifier = gtk_didivov_wp_get_section_identifier;
  table.add_section = gtk_didivov_wp_add_section;
  table.get_section_property = gtk_didivov_wp_get_section_property;
  table.find_section_property = gtk_didivov_wp_find_section_property;
  table.add_section_property = gtk_didivov_wp_add_section_property;
  table.clear_section_properties = gtk_didivov_wp_clear_section_properties;
  table.get_curve_property = gtk_didivov_wp_get_curve_property;
  table.find_curve_property = gtk_didivov_wp_find_curve_property;
  table.add_curve_property = gtk_didivov_wp_add_curve_property;
  table.clear_curve_properties = gtk_didivov_wp_clear_curve_properties;
  table.add_curve = gtk_didivov_wp_add_curve;
  table.clear_curves = gtk_didivov_wp_clear_curves;
  table.clear_curve_values = gtk_didivov_wp_clear_curve_values;
  table.curve_value_iterator_define = gtk_didivov_wp_curve_value_iterator_define;
  table.curve_value_iterator_go_to_beginning = gtk_didivov_wp_curve_value_iterator_go_to_beginning;
  table.curve_value_iterator_go_to_end = gtk_didivov_wp_curve_value_iterator_go_to_end;
  table.curve_value_iterator_release = gtk_didivov_wp_curve_value_iterator_release;
  table.curve_value_iterator_read_next = gtk_didivov_wp_curve_value_iterator_read_next;
  table.curve_value_iterator_write_next = gtk_didivov_wp_curve_value_iterator_write_next;
  table.evaluate_curve_value = gtk_didivov_wp_evaluate_curve_value;
  table.register_plugin_functions = gtk_didivov_wp_register_plugin_functions;
  table.unregister_plugin_functions = gtk_didivov_wp_unregister_plugin_functions;
}
