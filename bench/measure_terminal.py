#!/usr/bin/env python3
"""The terminal figures of vekstudy beside dialog --radiolist, in one run.

Runs the terminal measuring tool (tuimeasure.py, given with --tool or
$VEK_TUIMEASURE) on the built vekstudy and on dialog, five runs each, and
prints medians: the first frame at 80x25 and at 120x40 (time and bytes), a
NEXT> that finds the next question one record away (latency and settle), a
click on a choice, idle CPU and wake-ups, peak RSS. The banks are made in a
temporary directory: the build's sample bank, and one whose every question is
of the first subject (made with vekbank).

    python3 bench/measure_terminal.py --tool PATH/tuimeasure.py [--build build]
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

DIALOG = ["dialog", "--radiolist", "Pick one", "15", "50", "5",
          "1", "One", "on", "2", "Two", "off", "3", "Three", "off"]


def dense_yaml(path):
    lines = ["questions:"]
    for n in range(1, 41):
        lines += [f"  - number: {n}", "    subject: 1", "    answer: 2",
                  "    question: |-", f"      Question {n}: which of the four is right?"]
        for i, text in enumerate(["One", "Two", "Three", "Four"], 1):
            lines += [f"    choice{i}: |-", f"      {text}"]
        lines += ["    explanation: |-", "      The second."]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def measure(tool, command, steps, cwd, repeat, size=None, idle=None):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        args = [sys.executable, tool, "--steps", json.dumps(steps), "--repeat", str(repeat),
                "--json", out.name, "--cwd", cwd]
        if size:
            args += ["--size", size]
        if idle:
            args += ["--idle", str(idle)]
        subprocess.run(args + ["--"] + command, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        return json.load(open(out.name))


def median(report, key):
    values = [r[key] for r in report["runs"] if r.get(key) is not None]
    return statistics.median(values) if values else None


def step_median(report, index, key):
    values = [r["steps"][index][key] for r in report["runs"]
              if index < len(r["steps"]) and r["steps"][index].get(key) is not None]
    return statistics.median(values) if values else None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--tool", default=os.environ.get("VEK_TUIMEASURE"))
    ap.add_argument("--build", default="build")
    ap.add_argument("--repeat", type=int, default=5)
    a = ap.parse_args()
    if not a.tool or not os.path.exists(a.tool):
        sys.exit("measure_terminal: give the measuring tool with --tool or $VEK_TUIMEASURE")
    build = os.path.abspath(a.build)
    vek = [os.path.join(build, "vekstudy")]
    have_dialog = shutil.which("dialog") is not None

    with tempfile.TemporaryDirectory() as tmp:
        sample, dense = os.path.join(tmp, "sample"), os.path.join(tmp, "dense")
        os.makedirs(sample)
        os.makedirs(dense)
        shutil.copy(os.path.join(build, "data", "vekdata"), os.path.join(sample, "vekdata"))
        dense_yaml(os.path.join(tmp, "dense.yaml"))
        subprocess.run([os.path.join(build, "vekbank"), "import", os.path.join(tmp, "dense.yaml"),
                        "-o", os.path.join(dense, "vekdata")], check=True, stdout=subprocess.DEVNULL)

        rows = []
        esc = [{"key": "esc"}]
        for size in ("80x25", "120x40"):
            v = measure(a.tool, vek, esc, sample, a.repeat, size=size)
            d = measure(a.tool, DIALOG, esc, tmp, a.repeat, size=size) if have_dialog else None
            for key, unit in (("first_frame_ms", "ms"), ("first_frame_bytes", "bytes")):
                rows.append((f"first frame {size}, {unit}", median(v, key),
                             median(d, key) if d else None))
        click_next = {"mouse": {"x": 18, "y": 9, "button": "left", "action": "click"}}
        v = measure(a.tool, vek, [click_next] + esc, dense, a.repeat)
        rows.append(("NEXT> one record away, latency ms", step_median(v, 0, "latency_ms"), None))
        rows.append(("NEXT> one record away, settle ms", step_median(v, 0, "settle_ms"), None))
        rows.append(("NEXT> one record away, bytes", step_median(v, 0, "bytes"), None))
        click_choice = {"mouse": {"x": 39, "y": 6, "button": "left", "action": "click"}}
        v = measure(a.tool, vek, [click_choice] + esc, sample, a.repeat, idle=3)
        d = None
        if have_dialog:
            click_item = {"mouse": {"x": 30, "y": 10, "button": "left", "action": "click"}}
            d = measure(a.tool, DIALOG, [{"key": "tab"}, click_item] + esc, tmp, a.repeat, idle=3)
        rows.append(("click on a choice, settle ms", step_median(v, 0, "settle_ms"),
                     step_median(d, 1, "settle_ms") if d else None))
        rows.append(("idle CPU ms (3 s)", v["aggregate"]["idle_cpu_ms"]["median"],
                     d["aggregate"]["idle_cpu_ms"]["median"] if d else None))
        rows.append(("idle wake-ups (3 s)", v["aggregate"]["idle_context_switches"]["median"],
                     d["aggregate"]["idle_context_switches"]["median"] if d else None))
        rows.append(("peak RSS kB", median(v, "maxrss_kb"), median(d, "maxrss_kb") if d else None))

    def fmt(x):
        return "-" if x is None else f"{x:.2f}" if isinstance(x, float) else str(x)

    print(f"{'median of ' + str(a.repeat) + ' runs':40} {'vekstudy':>10} {'dialog':>10}")
    for name, mine, theirs in rows:
        print(f"{name:40} {fmt(mine):>10} {fmt(theirs):>10}")


if __name__ == "__main__":
    main()
