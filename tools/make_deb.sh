#!/usr/bin/env bash
# Builds the Debian package tessor_<version>_<arch>.deb in build-deb/ (programs only, no tests or benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install_deps.sh
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTESSOR_BUILD_BENCH=OFF
cmake --build build-deb -j2
(cd build-deb && cpack -G DEB)
ls -1 build-deb/tessor_*.deb
