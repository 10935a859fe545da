#!/usr/bin/env python3
"""Extreme section inputs through the host, one 60 ft section per case.

Usage: extreme_sections.py TAVRO [--keep DIR] [--domains]

With --domains only the table of the domains' ends runs: every value of every
type and of the confinement block at its smallest and largest allowed value,
the next double beyond each (math.nextafter), denormals, -0, huge finite values
and the NaN and Inf spellings; a value beyond an end must be refused naming
it (the spellings the reader cannot read: Input Data Error 91 naming the
token), a value inside must compute.

Every case is run twice, bending properties only and as a full analysis in an
elastic subgrade of 50 pci under a 10 kip head shear (100 increments, US
units). A run ends in one of these ways:

  refused    a numbered input error whose message shows the value as written
  error      another numbered error (input or runtime)
  internal   internal error 999
  hand       a normal end (result 0 or warnings) whose first bending
             stiffness (plot Line 5 of thrust 1, else Line 10 of node 1; for
             prestressed sections the slope between the first two points of
             Line 5) is the hand formula's within its tolerance (0.5 % for
             steel and elastic sections, 3 % for concrete: its initial tangent
             2 Ec / 1.7, at the prestrain for prestressed sections, with the
             bars and strands transformed)
  nonlinear  a normal end whose first table point is already cracked or
             yielded (the curvature steps follow the width, so a pile far
             deeper than wide cracks at the first step; a steel of modulus
             1E+20 or yield stress 1e-300 yields there): the elastic formula
             does not apply and the stiffness is not judged
  off        a normal end with another stiffness
  nonfinite  a normal end that prints Inf or NaN

The figures line at the end counts runs by outcome; the script exits 1 when a
run is internal, off or nonfinite, or when a case marked as refused is not.
"""
import concurrent.futures
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

PI = math.pi
EC_INITIAL = 2 / 1.7  # initial tangent of the concrete parabola over Ec
STEEL_TOL = 0.005
CONCRETE_TOL = 0.03

HEAD = """TAVROK11
TITLE
extreme section
one 60 ft section
elastic subgrade 50 pci
10 kips

OPTIONS
Units USCS
ComputeEIOnly {eionly}
UseLRFD NO
Loading STATIC
UseLayeringCorrection NO
UseinSoilsofSameType NO
UsePYModifiers NO
UseTipShear NO
UseTipMoment NO
UseSideResistanceMoment NO
UseDistributedLoading NO
UseSoilMovement NO
ComputeKmatrix NO
ComputePushover NO
ComputePileBuckling NO
ComputeInteraction NO
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
100
ConvergenceTolerance
0.00001
PrintPYCurves NO
PrintSummaryOnly NO
1
PrintNarrowReport NO
END OPTIONS
SECTIONS
1
1
"""
TAIL = """SOIL LAYERS
1
16 0 70
50 50
50 50
LOADING
1
1 1 10000 0 0 1 1
END
"""

CONCRETE = ["fc", "0.75", "Use default concrete tensile strength",
            "Use internal stress-strain curve for concrete"]
EP = "Do not Compute ElastoPlastic Moment Curvature"
SOFT = "Do not Adjust Softening of Moment Curvature"


def ec(v):
    return 57000 * math.sqrt(v["fc"]) if v["fc"] > 0 else 0


def bars_circle_sum_y2(v, D):
    """Sum of A y^2 of the bars of a circle layout within diameter D."""
    n = v["bundles"]
    r = D / 2 - v["cover"] - v["bar_d"] / 2
    if n <= 0:
        return 0
    ys = [r * math.cos(2 * PI * k / n) for k in range(n)]
    return sum(v["bar_a"] * y * y for y in ys)


def circle_bars():
    return ["Rebar Arrangement Not Same As Section Above", "Rebar in circle", "bar_fy", "bar_e",
            "bundles", "1", "0", "bar_d", "bar_a", "cover", "0"]


def concrete_ei(v, ig, bar_y2):
    """Uncracked section: the concrete's initial tangent on the gross section,
    the bars transformed."""
    e = EC_INITIAL * ec(v)
    return e * ig + (v["bar_e"] - e) * bar_y2


def i_circle(d):
    return PI * d ** 4 / 64


def i_octagon(w):
    return 0.054738 * w ** 4


def i_square_chamfered(w, c):
    # less four corner triangles of legs c, each with its own inertia
    tri_a = c * c / 2
    y = w / 2 - c / 3
    return w ** 4 / 12 - 4 * (c ** 4 / 36 + tri_a * y * y)


