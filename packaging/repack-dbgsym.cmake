# Run by CPack after it has made the packages (CPACK_POST_BUILD_SCRIPTS). CPack writes the debug
# symbol package's md5sums with the absolute paths of its own staging folder, so dpkg could not check
# the installed files, and gives the files the executable bit. This unpacks that package, lists the
# sums by the installed paths, makes the symbol files plain files, links its documentation folder to
# the program's as Debian's own dbgsym packages do, and packs it again.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "-dbgsym_.*\\.ddeb$")
        continue()
    endif()
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)

    file(GLOB_RECURSE symbols RELATIVE "${tree}" "${tree}/usr/*")
    set(sums "")
    foreach(file IN LISTS symbols)
        file(CHMOD "${tree}/${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        file(MD5 "${tree}/${file}" sum)
        string(APPEND sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE "${tree}/DEBIAN/md5sums" "${sums}")

    get_filename_component(name "${package}" NAME)
    string(REGEX REPLACE "-dbgsym_.*" "" program "${name}")
    file(MAKE_DIRECTORY "${tree}/usr/share/doc")
    file(CREATE_LINK "${program}" "${tree}/usr/share/doc/${program}-dbgsym" SYMBOLIC)

    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${tree}" "${package}"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
