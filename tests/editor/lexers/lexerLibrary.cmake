# Lexer libraries that the loader tests open: one in the external-lexer
# protocol under the name the editor looks for, one without its factory
# entry point, each in a directory of its own.
if(TARGET editor_tests)
  pkg_check_modules(OX_TEST_LEXER_SCINTILLA REQUIRED scintilla-gtk2)
  set(ox_test_lexer_dir ${CMAKE_CURRENT_BINARY_DIR}/editor_lexer_libraries)
  foreach(kind complete no_factory)
    add_library(ox_test_lexer_library_${kind} MODULE
      ${CMAKE_CURRENT_SOURCE_DIR}/editor/lexers/data/testLexerLibrary.cpp)
    set_target_properties(ox_test_lexer_library_${kind} PROPERTIES
      OUTPUT_NAME ox_vntedit_lex LIBRARY_OUTPUT_DIRECTORY ${ox_test_lexer_dir}/${kind}
      CXX_VISIBILITY_PRESET hidden)
    target_include_directories(ox_test_lexer_library_${kind} PRIVATE ${OX_TEST_LEXER_SCINTILLA_INCLUDE_DIRS})
    if(kind STREQUAL "no_factory")
      target_compile_definitions(ox_test_lexer_library_${kind} PRIVATE OX_TEST_LEXER_NO_FACTORY)
    endif()
    ox_warnings(ox_test_lexer_library_${kind})
    add_dependencies(editor_tests ox_test_lexer_library_${kind})
  endforeach()
  target_compile_definitions(editor_tests PRIVATE OX_TEST_LEXER_LIBRARY_DIR="${ox_test_lexer_dir}")
endif()
