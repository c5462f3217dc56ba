#!/usr/bin/python3
"""The screen-reader test: plays the game with the keyboard on a display and accessibility bus of its own and
listens as a screen reader does, through AT-SPI, for what it would speak.

Orca speaks a notification as it shows (object:state-changed:showing, role notification), whatever has the
focus; the game's announcer uses exactly that. The player (spoken_play) prints the words that must be heard, in
order; every one must arrive within the time limit.

Usage: listen.py PLAYER   (run under its own D-Bus session: the test restarts itself in dbus-run-session)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading

LIMIT_SECONDS = 30


def fail(message):
    print("screen-reader test: " + message, file=sys.stderr)
    sys.exit(1)


def start_display():
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        fail("Xvfb is missing (scripts/install-deps installs it)")
    read_end, write_end = os.pipe()
    server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten",
                               "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        server.kill()
        fail("Xvfb did not start")
    return server, ":" + number


def start_accessibility_bus():
    """Starts the accessibility bus through the session bus, as a desktop does; Qt joins it only once it runs."""
    answer = subprocess.run(["dbus-send", "--session", "--print-reply", "--reply-timeout=10000",
                             "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                            capture_output=True, text=True)
    if answer.returncode != 0 or "unix:" not in answer.stdout:
        fail("the accessibility bus (at-spi2-core) did not start: " + answer.stderr.strip())


def main():
    if os.environ.get("QUORVEL_OWN_SESSION") != "1":
        runner = shutil.which("dbus-run-session")
        if not runner:
            fail("dbus-run-session is missing (package dbus-daemon)")
        os.environ["QUORVEL_OWN_SESSION"] = "1"
        os.execv(runner, [runner, "--", sys.executable] + sys.argv)

    try:
        import pyatspi
        from gi.repository import GLib
    except ImportError as missing:
        fail("pyatspi is missing (package python3-pyatspi): %s" % missing)

    player = sys.argv[1]
    runtime = tempfile.mkdtemp(prefix="quorvel-a11y-")
    os.environ["XDG_RUNTIME_DIR"] = runtime
    server, display = start_display()
    try:
        start_accessibility_bus()
        heard = []
        expected = []
        faults = []
        looked_for = []
        not_found = []
        done = threading.Event()

        def on_showing(event):
            if event.detail1 and event.source_role == pyatspi.ROLE_NOTIFICATION:
                heard.append(event.source.name)
                # The player presses on once it has been read, as a child does after listening.
                try:
                    game.stdin.write(event.source.name.replace("\n", " ") + "\n")
                    game.stdin.flush()
                except (BrokenPipeError, ValueError):
                    pass

        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = subprocess.Popen([player], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        # As a screen reader does: Qt then tells of name changes, which keep the cached names true.
        pyatspi.Registry.registerEventListener(lambda event: None, "object:property-change:accessible-name")

        def read_player():
            for line in game.stdout:
                line = line.rstrip("\n")
                if line.startswith("expect: "):
                    expected.append(line[len("expect: "):])
                elif line.startswith("fail: "):
                    faults.append(line[len("fail: "):])
                elif line.startswith("look: "):
                    role, name = line[len("look: "):].split("\t", 1)
                    looked_for.append((role, name))
                elif line == "look-now":
                    GLib.idle_add(look_in_tree)
                elif line == "played":
                    done.set()
                else:
                    print(line, file=sys.stderr)
            done.set()

        def shown_controls(node, out):
            """The shown controls under `node`, depth first, as a screen reader's review walks them."""
            if node is None or not node.getState().contains(pyatspi.STATE_SHOWING):
                return
            out.append((node.getRoleName(), node.name or ""))
            for i in range(node.childCount):
                shown_controls(node.getChildAtIndex(i), out)

        def look_in_tree():
            """Finds what the player asked for in the tree of its windows, in that order, then lets it go on."""
            wanted = list(looked_for)
            looked_for.clear()
            controls = []
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == os.path.basename(player):
                    for k in range(app.childCount):
                        shown_controls(app.getChildAtIndex(k), controls)
            at = 0
            for role, name in wanted:
                found = next((j for j in range(at, len(controls))
                              if controls[j][0] == role and name in controls[j][1]), None)
                if found is None:
                    not_found.append("%s \"%s\" in: %s" % (role, name, " / ".join(
                        "%s \"%s\"" % control for control in controls[at:] if control[1])))
                else:
                    at = found + 1
            try:
                game.stdin.write("looked\n")
                game.stdin.flush()
            except (BrokenPipeError, ValueError):
                pass
            return False

        threading.Thread(target=read_player, daemon=True).start()

        def all_heard():
            text = " | ".join(heard)
            at = 0
            for words in expected:
                found = text.find(words, at)
                if found < 0:
                    return False
                at = found + len(words)
            return True

        def check():
            if done.is_set() and expected and all_heard():
                pyatspi.Registry.stop()
                return False
            return True

        def give_up():
            pyatspi.Registry.stop()
            return False

        GLib.timeout_add(50, check)
        GLib.timeout_add_seconds(LIMIT_SECONDS, give_up)
        pyatspi.Registry.start()

        game.stdin.close()
        try:
            status = game.wait(timeout=10)
        except subprocess.TimeoutExpired:
            game.kill()
            status = "killed"
        if not done.is_set() or not expected:
            fail("the player did not finish (exit status %s)" % status)
        if faults:
            fail("\n".join(faults))
        if not all_heard():
            fail("not spoken as a screen reader hears it.\nexpected, in order:\n  %s\nheard:\n  %s"
                 % ("\n  ".join(expected), "\n  ".join(heard) or "(nothing)"))
        if not_found:
            fail("not in the tree as a screen reader reads it, in this order:\n  " + "\n  ".join(not_found))
        print("heard, in order:\n  " + "\n  ".join(heard))
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    main()
