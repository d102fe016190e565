#!/usr/bin/env python3
"""The built installation folder end to end, as a new user meets it:

- no file of it names the build machine's folders;
- setup --unattended installs it for a throw-away user and says where it went;
- the installed copy, far from the source and build trees, finds the update source it carries and fetches
  the demo lotteries into the user's working folder (never the installation folder);
- TESSOR_HOME keeps its own settings file;
- the uninstaller's not-yet-installed copy refuses quietly; Untessor --unattended removes what setup and the
  program wrote and leaves exactly the user's data files, which its summary lists by folder.

  installation_folder_test.py INSTALLATION_FOLDER SOURCE_DIR BINARY_DIR
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def files_under(root):
    out = set()
    for folder, _, names in os.walk(root):
        for name in names:
            out.add(os.path.relpath(os.path.join(folder, name), root))
    return out


def folders_under(root):
    return {os.path.relpath(os.path.join(f, d), root) for f, dirs, _ in os.walk(root) for d in dirs}


def no_build_paths(folder, paths):
    for name in files_under(folder):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        for path in paths:
            assert path.encode() not in data, f"{name} names {path}"


def run_until(cmd, env, cwd, done, seconds=60):
    """Starts the windowed program (offscreen) and ends it once done() holds."""
    process = subprocess.Popen(cmd, env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        deadline = time.time() + seconds
        while time.time() < deadline and not done():
            assert process.poll() is None, process.stderr.read().decode()
            time.sleep(0.2)
        assert done(), "the program did not get there in time"
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    source, source_dir, binary_dir = sys.argv[1:4]
    no_build_paths(source, [os.path.realpath(source_dir), os.path.realpath(binary_dir)])
    assert os.path.isfile(os.path.join(source, "updates", "updates.txt"))
    for lang in ("de", "fr", "es", "it", "pt", "pl"):
        assert os.path.isfile(os.path.join(source, "translations", f"tessor_{lang}.qm")), lang

    with tempfile.TemporaryDirectory() as tmp:
        home = os.path.join(tmp, "home")
        os.makedirs(os.path.join(home, "Desktop"))
        os.makedirs(os.path.join(home, ".config"))
        with open(os.path.join(home, ".config", "other.conf"), "w") as f:
            f.write("another program's\n")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(tmp, "cache"),
                   XDG_CONFIG_DIRS=os.path.join(tmp, "etc/xdg"), XDG_DATA_DIRS=os.path.join(tmp, "usr/share"),
                   QT_QPA_PLATFORM="offscreen")
        env.pop("TESSOR_HOME", None)
        target = os.path.join(tmp, "opt", "Tessor")
        run = lambda *cmd, **kw: subprocess.run(cmd, env=kw.get("env", env), cwd=tmp, capture_output=True,
                                                text=True, timeout=120)
        before_files, before_folders = files_under(home), folders_under(home)

        done = run(os.path.join(source, "setup"), "--unattended", "--user", "--prefix", target)
        assert done.returncode == 0, done.stderr
        assert f"Tessor has been installed in {target}." in done.stdout, done.stdout
        assert f"{target}/Tessor2005 --home" in done.stdout and f"{target}/Untessor" in done.stdout, done.stdout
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
        with open(os.path.join(home, "Desktop/Tessor.desktop")) as f:
            launcher = f.read()
        assert f'Exec="{target}/Tessor2005" --home\n' in launcher and "\nPath=" not in launcher, launcher

        # The installed copy finds the source it carries: the index is cut to two lotteries, so those two
        # (and no others) land in the user's working folder.
        with open(os.path.join(target, "updates", "updates.txt")) as f:
            index = f.read()
        cut = index.split("[loadlots]")[0] + "[loadlots]2217\ndemo535\ndemo550\n"
        with open(os.path.join(target, "updates", "updates.txt"), "w") as f:
            f.write(cut)
        work = os.path.join(home, ".local/share/Tessor")
        lots = lambda folder: sorted(n for n in os.listdir(folder) if n.endswith(".lot")) if os.path.isdir(
            folder) else []
        run_until([os.path.join(target, "Tessor2005"), "--home"], env, tmp,
                  lambda: lots(work) == ["demo535.lot", "demo550.lot"])
        assert not [n for n in os.listdir(target) if n.endswith((".lot", ".hst", ".ini", ".lock"))]

        # TESSOR_HOME: each named folder keeps its own settings; the user's own settings file is not used.
        first, second = os.path.join(tmp, "first"), os.path.join(tmp, "second")
        os.makedirs(first)
        for name in ("demo649.lot", "demo649.hst"):
            shutil.copy(os.path.join(source_dir, "data", "updates", name), first)
        settings = lambda folder: open(os.path.join(folder, "Tessor.ini")).read() if os.path.isfile(
            os.path.join(folder, "Tessor.ini")) else ""
        run_until([os.path.join(target, "Tessor2005")], dict(env, TESSOR_HOME=first), tmp,
                  lambda: "CurrentLottery=demo649.lot" in settings(first))
        run_until([os.path.join(target, "Tessor2005")], dict(env, TESSOR_HOME=second), tmp,
                  lambda: len(lots(second)) == 2 and "SourceLotteries" in settings(second))
        assert "CurrentLottery" not in settings(second), settings(second)
        assert "CurrentLottery" not in settings(os.path.join(home, ".config/Tessor"))

        # The copy in the installation folder is not the installed uninstaller: it ends without a word.
        quiet = run(os.path.join(source, "Untessor~"), "--unattended")
        assert quiet.returncode != 0 and quiet.stderr == "", quiet.stderr

        with open(os.path.join(target, "mine.f49"), "w") as f:
            f.write("user's filters\n")
        data = files_under(work)
        removed = run(os.path.join(target, "Untessor"), "--unattended")
        assert removed.returncode == 0, removed.stderr
        assert "Tessor has been removed from this computer" in removed.stdout, removed.stdout
        assert f"  {target}: 1 filter file(s)" in removed.stdout, removed.stdout
        assert f"  {work}: 2 lottery file(s)\n" in removed.stdout, removed.stdout
        assert files_under(target) == {"mine.f49"}, files_under(target)
        # Before and after: the user's data files (with the program's lock marks beside them, which another
        # copy may be using), the program's own settings, nothing else; and no folder that setup made stays
        # behind empty.
        kept = {"Tessor/" + n for n in data}
        after = files_under(home) - before_files
        assert after == {".local/share/" + n for n in kept} | {".config/Tessor/Tessor.ini"}, after
        made = folders_under(home) - before_folders
        assert made == {".local", ".local/share", ".local/share/Tessor", ".config/Tessor"}, made

        # Untessor took itself away; a copy of it kept elsewhere finds nothing left to remove.
        assert not os.path.exists(os.path.join(target, "Untessor"))
        kept_copy = os.path.join(tmp, "kept", "Untessor")
        os.makedirs(os.path.dirname(kept_copy))
        shutil.copy(os.path.join(source, "Untessor~"), kept_copy)
        again = run(kept_copy, "--unattended")
        assert again.returncode != 0
        assert again.stderr.strip() == "Uninstall cannot be run from this directory.", again.stderr
    print("ok")


if __name__ == "__main__":
    main()
