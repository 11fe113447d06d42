# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# Run by CPack after it has built the packages (CPACK_POST_BUILD_SCRIPTS). Adds
# "Multi-Arch: same" to the packages that can be installed for several architectures at once,
# and drops the postinst and postrm that only call ldconfig: the ldconfig trigger does that.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND dpkg-deb --field ${deb} Package
        OUTPUT_VARIABLE package OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/fixup/${package})
    file(REMOVE_RECURSE ${tree})
    file(MAKE_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY}/fixup)
    execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    set(changed FALSE)

    foreach(script postinst postrm)
        if(EXISTS ${tree}/DEBIAN/${script})
            file(STRINGS ${tree}/DEBIAN/${script} lines REGEX "[^ \t]")
            list(FILTER lines EXCLUDE REGEX "^#!|^set -e$|ldconfig|^ *(if|then|fi)( |$)")
            if(NOT lines)
                file(REMOVE ${tree}/DEBIAN/${script})
                message(STATUS "${package}: ${script} only called ldconfig, dropped")
                set(changed TRUE)
            endif()
        endif()
    endforeach()

    if(package IN_LIST CPACK_DEBIAN_MULTIARCH_SAME_PACKAGES)
        file(READ ${tree}/DEBIAN/control control)
        if(NOT control MATCHES "(^|\n)Multi-Arch:")
            string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2Multi-Arch: same\n"
                control "${control}")
            message(STATUS "${package}: Multi-Arch: same")
            file(WRITE ${tree}/DEBIAN/control "${control}")
            set(changed TRUE)
        endif()
    endif()

    if(changed)
        execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${deb}
            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(REMOVE_RECURSE ${tree})
endforeach()