def strands_y2(v, D, square):
    """Sum of A y^2 of an automatic strand layout (circle or square)."""
    n = v["n_strands"]
    a = v["strand_a"]
    if square:
        half = (D - v["strand_d"]) / 2 - v["strand_cover"]
        # corners and sides: n // 4 per side on average; a good hand figure
        # for 8 strands: 3 on top, 3 on the bottom, 2 at mid-height
        return a * (6 * half * half)
    r = D / 2 - v["strand_cover"] - v["strand_d"] / 2
    return sum(a * (r * math.cos(2 * PI * k / n)) ** 2 for k in range(n))


def h_strong_i(v):
    b, d, tf, tw = v["bf"], v["d"], v["tf"], v["tw"]
    return (b * d ** 3 - (b - tw) * (d - 2 * tf) ** 3) / 12


def h_weak_i(v):
    b, d, tf, tw = v["bf"], v["d"], v["tf"], v["tw"]
    return (2 * tf * b ** 3 + (d - 2 * tf) * tw ** 3) / 12


def pipe_i(d, t):
    return PI / 64 * (d ** 4 - (d - 2 * t) ** 4)


# Each type: its value lines (names are looked up in the values), the base
# values, and the hand stiffness (lb-in^2) from the values, or None where no
# hand figure is used (a case then needs no stiffness check).
BASE_CONCRETE = {"fc": 4000, "bar_fy": 60000, "bar_e": 29e6, "bundles": 8, "bar_d": 1.0,
                 "bar_a": 0.79, "cover": 3}
BASE_STRANDS = {"fc": 6000, "strand_type": 0, "strand_size": 5, "n_strands": 8,
                "force": 150000, "loss": 0.2, "strand_cover": 3, "strand_d": 0.5,
                "strand_a": 0.144, "strand_e": 28e6, "layout": 0}


def strand_lines():
    return ["Autoposition strands", "strand_type", "strand_size", "n_strands", "force", "loss",
            "strand_cover", "layout"]


def prestressed_ei(v, ig, area, D, square):
    """The concrete's tangent at its prestrain on the gross section, the strands
    transformed."""
    if v["fc"] <= 0:
        return 0
    ec_secant = 57000 * math.sqrt(v["fc"])
    eps0 = 1.7 * v["fc"] / ec_secant
    pe = v["force"] * (1 - v["loss"])
    q = pe / (area * ec_secant) / eps0
    e = EC_INITIAL * ec_secant * (1 - q)
    return e * ig + (v["strand_e"] - e) * strands_y2(v, D, square)


def a_circle(d):
    return PI * d * d / 4


