#!/usr/bin/env python3
"""Writes input lines for calvora-calc: random and edge inputs, numbers written with both '.' and
',' as separator, so that two builds of the engine can be compared on their output.

usage: calc_corpus.py CALVORA_CALC [LINES] [SEED]   (defaults: 3000 lines, seed 1)

The input names and the lists' sizes come from `CALVORA_CALC --inputs`.
"""
import random
import subprocess
import sys

LISTS: dict[str, int] = {}  # list name -> entry count
EDITS: list[str] = []
RADIO: list = ["", 0]  # the radio group's name and option count

# Texts where reading, the arithmetic faults or the display rules change behaviour.
EDGE_TEXTS = [
    "", " ", "0", "-0", "+0", ",", ".", "-,", "1E", "1e+", "E5", "--1", "1 000", "10.5", "10,5",
    "1E4999", "1E4932", "1,1E4932", "1.1e4932", "1E-4999", "3,7e-4951", "3.7e-4951", "1E500",
    "1E0500", "1E-500", "1E12", "1E15", "1E30", "1E19", "0,001", "1952257861", "1952257862", "9223372036854775807", "9223372036854775808",
    "99999999999999999999", "18446744073709551617", "0,05", "0.05", "14,85", "14.85", "15",
    "166", "100000", "1000", "999", "1001", "1002", ",5", ".5", "5,", "5.", "0,0005", "-5",
    "0," + "0" * 1200 + "1", "1" + "0" * 30, "  7,25  ", "\u066b5",
]


def random_number(rng: random.Random, separator: str) -> str:
    """A decimal text with random digits, point position, exponent and blanks."""
    integer = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 8)))
    fraction = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 10)))
    text = integer
    if fraction or not integer or rng.random() < 0.3:
        text += separator + fraction
    if rng.random() < 0.25:
        text += rng.choice("Ee") + rng.choice(["", "+", "-"]) + str(rng.randint(0, 40))
    if rng.random() < 0.1:
        text = rng.choice("+-") + text
    if rng.random() < 0.1:
        text = " " * rng.randint(1, 3) + text + " " * rng.randint(0, 2)
    return text


def random_value(rng: random.Random) -> str:
    roll = rng.random()
    if roll < 0.15:
        return rng.choice(EDGE_TEXTS)
    if roll < 0.35:
        # Near the hyperfocal distance of the default inputs, where the far limit explodes.
        return f"{rng.uniform(14.0, 15.5):.{rng.randint(1, 12)}f}".replace(".", rng.choice(",."))
    return random_number(rng, rng.choice(",."))


def plausible_line(rng: random.Random) -> str:
    """Every input set to a usable value, so that later lines start again from computed results."""
    separator = rng.choice(",.")

    def number(low: float, high: float) -> str:
        return f"{rng.uniform(low, high):.{rng.randint(0, 6)}f}".replace(".", separator)

    fields = [f"{name}={rng.randrange(count)}" for name, count in LISTS.items()]
    fields.append(f"{RADIO[0]}={rng.randint(0, RADIO[1] - 1)}")
    fields += [f"FocDiff={number(1, 1000)}", f"FrmH={number(1, 200)}", f"FrmV={number(1, 200)}",
               f"CConf={number(0.001, 0.2)}", f"Distance={number(0.01, 20000)}"]
    rng.shuffle(fields)
    return "\t".join(fields)


def random_line(rng: random.Random) -> str:
    if rng.random() < 0.15:
        return plausible_line(rng)
    fields = []
    for _ in range(rng.randint(0, 4)):
        if rng.random() < 0.4:
            name = rng.choice(list(LISTS) + [RADIO[0]])
            count = LISTS.get(name, RADIO[1])
            # Mostly valid indices, sometimes -1 or one past the end.
            fields.append(f"{name}={rng.randint(-1, count)}")
        else:
            fields.append(f"{rng.choice(EDITS)}={random_value(rng)}")
    return "\t".join(fields)


def read_inputs(program: str) -> None:
    """Fills LISTS, RADIO and EDITS from the program's own list of inputs."""
    listing = subprocess.run([program, "--inputs"], check=True, capture_output=True, text=True)
    for row in listing.stdout.splitlines():
        kind, name, *count = row.split("\t")
        if kind == "list":
            LISTS[name] = int(count[0])
        elif kind == "radio":
            RADIO[:] = [name, int(count[0])]
        else:
            EDITS.append(name)


def main() -> None:
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    read_inputs(sys.argv[1])
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 3000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    rng = random.Random(seed)
    out = [f"Distance={text}" for text in EDGE_TEXTS]
    out += [random_line(rng) for _ in range(lines - len(out))]
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
