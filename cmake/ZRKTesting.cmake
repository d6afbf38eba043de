# zrk_add_gtest(NAME SOURCES ... LIBRARIES ...)
# One GoogleTest executable, with GoogleMock's matchers at hand; its cases are discovered when
# CTest runs, so that a build never has to execute test code.
function(zrk_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest GTest::gtest_main zrk_warnings)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    # One variable per property: the discovered tests' properties cannot carry a list.
    PROPERTIES ENVIRONMENT "ZRK_MODULE_PATH=${CMAKE_LIBRARY_OUTPUT_DIRECTORY}"
               ENVIRONMENT_MODIFICATION "ZRK_RESOURCE_PATH=set:${CMAKE_BINARY_DIR}/resources")
endfunction()