TYPES = {
    0: dict(lines=["0", "depth", "width"] + CONCRETE + circle_bars() +
            ["Unconfined Section", EP, SOFT],
            base=dict(BASE_CONCRETE, depth=24, width=24),
            hand=lambda v: concrete_ei(v, v["width"] * v["depth"] ** 3 / 12,
                                       bars_circle_sum_y2(v, min(v["width"], v["depth"])))),
    1: dict(lines=["0", "D"] + CONCRETE + circle_bars() + ["Unconfined Section", EP, SOFT],
            base=dict(BASE_CONCRETE, D=36),
            hand=lambda v: concrete_ei(v, i_circle(v["D"]), bars_circle_sum_y2(v, v["D"]))),
    2: dict(lines=["0", "D", "t", "fy", "E"] + CONCRETE + circle_bars() + [EP, SOFT],
            base=dict(BASE_CONCRETE, D=36, t=0.5, fy=36000, E=29e6),
            hand=lambda v: (v["E"] * pipe_i(v["D"], v["t"]) +
                            concrete_ei(v, i_circle(v["D"] - 2 * v["t"]),
                                        bars_circle_sum_y2(v, v["D"])))),
    "3p": dict(type=3,
               lines=["0", "D", "t", "fy", "E", "Steel Pipe Section Core", "core_D", "core_t",
                      "core_fy", "core_E", "core_fill"] + CONCRETE + circle_bars() + [EP, SOFT],
               base=dict(BASE_CONCRETE, D=36, t=0.5, fy=36000, E=29e6, core_D=12, core_t=0.5,
                         core_fy=36000, core_E=29e6, core_fill="Core not filled"),
               hand=lambda v: (v["E"] * pipe_i(v["D"], v["t"]) +
                               v["core_E"] * pipe_i(v["core_D"], v["core_t"]) +
                               concrete_ei(v, i_circle(v["D"] - 2 * v["t"]) -
                                           (i_circle(v["core_D"] - 2 * v["core_t"])
                                            if v["core_fill"] != "Core filled with concrete"
                                            else 0) -
                                           (i_circle(v["core_D"]) -
                                            i_circle(v["core_D"] - 2 * v["core_t"])),
                                           bars_circle_sum_y2(v, v["D"])))),
    "3h": dict(type=3,
               lines=["0", "D", "t", "fy", "E", "Steel H Strong Axis Section Core", "bf", "d",
                      "tf", "tw", "core_fy", "core_E"] + CONCRETE + circle_bars() + [EP, SOFT],
               base=dict(BASE_CONCRETE, D=36, t=0.5, fy=36000, E=29e6, bf=10, d=10, tf=0.5,
                         tw=0.5, core_fy=36000, core_E=29e6),
               hand=lambda v: (v["E"] * pipe_i(v["D"], v["t"]) +
                               v["core_E"] * h_strong_i(v) +
                               concrete_ei(v, i_circle(v["D"] - 2 * v["t"]) - h_strong_i(v),
                                           bars_circle_sum_y2(v, v["D"])))),
    4: dict(lines=["0", "D", "t", "fy", "E", EP],
            base=dict(D=24, t=0.5, fy=50000, E=29e6),
            hand=lambda v: v["E"] * pipe_i(v["D"], v["t"])),
    5: dict(lines=["0", "D"] + CONCRETE + strand_lines() + [EP, SOFT],
            base=dict(BASE_STRANDS, D=24),
            hand=lambda v: prestressed_ei(v, i_circle(v["D"]), a_circle(v["D"]), v["D"], False)),
    6: dict(lines=["0", "D", "void"] + CONCRETE + strand_lines() + [EP, SOFT],
            base=dict(BASE_STRANDS, D=24, void=10),
            hand=lambda v: prestressed_ei(v, i_circle(v["D"]) - i_circle(v["void"]),
                                          a_circle(v["D"]) - a_circle(v["void"]), v["D"], False)),
    7: dict(lines=["0", "D", "chamfer"] + CONCRETE + strand_lines() + [EP, SOFT],
            base=dict(BASE_STRANDS, D=24, chamfer=0.75, layout=1),
            hand=lambda v: prestressed_ei(v, i_square_chamfered(v["D"], v["chamfer"]),
                                          v["D"] ** 2 - 2 * v["chamfer"] ** 2, v["D"], True)),
    8: dict(lines=["0", "D", "void", "chamfer"] + CONCRETE + strand_lines() + [EP, SOFT],
            base=dict(BASE_STRANDS, D=24, void=10, chamfer=0.75, layout=1),
            hand=lambda v: prestressed_ei(v, i_square_chamfered(v["D"], v["chamfer"]) -
                                          i_circle(v["void"]), v["D"] ** 2 -
                                          2 * v["chamfer"] ** 2 - a_circle(v["void"]), v["D"],
                                          True)),
    9: dict(lines=["0", "D"] + CONCRETE + strand_lines() + [EP, SOFT],
            base=dict(BASE_STRANDS, D=24),
            hand=lambda v: prestressed_ei(v, i_octagon(v["D"]), 0.828427 * v["D"] ** 2, v["D"],
                                          False)),
    10: dict(lines=["0", "D", "void"] + CONCRETE + strand_lines() + [EP, SOFT],
             base=dict(BASE_STRANDS, D=24, void=10),
             hand=lambda v: prestressed_ei(v, i_octagon(v["D"]) - i_circle(v["void"]),
                                           0.828427 * v["D"] ** 2 - a_circle(v["void"]), v["D"],
                                           False)),
    11: dict(lines=["2", "E", "D", "D", "A", "A", "I", "I"],
             base=dict(E=3.6e6, D=24, A=452.389342, I=16286.0163),
             hand=lambda v: v["E"] * v["I"]),
    12: dict(lines=["0", "0", "2", "E", "Mp", "Mp", "D", "D", "A", "A", "I", "I"],
             base=dict(E=3.6e6, Mp=5e6, D=24, A=452.389342, I=16286.0163),
             hand=lambda v: v["E"] * v["I"]),
    13: dict(lines=["0", "D", "1", "0", "2", "M1", "EI1", "M2", "EI2"],
             base=dict(D=24, M1=1e6, EI1=5e10, M2=5e6, EI2=2e10),
             hand=lambda v: v["EI1"]),
    15: dict(lines=["0", "bf", "d", "tf", "tw", "fy", "E", EP],
             base=dict(bf=14.5, d=14, tf=0.71, tw=0.68, fy=50000, E=29e6),
             hand=lambda v: v["E"] * h_strong_i(v)),
    16: dict(lines=["0", "bf", "d", "tf", "tw", "fy", "E", EP],
             base=dict(bf=14.5, d=14, tf=0.71, tw=0.68, fy=50000, E=29e6),
             hand=lambda v: v["E"] * h_weak_i(v)),
    "17h": dict(type=17,
                lines=["0", "1", "0", "W", "W14X90", "bf", "d", "tf", "tw", "A", "I", "Z", "fy",
                       "E", EP],
                base=dict(bf=14.5, d=14, tf=0.71, tw=0.44, A=26.5, I=999, Z=157, fy=50000,
                          E=29e6),
                hand=lambda v: v["E"] * h_strong_i(v)),
    "18h": dict(type=18,
                lines=["0", "1", "0", "W", "W14X90", "bf", "d", "tf", "tw", "A", "I", "Z", "fy",
                       "E", EP],
                base=dict(bf=14.5, d=14, tf=0.71, tw=0.44, A=26.5, I=362, Z=75.6, fy=50000,
                          E=29e6),
                hand=lambda v: v["E"] * h_weak_i(v)),
    "1c": dict(type=1,
               lines=["0", "D"] + CONCRETE + circle_bars() +
               ["Confined Section", "1", "0", "tr_n", "tr_fy", "tr_d", "tr_a", "tr_s",
                "Strain Hardening for Longitudinal Reinforcement", "h_ratio", "h_onset",
                "h_ult", EP, SOFT],
               base=dict(BASE_CONCRETE, D=36, tr_n=1, tr_fy=60000, tr_d=0.5, tr_a=0.2, tr_s=4,
                         h_ratio=1.5, h_onset=0.008, h_ult=0.09),
               # the confined core and the cover follow laws of other initial tangents:
               # no hand figure
               hand=lambda v: None),
    "0c": dict(type=0,
               lines=["0", "depth", "width"] + CONCRETE + circle_bars() +
               ["Confined Section", "1", "0", "tr_n", "tr_fy", "tr_d", "tr_a", "tr_s",
                "Strain Hardening for Longitudinal Reinforcement", "h_ratio", "h_onset",
                "h_ult", EP, SOFT],
               base=dict(BASE_CONCRETE, depth=24, width=24, tr_n=1, tr_fy=60000, tr_d=0.5,
                         tr_a=0.2, tr_s=4, h_ratio=1.5, h_onset=0.008, h_ult=0.09),
               hand=lambda v: None),
    "17p": dict(type=17,
                lines=["0", "12", "0", "PIPE", "PIPE24", "D", "t", "A", "I", "Z", "fy", "E", EP],
                base=dict(D=24, t=0.5, A=36.91, I=2549, Z=276, fy=50000, E=29e6),
                hand=lambda v: v["E"] * pipe_i(v["D"], v["t"])),
}

