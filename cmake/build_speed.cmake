# Build speed: the suite builds the game three times (debug, sanitizers, release), so every
# second saved here is saved three times over.
#
#   ccache, when installed, for every compile (SK_CCACHE=OFF to build without).
#   mold (or lld) for every link, when installed (SK_FAST_LINKER=OFF for the system linker):
#     the tests are a dozen and more programs that each link the whole game.
#   Precompiled headers for the standard and spdlog headers nearly every file reads (and
#     GoogleTest for the tests): each library makes its own, and programs that link the same
#     libraries share one (SK_PCH=OFF to skip; off by default in Release builds).

option(SK_CCACHE "Compile through ccache when it is installed" ON)
option(SK_FAST_LINKER "Link with mold or lld when one is installed" ON)
# Not for optimised builds: there GCC 12 warns about code of its own library that came in
# precompiled (false alarms on string joins it does not raise otherwise), and the optimiser, not
# the headers, takes most of the time.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(sk_pch_default OFF)
else()
  set(sk_pch_default ON)
endif()
option(SK_PCH "Precompile the common library headers" ${sk_pch_default})

if(SK_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(SK_CCACHE_PROGRAM ccache)
  if(SK_CCACHE_PROGRAM)
    # Precompiled headers can only be cached when ccache may overlook their time stamps.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${SK_CCACHE_PROGRAM})
  endif()
endif()

if(SK_FAST_LINKER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  find_program(SK_MOLD mold)
  find_program(SK_LLD ld.lld)
  if(SK_MOLD)
    add_link_options(-fuse-ld=mold)
  elseif(SK_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Few on purpose: each set is some 80 MB on disk, and these give nearly all of the gain.
set(sk_pch_common <functional> <memory> <string> <vector> <spdlog/spdlog.h>)

# Gives `target` precompiled headers. Targets of the same `kind` must have the same compile flags
# (the same libraries linked): the first one builds the headers and the others reuse them. A kind
# starting with "test" adds GoogleTest.
function(sk_pch target kind)
  if(NOT SK_PCH)
    return()
  endif()
  get_property(first GLOBAL PROPERTY sk_pch_${kind})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  elseif(kind MATCHES "^test")
    target_precompile_headers(${target} PRIVATE ${sk_pch_common} <gtest/gtest.h>)
    set_property(GLOBAL PROPERTY sk_pch_${kind} ${target})
  else()
    target_precompile_headers(${target} PRIVATE ${sk_pch_common})
    set_property(GLOBAL PROPERTY sk_pch_${kind} ${target})
  endif()
endfunction()
