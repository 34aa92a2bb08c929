#ifndef OX_EDITOR_LEXERS_UPFVOCABULARY_H
#define OX_EDITOR_LEXERS_UPFVOCABULARY_H

#include <string>

namespace ox3 {

// The UPF (IEEE 1801) command and option names the editor knows, by exact,
// case-sensitive name (options without their "-"); 0 for any other name.
// Commands are numbered from 2 ("add_domain_elements") to 50
// ("use_retention_cell") with 36 left out; options from 18 ("applies_to")
// to 79 ("all_equivalent").
int string_to_upf_command(const std::string& name);
int string_to_upf_argument(const std::string& name);

}  // namespace ox3

#endif  // OX_EDITOR_LEXERS_UPFVOCABULARY_H