ZERO_NEG = [0, -1]
HUGE = [1e6, 2.15e9, 1e300, 1e308]
THIN = [1e-5, 1e-9]

# (type key, value name, values, expectation) where expectation is "refuse"
# (every value must be refused naming it), or "any" (refused or hand).
DIMENSIONS = {
    0: ["depth", "width"], 1: ["D"], 2: ["D", "t"], "3p": ["D", "t", "core_D", "core_t"],
    "3h": ["bf", "d", "tf", "tw"], 4: ["D", "t"], 5: ["D"], 6: ["D", "void"],
    7: ["D", "chamfer"], 8: ["D", "void", "chamfer"], 9: ["D"], 10: ["D", "void"],
    11: ["D", "A", "I"], 12: ["D", "A", "I"], 13: ["D"], 15: ["bf", "d", "tf", "tw"],
    16: ["bf", "d", "tf", "tw"], "17h": ["bf", "d", "tf", "tw"], "18h": ["bf", "d", "tf", "tw"],
    "17p": ["D", "t"],
}
MATERIALS = {
    0: ["fc", "bar_fy", "bar_e", "bar_a"], 1: ["fc", "bar_a", "bar_fy"],
    2: ["fy", "E", "fc"], "3p": ["core_fy", "core_E"], "3h": ["core_fy", "core_E"],
    4: ["fy", "E"], 5: ["fc", "force", "loss"], 6: ["force"], 7: ["force"],
    11: ["E"], 12: ["E", "Mp"], 15: ["fy", "E"], 16: ["E"], "17h": ["E"], "17p": ["E"],
}
# Values of thickness kind (0 is a possible value: no casing, no void, no chamfer, no bar).
ZERO_ALLOWED = {(2, "t"), ("3p", "t"), ("3h", "t"), (6, "void"), (7, "chamfer"), (8, "void"),
                (8, "chamfer"), (10, "void"), (0, "bar_a"), (1, "bar_a"), (5, "force"),
                (6, "force"), (7, "force"), (5, "loss"), ("3p", "core_t")}


