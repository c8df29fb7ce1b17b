# Run by cpack once a generator has made its packages, before their checksums:
# CPack writes a .deb's members with the modes the user's umask leaves (0664
# under 0002). GNU ar's deterministic mode archives them again with mode 0644,
# owner 0 and time 0, whatever the umask, user or clock.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(members "${CPACK_TOPLEVEL_DIRECTORY}/deb-members")
    file(REMOVE_RECURSE "${members}")
    file(MAKE_DIRECTORY "${members}")
    execute_process(COMMAND "${CPACK_HDDCALC_AR}" t "${package}" OUTPUT_VARIABLE names COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" names "${names}")
    string(REPLACE "\n" ";" names "${names}")
    execute_process(COMMAND "${CPACK_HDDCALC_AR}" x "${package}" WORKING_DIRECTORY "${members}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${package}")
    # In the order dpkg requires: debian-binary, the control archive, the data.
    execute_process(COMMAND "${CPACK_HDDCALC_AR}" rcD "${package}" ${names} WORKING_DIRECTORY "${members}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${members}")
endforeach()
