#!/usr/bin/env bash
# Installs what is missing, builds the programs it starts, and starts Tessor on the bundled demo data.
set -euo pipefail
cd "$(dirname "$0")"
repo="$(pwd)"
./tools/install_deps.sh
# Configure once; later starts only bring the two programs up to date, and skip even that when no source
# is newer than the programs.
programs=(build/src/app/Tessor2005 build/src/cli/tessor-cli)
up_to_date() {
  for p in "${programs[@]}"; do
    [ -x "$p" ] || return 1
    [ -z "$(find src docs/help CMakeLists.txt -newer "$p" -print -quit)" ] || return 1
  done
}
if ! up_to_date; then
  [ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j2 --target Tessor2005 tessor-cli
  # Up to date now, even where a changed source was not one of theirs.
  touch "${programs[@]}"
fi
work="${TESSOR_HOME:-$HOME/.local/share/Tessor}"
mkdir -p "$work"
# The lotteries come from the update source (by default the demo source bundled in data/updates): a
# first run with an empty working folder offers them in "Open Lottery".
# The program opens its data files by name in its working folder.
cd "$work"
if [ -x "$repo/build/src/app/Tessor2005" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$repo/build/src/app/Tessor2005" "$@"
fi
echo "No display: showing the demo lottery with tessor-cli instead of the windowed program." >&2
"$repo/build/src/cli/tessor-cli" --dir "$work" update demo649.lot >/dev/null || true
exec "$repo/build/src/cli/tessor-cli" --dir "$work" info demo649.lot