def cases():
    out = []
    for key, t in TYPES.items():
        out.append((key, "base", None, None))
    for key, names in DIMENSIONS.items():
        for n in names:
            for val in ZERO_NEG + HUGE + THIN:
                out.append((key, n, val, None))
    for key, names in MATERIALS.items():
        for n in names:
            for val in ZERO_NEG + [-29e6, 1e300]:
                out.append((key, n, val, None))
    inconsistent = [
        (2, {"t": 36}), (2, {"t": 30}), (2, {"t": 20}), (2, {"t": 24}), (2, {"t": 18}),
        ("3p", {"t": 18}), ("3p", {"t": 20}),
        ("3p", {"core_D": 40}), ("3p", {"core_t": 7}), ("3p", {"core_t": 0}),
        ("3p", {"core_t": 0, "core_fill": "Core filled with concrete"}),
        ("3p", {"core_t": 1e-9}), ("3p", {"core_t": 1e-9, "core_fill": "Core filled with concrete"}),
        ("3h", {"bf": 30, "d": 20}), ("3h", {"tf": 5}), ("3h", {"tw": 11}),
        (4, {"t": 13}), (4, {"t": 12}),
        (6, {"void": 24}), (6, {"void": 30}), (10, {"void": 30}), (8, {"void": 30}),
        (7, {"chamfer": 12}), (7, {"chamfer": 20}),
        (5, {"force": 300000, "strand_size": 6, "n_strands": 4, "strand_a": 0.216}),
        (5, {"force": -150000}), (5, {"loss": 1.5}), (5, {"strand_cover": 20}),
        (1, {"cover": 20}), (1, {"cover": -1}), (1, {"bar_d": -1}), (1, {"bundles": 0}),
        (0, {"depth": 1e-9, "width": 1e-9}), (0, {"depth": 300}), (0, {"depth": 1e4}),
        (16, {"d": 1e4}), ("18h", {"d": 1e4}),
        (4, {"D": 1e4}), (1, {"D": 1e4}), (1, {"bar_e": 1e20}), (1, {"bar_fy": 1e-300}),
        (2, {"E": 1e20}), (4, {"E": 1e20}), ("3p", {"core_E": 1e20}), (1, {"fc": 1e20}),
        (4, {"fy": 1e-300}), (15, {"tf": 7}), (15, {"tw": 15}),
        (16, {"tf": 1e-4}), (16, {"tf": 1e-5}), (15, {"tw": 5e-5}),
        (4, {"fy": 1e300}), (1, {"bar_a": 0}), (2, {"t": 0}),
    ]
    for key, change in inconsistent:
        out.append((key, "+".join(change), None, change))
    return out


