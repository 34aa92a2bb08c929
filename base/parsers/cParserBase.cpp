#include "base/parsers/cParserBase.h"

namespace ox3 {

template class cParserBase<cParserBaseStringIterator>;
template class cParserBase<cParserBaseMappedIterator>;
template class cParserBase<cParserBaseFileIterator>;

}  // namespace ox3
