# Small helpers so that every area declares itself the same way.
#
#   zelto_library(<target> SOURCES ... DEPS ...)
#       a static library whose include root is the repository root, so that
#       headers are included as "platform/engine/GameObject.hpp".
#   zelto_test(<target> SOURCES ... DEPS ...)
#       one gtest executable per area; each test case becomes a ctest entry.

set(ZELTO_ROOT ${CMAKE_SOURCE_DIR})

function(zelto_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

function(zelto_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${ZELTO_ROOT})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  zelto_warnings(${target})
endfunction()

function(zelto_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} zelto_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  zelto_warnings(${target})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "ZELTO_CONTENT_DIR=${ZELTO_ROOT}/content")
endfunction()
