#!/usr/bin/env python3
"""The Debian package made by tools/make_deb.sh (the newest build-deb/tessor_*.deb), unpacked in a temporary
folder, the source and build trees out of its reach:

- no file names the build machine's folders;
- every library its programs link comes from a package it depends on;
- the menu entry's command starts the program in the user's working folder, and the program fetches the demo
  lotteries from the update source the package carries; its tessor-cli fetches their histories from there.

Skipped (77) when no package has been built, except under CI (CI=true), where the package is made from the
build folder under test with cpack: the same install rules and package settings, without a second build.

  package_test.py SOURCE_DIR BINARY_DIR
"""
import glob
import os
import re
import shlex
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from installation_folder_test import no_build_paths, run_until  # noqa: E402


def packages_named(depends):
    """Package names of a Depends field ("a (>= 1), b | c" -> {a, b, c})."""
    return {re.split(r"[\s(:]", alt.strip())[0] for item in depends.split(",") for alt in item.split("|")}


def linked_libraries(program):
    out = subprocess.run(["readelf", "-d", program], check=True, capture_output=True, text=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out)


def owner_of_library(program, name):
    """The installed package that holds the library the loader takes for NAME, or None."""
    resolved = subprocess.run(["ldd", program], check=True, capture_output=True, text=True).stdout
    m = re.search(r"^\s*" + re.escape(name) + r" => (\S+)", resolved, re.M)
    if not m:
        return None
    path = m.group(1)
    real = os.path.realpath(path)
    # Merged /usr: the package may name either spelling of the folder.
    for candidate in dict.fromkeys((path, real, re.sub(r"^/usr/lib/", "/lib/", real),
                                    re.sub(r"^/lib/", "/usr/lib/", real))):
        owner = subprocess.run(["dpkg", "-S", candidate], capture_output=True, text=True)
        if owner.returncode == 0:
            return owner.stdout.split(":")[0].strip()
    return None


def main():
    source_dir = os.path.realpath(sys.argv[1])
    binary_dir = os.path.realpath(sys.argv[2])
    packages = glob.glob(os.path.join(source_dir, "build-deb", "tessor_*.deb"))
    with tempfile.TemporaryDirectory() as tmp:
        if not packages and os.environ.get("CI") == "true":
            subprocess.run(["cpack", "-G", "DEB", "-B", os.path.join(tmp, "package")], cwd=binary_dir, check=True,
                           stdout=subprocess.DEVNULL)
            packages = glob.glob(os.path.join(tmp, "package", "tessor_*.deb"))
        if not packages:
            print("no package: run tools/make_deb.sh")
            return 77
        package = max(packages, key=os.path.getmtime)
        print("package:", package)
        root = os.path.join(tmp, "root")
        subprocess.run(["dpkg-deb", "-x", package, root], check=True)
        no_build_paths(root, [source_dir])
        assert os.path.isfile(os.path.join(root, "usr/share/tessor/updates/updates.txt"))
        assert os.path.isfile(os.path.join(root, "usr/share/tessor/translations/tessor_pl.qm"))

        depends = subprocess.run(["dpkg-deb", "-f", package, "Depends"], check=True, capture_output=True,
                                 text=True).stdout
        needed = packages_named(depends)
        for program in ("Tessor2005", "tessor-cli"):
            for library in linked_libraries(os.path.join(root, "usr/bin", program)):
                owner = owner_of_library(os.path.join(root, "usr/bin", program), library)
                assert owner is None or owner in needed, f"{program} links {library} of {owner}: not in {depends}"

        # The menu entry's command, as the desktop runs it: a program of the package's bin folder.
        with open(os.path.join(root, "usr/share/applications/tessor.desktop")) as f:
            exec_line = next(line for line in f.read().splitlines() if line.startswith("Exec="))[len("Exec="):]
        command = shlex.split(exec_line)
        launcher = os.path.join(root, "usr/bin", command[0])
        assert os.access(launcher, os.X_OK), exec_line

        home = os.path.join(tmp, "home")
        os.makedirs(home)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(tmp, "cache"),
                   QT_QPA_PLATFORM="offscreen")
        env.pop("TESSOR_HOME", None)
        work = os.path.join(home, ".local/share/Tessor")
        demos = ("demo535", "demo550", "demo649", "demo659")
        served = {}
        for name in demos:
            for ext in (".lot", ".hst"):
                with open(os.path.join(root, "usr/share/tessor/updates", name + ext), "rb") as f:
                    served[name + ext] = f.read()

        def held(name):
            path = os.path.join(work, name)
            if not os.path.isfile(path):
                return None
            with open(path, "rb") as f:
                return f.read()

        # The first start offers the lotteries of the bundled source: their definitions arrive, then the
        # program waits for the player's choice.
        run_until([launcher] + command[1:], env, tmp,
                  lambda: all(held(n + ".lot") == served[n + ".lot"][:3312] for n in demos))
        # The package's command-line program finds the same source and brings every history.
        subprocess.run([os.path.join(root, "usr/bin/tessor-cli"), "--dir", work, "update", "--all"], env=env,
                       cwd=tmp, check=True, timeout=60, stdout=subprocess.DEVNULL)
        for n in demos:
            assert held(n + ".hst") == served[n + ".hst"], n
        # Nothing in the folder it was started from.
        assert set(os.listdir(tmp)) <= {"cache", "home", "package", "root"}, os.listdir(tmp)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
