#!/usr/bin/env python3
"""The Debian package made by tools/make_deb.sh, unpacked in a temporary folder (the source and build trees
out of its reach): no file names the build machine's folders, and its program fetches the demo lotteries from
the update source the package carries. Skipped (77) when no package has been built.

  package_test.py SOURCE_DIR
"""
import glob
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from installation_folder_test import no_build_paths, run_until  # noqa: E402


def main():
    source_dir = os.path.realpath(sys.argv[1])
    packages = sorted(glob.glob(os.path.join(source_dir, "build-deb", "tessor_*.deb")))
    if not packages:
        print("no package: run tools/make_deb.sh")
        return 77
    with tempfile.TemporaryDirectory() as tmp:
        root = os.path.join(tmp, "root")
        subprocess.run(["dpkg-deb", "-x", packages[-1], root], check=True)
        no_build_paths(root, [source_dir])
        assert os.path.isfile(os.path.join(root, "usr/share/tessor/updates/updates.txt"))
        assert os.path.isfile(os.path.join(root, "usr/share/tessor/translations/tessor_pl.qm"))
        home = os.path.join(tmp, "home")
        os.makedirs(home)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(tmp, "cache"),
                   QT_QPA_PLATFORM="offscreen")
        env.pop("TESSOR_HOME", None)
        work = os.path.join(home, ".local/share/Tessor")
        lots = lambda: sorted(n for n in os.listdir(work) if n.endswith(".lot")) if os.path.isdir(work) else []
        run_until([os.path.join(root, "usr/bin/Tessor2005"), "--home"], env, tmp,
                  lambda: lots() == ["demo535.lot", "demo550.lot", "demo649.lot", "demo659.lot"])
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
