# Building modules for the frame. Included by the project's own build and, installed, by
# ZRKTolvaneConfig.cmake, so that a workbench built elsewhere gets the same settings.
#
# zrk_add_module(NAME SOURCES source... [LIBRARIES library...] [DESTINATION folder])
#   Builds the module lib<NAME>.so, linked to ZRKTolvane's three libraries (and LIBRARIES), and
#   installs it in DESTINATION, by default ZRKTolvane_MODULE_DIR, where the frame looks for modules.
#   What the module exports is what its sources mark with ZRK_MODULE_API (ZRKModuleExport.h); the
#   rest is hidden, unless the project asks for another CMAKE_CXX_VISIBILITY_PRESET itself.
#
# zrk_configure_module(TARGET)
#   What every module gets, a workbench's and the project's own alike: hidden visibility and the
#   link options a module is loaded and unloaded best with.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/ZRKModuleLinking.cmake)

# How a module's sources are compiled; also for an object library whose objects go into one.
function(zrk_configure_module_sources target)
  if(NOT DEFINED CMAKE_CXX_VISIBILITY_PRESET)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  # A GNU unique symbol would pin the module in memory, so that unloading could not take it away
  # and loading it again would not run its registrations.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
  # The loader binds every import at load, so a call into another library goes straight through
  # the entry the loader filled instead of through a stub: a function that the module both calls
  # and names in a vtable is then looked up once, not once for each.
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -fno-plt)
  endif()
endfunction()

function(zrk_configure_module target)
  zrk_configure_module_sources(${target})
  zrk_module_link_options(${target})
endfunction()

function(zrk_add_module name)
  cmake_parse_arguments(ARG "" "DESTINATION" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "zrk_add_module(${name}): no SOURCES")
  endif()
  if(NOT name MATCHES "^[A-Za-z0-9_.]+$" OR name STREQUAL "." OR name STREQUAL "..")
    message(FATAL_ERROR "zrk_add_module(${name}): a module name is letters, digits, '_' and '.'")
  endif()
  if(NOT ARG_DESTINATION)
    set(ARG_DESTINATION ${ZRKTolvane_MODULE_DIR})
  endif()
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "lib" SUFFIX ".so" INSTALL_RPATH "${ZRKTolvane_LIBRARY_DIR}")
  target_link_libraries(${name} PRIVATE ZRKTolvane::ZRKTolvane ZRKTolvane::ZRKAnnotation ZRKTolvane::ZRKFrame
    ${ARG_LIBRARIES})
  zrk_configure_module(${name})
  install(TARGETS ${name} LIBRARY DESTINATION ${ARG_DESTINATION})
endfunction()
