"""Times what the user waits for: from Enter on "Example stack" under Execute until the main menu is back.

That is the end of one KESTA, default, TRAVEX, TALMEK and the start of the next KESTA, in an installed root
directory and on a pseudo-terminal. Start it through bench/run, which builds the programs first.

usage: round_trip.py BUILD_DIR [REPEATS]
"""
import os
import pty
import select
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from measure import DEFAULT_REPEATS

ENTER, DOWN, ESC = b"\r", b"\033[B", b"\033"
MAIN_MENU = b"Modify dataset"
EXECUTE_OPTION = "3\n"
PATIENCE = 30  # s


def wait_for(terminal, text):
    output = b""
    while text not in output:
        if not select.select([terminal], [], [], PATIENCE)[0]:
            sys.exit(f"the screen never showed {text.decode()}")
        output += os.read(terminal, 1 << 16)


def round_trip(terminal, root):
    """From the main menu with its pointer on Execute; gives the elapsed time in ms."""
    synopsis = root / "OUTPUT/stack.SYN"
    synopsis.unlink(missing_ok=True)  # or KESTA would ask, and show the answer for half a second
    os.write(terminal, ENTER)
    wait_for(terminal, b"Example radon")
    os.write(terminal, DOWN)
    wait_for(terminal, b"Example stack")

    clock = time.perf_counter()
    os.write(terminal, ENTER)
    wait_for(terminal, MAIN_MENU)
    elapsed = 1000 * (time.perf_counter() - clock)
    if not synopsis.exists():
        sys.exit("the run left no synopsis")
    return elapsed


def start_kestarun(root):
    """Gives the process and its terminal."""
    (root / "OPTION").write_text(EXECUTE_OPTION)
    process, terminal = pty.fork()
    if process == 0:
        os.chdir(root)
        os.execve("kestarun", ["kestarun"], {**os.environ, "COMSPEC": "/bin/sh"})
    wait_for(terminal, MAIN_MENU)
    return process, terminal


def main():
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else DEFAULT_REPEATS
    with tempfile.TemporaryDirectory() as scratch:
        root = Path(scratch)
        subprocess.run(["cmake", "--install", sys.argv[1], "--prefix", root], stdout=subprocess.DEVNULL, check=True)
        process, terminal = start_kestarun(root)
        elapsed = [round_trip(terminal, root) for _ in range(repeats)]
        os.write(terminal, ESC)
        wait_for(terminal, b"Exiting")
        usage = os.wait4(process, 0)[2]
    cpu = 1000 * (usage.ru_utime + usage.ru_stime) / repeats
    print(f"\nExample stack, from Enter to the main menu: least {min(elapsed):.1f} ms, "
          f"median {statistics.median(elapsed):.1f} ms, mean CPU {cpu:.1f} ms")


if __name__ == "__main__":
    main()