# The domains' ends: (type key, value name, smallest, largest), as the reader
# holds them (US units). A smallest of 0 marks a value that may be 0; None an
# end the value lacks (its own rule, such as half the diameter, stands there).
LENGTH = (1e-9, 1e3)
WIDTH = (1e-3, 1e3)  # a pile width facing the soil
AREA = (1e-18, 1e6)
INERTIA = (1e-12, 1e12)
# The stresses' floor is 1E-6 kPa, one physical value in both unit systems.
STRESS = (1e-6 / (4.4482216152605e-3 / (0.0254 * 0.0254)), 1e15)
DOMAINS = [
    (0, "depth", *LENGTH), (0, "width", *WIDTH), (0, "fc", None, STRESS[1]), (0, "bar_fy", *STRESS),
    (0, "bar_e", *STRESS), (0, "bar_a", 1e-18, None),
    (1, "D", *WIDTH), (1, "fc", None, STRESS[1]),
    (2, "D", *WIDTH), (2, "t", 1e-9, None), (2, "fy", *STRESS), (2, "E", *STRESS),
    ("3p", "core_fy", *STRESS), ("3p", "core_E", *STRESS), ("3p", "core_t", 1e-9, None),
    ("3h", "tf", 1e-9, None), ("3h", "core_E", *STRESS),
    (4, "D", *WIDTH), (4, "t", 1e-9, None), (4, "fy", *STRESS), (4, "E", *STRESS),
    (5, "D", *WIDTH), (5, "fc", None, STRESS[1]), (5, "force", 1e-6, None),
    (6, "void", 1e-9, None), (7, "D", *WIDTH), (7, "chamfer", 1e-9, None),
    (8, "chamfer", 1e-9, None), (9, "D", *WIDTH), (10, "void", 1e-9, None),
    (11, "E", *STRESS), (11, "D", *WIDTH), (11, "A", *AREA), (11, "I", *INERTIA),
    (12, "E", *STRESS), (12, "I", *INERTIA),
    (15, "bf", *WIDTH), (15, "d", *LENGTH), (15, "tf", 1e-9, None), (15, "tw", 1e-9, None),
    (15, "fy", *STRESS), (15, "E", *STRESS), (16, "E", *STRESS), (16, "d", *LENGTH),
    ("17h", "E", *STRESS), ("18h", "fy", *STRESS), ("17p", "D", *WIDTH), ("17p", "t", 1e-9, None),
    ("1c", "tr_fy", STRESS[0], None), ("1c", "tr_d", 1e-9, None), ("1c", "tr_a", 1e-18, None),
    # a spacing must leave half its clear spacing, (s - N db) / 2, below the
    # confined core's diameter ds (36 + 0.5 - 2 x 3 in; 24 + 0.5 - 2 x 3 in for
    # the rectangle's bars on a circle): s below 2 ds + N db
    ("1c", "tr_s", None, math.nextafter(61.5, 0)), ("1c", "h_ratio", 1, 100),
    ("1c", "h_ult", None, 1),
    ("1c", "h_onset", 1e-6, None),
    ("0c", "tr_fy", STRESS[0], None), ("0c", "tr_a", 1e-18, None), ("0c", "tr_s", None, math.nextafter(37.5, 0)),
    ("0c", "h_ratio", 1, 100), ("0c", "h_ult", None, 1),
]
SPELLINGS = ["nan", "NaN", "inf", "-inf", "Infinity", "1e999", "-1e999"]
# Values inside a domain that are not numbers of the section's own scale but
# still describe a legitimate section, and values past an end but refused by
# a rule of another value (they count as refused all the same).
CONFINED_REFUSALS = [
    ("1c", {"tr_fy": 0}), ("1c", {"tr_fy": -1}), ("1c", {"tr_d": 0}), ("1c", {"tr_d": -0.5}),
    ("1c", {"tr_d": 40}), ("1c", {"tr_a": 0}), ("1c", {"tr_a": -1}), ("1c", {"tr_a": 1e8}),
    ("1c", {"tr_n": 0}), ("1c", {"tr_n": 2147483647}), ("1c", {"tr_s": 1e-310}),
    ("1c", {"tr_fy": 1e300}), ("1c", {"h_ratio": 0}), ("1c", {"h_ratio": -1}),
    ("1c", {"h_ratio": 1e300}), ("1c", {"h_onset": 0.09}), ("1c", {"tr_fy": 1e15}),
    # f'c below its default tensile strength, 7.5 sqrt(f'c), is refused by that rule
    (0, {"fc": 1e-6}), (1, {"fc": 50}), (5, {"fc": 1e-6}),
    # the cores' own dimensions
    ("3p", {"core_D": 1e-310}), ("3p", {"core_D": 5e-324}), ("3h", {"bf": 1e-310}),
    ("3h", {"tw": 5e-324}), ("3h", {"d": 1e-310}),
]


def domain_cases():
    """(key, label, value, expected) with expected "refuse" or "compute"."""
    out = []
    for key, name, low, high in DOMAINS:
        vals = []
        if low is not None:
            vals += [(low, "compute"), (math.nextafter(low, 0), "refuse"),
                     (5e-324, "refuse"), (1e-310, "refuse")]
        if high is not None:
            vals += [(high, "compute"), (math.nextafter(high, math.inf), "refuse"),
                     (1e300, "refuse"), (1.7976931348623157e308, "refuse")]
        vals += [(-0.0, "any")]
        for v, exp in vals:
            out.append((key, name, v, exp))
        for sp in SPELLINGS:
            out.append((key, name, sp, "refuse"))
    for key, change in CONFINED_REFUSALS:
        (name, v), = change.items()
        out.append((key, name, v, "refuse"))
    return out


