# Building modules for the frame. Included by the project's own build and, installed, by
# ZRKTolvaneConfig.cmake, so that a workbench built elsewhere gets the same settings.
#
# zrk_add_module(NAME SOURCES source... [LIBRARIES library...] [DESTINATION folder]
#                [RESOURCES folder] [VERSION version] [TITLE text] [DESCRIPTION text]
#                [TRANSLATIONS language title description ...] [WORKBENCHES name...]
#                [DEPENDENCIES module...] [ALLOW_UNDEFINED])
#   Builds the module lib<NAME>.so, linked to ZRKTolvane's three libraries (and LIBRARIES), and
#   writes its metadata lib<NAME>.json beside it: id NAME, VERSION (default: the project's), the
#   SDK ABI it is built for, TITLE and DESCRIPTION (default: NAME) with their TRANSLATIONS, the
#   WORKBENCHES it declares and the modules it needs (DEPENDENCIES). Hosts read the metadata
#   without loading the module, and refuse a module built for another SDK ABI.
#   It installs both in DESTINATION, by default the lib folder under the install prefix the
#   caller gives (cmake --install --prefix X), and RESOURCES (a folder with msg/ and icons/) in
#   share/zrktolvane/modules/NAME beside it, where the frame finds them while the module is
#   loaded; in the build tree the module goes to <build>/lib and its resources beside it, so that
#   its tests find them the same way.
#   A module is linked with --no-undefined, so that a symbol no library defines fails the link
#   rather than the load; ALLOW_UNDEFINED links it without.
#   What the module exports for the frame is its registration objects and what its sources mark
#   with __attribute__((visibility("default"))); the rest is hidden, unless the project asks for
#   another CMAKE_CXX_VISIBILITY_PRESET itself.
#
# zrk_write_module_metadata(TARGET FOLDER [VERSION ...] [TITLE ...] ...)
#   Writes FOLDER/lib<TARGET>.json as zrk_add_module does, for a module target made otherwise.
#
# zrk_configure_module(TARGET)
#   What every module gets, a workbench's and the project's own alike: hidden visibility and the
#   link options a module is loaded and unloaded best with.
include_guard(GLOBAL)
if(NOT ZRK_SDK_ABI)
  message(FATAL_ERROR "ZRKModule.cmake: ZRK_SDK_ABI, the SDK ABI modules are built for, is not set")
endif()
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

