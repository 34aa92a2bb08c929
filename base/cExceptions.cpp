// The texts of the return codes, and the table of the waveform plug-ins'
// result codes.
#include "base/cExceptions.h"

namespace ox3 {

namespace {
// These openings are the sole difference between the messages of the exception classes below,
// apart from the caller's text. Each ends in a blank because the text is appended directly.
constexpr const char* kPlainPrefix = "EXCEPTION : ";
constexpr const char* kSqlitePrefix = "SQLITE EXCEPTION : ";
constexpr const char* kSerializerPrefix = "SERIALIZER EXCEPTION : ";
constexpr const char* kExpressionPrefix = "EXPRESSION EVALUATION EXCEPTION : ";
}  // namespace

std::string convert_return_code_to_string(returnCode code) {
  // The switch runs on the plain number, so a value without an enumerator, such as 17, reaches the
  // default and gives the empty text.
  switch (static_cast<int>(code)) {
    case rc_ok: return "ok";
    case rc_partially_ok: return "partially ok";
    case rc_incompatible: return "incompatible";
    case rc_failed: return "failed";
    case rc_file_not_found: return "file not found";
    case rc_parser_error: return "parser error";
    case rc_convergence: return "convergence";
    case rc_no_convergence: return "no convergence";
    case rc_divergence: return "divergence";
    case rc_nothing_to_do: return "nothing to do";
    case rc_done: return "done";
    case rc_could_not_open_file: return "could not open file";
    case rc_not_found: return "not found";
    case rc_bad_file_format: return "bad file format";
    case rc_db_access_failed: return "db access failed";
    case rc_partly_parsed: return "partly parsed";
    case rc_file_format_recognized: return "file format recognized";
    case rc_undefined_status: return "undefined status";
    case rc_timeout: return "timeout";
    case rc_deserialization_failed: return "deserialization failed";
    case rc_serialization_failed: return "serialization failed";
    case rc_encodeing_failed: return "encodeing failed";
    case rc_decoding_failed: return "decoding failed";
    case rc_partial_transmission: return "partial transmission";
    case rc_checksum_error: return "checksum error";
    case rc_action_interrupted: return "action interrupted";
    case rc_queued: return "queued";
    default: return "";
  }
}

// The result codes of the waveform plug-ins' function table, numbered as
// that interface numbers them (a table of a peer's codes).
std::string convert_ox_return_code_to_string(int code) {
  // Number 4 has no entry here and therefore gives "-", like a negative or a too large code.
  switch (code) {
    case 0: return "OK";
    case 1: return "ERROR";
    case 2: return "FILE NOT FOUND";
    case 3: return "PARSE FAILED";
    case 5: return "BAD PARSER INDEX";
    case 6: return "BAD NAME";
    case 7: return "BAD SELECTION";
    case 8: return "BAD INDEX";
    case 9: return "BAD FUNCTION ARGUMENTS";
    case 10: return "TIMEOUT";
    case 11: return "QUEUED";
    case 12: return "BAD POINTER";
    case 13: return "THREAD ERROR";
    case 14: return "INTERRUPTED";
    default: return "-";
  }
}

// Delegates to the tagged constructor, so that the message is composed in one place. The empty
// composed tag keeps that overload apart and, being protected, within reach of derived classes
// only.
cLoggedException::cLoggedException(const std::string& text)
    : cLoggedException(composed{}, kPlainPrefix, text) {}

// With the SQLite prefix and the text "locked", the hook receives "SQLITE EXCEPTION : locked" and
// an empty detail. Default construction does not pass here and composes nothing.
cLoggedException::cLoggedException(composed, const char* prefix, const std::string& text) {
  addNoclMessage(prefix + text, "");
}

cLoggedException::~cLoggedException() = default;

// Stores neither text, so what() of a class that does not override it stays the generic one of
// std::exception. The function is not virtual: a derived class cannot redirect the call made in
// the base constructor.
void cLoggedException::addNoclMessage(const std::string&, const std::string&) {}

// Supplies the two members that the header's declaring macro leaves open. A class declared there
// needs its line below, or its users fail to link.
#define OX_DEFINE_LOGGED_EXCEPTION(NAME, PREFIX)                                      \
  NAME::NAME(const std::string& text) : cLoggedException(composed{}, PREFIX, text) {} \
  NAME::~NAME() = default;

OX_DEFINE_LOGGED_EXCEPTION(cSqliteDataBaseException, kSqlitePrefix)
OX_DEFINE_LOGGED_EXCEPTION(cSerializerException, kSerializerPrefix)
OX_DEFINE_LOGGED_EXCEPTION(cExpressionEvaluationException, kExpressionPrefix)
OX_DEFINE_LOGGED_EXCEPTION(cBoostException, kPlainPrefix)
OX_DEFINE_LOGGED_EXCEPTION(cZeruZarurereException, kPlainPrefix)

cCurveFileExporterException::cCurveFileExporterException(const std::string& text)
    : cLoggedException(composed{}, kPlainPrefix, text), mText(text) {}
// The constructor above keeps the text without the prefix: for "disk full" the hook gets
// "EXCEPTION : disk full", while what() returns "disk full". After default construction what()
// returns an empty text.
cCurveFileExporterException::~cCurveFileExporterException() = default;

}  // namespace ox3
