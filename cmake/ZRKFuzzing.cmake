# zrk_add_fuzzer(NAME SOURCES ... LIBRARIES ...)
# A libFuzzer target bin/fuzz_<NAME>, built only with -DZRK_FUZZ=ON (clang). The libraries are
# then compiled with coverage instrumentation, so that the fuzzer sees into the code it drives.
if(ZRK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZRK_FUZZ needs clang (libFuzzer); configure with the \"fuzz\" preset")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  # Every fuzzer, wherever its CMakeLists.txt is: what CI builds of this preset.
  add_custom_target(zrk_fuzzers)
endif()

function(zrk_add_fuzzer name)
  if(NOT ZRK_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCES})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBRARIES} zrk_warnings)
  add_dependencies(zrk_fuzzers fuzz_${name})
endfunction()