# A CMake string as a JSON string, quotes included.
function(zrk_json_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(zrk_json_list out)
  set(items "")
  foreach(item IN LISTS ARGN)
    zrk_json_string(quoted "${item}")
    list(APPEND items "${quoted}")
  endforeach()
  list(JOIN items ", " joined)
  set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()

set(ZRK_MODULE_METADATA_KEYWORDS VERSION TITLE DESCRIPTION)
set(ZRK_MODULE_METADATA_LISTS TRANSLATIONS WORKBENCHES DEPENDENCIES)

function(zrk_write_module_metadata name folder)
  cmake_parse_arguments(ARG "" "${ZRK_MODULE_METADATA_KEYWORDS}" "${ZRK_MODULE_METADATA_LISTS}" ${ARGN})
  if(NOT ARG_VERSION)
    set(ARG_VERSION ${PROJECT_VERSION})
  endif()
  foreach(text TITLE DESCRIPTION)
    if(NOT ARG_${text})
      set(ARG_${text} ${name})
    endif()
    zrk_json_string(${text}_json "${ARG_${text}}")
    set(${text}_json "{\"\": ${${text}_json}")
  endforeach()
  list(LENGTH ARG_TRANSLATIONS count)
  math(EXPR remainder "${count} % 3")
  if(NOT remainder EQUAL 0)
    message(FATAL_ERROR "zrk_add_module(${name}): TRANSLATIONS takes a language, a title and a description each time")
  endif()
  while(ARG_TRANSLATIONS)
    list(POP_FRONT ARG_TRANSLATIONS language title description)
    if(NOT language MATCHES "^[a-z][a-z]$")
      message(FATAL_ERROR "zrk_add_module(${name}): '${language}' is no two-letter language")
    endif()
    zrk_json_string(title "${title}")
    zrk_json_string(description "${description}")
    string(APPEND TITLE_json ", \"${language}\": ${title}")
    string(APPEND DESCRIPTION_json ", \"${language}\": ${description}")
  endwhile()
  zrk_json_string(id_json "${name}")
  zrk_json_string(version_json "${ARG_VERSION}")
  zrk_json_string(abi_json "${ZRK_SDK_ABI}")
  zrk_json_list(workbenches_json ${ARG_WORKBENCHES})
  zrk_json_list(dependencies_json ${ARG_DEPENDENCIES})
  set(json "{
  \"id\": ${id_json},
  \"version\": ${version_json},
  \"sdk_abi\": ${abi_json},
  \"title\": ${TITLE_json}},
  \"description\": ${DESCRIPTION_json}},
  \"workbenches\": ${workbenches_json},
  \"dependencies\": ${dependencies_json}
}
")
  # Written only when it changes, so that what depends on it is not made again for nothing.
  set(path ${folder}/lib${name}.json)
  if(EXISTS ${path})
    file(READ ${path} written)
  endif()
  if(NOT written STREQUAL json)
    file(WRITE ${path} "${json}")
  endif()
endfunction()

function(zrk_add_module name)
  cmake_parse_arguments(ARG "ALLOW_UNDEFINED" "DESTINATION;RESOURCES;${ZRK_MODULE_METADATA_KEYWORDS}"
    "SOURCES;LIBRARIES;${ZRK_MODULE_METADATA_LISTS}" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "zrk_add_module(${name}): no SOURCES")
  endif()
  if(NOT name MATCHES "^[A-Za-z0-9_.]+$" OR name STREQUAL "." OR name STREQUAL "..")
    message(FATAL_ERROR "zrk_add_module(${name}): a module name is letters, digits, '_' and '.'")
  endif()
  if(NOT ARG_DESTINATION)
    include(GNUInstallDirs)
    set(ARG_DESTINATION ${CMAKE_INSTALL_LIBDIR})
  endif()
  if(CMAKE_LIBRARY_OUTPUT_DIRECTORY)
    set(build_folder ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
  else()
    set(build_folder ${CMAKE_BINARY_DIR}/lib)
  endif()
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "lib" SUFFIX ".so" INSTALL_RPATH "${ZRKTolvane_LIBRARY_DIR}"
    LIBRARY_OUTPUT_DIRECTORY ${build_folder})
  target_link_libraries(${name} PRIVATE ZRKTolvane::ZRKTolvane ZRKTolvane::ZRKAnnotation ZRKTolvane::ZRKFrame
    ${ARG_LIBRARIES})
  zrk_configure_module(${name})
  # clang leaves the sanitizers' runtime out of shared libraries, for the program to bring.
  if(NOT ARG_ALLOW_UNDEFINED AND NOT (CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CMAKE_CXX_FLAGS MATCHES "-fsanitize"))
    target_link_options(${name} PRIVATE "LINKER:--no-undefined")
  endif()

  set(metadata_arguments)
  foreach(keyword IN LISTS ZRK_MODULE_METADATA_KEYWORDS ZRK_MODULE_METADATA_LISTS)
    if(DEFINED ARG_${keyword})
      list(APPEND metadata_arguments ${keyword} ${ARG_${keyword}})
    endif()
  endforeach()
  zrk_write_module_metadata(${name} ${build_folder} ${metadata_arguments})
  install(TARGETS ${name} LIBRARY DESTINATION ${ARG_DESTINATION})
  install(FILES ${build_folder}/lib${name}.json DESTINATION ${ARG_DESTINATION})

  if(ARG_RESOURCES)
    cmake_path(ABSOLUTE_PATH ARG_RESOURCES BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT IS_DIRECTORY ${ARG_RESOURCES})
      message(FATAL_ERROR "zrk_add_module(${name}): RESOURCES ${ARG_RESOURCES} is no folder")
    endif()
    # The frame looks for them beside the library's folder, installed and in the build tree alike.
    cmake_path(SET resource_destination NORMALIZE "${ARG_DESTINATION}/../share/zrktolvane/modules/${name}")
    cmake_path(SET resource_build_folder NORMALIZE "${build_folder}/../share/zrktolvane/modules/${name}")
    file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE ${ARG_RESOURCES} ${ARG_RESOURCES}/*)
    foreach(resource IN LISTS resources)
      configure_file(${ARG_RESOURCES}/${resource} ${resource_build_folder}/${resource} COPYONLY)
    endforeach()
    install(DIRECTORY ${ARG_RESOURCES}/ DESTINATION ${resource_destination})
  endif()
endfunction()
