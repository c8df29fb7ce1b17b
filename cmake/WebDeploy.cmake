# The page for the web, packed as hddcalc-<version>-web.zip: the page
# (index.html), emscripten's script and the .wasm, which any static web server
# serves; the program's licence; the notices of what others made, with what
# the LGPL asks of a program linked with Qt statically: where Qt's exact source
# is and how to relink, and the program's own source beside it.
get_filename_component(qt_prefix "${${QT}Core_DIR}/../../.." ABSOLUTE)
set(qt_licenses "${qt_prefix}/licenses")
if(NOT EXISTS "${qt_licenses}/LGPL-3.0-only.txt")
    message(FATAL_ERROR "The Qt in ${qt_prefix} carries no licences; scripts/build-qt-web builds one that does")
endif()

set(web ${PROJECT_SOURCE_DIR}/packaging/web)
install(FILES ${web}/index.html ${web}/page.js ${web}/page.css ${web}/manifest.webmanifest
    ${PROJECT_BINARY_DIR}/hddcalc.js ${PROJECT_BINARY_DIR}/hddcalc.wasm DESTINATION .)

# The icons a phone shows the page by once it is added to the home screen.
foreach(size 192 512)
    hddcalc_draw_icon(${CMAKE_CURRENT_BINARY_DIR}/icon-${size}.png ${size})
    list(APPEND web_icons ${CMAKE_CURRENT_BINARY_DIR}/icon-${size}.png)
endforeach()
add_custom_target(hddcalc_web_icons ALL DEPENDS ${web_icons})
install(FILES ${web_icons} DESTINATION .)

# The program's source, with nothing of the machine that packed it (made anew at
# every build: it is small, and no list of files says when): the commit's, as
# scripts/build-web hands it over from git archive, so that no untracked or
# edited file ships; otherwise, outside a clone, this source tree.
set(HDDCALC_SOURCE_ARCHIVE "" CACHE FILEPATH "The commit's source, a tar from git archive, for the web ZIP")
set(source_tar "${CMAKE_CURRENT_BINARY_DIR}/hddcalc-${PROJECT_VERSION}-source.tar.gz")
set(source_root ${PROJECT_SOURCE_DIR})
set(unpack_source "")
if(HDDCALC_SOURCE_ARCHIVE)
    set(source_root ${CMAKE_CURRENT_BINARY_DIR}/committed-source)
    set(unpack_source COMMAND ${CMAKE_COMMAND} -E rm -rf ${source_root}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${source_root}
        COMMAND tar -C ${source_root} -xf ${HDDCALC_SOURCE_ARCHIVE})
endif()
file(RELATIVE_PATH build_in_source "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
add_custom_target(hddcalc_source ALL ${unpack_source}
    COMMAND tar -C ${source_root} --exclude=./.git --exclude=./build* --exclude=./${build_in_source}
        --sort=name --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX --mtime=@${HDDCALC_SOURCE_DATE_EPOCH}
        --transform=s,^\\.,hddcalc-${PROJECT_VERSION}, -cf - . | gzip -9n > ${source_tar}
    BYPRODUCTS ${source_tar}
    VERBATIM)
install(FILES ${source_tar} DESTINATION .)

# The notices, each licence taken whole from the package it comes from.
file(STRINGS "${qt_licenses}/source" qt_source)
file(STRINGS "${qt_licenses}/emscripten" emscripten)
file(READ "${qt_licenses}/configure" qt_configure)
file(READ "${qt_licenses}/edits" qt_edits)
execute_process(COMMAND dpkg-query -S ${HDDCALC_FONT_Regular} OUTPUT_VARIABLE font_package
    COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE ":.*" "" font_package "${font_package}")
execute_process(COMMAND dpkg-query -W -f=\${Version} ${font_package} OUTPUT_VARIABLE font_version
    COMMAND_ERROR_IS_FATAL ANY)
set(notices "hddcalc for the web: third-party notices

hddcalc is free software under the MIT licence, in LICENSE.txt. Its page
(index.html) loads hddcalc.js and hddcalc.wasm from beside it, and nothing
from any other site. Into hddcalc.wasm went parts that others made, each under
its own licence:

- Qt ${${QT}Core_VERSION} (Core, Gui, Widgets and the platform plugin for the web),
  linked statically, under the GNU Lesser General Public License version 3.
  It is built from Debian's source package
      ${qt_source}
  which Debian's archive keeps (apt-get source qt6-base=<that version>),
  with ${emscripten} (Debian's), configured with
      ${qt_configure}
  after one change, which leaves the platform plugin's fallback fonts out:
      sed -i '${qt_edits}' src/plugins/platforms/wasm/CMakeLists.txt
  Qt bundles FreeType, HarfBuzz, libpng, zlib, PCRE2 and double-conversion,
  whose licences Debian's copyright file below names.
- Emscripten's runtime (hddcalc.js) and its C and C++ libraries (musl,
  libc++, libc++abi, compiler-rt, dlmalloc), from Debian's package
      ${emscripten}
  under the licences its copyright file below names.
- The Liberation Sans font, from Debian's package ${font_package} ${font_version},
  under the SIL Open Font License 1.1, its Latin letters and punctuation only.

Relinking with another Qt, as the LGPL allows: the program's whole source is
hddcalc-${PROJECT_VERSION}-source.tar.gz, in this folder. Its scripts/build-web
builds Qt for the web from the source package above, as configured above,
then this program against it, and packs this folder again; scripts/build-qt-web
is the one step to change for a changed Qt.
")
set(sections "Qt: the GNU Lesser General Public License version 3" "${qt_licenses}/LGPL-3.0-only.txt"
    "Qt: the GNU General Public License version 3, which the LGPL supplements" "${qt_licenses}/GPL-3.0-only.txt"
    "Qt: Debian's copyright file of ${qt_source}" "${qt_licenses}/copyright"
    "Emscripten: Debian's copyright file of ${emscripten}" "/usr/share/doc/emscripten/copyright"
    "Liberation Sans: Debian's copyright file of ${font_package} ${font_version}"
    "/usr/share/doc/${font_package}/copyright")
include(${CMAKE_CURRENT_LIST_DIR}/ThirdPartyNotices.cmake)
hddcalc_install_notices("${notices}" ${sections})

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME hddcalc-${PROJECT_VERSION}-web)

# Last, once every file is in place: the policy's hash of Qt's style, and the
# offline set named after the files.
install(CODE "execute_process(COMMAND ${web}/finish-site.py \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\"
    COMMAND_ERROR_IS_FATAL ANY)")
