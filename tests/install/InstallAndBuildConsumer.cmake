# cmake -DBUILD_DIR=... -DWORK_DIR=... -DCONSUMER_SOURCE=... -DGENERATOR=... -DCXX_COMPILER=...
#       [-DCXX_FLAGS=...] [-DBUILD_TYPE=...] [-DEXAMPLE=ON] -P InstallAndBuildConsumer.cmake
# Installs the build into a prefix of WORK_DIR. Then builds and runs CONSUMER_SOURCE's program
# against it; with EXAMPLE, builds the example workbench as installed, with default visibility,
# and runs its tests.
set(prefix ${WORK_DIR}/prefix)
set(consumer_build ${WORK_DIR}/consumer)
file(REMOVE_RECURSE ${WORK_DIR})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
  set(run_output "${output}" PARENT_SCOPE)
endfunction()

run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(installed
    lib/libZRKFrame.so lib/libZRKAnnotation.so lib/libZRKTolvane.so
    include/ZRKTolvane/ZRKBaseUnknown.h include/ZRKTolvane/ZRKAnnotationComponents.h
    include/ZRKTolvane/ZRKTPSHdrDefines.h share/zrktolvane/resources
    lib/cmake/ZRKTolvane/ZRKTolvaneConfig.cmake lib/cmake/ZRKTolvane/ZRKTolvaneConfigVersion.cmake
    lib/cmake/ZRKTolvane/ZRKModule.cmake bin/zrkframe share/man/man1/zrkframe.1
    share/zrktolvane/examples/workbench/CMakeLists.txt)
  if(NOT EXISTS ${prefix}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

# What only this tree's hosts, tests and libraries use stays out of the package.
foreach(internal include/ZRKTolvane/ZRKAnnotationSession.h include/ZRKTolvane/ZRKResolvedSettingKey.h)
  if(EXISTS ${prefix}/${internal})
    message(FATAL_ERROR "installed, though internal: ${internal}")
  endif()
endforeach()

# Versioned file names, the version macros and a pkg-config file for each library.
foreach(library ZRKFrame ZRKAnnotation ZRKTolvane)
  foreach(installed lib/lib${library}.so.${SOVERSION} lib/pkgconfig/${library}.pc)
    if(NOT EXISTS ${prefix}/${installed})
      message(FATAL_ERROR "not installed: ${installed}")
    endif()
  endforeach()
endforeach()
if(NOT EXISTS ${prefix}/include/ZRKTolvane/ZRKTolvaneVersion.h)
  message(FATAL_ERROR "not installed: include/ZRKTolvane/ZRKTolvaneVersion.h")
endif()
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run("asking pkg-config" ${PKG_CONFIG} --modversion --print-errors ZRKTolvane)
string(STRIP "${run_output}" pkg_config_version)
if(NOT pkg_config_version STREQUAL VERSION)
  message(FATAL_ERROR "pkg-config gives version '${pkg_config_version}' for ZRKTolvane, not '${VERSION}'")
endif()
run("asking pkg-config" ${PKG_CONFIG} --cflags --libs ZRKTolvane)
# The flags name the installed folders, wherever the prefix is.
foreach(flag_and_file "-I;ZRKTolvaneVersion.h" "-L;libZRKTolvane.so")
  list(GET flag_and_file 0 flag)
  list(GET flag_and_file 1 expected)
  string(REGEX MATCH "${flag}[^ \n]+" folder "${run_output}")
  string(REPLACE "${flag}" "" folder "${folder}")
  if(NOT folder OR NOT EXISTS "${folder}/${expected}")
    message(FATAL_ERROR "pkg-config's ${flag} for ZRKTolvane names no folder with ${expected}: ${run_output}")
  endif()
endforeach()
foreach(library ZRKTolvane ZRKAnnotation ZRKFrame)
  if(NOT run_output MATCHES "-l${library}( |$)")
    message(FATAL_ERROR "pkg-config's flags for ZRKTolvane lack -l${library}: ${run_output}")
  endif()
endforeach()

if(EXAMPLE)
  # What a module author does who leaves everything to the package: no standard, no visibility.
  set(example_build ${WORK_DIR}/example)
  run("configuring the example workbench" ${CMAKE_COMMAND} -S ${prefix}/share/zrktolvane/examples/workbench
    -B ${example_build} -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    -DCMAKE_CXX_VISIBILITY_PRESET=default -DCMAKE_VISIBILITY_INLINES_HIDDEN=OFF)
  run("building the example workbench" ${CMAKE_COMMAND} --build ${example_build})
  run("testing the example workbench" ${CMAKE_CTEST_COMMAND} --test-dir ${example_build} --output-on-failure)
  message(STATUS "${run_output}")
  return()
endif()

run("configuring the consumer" ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${consumer_build} -G ${GENERATOR}
  -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
  -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
run("building the consumer" ${CMAKE_COMMAND} --build ${consumer_build})
run("running the consumer" ${consumer_build}/zrk_consumer)
message(STATUS "${run_output}")
