"""Times TRAVEX and TALMEK. Start it through bench/run, which builds them first.

usage: measure.py BIN_DIR [REPEATS]
"""
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import runs

RUNS = {"typical": runs.lay_out_typical, "largest": runs.lay_out_largest}
PROGRAMS = ("TRAVEX", "TALMEK")
DEFAULT_REPEATS = 20


def cpu_seconds_of_children():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def start(command, root):
    """Runs a command in the root directory; gives its CPU time and its elapsed time in ms."""
    shutil.copyfile(runs.WORKED_CASE / "SYNOP.TMP", root / "SYNOP.TMP")  # TALMEK deletes it
    (root / "RUNINFO").write_text("-1\n")
    cpu, clock = cpu_seconds_of_children(), time.perf_counter()
    subprocess.run(command, cwd=root, check=True)
    times = 1000 * (cpu_seconds_of_children() - cpu), 1000 * (time.perf_counter() - clock)
    if (root / "RUNINFO").read_text().strip() != "1":
        sys.exit(f"{command[-1]} did not report success")
    return times


def peak_mib(program, root):
    # A child of this script would start out with the interpreter's own peak.
    start(["time", "--format=%M", "--output=peak", program], root)
    return int((root / "peak").read_text()) / 1024


def main():
    programs = Path(sys.argv[1]).resolve()
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else DEFAULT_REPEATS
    print(f"Each program {repeats} times. On a busy machine, go by the least CPU time.\n")
    print(f"{'run':9}{'program':9}{'least CPU':>12}{'median elapsed':>17}{'peak memory':>14}")
    for name, lay_out in RUNS.items():
        with tempfile.TemporaryDirectory() as scratch:
            root = Path(scratch, "root")
            lay_out(root)
            for program in PROGRAMS:
                cpu, elapsed = zip(*(start([programs / program], root) for _ in range(repeats)))
                peak = peak_mib(programs / program, root)
                median = statistics.median(elapsed)
                print(f"{name:9}{program:9}{min(cpu):9.1f} ms{median:14.1f} ms{peak:10.1f} MiB")


if __name__ == "__main__":
    main()
