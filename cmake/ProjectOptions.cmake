# Shared build settings: warnings for our own code (as errors in CI and in the
# README's test command, not in a plain user's build, where a newer compiler's
# new warning must not stop the build), sanitizers for the test build, hidden visibility everywhere so that a plug-in shows only
# its exports.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(LLD_PROGRAM ld.lld)
if(LLD_PROGRAM)
  add_link_options(-fuse-ld=lld)
endif()

set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

option(PROJECT_WERROR "Treat compiler warnings as errors" OFF)

add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra $<$<BOOL:${PROJECT_WERROR}>:-Werror> -Wno-unused-parameter -Wno-missing-field-initializers)
# g++ 12 reports impossible overlaps inside std::string at -O2 and above
# (a known false positive of its -Wrestrict); it is not a finding in our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(project_warnings INTERFACE -Wno-restrict)
endif()

# Unity builds: a target's sources compiled in batches, each batch as one
# translation unit, so that the headers they share (the class library's, the
# test framework's) are parsed once a batch rather than once a source. A cold
# build takes a fraction of the processor time; an edit recompiles its whole
# batch. Sources in one target therefore keep distinct names for what they
# define at namespace scope, anonymous namespaces included, and a macro or a
# using-directive of a source ends with it. The layer libraries, the
# plug-ins, the stand-in host and the test executables are built so.
option(PROJECT_UNITY_BUILD "Compile the libraries', plug-ins' and tests' sources in batches, each batch as one unit" ON)
set(PROJECT_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")

#   project_unity(<target>)
function(project_unity target)
  if(NOT PROJECT_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PROJECT_UNITY_BATCH_SIZE})
  # A test's fixture lives in its source's anonymous namespace and the test
  # class derived from it outside; GCC warns of that outside the main file,
  # where a batch includes the sources.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  # Xlib's macros (None, Bool, Status) would reach the sources after one
  # that includes an X header in its batch, so such a source compiles alone.
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE path)
    if(path MATCHES "\\.(cpp|c)$")
      file(STRINGS ${path} x_includes REGEX "^#include <X11/")
      if(x_includes)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()
  endforeach()
endfunction()

function(project_sanitize target)
  if(PROJECT_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# A layer library: every .cpp below the folder, compiled once and shared by
# the tests and both plug-ins. A folder without sources yet is an interface
# target, so that the layers above can already name it.
#   project_layer(<target> <folder> <STATIC|SHARED> <dependencies...>)
function(project_layer name folder kind)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${name} ${kind} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE project_warnings PUBLIC ${ARGN})
    project_sanitize(${name})
    project_unity(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
