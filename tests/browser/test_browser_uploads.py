"""Analytics uploads from the browser build: a copy of the site with an analytics.conf naming a
small collector on 127.0.0.1 (another port, so every post is a cross-origin one with its
preflight). The collector answers the product service's first post 503 and its second 400, and
takes every other. A level is played by touch; the 503's events come again, the 400's never, every
event taken is taken once, also after a reload."""
import json
import os
import shutil
import tempfile
import threading
import unittest
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

import game_moves as moves
from browser_session import Browser, Profile, Site

KEY = "0123456789abcdef0123456789abcdef"


class Collector:
    """Takes posts, answering each path's scripted statuses in turn and 200
    once its script is used up; records what came."""

    def __init__(self, scripts):
        self.scripts = {path: list(statuses) for path, statuses in scripts.items()}
        self.posts = []  # {"path", "status", "key", "ids", "names"}
        self.lock = threading.Lock()
        collector = self

        class Handler(BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def cors(self):
                self.send_header("Access-Control-Allow-Origin", self.headers.get("Origin", "*"))
                self.send_header("Access-Control-Allow-Methods", "POST")
                self.send_header("Access-Control-Allow-Headers", "Content-Type, X-Api-Key")
                self.send_header("Access-Control-Max-Age", "600")

            def do_OPTIONS(self):
                self.send_response(204)
                self.cors()
                self.send_header("Content-Length", "0")
                self.end_headers()

            def do_POST(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
                events = json.loads(body)["events"]
                with collector.lock:
                    script = collector.scripts.setdefault(self.path, [])
                    status = script.pop(0) if script else 200
                    collector.posts.append({"path": self.path, "status": status, "key": self.headers.get("X-Api-Key"),
                                            "ids": [e["insert_id"] for e in events],
                                            "names": [e["name"] for e in events]})
                self.send_response(status)
                self.cors()
                self.send_header("Content-Length", "0")
                self.end_headers()

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}"

    def of(self, path):
        with self.lock:
            return [post for post in self.posts if post["path"] == path]

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


def copy_site(site, target):
    """The built site with its files linked where the file system allows, else copied."""
    def link_or_copy(source, destination):
        try:
            os.link(source, destination)
        except OSError:
            shutil.copy2(source, destination)
    shutil.copytree(site, target, copy_function=link_or_copy)


def next_card_or_end(browser):
    """The state once the bar has moved on to a card still open, or a popup ended the level."""
    state = browser.state()
    play = state["play"]
    return (state["popups"] or not play["cards"][play["current"]]["matched"]) and state


def play_the_level(browser):
    """The first word, the tutorial's hint, then every other word, all by touch; the words found."""
    card, word = moves.trace_current_word(browser)
    browser.wait_for(lambda: moves.card_matched(browser, card), f"{word} is found")
    browser.wait_for(lambda: browser.state()["tutorial"]["allowTip"], "the tutorial points at the hint")
    moves.tap_until(browser, "HintButton", lambda: browser.state()["popups"] == ["BuyTipPopup"], "the hint is offered")
    moves.tap_until(browser, "HintYesButton", lambda: browser.state()["popups"] == [], "the hint is taken")
    found = 1
    while True:
        state = browser.wait_for(lambda: next_card_or_end(browser), "the next card shows")
        if state["popups"] == ["LevelCompletePopup"]:
            return found
        if found >= len(state["play"]["cards"]):
            raise AssertionError(f"every word is found, yet {state['popups']}")
        card, word = moves.trace_current_word(browser)
        browser.wait_for(lambda: moves.card_matched(browser, card), f"{word} is found")
        found += 1


class UploadTest(unittest.TestCase):
    site_folder = None  # the built site, set by the runner

    def setUp(self):
        self.collector = Collector({"/product": [503, 400]})
        self.folder = tempfile.mkdtemp(prefix="glossring-uploads-")
        site = Path(self.folder) / "site"
        copy_site(self.site_folder, site)
        settings = site / "analytics.conf"
        settings.unlink(missing_ok=True)  # a link to the built site's own: not to be written through
        settings.write_text(
            f"key = {KEY}\nproduct-endpoint = {self.collector.url}/product\napp-endpoint = {self.collector.url}/app\n")
        self.site = Site(site)
        self.profile = Profile()
        self.browser = Browser(self.profile)

    def tearDown(self):
        self.browser.quit()
        self.site.stop()
        self.collector.stop()
        self.profile.remove()
        shutil.rmtree(self.folder, ignore_errors=True)

    def taken(self, path):
        return [post for post in self.collector.of(path) if post["status"] == 200]

    def taken_names(self, path):
        return [name for post in self.taken(path) for name in post["names"]]

    def test_a_played_levels_events_arrive_a_503_is_retried_a_400_is_not_and_nothing_is_taken_twice(self):
        browser = self.browser
        browser.open(f"{self.site.url}?language=en")
        moves.answer_questionnaire(browser)
        refused = browser.wait_for(lambda: len(self.collector.of("/product")) >= 2 and self.collector.of("/product"),
                                   "the product service answered 503, then 400")
        self.assertEqual([post["status"] for post in refused[:2]], [503, 400])
        self.assertLessEqual(set(refused[0]["ids"]), set(refused[1]["ids"]), "the 503's batch is posted again")
        self.assertEqual(refused[0]["names"][0], "Entered gender")
        self.assertEqual(refused[0]["key"], KEY)

        moves.open_first_level(browser)
        moves.pass_tutorial_swipe(browser)
        words = play_the_level(browser)
        browser.wait_for(lambda: "Level successfully finished" in self.taken_names("/product"),
                         "the level's events are taken")
        names = self.taken_names("/product")
        self.assertEqual(names.count("Word successfully introduced"), words)
        self.assertIn("Play", names)
        self.assertIn("Use hint", names)
        dropped = set(refused[1]["ids"])
        for post in self.collector.of("/product")[2:]:
            self.assertFalse(dropped & set(post["ids"]), "a batch refused with 400 is not posted again")

        # Reloaded once the removals are in IndexedDB: a new event goes, the taken ones never again.
        browser.wait_for(lambda: browser.js("var s = glossring.store(); return s.durable >= s.requested"),
                         "the outbox is saved")
        before = len(self.collector.posts)
        browser.driver.refresh()
        browser.open(f"{self.site.url}?language=en")
        moves.tap_until(browser, "PlayButton", lambda: browser.state()["screen"] == "LocationsMenu", "the chapters show")
        browser.wait_for(lambda: self.taken_names("/product").count("Play") >= 2, "the new Play event is taken")
        self.assertGreater(len(self.collector.posts), before)
        ids = [i for post in self.taken("/product") for i in post["ids"]]
        self.assertEqual(len(ids), len(set(ids)), "every event taken was posted once")

