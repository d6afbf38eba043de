# zrk_add_gtest(NAME SOURCES ... LIBRARIES ...)
# One GoogleTest executable, with GoogleMock's matchers at hand; its cases are discovered when
# CTest runs, so that a build never has to execute test code. Test programs are named
# <Component><Area>Tests (ZRKFrameSettingsStoreTests, ZRKHostConsoleTests), so that bin/ tells
# what each one tests and which library it belongs to.
function(zrk_add_gtest name)
  if(NOT name MATCHES "^ZRK[A-Z][A-Za-z]*Tests$")
    message(FATAL_ERROR "test program ${name}: name it ZRK<Component><Area>Tests, as ZRKFrameEventTests")
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} zrk_test_support GTest::gmock GTest::gtest
    GTest::gtest_main zrk_warnings)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    # Test names carry the case's name, not a dump of its bytes, so they stay the same run to run.
    NO_PRETTY_VALUES
    # One variable per property: the discovered tests' properties cannot carry a list.
    PROPERTIES ENVIRONMENT "ZRK_MODULE_PATH=${CMAKE_LIBRARY_OUTPUT_DIRECTORY}"
               ENVIRONMENT_MODIFICATION "ZRK_RESOURCE_PATH=set:${CMAKE_BINARY_DIR}/resources")
endfunction()

# zrk_add_test_module(NAME SOURCES ... LIBRARIES ...)
# A module of the tests' own, built beside the real ones in <build>/lib and loaded by name; never
# installed.
function(zrk_add_test_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} zrk_warnings)
  # GNU unique symbols would pin the library in memory and keep dlclose from unloading it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -fno-gnu-unique)
  endif()
endfunction()

# zrk_add_hidden_symbols_test(TARGET NAMESPACE EXPORTED)
# Hidden visibility as a fact: TARGET's dynamic symbols hold nothing of its internal NAMESPACE,
# and do hold EXPORTED.
function(zrk_add_hidden_symbols_test target namespace exported)
  add_test(NAME ${target}HidesItsInternals
    COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/CheckHiddenSymbols.sh $<TARGET_FILE:${target}> ${namespace}
            ${exported})
endfunction()
