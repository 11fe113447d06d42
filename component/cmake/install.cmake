# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# What `cmake --install` puts in place for programs that use the library: the headers, the
# library with its SONAME and its .so link, a CMake package and a pkg-config file.
include(CMakePackageConfigHelpers)

set(CORVANTA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Corvanta)

install(TARGETS corvanta EXPORT CorvantaTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT Corvanta_Runtime NAMELINK_COMPONENT Corvanta_Development)
install(DIRECTORY include/corvanta ${CMAKE_CURRENT_BINARY_DIR}/include/corvanta
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Corvanta_Development)
install(EXPORT CorvantaTargets NAMESPACE Corvanta:: DESTINATION ${CORVANTA_CMAKE_DIR}
    COMPONENT Corvanta_Development)

configure_package_config_file(cmake/CorvantaConfig.cmake.in CorvantaConfig.cmake
    INSTALL_DESTINATION ${CORVANTA_CMAKE_DIR})
# A program written against 1.x builds against any later 1.x, never against 2.
write_basic_package_version_file(CorvantaConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/CorvantaConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/CorvantaConfigVersion.cmake
    DESTINATION ${CORVANTA_CMAKE_DIR} COMPONENT Corvanta_Development)

# The prefix is found relative to the .pc file, so an install moved elsewhere stays usable.
file(RELATIVE_PATH CORVANTA_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" CORVANTA_PC_TO_PREFIX "${CORVANTA_PC_TO_PREFIX}")
configure_file(cmake/corvanta.pc.in corvanta.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/corvanta.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Corvanta_Development)
