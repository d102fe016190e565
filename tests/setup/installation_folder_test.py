#!/usr/bin/env python3
"""The built installation folder end to end: setup --unattended installs it for a throw-away user, the
uninstaller's not-yet-installed copy refuses quietly, Untessor --unattended removes what setup wrote."""
import os
import subprocess
import sys
import tempfile


def files_under(root):
    out = set()
    for folder, _, names in os.walk(root):
        for name in names:
            out.add(os.path.relpath(os.path.join(folder, name), root))
    return out


def main():
    source = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        home = os.path.join(tmp, "home")
        os.makedirs(os.path.join(home, "Desktop"))
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_CONFIG_DIRS=os.path.join(tmp, "etc/xdg"), XDG_DATA_DIRS=os.path.join(tmp, "usr/share"))
        target = os.path.join(tmp, "opt", "Tessor")
        run = lambda *cmd: subprocess.run(cmd, env=env, cwd=tmp, capture_output=True, text=True, timeout=120)

        done = run(os.path.join(source, "setup"), "--unattended", "--user", "--prefix", target)
        assert done.returncode == 0, done.stderr
        installed = files_under(target)
        expected = {n for n in files_under(source) if not n.endswith("~") and n != "setup"}
        expected |= {"Tessor2005", "Untessor"}
        assert installed == expected, installed ^ expected
        assert os.access(os.path.join(target, "Tessor2005"), os.X_OK)
        written = files_under(home)
        for name in (".config/Tessor/install.ini", ".local/share/applications/tessor/tessor2005.desktop",
                     ".local/share/applications/tessor/untessor.desktop",
                     ".local/share/applications/tessor/tessor-help.desktop",
                     ".config/menus/applications-merged/tessor.menu", "Desktop/Tessor.desktop",
                     ".local/share/mime/packages/tessor.xml"):
            assert name in written, name

        # The copy in the installation folder is not the installed uninstaller: it ends without a word.
        quiet = run(os.path.join(source, "Untessor~"), "--unattended")
        assert quiet.returncode != 0 and quiet.stderr == "", quiet.stderr
        assert files_under(target) == installed

        with open(os.path.join(target, "mine.f49"), "w") as f:
            f.write("user's filters\n")
        removed = run(os.path.join(target, "Untessor"), "--unattended")
        assert removed.returncode == 0, removed.stderr
        left = files_under(target)
        kept = {n for n in installed if n.endswith((".lot", ".hst", ".txt"))} | {"Untessor", "mine.f49"}
        assert left == kept, left ^ kept
        # Nothing of setup's registration is left; the MIME cache may be rebuilt empty.
        rest = {n for n in files_under(home) if not n.startswith(".local/share/mime/")}
        assert rest == set(), rest
        assert not os.path.exists(os.path.join(home, ".local/share/mime/packages/tessor.xml"))

        again = run(os.path.join(target, "Untessor"), "--unattended")
        assert again.returncode != 0
        assert again.stderr.strip() == "Uninstall cannot be run from this directory.", again.stderr
    print("ok")


if __name__ == "__main__":
    main()
