"""Times the launcher to its first frame, and finds its peak memory up to the hub. Needs a display:

    xvfb-run -s '-screen 0 1280x720x24' python3 tests/bench/launch.py
"""

import os
import re
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

LAUNCHER = Path(__file__).resolve().parents[2] / "build/release/fennimo"


def launch():
    with tempfile.TemporaryDirectory() as data:
        start = time.monotonic()
        with subprocess.Popen([LAUNCHER, "--data", data], env=os.environ | {"FENNIMO_DEBUG": "1"},
                              stderr=subprocess.PIPE, text=True) as game:
            next(line for line in game.stderr if "first frame" in line)
            seconds = time.monotonic() - start
            analytics = Path(data, "analytics.log")
            while game.poll() is None and not (analytics.exists() and "MainPage" in analytics.read_text()):
                time.sleep(0.1)
            time.sleep(2)
            peak = int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{game.pid}/status").read_text())[1]) / 1024
            game.terminate()
    return seconds, peak


seconds, peaks = zip(*(launch() for _ in range(5)))
print(f"first frame: {statistics.median(seconds):.2f} s; peak memory: {max(peaks):.0f} MiB")
