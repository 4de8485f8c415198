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
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
