#!/usr/bin/python3
"""Measures the browser build in headless Chromium beside the desktop build:
- what a first visit transfers, gzip-compressed as scripts/serve-web sends it, file by file;
- the first frame after navigation, with an empty cache and from the service worker's copy
  (median of RUNS), beside the desktop's headless start to its first frame;
- main-thread time of a frame while a finger traces round the ring, and the share of a core a
  still page takes (the DevTools protocol's task time);
- how long a save takes to be durable in IndexedDB (median and worst).
Usage: bench/web/measure.py [SITE] [DESKTOP_GAME]   (defaults: build/web/site, build/release/apps/glossring)"""
import gzip
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "browser"))
import game_moves as moves  # noqa: E402
from browser_session import Browser, Profile, Site  # noqa: E402

RUNS = int(__import__("os").environ.get("GLOSSRING_BENCH_RUNS", "5"))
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


def idle_share(browser):
    """The share of a core the page's main thread takes while nobody touches it, once settled."""
    time.sleep(2.0)
    before, started = task_seconds(browser), time.monotonic()
    time.sleep(5.0)
    return (task_seconds(browser) - before) / (time.monotonic() - started)


def play_costs(site):
    served = Site(site)
    profile = Profile()
    browser = Browser(profile)
    try:
        browser.driver.execute_cdp_cmd("Performance.enable", {})
        browser.open(served.url)
        moves.answer_questionnaire(browser)
        browser.wait_for(lambda: browser.state()["popups"] == [], "the menu")
        print(f"A still page, the main menu (its background breathes): {idle_share(browser) * 100:.1f} % of a core")
        moves.tap_until(browser, "PlayButton", lambda: browser.state()["screen"] == "LocationsMenu", "the chapters")
        moves.tap_until(browser, "ChapterButton1", lambda: browser.state()["screen"] == "LocationMenu", "the levels")
        print(f"A still page, the level menu: {idle_share(browser) * 100:.1f} % of a core")
        moves.tap_until(browser, "LevelButton1", lambda: browser.state()["screen"] == "Play", "the level")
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

        times = browser.js("return glossring.store().times.slice()")
        print(f"A save made durable in IndexedDB: median {statistics.median(times):.1f} ms, worst {max(times):.1f} ms "
              f"over {len(times)} saves")
    finally:
        browser.quit()
        served.stop()
        profile.remove()


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "web" / "site")
    game = sys.argv[2] if len(sys.argv) > 2 else str(ROOT / "build" / "release" / "apps" / "glossring")
    weights(site)
    first_frames(site)
    if Path(game).is_file():
        desktop_first_frame(game)
    play_costs(site)


if __name__ == "__main__":
    main()
