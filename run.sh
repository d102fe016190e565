#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tessor on the bundled demo data.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install_deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2
work="${TESSOR_HOME:-$HOME/.local/share/Tessor}"
mkdir -p "$work"
# First run: the working folder starts with the demo lotteries.
for f in data/updates/*.lot data/updates/*.hst; do
  [ -e "$work/$(basename "$f")" ] || cp "$f" "$work/"
done
if [ -x build/src/app/Tessor2005 ]; then
  exec build/src/app/Tessor2005 --dir "$work" "$@"
fi
exec build/src/cli/tessor-cli --dir "$work" info demo649.lot
