# cmake -DBUILD_DIR=... -DWORK_DIR=... -DCONSUMER_SOURCE=... -DGENERATOR=... -DCXX_COMPILER=...
#       [-DCXX_FLAGS=...] [-DBUILD_TYPE=...] [-DEXAMPLE=ON] [-DWINDOW_PROGRAM=bin/zrkframe-window] -P InstallAndBuildConsumer.cmake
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

# With the window come what the desktop lists and launches it by, and the guide F1 opens.
if(WINDOW_PROGRAM)
  set(window_files ${WINDOW_PROGRAM} share/man/man1/zrkframe-window.1
      share/applications/org.zrktolvane.ZrkframeWindow.desktop
      share/metainfo/org.zrktolvane.ZrkframeWindow.metainfo.xml
      share/icons/hicolor/scalable/apps/org.zrktolvane.ZrkframeWindow.svg
      share/doc/zrktolvane/window.md share/doc/zrktolvane/images/window-palette.png)
endif()

foreach(installed
    lib/libZRKFrame.so lib/libZRKAnnotation.so lib/libZRKTolvane.so
    include/ZRKTolvane/ZRKBaseUnknown.h include/ZRKTolvane/ZRKAnnotationComponents.h
    include/ZRKTolvane/ZRKTPSHdrDefines.h share/zrktolvane/resources
    lib/cmake/ZRKTolvane/ZRKTolvaneConfig.cmake lib/cmake/ZRKTolvane/ZRKTolvaneConfigVersion.cmake
    lib/cmake/ZRKTolvane/ZRKModule.cmake bin/zrkframe lib/libZRKDfcBase.so share/man/man1/zrkframe.1
    lib/libZRKTolvane.json lib/libZRKDfcBase.json
    share/zrktolvane/examples/workbench/CMakeLists.txt ${window_files})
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
# A module built without CMake gets its folders and flags from pkg-config.
foreach(variable moduledir resourcedir moduleresourcedir sdk_abi module_cflags module_libs)
  execute_process(COMMAND ${PKG_CONFIG} --variable=${variable} ZRKTolvane OUTPUT_VARIABLE value
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(value STREQUAL "")
    message(FATAL_ERROR "pkg-config gives no ${variable} for ZRKTolvane")
  endif()
  set(pc_${variable} "${value}")
endforeach()
if(NOT EXISTS ${pc_moduledir}/libZRKTolvane.so OR NOT IS_DIRECTORY ${pc_resourcedir}
    OR NOT pc_module_libs MATCHES "--no-undefined")
  message(FATAL_ERROR "pkg-config's module folders or flags are wrong: ${pc_moduledir} ${pc_resourcedir} ${pc_module_libs}")
endif()
foreach(library ZRKTolvane ZRKAnnotation ZRKFrame)
  if(NOT run_output MATCHES "-l${library}( |$)")
    message(FATAL_ERROR "pkg-config's flags for ZRKTolvane lack -l${library}: ${run_output}")
  endif()
endforeach()

# As an author starts: the generator's module, on a clean prefix of its own, builds, passes its
# test and loads into the installed zrkframe.
if(NEW_MODULE)
  set(sketchpad ${WORK_DIR}/Sketchpad)
  run("writing a module" ${prefix}/bin/zrk-new-module Sketchpad ${sketchpad})
  execute_process(COMMAND ${prefix}/bin/zrk-new-module Sketchpad ${sketchpad} RESULT_VARIABLE again
    OUTPUT_QUIET ERROR_VARIABLE refusal)
  if(NOT again EQUAL 1 OR NOT refusal MATCHES "exists and is not an empty folder")
    message(FATAL_ERROR "zrk-new-module wrote into a folder that is not empty (${again}): ${refusal}")
  endif()
  execute_process(COMMAND ${prefix}/bin/zrk-new-module "Sketch;pad" ${WORK_DIR}/other RESULT_VARIABLE bad_name
    OUTPUT_QUIET ERROR_QUIET)
  if(NOT bad_name EQUAL 2 OR EXISTS ${WORK_DIR}/other)
    message(FATAL_ERROR "zrk-new-module took a name that is none (${bad_name})")
  endif()
  run("configuring the new module" ${CMAKE_COMMAND} -S ${sketchpad} -B ${sketchpad}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
  run("building the new module" ${CMAKE_COMMAND} --build ${sketchpad}/build)
  run("testing the new module" ${CMAKE_CTEST_COMMAND} --test-dir ${sketchpad}/build --output-on-failure)
  run("installing the new module" ${CMAKE_COMMAND} --install ${sketchpad}/build --prefix ${WORK_DIR}/modules)
  set(ENV{ZRK_MODULE_PATH} ${WORK_DIR}/modules/lib)
  set(ENV{ZRK_SETTINGS_DIR} ${WORK_DIR}/settings)
  execute_process(COMMAND ${prefix}/bin/zrkframe -c "mode review on; workbench SketchpadWorkbench; menu Front annotations"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output MATCHES "headers built: SketchpadHelloHdr"
      OR NOT output MATCHES "starter SketchpadHelloHdr \"Hello\" \\(contribution Hello of module Sketchpad\\)")
    message(FATAL_ERROR "the new module does not work in zrkframe (${result}):\n${output}")
  endif()
  message(STATUS "${output}")

  # zrk_add_module links with --no-undefined: a symbol no library defines fails the link, by name.
  set(undefined ${WORK_DIR}/undefined)
  file(WRITE ${undefined}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(Undefined LANGUAGES CXX)
find_package(ZRKTolvane 0.1 REQUIRED)
zrk_add_module(ZRKUndefined SOURCES Undefined.cpp)
")
  file(WRITE ${undefined}/Undefined.cpp "void ZRKNowhereToBeFound();
namespace { struct Call { Call() { ZRKNowhereToBeFound(); } } call; }
")
  run("configuring a module that uses an undefined symbol" ${CMAKE_COMMAND} -S ${undefined} -B ${undefined}/build
    -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${undefined}/build RESULT_VARIABLE linked OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(linked EQUAL 0 OR NOT output MATCHES "ZRKNowhereToBeFound")
    message(FATAL_ERROR "a module with an undefined symbol linked, or the link did not name it (${linked}):\n${output}")
  endif()
  return()
endif()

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

  # Installed in a prefix of its own, the module is found through ZRK_MODULE_PATH by the installed
  # zrkframe, its resources beside it.
  set(modules ${WORK_DIR}/modules)
  run("installing the example workbench" ${CMAKE_COMMAND} --install ${example_build} --prefix ${modules})
  foreach(installed lib/libZRKExampleWorkbench.so lib/libZRKExampleWorkbench.json
      share/zrktolvane/modules/ZRKExampleWorkbench/msg/ZRKExampleWorkbench.msg
      share/zrktolvane/modules/ZRKExampleWorkbench/icons/ExampleGreet.svg)
    if(NOT EXISTS ${modules}/${installed})
      message(FATAL_ERROR "the example workbench did not install ${installed}")
    endif()
  endforeach()
  set(ENV{ZRK_MODULE_PATH} ${modules}/lib)
  set(ENV{ZRK_SETTINGS_DIR} ${WORK_DIR}/settings)
  unset(ENV{ZRK_RESOURCE_PATH})
  function(expect_in_order what output)
    set(rest "${output}")
    foreach(expected IN LISTS ARGN)
      string(FIND "${rest}" "${expected}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "${what}: no '${expected}' (after what came before) in:\n${output}")
      endif()
      string(SUBSTRING "${rest}" ${at} -1 rest)
    endforeach()
  endfunction()
  function(expect_absent what output unexpected)
    string(FIND "${output}" "${unexpected}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${what}: '${unexpected}' in:\n${output}")
    endif()
  endfunction()

  run("listing the modules" ${prefix}/bin/zrkframe modules)
  expect_in_order("zrkframe modules" "${run_output}" "ZRKExampleWorkbench 1.0 workbenches: ZRKExampleWorkbench")
  expect_absent("zrkframe modules" "${run_output}" "(loaded)")

  # As a user types it: a list of CMake would split the commands at their ';'.
  function(run_zrkframe what commands)
    execute_process(COMMAND ${prefix}/bin/zrkframe -c "${commands}" RESULT_VARIABLE result OUTPUT_VARIABLE output
      ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${what} failed (${result}):\n${output}")
    endif()
    set(run_output "${output}" PARENT_SCOPE)
  endfunction()
  run_zrkframe("showing the example's headers" "workbench ZRKExampleWorkbench; headers")
  expect_in_order("workbench ZRKExampleWorkbench; headers" "${run_output}"
    "module loaded: ZRKExampleWorkbench"
    "headers built: ZRKExampleGreetHdr ZRKExampleMarkSetHdr ZRKExampleShowHdr ZRKExampleKeepHdr ZRKExamplePrefHdr"
    "ZRKExampleGreetHdr" "ZRKExampleMarkSetHdr" "ZRKExamplePrefHdr")

  # The entry comes after the services' submenu, titled from the module's catalogue, and runs on
  # the set; once another workbench is current the headers go and the module unloads.
  run_zrkframe("using the example's contextual-menu entry"
    "mode review on; workbench ZRKExampleWorkbench; menu Front annotations; click ZRKExampleMarkSetHdr; workbench ZRKTPSWorkbench; headers; menu Front annotations; unload ZRKExampleWorkbench")
  expect_in_order("the example's contextual-menu entry" "${run_output}"
    "submenu AnnotSetDisplay" "starter ZRKTPSSetVisuHdr" "separator ZRKContributionsSep"
    "starter ZRKExampleMarkSetHdr \"Mark this set\" (contribution MarkSet of module ZRKExampleWorkbench)"
    "click ZRKExampleMarkSetHdr" "contribution MarkSet of module ZRKExampleWorkbench"
    "command started: ZRKExampleMarkSetCmd"
    "ZRKExampleWorkbench Marks.Front_annotations = 1" "workbench: ZRKTPSWorkbench" "headers retired: 5"
    "unloaded: ZRKExampleWorkbench")
  string(FIND "${run_output}" "workbench: ZRKTPSWorkbench" switched)
  string(SUBSTRING "${run_output}" ${switched} -1 after_switch)
  expect_absent("after the switch" "${after_switch}" "ZRKExampleGreetHdr")
  expect_absent("after the switch" "${after_switch}" "starter ZRKExampleMarkSetHdr")
  return()
endif()

run("configuring the consumer" ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${consumer_build} -G ${GENERATOR}
  -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
  -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
run("building the consumer" ${CMAKE_COMMAND} --build ${consumer_build})
run("running the consumer" ${consumer_build}/zrk_consumer)
message(STATUS "${run_output}")
