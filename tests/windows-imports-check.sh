#!/bin/sh
# Fails when a Windows package would not start: every program and DLL in it
# (the plugins too) may import only Windows' own DLLs and DLLs that the package
# holds beside hddcalc.exe, where Windows looks for them. Each PACKAGE is a
# ZIP or an unpacked or installed folder.
# Usage: windows-imports-check.sh OBJDUMP PACKAGE...
set -eu
objdump=$1
shift
# objdump names the imports in the builder's language: read them in English.
export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Windows' own DLLs that Qt, MinGW's runtime, hddcalc and the uninstaller import,
# and the API sets.
windows_dll() {
    case $(echo "$1" | tr '[:upper:]' '[:lower:]') in
        advapi32.dll | comctl32.dll | d3d11.dll | dwmapi.dll | dxgi.dll | gdi32.dll | imm32.dll \
            | kernel32.dll | mpr.dll | msvcrt.dll | netapi32.dll | ole32.dll | oleaut32.dll | shell32.dll \
            | user32.dll | userenv.dll | uxtheme.dll | version.dll | winmm.dll | ws2_32.dll | wtsapi32.dll | api-ms-win-*) return 0 ;;
        *) return 1 ;;
    esac
}

for package in "$@"; do
    folder=$package
    if [ -f "$package" ]; then
        folder="$work/$(basename "$package")"
        unzip -q "$package" -d "$folder"
    fi
    top=$(find "$folder" -name hddcalc.exe -exec dirname {} \;)
    [ -n "$top" ] || { echo "$package holds no hddcalc.exe" >&2; exit 1; }
    find "$top" -maxdepth 1 -iname '*.dll' -exec basename {} \; | tr '[:upper:]' '[:lower:]' > "$work/shipped"
    find "$top" -iname '*.exe' -o -iname '*.dll' | sort > "$work/files"
    while read -r file; do
        imports=$("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
        [ -n "$imports" ] || echo "objdump finds no import in ${file#"$top"/}"
        for dll in $imports; do
            windows_dll "$dll" || grep -qxF "$(echo "$dll" | tr '[:upper:]' '[:lower:]')" "$work/shipped" \
                || echo "${file#"$top"/} imports $dll, which is neither Windows' own nor beside hddcalc.exe"
        done
    done < "$work/files" > "$work/faults"
    if [ -s "$work/faults" ]; then
        sed "s|^|$package: |" "$work/faults" >&2
        exit 1
    fi
    echo "$(basename "$package"): $(wc -l < "$work/files") programs and DLLs, each import Windows' own or shipped"
done
