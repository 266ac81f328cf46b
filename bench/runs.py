"""The root directories that the benchmark runs in: a worked case as it is, and scaled up to every limit."""
import shutil
from pathlib import Path

# A population run of four nuclides from three sources, at 13 distances.
WORKED_CASE = Path(__file__).resolve().parent.parent / "tests/cases/population-buoyant-chains/input"

# Where its INPUT.DAT has what, in records.
TEXTS = slice(0, 11)
WEATHER = 15
NUCLIDES = 22
FOOD_FRACTIONS = slice(38, 41)
FOOD_DENSITY = 42
CHAINS = 43
CASE_NUCLIDES, RECORDS_PER_NUCLIDE, RECORDS_PER_CHAIN = 4, 4, 3

MAX_NUCLIDES, MAX_SOURCES, MAX_DISTANCES, DIRECTIONS = 36, 6, 20, 16
RING_WIDTH = 300  # m; narrow enough for the sources to be spread at every distance
SMALLEST_SOURCE = 2e7  # m2
FIELD_WIDTH = 10


def record(*values):
    return "".join(f"{value:>{FIELD_WIDTH}}" for value in values)


def records_of_eight(values):
    return [record(*values[first:first + 8]) for first in range(0, len(values), 8)]


def write_records(path, records):
    path.write_text("\n".join(records) + "\n", newline="\r\n")


def source_record(number):
    height, area, exit_velocity, heat_release = 10 * number, SMALLEST_SOURCE * number, 0, 1000
    return record(*(f"{value:.2e}" for value in (height, area, exit_velocity, heat_release)))


def nuclide_records(case, position):
    """Those of the case's nuclide that this list position copies, released by every source."""
    first = NUCLIDES + position % CASE_NUCLIDES * RECORDS_PER_NUCLIDE
    data, _, deposition, factor_pointers = case[first:first + RECORDS_PER_NUCLIDE]
    releases = record(*(f"{position + source + 1}." for source in range(MAX_SOURCES)))
    return [data, releases, deposition, factor_pointers]


def chain_records(case, position):
    """Likewise, with its links moved along to its own copy of the case's list."""
    first = CHAINS + position % CASE_NUCLIDES * RECORDS_PER_CHAIN
    identity, links, factors = case[first:first + RECORDS_PER_CHAIN]
    offset = position - position % CASE_NUCLIDES
    return [identity, record(*(link + offset if link else 0 for link in map(int, links.split()))), factors]


def largest_input(case):
    population, area, buoyant, wanted = 1, 1, 0, 0
    return [
        *case[TEXTS],
        record(population, area, buoyant, wanted, wanted, MAX_DISTANCES),
        *records_of_eight([ring * RING_WIDTH + RING_WIDTH // 2 for ring in range(MAX_DISTANCES)]),
        case[WEATHER],
        record(MAX_SOURCES),
        *(source_record(number) for number in range(1, MAX_SOURCES + 1)),
        record("0."),  # no fixed rise
        record(MAX_NUCLIDES, 0, 1),  # not a radon run; with chains
        *(line for position in range(MAX_NUCLIDES) for line in nuclide_records(case, position)),
        *case[FOOD_FRACTIONS],
        "T         T",  # genetic effects, and the factor report
        case[FOOD_DENSITY],
        *(line for position in range(MAX_NUCLIDES) for line in chain_records(case, position)),
    ]


def largest_population():
    return [
        f"{'People at every location':67}{MAX_DISTANCES}",
        *records_of_eight([(ring + 1) * RING_WIDTH / 1000 for ring in range(MAX_DISTANCES)]),
        *records_of_eight([location + 1 for location in range(DIRECTIONS * MAX_DISTANCES)]),
    ]


def lay_out_typical(root):
    shutil.copytree(WORKED_CASE, root)
    (root / "OUTPUT").mkdir(exist_ok=True)


def lay_out_largest(root):
    """36 nuclides, six area sources that are spread, 320 locations with people, and every report."""
    lay_out_typical(root)
    write_records(root / "INPUT.DAT", largest_input((root / "INPUT.DAT").read_text().splitlines()))
    write_records(root / "POPFILES/SITE.POP", largest_population())
