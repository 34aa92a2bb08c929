# A host written in C against the viewer's C interface header, compiled as
# C and run by the tests.
if(TARGET embed_tests)
  add_executable(embed_c_host ${CMAKE_CURRENT_SOURCE_DIR}/embed/didIvovCHost.c)
  target_link_libraries(embed_c_host PRIVATE ox_embed)
  set_target_properties(embed_c_host PROPERTIES C_STANDARD 99 C_EXTENSIONS OFF LINKER_LANGUAGE CXX
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_compile_options(embed_c_host PRIVATE -Wall -Wextra -Werror -pedantic)
  add_dependencies(embed_tests embed_c_host)
endif()
# A host in C that meets the interface's edges, one case per run.
if(TARGET embed_tests)
  add_executable(embed_c_host_edges ${CMAKE_CURRENT_SOURCE_DIR}/embed/didIvovCHostEdges.c)
  target_link_libraries(embed_c_host_edges PRIVATE ox_embed Threads::Threads)
  set_target_properties(embed_c_host_edges PROPERTIES C_STANDARD 99 C_EXTENSIONS OFF LINKER_LANGUAGE CXX
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_compile_options(embed_c_host_edges PRIVATE -Wall -Wextra -Werror -pedantic)
  add_dependencies(embed_tests embed_c_host_edges)
endif()
# A host in C that reads raw files as they grow, one step per argument.
if(TARGET embed_tests)
  add_executable(embed_c_host_raw_files ${CMAKE_CURRENT_SOURCE_DIR}/embed/didIvovCHostRawFiles.c)
  target_link_libraries(embed_c_host_raw_files PRIVATE ox_embed)
  set_target_properties(embed_c_host_raw_files PROPERTIES C_STANDARD 99 C_EXTENSIONS OFF LINKER_LANGUAGE CXX
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_compile_options(embed_c_host_raw_files PRIVATE -Wall -Wextra -Werror -pedantic)
  add_dependencies(embed_tests embed_c_host_raw_files)
endif()
# Hosts link the host archive, as the release build ships it, through the
# build's ox-embed.pc.
if(TARGET embed_tests AND TARGET ox_embed_host)
  add_dependencies(embed_tests ox_embed_host)
  target_compile_definitions(embed_tests PRIVATE OX_TEST_STATIC_EMBED_PACKAGE="${PROJECT_BINARY_DIR}")
endif()
