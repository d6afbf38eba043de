# Installation of the three libraries, their public headers in include/ZRKTolvane, the module's
# message catalogues in share/zrktolvane/resources and a package config, so that a workbench
# module built elsewhere finds everything with find_package(ZRKTolvane). The programs, ZRKDfcBase,
# the host's resources and the manual page are installed where they are built (host/).
include(CMakePackageConfigHelpers)

set(ZRK_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZRKTolvane)
set(ZRK_INSTALL_RESOURCEDIR ${CMAKE_INSTALL_DATADIR}/zrktolvane/resources)

# Installed libraries find each other beside themselves. Their file names carry the major and
# minor version, as a change of either may change the binary interface while the major is 0.
set_target_properties(ZRKFrame ZRKAnnotation ZRKTolvane PROPERTIES
  INSTALL_RPATH "$ORIGIN"
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})

# One pkg-config file a library, for builds that do not use CMake. It names its prefix relative to
# where it is installed, so that an installation moved elsewhere or made with --prefix holds.
file(RELATIVE_PATH ZRK_PC_PREFIX_FROM_PCDIR /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" ZRK_PC_PREFIX_FROM_PCDIR "${ZRK_PC_PREFIX_FROM_PCDIR}")
function(zrk_pkg_config library description requires cflags)
  set(ZRK_PC_VARIABLES "${ARGN}")
  set(ZRK_PC_NAME ${library})
  set(ZRK_PC_DESCRIPTION "${description}")
  set(ZRK_PC_REQUIRES "${requires}")
  set(ZRK_PC_CFLAGS "${cflags}")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ZRKLibrary.pc.in ${CMAKE_BINARY_DIR}/pkgconfig/${library}.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/${library}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()
zrk_pkg_config(ZRKFrame "The application frame and object model modules are loaded into" "" " -std=c++20")
zrk_pkg_config(ZRKAnnotation "The annotation services and a sample annotated part" "ZRKFrame = ${PROJECT_VERSION}" "")
# A module built without CMake: where it goes, where its resources go, and the flags that
# zrk_add_module gives it (pkg-config --variable=module_cflags ZRKTolvane).
set(zrk_module_link_flags "-shared -Wl,--no-undefined -Wl,-z,noseparate-code")
if(ZRK_LINKER_HAS_CPP_NEW_DYNAMIC_LIST)
  string(APPEND zrk_module_link_flags " -Wl,--dynamic-list-cpp-new")
else()
  string(APPEND zrk_module_link_flags " -Wl,-Bsymbolic-functions")
endif()
if(ZRK_LINKER_PACKS_RELATIVE_RELOCS)
  string(APPEND zrk_module_link_flags " -Wl,-z,pack-relative-relocs")
endif()
set(zrk_module_compile_flags "-fPIC -fvisibility=hidden -fvisibility-inlines-hidden -fno-plt")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  string(APPEND zrk_module_compile_flags " -fno-gnu-unique")
endif()
zrk_pkg_config(ZRKTolvane "The 3D-annotation browser's header module" "ZRKAnnotation = ${PROJECT_VERSION}" ""
"moduledir=\${libdir}
resourcedir=\${prefix}/${ZRK_INSTALL_RESOURCEDIR}
moduleresourcedir=\${prefix}/${CMAKE_INSTALL_DATADIR}/zrktolvane/modules
sdk_abi=${ZRK_SDK_ABI}
module_cflags=${zrk_module_compile_flags}
module_libs=${zrk_module_link_flags}
")

install(TARGETS ZRKFrame ZRKAnnotation ZRKTolvane
  EXPORT ZRKTolvaneTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZRKTolvane)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/ZRKTPSBrowserUIBase/resources/ DESTINATION ${ZRK_INSTALL_RESOURCEDIR})
install(FILES ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/libZRKTolvane.json DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The generator of new modules, and its page.
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/zrk-new-module DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/tools/zrk-new-module.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The example workbench, a template to copy: it builds from the installed package alone.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zrktolvane/examples)

install(EXPORT ZRKTolvaneTargets
  NAMESPACE ZRKTolvane::
  FILE ZRKTolvaneTargets.cmake
  DESTINATION ${ZRK_INSTALL_CMAKEDIR})

set(ZRK_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR})
set(ZRK_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZRKTolvaneConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/ZRKTolvaneConfig.cmake
  INSTALL_DESTINATION ${ZRK_INSTALL_CMAKEDIR}
  PATH_VARS ZRK_INSTALL_RESOURCEDIR ZRK_INSTALL_LIBDIR ZRK_INSTALL_BINDIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ZRKTolvaneConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/ZRKTolvaneConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/ZRKTolvaneConfigVersion.cmake
    ${CMAKE_CURRENT_LIST_DIR}/ZRKModule.cmake
    ${CMAKE_CURRENT_LIST_DIR}/ZRKModuleLinking.cmake
  DESTINATION ${ZRK_INSTALL_CMAKEDIR})
