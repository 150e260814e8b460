#!/usr/bin/python3
"""Measures the browser build in headless Chromium beside the desktop build:
- what a first visit transfers, gzip-compressed as scripts/serve-web sends it, file by file;
- the first frame after navigation, with an empty cache and from the service worker's copy
  (median of RUNS), beside the desktop's headless start to its first frame;
- main-thread time of a frame while a finger traces round the ring;
- the share of a core a still page takes (median of RUNS pages): the whole browser's processor
  time (every Chromium process: page, compositor, display, audio), the page's main-thread task
  time (the DevTools protocol's), and how many frames a second put pixels on its canvas;
- how long a save takes to be durable in IndexedDB (median and worst of SAVES settings saves made
  through the driver, each waited for before the next).
Usage: bench/web/measure.py [SITE] [DESKTOP_GAME]   (defaults: build/web/site, build/release/apps/glossring)
GLOSSRING_BENCH_RUNS (5), GLOSSRING_BENCH_SAVES (40) and GLOSSRING_BENCH_PARTS (a comma list of
weights, first, still, trace, saves; all by default) choose how much is measured."""
import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "browser"))
import game_moves as moves  # noqa: E402
from browser_session import Browser, Profile, Site, descendants  # noqa: E402

RUNS = int(os.environ.get("GLOSSRING_BENCH_RUNS", "5"))
SAVES = int(os.environ.get("GLOSSRING_BENCH_SAVES", "40"))
# Counts the frames that put pixels on the page's canvas (a frame's areas are put in one go),
# installed before the game draws anything.
COUNT_PUTS = ("window.glossringPuts = 0; var put = CanvasRenderingContext2D.prototype.putImageData, last = -1e9;"
              "CanvasRenderingContext2D.prototype.putImageData = function () {"
              " var now = performance.now(); if (now - last > 4) window.glossringPuts++; last = now;"
              " return put.apply(this, arguments); };")
COMPRESSED = {".html", ".js", ".css", ".wasm", ".data", ".webmanifest", ".json"}


def weights(site):
    print("First visit, as transferred (gzip level 9 where the server compresses):")
    total = 0
    for path in sorted(Path(site).rglob("*")):
        if not path.is_file():
            continue
        raw = path.read_bytes()
        sent = len(gzip.compress(raw, 9)) if path.suffix in COMPRESSED else len(raw)
        total += sent
        print(f"  {str(path.relative_to(site)):28} {len(raw) / 1e6:7.2f} MB raw  {sent / 1e6:7.2f} MB sent")
    print(f"  {'total':28} {'':15} {total / 1e6:7.2f} MB sent")


def task_seconds(browser):
    metrics = browser.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "TaskDuration")


def first_frames(site):
    cold, warm = [], []
    for _ in range(RUNS):
        served = Site(site)
        profile = Profile()
        browser = Browser(profile)
        try:
            browser.open(served.url)
            browser.wait_for(lambda: browser.js("return glossring.firstFrameMs"), "the first frame")
            cold.append(browser.js("return glossring.firstFrameMs"))
            browser.wait_for(lambda: browser.driver.execute_async_script(
                "var done = arguments[0]; navigator.serviceWorker.ready.then(function () {"
                " return caches.has('glossring-' + glossring.version); }).then(done);"), "the offline copy")
            browser.wait_for(lambda: browser.js("return !!navigator.serviceWorker.controller"), "the worker controls",
                             timeout=10)
            browser.driver.refresh()
            browser.open(served.url)
            browser.wait_for(lambda: browser.js("return glossring.firstFrameMs"), "the first frame again")
            warm.append(browser.js("return glossring.firstFrameMs"))
        finally:
            browser.quit()
            served.stop()
            profile.remove()
    print(f"First frame after navigation (median of {RUNS}): empty cache {statistics.median(cold):.0f} ms "
          f"(worst {max(cold):.0f}), from the service worker {statistics.median(warm):.0f} ms (worst {max(warm):.0f})")


def desktop_first_frame(game):
    times = []
    for _ in range(RUNS):
        with tempfile.TemporaryDirectory() as folder:
            started = time.monotonic()
            subprocess.run([game, "--headless", "--quit-after-frames", "1", "--store", f"{folder}/store.sqlite"],
                           check=True, capture_output=True)
            times.append((time.monotonic() - started) * 1000)
    print(f"Desktop beside it: headless start to the end of its first frame {statistics.median(times):.0f} ms")


