#!/bin/sh
# Fails when a file, or any file below a folder, names a folder of the machine
# that built it:
# the folders given, as 8-bit text or as UTF-16 (as MinGW stores __FILE__ in
# Windows programs), also inside gzip-compressed files.
# Usage: machine-folders-check.sh FILE_OR_DIR FOLDER...
set -eu
dir=$1
shift
plain=$(mktemp)
trap 'rm -f "$plain"' EXIT
found=0
find "$dir" -type f | while read -r file; do
    case $file in
        *.gz) gzip -dc "$file" > "$plain" ;;
        *) cp "$file" "$plain" ;;
    esac
    for folder in "$@"; do
        [ "${#folder}" -gt 1 ] || continue
        if grep -qaF "$folder" "$plain" || strings -a -e l "$plain" | grep -qF "$folder"; then
            echo "${file#"$dir"/} names $folder" >&2
            found=1
        fi
    done
    [ "$found" -eq 0 ] || exit 1
done
