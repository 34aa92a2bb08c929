# Shared helpers for the project's targets.

# The standard headers nearly every source includes, precompiled once per
# library and once for the fuzz replays.
set(OX_STANDARD_PCH_HEADERS <algorithm> <functional> <list> <map> <memory> <mutex> <set> <sstream> <string>
  <vector>)

# Warnings are errors in project code.
function(ox_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror
    # GCC 12 at -O3 reports overlaps, bounds and sizes that cannot happen
    # inside inlined std::string copies; GCC 13 no longer does. The sanitizer
    # builds check the real bounds.
    "$<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict;-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
endfunction()

# The library of one top folder: every source below the calling folder but
# the entry points. A folder that so far holds only headers gives an
# interface library.
function(ox_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # An entry point (main.cpp) belongs to an executable, not the library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    if(OX_SHARED_LIBS)
      add_library(${name} SHARED ${sources})
    else()
      add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    # Nearly every source includes these; parsing them once per library
    # instead of once per source saves a tenth of the build.
    target_precompile_headers(${name} PRIVATE ${OX_STANDARD_PCH_HEADERS})
    # Sources compile ninety-six to a unit: at -O0 the inline code of the
    # standard library and of our own headers is then emitted once per unit
    # instead of once per source (a seventh of the libraries' compile time
    # against twenty-four to a unit, whose largest unit took as long).
    # File-local names, and the names a file's using-directives bring in,
    # stay unique per library.
    # The libFuzzer build keeps one unit per source: clang refuses an extern
    # template declaration after its instantiation in the same unit.
    if(NOT OX_FUZZ)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 96)
    endif()
    ox_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

# Links a library made by ox_library, whichever kind it is.
function(ox_link name)
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()
