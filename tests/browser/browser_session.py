"""A real browser on the browser build: headless Chromium driven by Selenium, the site served from
127.0.0.1 on a free port by scripts/serve-web. A session reads the game through glossring.drive
(the driver protocol) and plays it with touch events sent through the DevTools protocol, as a
finger would."""
import importlib.machinery
import json
import os
import shutil
import signal
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = Path(__file__).resolve().parents[2]
SERVE_WEB = importlib.machinery.SourceFileLoader("serve_web", str(ROOT / "scripts" / "serve-web")).load_module()
CANVAS = (1080, 1920)  # the design canvas the driver's coordinates are in
# The phone the tests hold: a portrait viewport at twice the pixels, so the canvas has the design
# canvas's own size in device pixels.
VIEWPORT = {"width": 540, "height": 960, "deviceScaleFactor": 2, "mobile": True}


def find_program(setting, *names):
    """The program a setting names, else the first of names on PATH."""
    if os.environ.get(setting):
        return os.environ[setting]
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    raise RuntimeError(f"none of {', '.join(names)} is on PATH; set {setting}")


def descendants(root):
    """The ids of every process below root."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
        except OSError:  # gone meanwhile
            continue
        children.setdefault(parent, []).append(int(entry))
    found, waiting = [], [root]
    while waiting:
        for pid in children.get(waiting.pop(), []):
            found.append(pid)
            waiting.append(pid)
    return found


class Site:
    """The site served on 127.0.0.1; stop() cuts the network as far as the page can tell."""

    def __init__(self, folder):
        self.server = SERVE_WEB.start(folder)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None


class Profile:
    """A browser profile folder: kept across browsers, so IndexedDB and the offline copy are too."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="glossring-browser-")

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class Browser:
    def __init__(self, profile, extra=()):
        options = webdriver.ChromeOptions()
        options.binary_location = find_program("GLOSSRING_CHROMIUM", "chromium", "chromium-browser")
        arguments = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--autoplay-policy=user-gesture-required", f"--user-data-dir={profile.folder}", *extra]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")  # Chromium refuses to run its sandbox as root
        for argument in arguments:
            options.add_argument(argument)
        options.page_load_strategy = "none"
        service = Service(find_program("GLOSSRING_CHROMEDRIVER", "chromedriver"))
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_script_timeout(30)
        self.emulate_phone()

    def emulate_phone(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", VIEWPORT)
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def hold(self, landscape):
        """Turns the phone: the viewport's sides swap and the screen says which way it stands."""
        width, height = VIEWPORT["width"], VIEWPORT["height"]
        if landscape:
            width, height = height, width
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", dict(
            VIEWPORT, width=width, height=height,
            screenOrientation={"type": "landscapePrimary" if landscape else "portraitPrimary",
                               "angle": 90 if landscape else 0}))

    def quit(self):
        try:
            self.driver.quit()
        except Exception:  # a browser that is gone already
            pass

    def kill(self):
        """Ends Chromium as a crash or the system would: every process of this browser killed at
        once, nothing allowed to finish; then its driver goes."""
        for pid in descendants(self.driver.service.process.pid):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, url):
        self.driver.get(url)
        self.wait_for(lambda: self.js("return window.glossring && glossring.status") in ("running", "waiting"),
                      "the page starts")

    def status(self):
        return self.js("return window.glossring && glossring.status")

    def drive(self, line):
        answer = json.loads(self.js("return glossring.drive(arguments[0])", line))
        if not answer.get("ok"):
            raise AssertionError(f"{line}: {answer}")
        return answer

    def state(self):
        return self.drive("state")

    def wait_for(self, condition, what, timeout=20.0):
        """Polls condition until it holds; fails naming what did not happen."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = condition()
            except AssertionError:
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting until {what}")
            time.sleep(0.05)

    # Where things are on the page.
    def object_rect(self, name):
        for found in self.drive("objects")["objects"]:
            if found["name"] == name:
                return found
        raise AssertionError(f"no active object {name}")

    def page_point(self, x, y):
        """A design-canvas point in page (CSS) pixels: the canvas is letter-boxed in the viewport."""
        box = self.js("var r = document.getElementById('canvas').getBoundingClientRect();"
                      "return [r.left, r.top, r.width, r.height];")
        scale = min(box[2] / CANVAS[0], box[3] / CANVAS[1])
        left = box[0] + (box[2] - CANVAS[0] * scale) / 2
        top = box[1] + (box[3] - CANVAS[1] * scale) / 2
        return left + x * scale, top + y * scale

    def centre_of(self, name):
        rect = self.object_rect(name)
        return self.page_point(rect["x"] + rect["w"] / 2, rect["y"] + rect["h"] / 2)

    # A finger on the screen.
    def touch(self, kind, points):
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y, "id": finger} for finger, (x, y) in points]})

    def tap(self, name):
        point = self.centre_of(name)
        self.touch("touchStart", [(0, point)])
        self.next_frames(2)
        self.touch("touchEnd", [])
        self.next_frames(2)

    def trace(self, points, release=True):
        """Presses at the first point and slides through the others, a few frames apart."""
        self.touch("touchStart", [(0, points[0])])
        self.next_frames(2)
        for previous, point in zip(points, points[1:]):
            for step in (0.5, 1.0):
                at = (previous[0] + (point[0] - previous[0]) * step, previous[1] + (point[1] - previous[1]) * step)
                self.touch("touchMove", [(0, at)])
                self.next_frames(2)
        if release:
            self.touch("touchEnd", [])

    def next_frames(self, count):
        """Waits until the browser has shown count more animation frames."""
        self.driver.execute_async_script(
            "var left = arguments[0], done = arguments[1];"
            "function tick() { if (--left <= 0) done(); else requestAnimationFrame(tick); }"
            "requestAnimationFrame(tick);", count)

    def canvas_png(self, path):
        import base64
        data = self.js("return document.getElementById('canvas').toDataURL('image/png');")
        Path(path).write_bytes(base64.b64decode(data.split(",", 1)[1]))
