# The flags the project's own targets build with, each set a target of its own
# that hddcalc_use_flags() links where it is needed: warnings, the sanitizers,
# Debian's hardening and the path mapping that keeps folder names out of the
# objects. Nothing here reaches Qt or a target of another project.

add_library(hddcalc_warnings INTERFACE)
target_compile_options(hddcalc_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic> $<$<CXX_COMPILER_ID:MSVC>:/W4>)

option(HDDCALC_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
add_library(hddcalc_sanitize INTERFACE)
if(HDDCALC_SANITIZE)
    target_compile_options(hddcalc_sanitize INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(hddcalc_sanitize INTERFACE -fsanitize=address,undefined)
endif()

# Hardened like Debian's own programs (dpkg-buildflags with hardening=+all on
# amd64): ELF programs only. Fortify needs optimisation, and the sanitizers
# wrap the same calls.
option(HDDCALC_HARDEN "Build with the hardening Debian builds its programs with" ON)
add_library(hddcalc_hardening INTERFACE)
if(HDDCALC_HARDEN AND NOT WIN32 AND NOT EMSCRIPTEN AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    include(CheckPIESupported)
    include(CheckCXXCompilerFlag)
    check_pie_supported()
    target_compile_options(hddcalc_hardening INTERFACE -fstack-protector-strong -Wformat -Werror=format-security)
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "HDDCALC_HAS${flag}" supported)
        check_cxx_compiler_flag(${flag} ${supported})
        if(${supported})
            target_compile_options(hddcalc_hardening INTERFACE ${flag})
        endif()
    endforeach()
    if(NOT HDDCALC_SANITIZE)
        target_compile_definitions(hddcalc_hardening INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    endif()
    target_link_options(hddcalc_hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()

# The same source gives the same bytes wherever it is built: no folder names
# in the objects.
add_library(hddcalc_reproducible INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(hddcalc_reproducible INTERFACE
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()

# What goes into the program (SHIPPED) builds with every flag; a test or the
# benchmark with the warnings and the sanitizers.
function(hddcalc_use_flags target)
    cmake_parse_arguments(PARSE_ARGV 1 arg SHIPPED "" "")
    target_link_libraries(${target} PRIVATE hddcalc_warnings hddcalc_sanitize)
    if(arg_SHIPPED)
        target_link_libraries(${target} PRIVATE hddcalc_hardening hddcalc_reproducible)
    endif()
endfunction()
