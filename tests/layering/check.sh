#!/usr/bin/env bash
# Fails when a source file includes a header from a folder above its own. The folders'
# order is the one the README's picture of the code draws, from app/ at the top down to
# platform/; every folder of src/ must stand in that picture.
# Usage: check.sh SOURCE-ROOT
set -euo pipefail
root=${1:?source root}

mapfile -t order < <(sed -n '/^## Layout of the code/,/^## /p' "$root/README.md" \
    | sed -n '/^```/,/^```/p' | grep -oE '^[a-z]+/' | tr -d /)
[ ${#order[@]} -gt 0 ] || { echo "the README draws no folders under 'Layout of the code'" >&2; exit 1; }

declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

failures=0
for dir in "$root"/src/*/; do
    folder=$(basename "$dir")
    if [ -z "${rank[$folder]+set}" ]; then
        echo "src/$folder/ is not in the README's picture of the code"
        failures=$((failures + 1))
        continue
    fi
    while IFS=: read -r file line text; do
        included=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([a-z]+)\/.*/\1/p' <<<"$text")
        [ -n "$included" ] && [ -n "${rank[$included]+set}" ] || continue
        if [ "${rank[$included]}" -lt "${rank[$folder]}" ]; then
            echo "${file#"$root"/}:$line includes $included/, which stands above $folder/"
            failures=$((failures + 1))
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$dir" --include='*.h' --include='*.cpp' || true)
done

if [ "$failures" -gt 0 ]; then
    echo "$failures include(s) run upwards" >&2
    exit 1
fi
echo "every include of src/ runs downwards (${order[*]})"
