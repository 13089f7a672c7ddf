#!/usr/bin/env bash
# Checks that the C++ sources under src/, tests/, bench/ and fuzz/ are formatted as
# .clang-format says, and names every file that is not. Exits non-zero when any is not.
#
#   scripts/check-format.sh          check (what CI runs)
#   scripts/check-format.sh --fix    format those files in place
#
# Each clang-format release breaks some lines differently, so both use clang-format 14, the
# one Debian 12 ships (scripts/deps.sh installs it); CLANG_FORMAT names another binary.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

fix=0
case "${1:-}" in
  "") ;;
  --fix) fix=1 ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac

tool="${CLANG_FORMAT:-}"
if [ -z "$tool" ]; then
  tool="$(command -v clang-format-14 || command -v clang-format || true)"
fi
if [ -z "$tool" ]; then
  echo "clang-format not found: scripts/deps.sh installs it" >&2
  exit 2
fi
if [ ! -f .clang-format ]; then
  echo "no .clang-format at the top of the tree" >&2
  exit 2
fi
version="$("$tool" --version)"
if [[ "$version" != *"version 14."* ]]; then
  echo "warning: $version; the tree is formatted with clang-format 14, others may disagree" >&2
fi

# Tracked files and new ones not yet added; outside a git checkout, whatever lies there.
folders=(src tests bench fuzz)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- "${folders[@]}" \
                       | grep -E '\.(h|cpp)$' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
else
  mapfile -t files < <(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "no sources found under ${folders[*]}" >&2
  exit 2
fi

if [ "$fix" = 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 "$tool" -i --style=file
  echo "formatted ${#files[@]} files"
  exit 0
fi

# One report per file at most; the names are what the developer needs.
report="$(printf '%s\0' "${files[@]}" \
          | xargs -0 "$tool" --dry-run --Werror --ferror-limit=1 --style=file 2>&1 || true)"
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
                           <<<"$report" | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "${#unformatted[@]} of ${#files[@]} files are not formatted (scripts/check-format.sh --fix formats them):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
# clang-format itself failed (a missing or broken .clang-format, an unreadable file).
if grep -qi 'error' <<<"$report"; then
  head -n 20 <<<"$report" >&2
  exit 2
fi
echo "all ${#files[@]} files are formatted"
