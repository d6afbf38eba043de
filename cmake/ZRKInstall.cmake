# Installation: the three libraries, their public headers in include/ZRKTolvane, the module's
# message catalogues in share/zrktolvane/resources and a package config, so that a workbench
# module built elsewhere finds everything with find_package(ZRKTolvane).
include(CMakePackageConfigHelpers)

set(ZRK_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZRKTolvane)
set(ZRK_INSTALL_RESOURCEDIR ${CMAKE_INSTALL_DATADIR}/zrktolvane/resources)

# Installed libraries find each other beside themselves.
set_target_properties(ZRKFrame ZRKAnnotation ZRKTolvane PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS ZRKFrame ZRKAnnotation ZRKTolvane
  EXPORT ZRKTolvaneTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZRKTolvane)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/ZRKTPSBrowserUIBase/resources/ DESTINATION ${ZRK_INSTALL_RESOURCEDIR})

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
