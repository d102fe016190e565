#!/usr/bin/env bash
# Builds the Debian package tessor_<version>_<arch>.deb in build-deb/ (programs only, no tests or benchmarks).
# Built as Debian builds its own packages, optimised with debug information that the package then strips:
# the flags of the developers' build folder, so that a compiler cache (ccache, used when present) serves
# most of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install_deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DTESSOR_BUILD_BENCH=OFF \
      "${launcher[@]}"
cmake --build build-deb -j2
rm -f build-deb/tessor_*.deb
(cd build-deb && cpack -G DEB)
ls -1 build-deb/tessor_*.deb