def fmt(x):
    if isinstance(x, str):
        return x
    if isinstance(x, int):
        return str(x)
    if x == 0 and math.copysign(1, x) < 0:
        return "-0"
    return "%.17g" % x if x != float("%.10g" % x) else "%.10g" % x


def deck(key, values, eionly):
    t = TYPES[key]
    code = t.get("type", key)
    lines = [str(code), "60"]
    for name in t["lines"]:
        lines.append(fmt(values[name]) if name in values else name)
    return HEAD.format(eionly=eionly) + "\n".join(lines) + "\n" + TAIL


NONFINITE = re.compile(r"(?<![A-Za-z])(inf|nan)(?![A-Za-z])", re.I)


def number(text):
    """A plot-file number; three-digit exponents are written without the E."""
    return float(re.sub(r"(\d)([+-]\d{3})$", r"\1E\2", text))


def stiffness(plt, tangent=False):
    """The first bending stiffness of thrust 1 (lb-in^2); with `tangent`, the
    slope between its first two points."""
    points = []
    for line in plt:
        if "Line 5acd" in line and "AxLd#=1, CurvPnt#=" in line:
            f = line.split()
            points.append((number(f[0]), number(f[1]), number(f[2])))
            if len(points) == 2:
                break
    if points:
        if tangent and len(points) == 2 and points[1][2] != points[0][2]:
            return (points[1][0] - points[0][0]) / (points[1][2] - points[0][2]) * 1000
        return points[0][1] * 1000  # kip-in^2 to lb-in^2
    for line in plt:
        if "Line 10(  1)" in line:
            return number(line.split()[6])
    return None


def First_Point_Nonlinear(report):
    """Whether the first row of the first moment-curvature table is marked C
    (the concrete cracked in tension) or Y (steel yielded)."""
    at = report.find("Axial Thrust Force =")
    if at < 0:
        return False
    rule = report.find("\n-------------", at)
    if rule < 0:
        return False
    row = report[rule + 1:].split("\n")[1]
    last = row.split()[-1] if row.split() else ""
    return last.isalpha() and ("C" in last or "Y" in last)


def run(tavro, folder, name, text):
    path = os.path.join(folder, name + ".inp")
    with open(path, "w") as f:
        f.write(text)
    p = subprocess.run([tavro, "--out-dir", folder, path], capture_output=True, text=True,
                       timeout=300)
    first = (p.stdout.splitlines() or [""])[0]
    m = re.match(r"Result (-?\d+)", first)
    code = int(m.group(1)) if m else None

    def read(ext):
        try:
            with open(os.path.join(folder, name + "." + ext), errors="replace") as f:
                return f.read()
        except OSError:
            return ""
    return code, p.stdout, read("out"), read("plt")


def Named_As_Written(report, written):
    """Whether an error names the value as written (the reader prints %.10g,
    or the fewest digits beyond ten that give the number back)."""
    try:
        shown = ("%.10g" % float(written), repr(float(written)))
    except ValueError:
        shown = (written,)
    return any(("value " + w + " ") in report for w in (written,) + shown)


def classify(code, stdout, report, plot, written, hand, tol, tangent):
    if code == 999:
        return "internal", ""
    if code is not None and code > 0:
        if written is not None and code == 191 and written in report:
            return "refused", "unreadable"
        if written is not None and code == 193 and Named_As_Written(report, written):
            return "refused", stdout.splitlines()[1] if len(stdout.splitlines()) > 1 else ""
        return "error", " ".join(stdout.splitlines()[1:3])
    if NONFINITE.search(report) or NONFINITE.search(plot):
        return "nonfinite", ""
    if First_Point_Nonlinear(report):
        return "nonlinear", ""
    ei = stiffness(plot.splitlines(), tangent)
    if hand is None or ei is None:
        return "hand", "no hand figure"
    if hand != 0 and math.isfinite(hand) and abs(ei / hand - 1) <= tol:
        return "hand", "%.4g" % ei
    return "off", "EI %.6g against %.6g" % (ei, hand)


