#!/usr/bin/env bash
# Installs a configured build tree into PREFIX (the program stripped) and undoes it.
#   tools/install.sh install BUILD_DIR PREFIX
#   tools/install.sh uninstall PREFIX
# Installing records every file it put and every folder it had to create in
# PREFIX/share/ravelstone/installed.txt; uninstalling removes exactly those files, then those
# folders that are left empty, and never anything the record does not name.
set -euo pipefail

record_of() { echo "$1/share/ravelstone/installed.txt"; }

install_tree() {
    local build=$1 prefix=$2
    stage=$(mktemp -d "$build/install-stage.XXXXXX")
    trap 'rm -rf "$stage"' EXIT
    cmake --install "$build" --prefix "$stage" --strip > /dev/null
    local files dirs
    files=$(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | sort)
    dirs=$(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort)
    local created=()
    mkdir -p "$prefix"
    while IFS= read -r dir; do
        [ -n "$dir" ] && [ ! -d "$prefix/$dir" ] && created+=("$dir/")
    done <<< "$dirs"
    cmake --install "$build" --prefix "$prefix" --strip > /dev/null
    local record
    record=$(record_of "$prefix")
    {
        printf '%s\n' "$files"
        printf '%s\n' "share/ravelstone/installed.txt"
        [ ${#created[@]} -gt 0 ] && printf '%s\n' "${created[@]}"
    } > "$record"
    echo "installed $(echo "$files" | wc -l) files into $prefix ($prefix/bin/ravelstone)"
}

uninstall_tree() {
    local prefix=$1
    local record
    record=$(record_of "$prefix")
    if [ ! -f "$record" ]; then
        echo "nothing to uninstall: $record is missing" >&2
        exit 1
    fi
    local entries count=0
    mapfile -t entries < "$record"
    for entry in "${entries[@]}"; do
        case "$entry" in
        '' | /* | *..*) continue ;;
        */) ;;
        *) if [ -f "$prefix/$entry" ] || [ -L "$prefix/$entry" ]; then
            rm -f "$prefix/$entry" && count=$((count + 1))
        fi ;;
        esac
    done
    # Deepest folders first, so a parent is empty once its children are gone.
    printf '%s\n' "${entries[@]}" | { grep '/$' || true; } | sort -r | while IFS= read -r entry; do
        case "$entry" in /* | *..*) continue ;; esac
        rmdir "$prefix/$entry" 2> /dev/null || true
    done
    echo "removed $count files from $prefix"
}

case "${1:-}" in
install) install_tree "${2:?build dir}" "${3:?prefix}" ;;
uninstall) uninstall_tree "${2:?prefix}" ;;
*)
    echo "usage: $0 install BUILD_DIR PREFIX | uninstall PREFIX" >&2
    exit 2
    ;;
esac