def processor_seconds(root):
    """User and system time of every live process below root (the browser under its driver)."""
    ticks = 0
    for pid in descendants(root):
        try:
            with open(f"/proc/{pid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:  # gone meanwhile
            continue
        ticks += int(fields[11]) + int(fields[12])
    return ticks / os.sysconf("SC_CLK_TCK")


def still_share(browser):
    """While nobody touches the page, once settled: the whole browser's share of a core, the page's
    main-thread share and the frames a second that changed its canvas."""
    time.sleep(2.0)
    root = browser.driver.service.process.pid
    whole, task, puts, started = (processor_seconds(root), task_seconds(browser),
                                  browser.js("return window.glossringPuts"), time.monotonic())
    time.sleep(5.0)
    spent = time.monotonic() - started
    return ((processor_seconds(root) - whole) / spent, (task_seconds(browser) - task) / spent,
            (browser.js("return window.glossringPuts") - puts) / spent)


def still_pages(site):
    menus = {"the main menu (its background breathes)": [], "the level menu": []}
    for _ in range(RUNS):
        served = Site(site)
        profile = Profile()
        browser = Browser(profile)
        try:
            browser.driver.execute_cdp_cmd("Performance.enable", {})
            browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": COUNT_PUTS})
            browser.open(served.url)
            moves.answer_questionnaire(browser)
            browser.wait_for(lambda: browser.state()["popups"] == [], "the menu")
            shares = iter(menus.values())
            next(shares).append(still_share(browser))
            moves.tap_until(browser, "PlayButton", lambda: browser.state()["screen"] == "LocationsMenu", "the chapters")
            moves.tap_until(browser, "ChapterButton1", lambda: browser.state()["screen"] == "LocationMenu", "the levels")
            next(shares).append(still_share(browser))
        finally:
            browser.quit()
            served.stop()
            profile.remove()
    print(f"A still page, median of {RUNS} pages (share of one core; this machine's load average "
          f"{os.getloadavg()[0]:.1f}):")
    for menu, runs in menus.items():
        whole, task, puts = (statistics.median(run[i] for run in runs) for i in range(3))
        print(f"  {menu}: whole browser {whole * 100:.1f} % (worst {max(run[0] for run in runs) * 100:.1f} %), "
              f"page main thread {task * 100:.1f} %, {puts:.1f} frames a second change the canvas")


def durable_saves(site):
    """Saves made through the driver (the settings applied), each waited for until IndexedDB holds it."""
    served = Site(site)
    profile = Profile()
    browser = Browser(profile)
    try:
        browser.open(f"{served.url}?drive&seed=1")
        for command in ["advance 0.5", "tap male", "tap GenderNextButton", "advance 0.5", "tap twentyfiveThirtyfour",
                        "tap AgeNextButton", "advance 1"]:
            browser.drive(command)
        times = []
        for _ in range(SAVES):
            browser.drive("tap SettingsButton")
            browser.drive("advance 0.5")
            asked = browser.js("return glossring.store().requested")
            browser.drive("tap ApplyButton")
            browser.drive("advance 0.5")
            if browser.js("return glossring.store().requested") <= asked:
                raise AssertionError("applying the settings saved nothing")
            browser.wait_for(lambda: browser.js("var s = glossring.store(); return s.durable >= s.requested"),
                             "the save is durable")
            times.append(browser.js("var t = glossring.store().times; return t[t.length - 1]"))
        print(f"A save made durable in IndexedDB: median {statistics.median(times):.1f} ms, worst {max(times):.1f} ms "
              f"over {len(times)} saves")
    finally:
        browser.quit()
        served.stop()
        profile.remove()


def play_costs(site):
    served = Site(site)
    profile = Profile()
    browser = Browser(profile)
    try:
        browser.driver.execute_cdp_cmd("Performance.enable", {})
        browser.open(served.url)
        moves.answer_questionnaire(browser)
        moves.open_first_level(browser)
        moves.pass_tutorial_swipe(browser)
        card, word, points = moves.word_points(browser)
        browser.touch("touchStart", [(0, points[0])])
        frames_before = browser.state()["frame"]
        before = task_seconds(browser)
        # Round and round the ring for a while, one move a frame.
        loop = points + points[-2:0:-1]
        for i in range(240):
            a, b = loop[i % len(loop)], loop[(i + 1) % len(loop)]
            browser.touch("touchMove", [(0, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2))])
        spent = task_seconds(browser) - before
        frames = browser.state()["frame"] - frames_before
        browser.touch("touchEnd", [])
        print(f"Tracing: {spent / max(1, frames) * 1000:.2f} ms of main-thread time a frame over {frames} frames "
              "(the page's whole task time, touch dispatch included)")
    finally:
        browser.quit()
        served.stop()
        profile.remove()


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "web" / "site")
    game = sys.argv[2] if len(sys.argv) > 2 else str(ROOT / "build" / "release" / "apps" / "glossring")
    parts = os.environ.get("GLOSSRING_BENCH_PARTS", "weights,first,still,trace,saves").split(",")
    if "weights" in parts:
        weights(site)
    if "first" in parts:
        first_frames(site)
        if Path(game).is_file():
            desktop_first_frame(game)
    if "still" in parts:
        still_pages(site)
    if "trace" in parts:
        play_costs(site)
    if "saves" in parts:
        durable_saves(site)


if __name__ == "__main__":
    main()