def Run_Domains(tavro, folder):
    """The table of the domains' ends; returns the count of failed cases."""
    jobs = []
    for i, (key, name, val, expected) in enumerate(domain_cases(), 1):
        t = TYPES[key]
        values = dict(t["base"])
        values[name] = val
        try:
            hand = t["hand"](values)
        except (ZeroDivisionError, ValueError, OverflowError, TypeError):
            hand = None
        tol = CONCRETE_TOL if "fc" in values else STEEL_TOL
        for mode in ("YES", "NO"):
            tag = "d%03d_%s" % (i, "eionly" if mode == "YES" else "full")
            jobs.append((i, key, name, val, expected, hand, tol, mode, tag,
                         deck(key, values, mode)))
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        results = list(pool.map(lambda j: run(tavro, folder, j[8], j[9]), jobs))
    totals, bad = {}, 0
    for j, (code, out, rep, plt) in zip(jobs, results):
        i, key, name, val, expected, hand, tol, mode = j[:8]
        tangent = TYPES[key].get("type", key) in range(5, 11)
        kind, note = classify(code, out, rep, plt, fmt(val), hand, tol, tangent)
        ok = kind not in ("internal", "off", "nonfinite")
        if expected == "refuse":
            ok = kind == "refused"
        elif expected == "compute":
            ok = kind in ("hand", "nonlinear") or (kind == "error" and code not in (211,))
            ok = ok and not (kind == "error" and "not-a-number" in rep.lower())
        totals[kind] = totals.get(kind, 0) + 1
        if not ok:
            bad += 1
            print("FAIL %3d type %-4s %s=%s %s: %s(%s) %s" % (i, key, name, fmt(val), mode, kind,
                                                            code, note[:120]))
    print("domain cases %d, runs %d: %s; failed %d" % (
        len(domain_cases()), len(jobs), ", ".join("%s %d" % kv for kv in sorted(totals.items())),
        bad))
    return bad


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    tavro = os.path.abspath(sys.argv[1])
    keep = sys.argv[sys.argv.index("--keep") + 1] if "--keep" in sys.argv else None
    folder = keep or tempfile.mkdtemp(prefix="extreme_sections_")
    os.makedirs(folder, exist_ok=True)
    if "--domains" in sys.argv:
        bad = Run_Domains(tavro, folder)
        if keep is None:
            shutil.rmtree(folder, ignore_errors=True)
        return 1 if bad else 0
    totals = {}
    bad = 0
    jobs = []
    for i, (key, label, val, change) in enumerate(cases(), 1):
        t = TYPES[key]
        values = dict(t["base"])
        written = None
        if change is not None:
            values.update(change)
        elif val is not None:
            values[label] = val
            written = fmt(val)
        try:
            hand = t["hand"](values)
        except (ZeroDivisionError, ValueError, OverflowError):
            hand = None
        tol = CONCRETE_TOL if "fc" in values else STEEL_TOL
        for mode in ("YES", "NO"):
            name = "c%03d_%s" % (i, "eionly" if mode == "YES" else "full")
            jobs.append((i, key, label, val, change, written, hand, tol, mode, name,
                         deck(key, values, mode)))
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        results = list(pool.map(lambda j: run(tavro, folder, j[9], j[10]), jobs))
    rows = {}
    for j, (code, out, rep, plt) in zip(jobs, results):
        i, key, label, val, change, written, hand, tol, mode = j[:9]
        # The first point of a prestressed section stands on the prestrained
        # state (its secant starts below the origin's moment): its tangent is
        # judged.
        tangent = TYPES[key].get("type", key) in range(5, 11)
        kind, note = classify(code, out, rep, plt, written, hand, tol, tangent)
        if change is not None and kind == "error" and code == 193:
            kind = "refused"  # a combination: the message names one of its values
        totals[kind] = totals.get(kind, 0) + 1
        if kind in ("internal", "off", "nonfinite"):
            bad += 1
        row = rows.setdefault(i, [key, label if val is None else "%s=%s" % (label, fmt(val))])
        row.append("%s %s(%s)" % ("bend" if mode == "YES" else "full", kind,
                                  code if code is not None else "?"))
        if note and kind != "hand":
            row.append(note[:100])
    for i in sorted(rows):
        key, shown = rows[i][:2]
        print("%3d type %-4s %-28s %s" % (i, key, shown, " | ".join(rows[i][2:])))
    print("cases %d, runs %d: %s" % (len(cases()), 2 * len(cases()),
                                     ", ".join("%s %d" % kv for kv in sorted(totals.items()))))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
