# Writes THIRD-PARTY-NOTICES.txt, the notices a package carries of what others
# made: the text given, then each licence whole, under its title, as the
# package it comes from has it. Installs it with the program's own licence.
# Usage: hddcalc_install_notices(TEXT TITLE FILE [TITLE FILE]...)
function(hddcalc_install_notices notices)
    set(sections ${ARGN})
    string(APPEND notices "
Each licence follows, as the package it comes from has it.
")
    set(rule "================================================================================")
    while(sections)
        list(POP_FRONT sections title file)
        file(READ "${file}" text)
        string(APPEND notices "\n${rule}\n${title}\n${rule}\n\n${text}")
    endwhile()
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt" "${notices}")
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt" DESTINATION .)
    install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)
endfunction()
