#include "base/cExceptions.h"

namespace ox3 {

namespace {
constexpr const char* kPlainPrefix = "EXCEPTION : ";
constexpr const char* kSqlitePrefix = "SQLITE EXCEPTION : ";
constexpr const char* kSerializerPrefix = "SERIALIZER EXCEPTION : ";
constexpr const char* kExpressionPrefix = "EXPRESSION EVALUATION EXCEPTION : ";
}  // namespace

std::string convert_return_code_to_string(returnCode code) {
  switch (static_cast<int>(code)) {
    case 0: return "ok";
    case 1: return "partially ok";
    case 2: return "incompatible";
    case 3: return "failed";
    case 4: return "file not found";
    case 5: return "parser error";
    case 6: return "convergence";
    case 7: return "no convergence";
    case 8: return "divergence";
    case 9: return "nothing to do";
    case 10: return "done";
    case 11: return "could not open file";
    case 12: return "not found";
    case 13: return "bad file format";
    case 14: return "db access failed";
    case 15: return "partly parsed";
    case 16: return "file format recognized";
    case 18: return "undefined status";
    case 19: return "timeout";
    case 20: return "deserialization failed";
    case 21: return "serialization failed";
    case 22: return "encodeing failed";
    case 23: return "decoding failed";
    case 24: return "partial transmission";
    case 25: return "checksum error";
    case 26: return "action interrupted";
    case 27: return "queued";
    default: return "";
  }
}

std::string convert_ox_return_code_to_string(int code) {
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

cLoggedException::cLoggedException(const std::string& text)
    : cLoggedException(composed{}, kPlainPrefix, text) {}

cLoggedException::cLoggedException(composed, const char* prefix, const std::string& text) {
  addNoclMessage(prefix + text, "");
}

cLoggedException::~cLoggedException() = default;

void cLoggedException::addNoclMessage(const std::string&, const std::string&) {}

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
cCurveFileExporterException::~cCurveFileExporterException() = default;

}  // namespace ox3
