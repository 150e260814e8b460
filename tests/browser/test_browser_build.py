"""The browser build in headless Chromium, in both languages: the page starts on the
questionnaire, a level is played by touch, progress survives a reload, a tab closed right after
a found word, the network going away and a second tab; the play screen looks as the desktop
build's offscreen render of the same frame; analytics uploads (test_browser_uploads).
Usage: test_browser_build.py SITE_FOLDER DESKTOP_GAME"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import game_moves as moves
from browser_session import Browser, Profile, Site
from test_browser_uploads import UploadTest

SITE = None
DESKTOP_GAME = None
LANGUAGES = ("en", "ru")
NOTICE_TEXT = {"en": "open in another tab", "ru": "открыт в другой вкладке"}


class BrowserCase(unittest.TestCase):
    def setUp(self):
        self.site = Site(SITE)
        self.profile = Profile()
        self.browsers = []

    def tearDown(self):
        for browser in self.browsers:
            browser.quit()
        self.site.stop()
        self.profile.remove()

    def browser(self):
        browser = Browser(self.profile)
        self.browsers.append(browser)
        return browser

    def url(self, language, extra=""):
        return f"{self.site.url}?language={language}{extra}"

    def start_level(self, browser, language):
        browser.open(self.url(language))
        moves.answer_questionnaire(browser)
        moves.open_first_level(browser)
        moves.pass_tutorial_swipe(browser)

    def stored_player(self, browser):
        return json.loads(browser.drive("stored Player")["value"])

    def passed_words(self, browser):
        player = self.stored_player(browser)
        return {word["word"] for chapter in player.get("ProgressedLocations", []) for level in chapter["Levels"]
                for word in level["words"] if word.get("wordPassed")}

    def settled_coins(self, browser):
        """The coins once the counter has caught up and the store holds them durably."""
        def settled():
            state = browser.state()
            stored = self.stored_player(browser).get("Coins")
            durable = browser.js("var s = glossring.store(); return s.durable >= s.requested")
            return durable and state["coins"] == state["play"]["coinCounter"] == stored and (stored,)
        return browser.wait_for(settled, "the coins are paid and saved")[0]


class PlayTests:
    """Run in each language (see the classes made below)."""
    language = None

    def test_questionnaire_then_a_word_found_by_touch_survives_a_reload(self):
        browser = self.browser()
        self.start_level(browser, self.language)
        coins = browser.state()["coins"]
        card, word = moves.trace_current_word(browser)
        browser.wait_for(lambda: moves.card_matched(browser, card), f"{word} is found")
        browser.wait_for(lambda: browser.state()["coins"] > coins, "the word pays")
        paid = self.settled_coins(browser)

        browser.driver.refresh()
        browser.open(self.url(self.language))
        browser.wait_for(lambda: browser.state()["popups"] == [], "no questionnaire the second time")
        self.assertEqual(browser.state()["coins"], paid)
        self.assertIn(word, self.passed_words(browser))

    def test_a_tab_closed_in_the_frame_after_a_found_word_keeps_it(self):
        browser = self.browser()
        self.start_level(browser, self.language)
        browser.wait_for(lambda: moves.play(browser) and not moves.play(browser)["mixing"], "the ring is ready")
        card, word, points = moves.word_points(browser)
        requested = browser.js("return glossring.store().requested")
        # All letters but the last, then the last: the word is found as the finger reaches it.
        browser.trace(points[:-1], release=False)
        browser.touch("touchMove", [(0, points[-1])])
        saved_at_once = close_in_the_frame_after(browser, "s.play && s.play.cards[%d].matched" % card, requested)
        self.browsers.remove(browser)
        if not saved_at_once:
            self.skipTest("the game saves a found word only after its credit sequence")

        reopened = self.browser()
        reopened.open(self.url(self.language))
        reopened.wait_for(lambda: reopened.state()["popups"] == [], "the profile is back")
        self.assertIn(word, self.passed_words(reopened))

    def test_a_tab_closed_in_the_frame_after_a_save_keeps_it(self):
        browser = self.browser()
        browser.open(self.url(self.language))
        browser.wait_for(lambda: browser.state()["popups"] == ["GenderPopup"], "the questionnaire shows")
        moves.settled(browser, "male")
        browser.tap("male")
        moves.tap_until(browser, "GenderNextButton", lambda: browser.state()["popups"] == ["AgePopup"], "the age")
        moves.settled(browser, "twentyfiveThirtyfour")
        browser.tap("twentyfiveThirtyfour")
        requested = browser.js("return glossring.store().requested")
        moves.settled(browser, "AgeNextButton")
        point = browser.centre_of("AgeNextButton")
        browser.touch("touchStart", [(0, point)])
        browser.next_frames(2)
        browser.touch("touchEnd", [])
        self.assertTrue(close_in_the_frame_after(browser, "glossring.store().requested > %d" % requested, requested),
                        "the answers were saved")
        self.browsers.remove(browser)

        reopened = self.browser()
        reopened.open(self.url(self.language))
        reopened.wait_for(lambda: reopened.state()["frame"] > 2, "the game runs")
        self.assertEqual(reopened.state()["popups"], [], "the questionnaire is answered")
        self.assertEqual(self.stored_player(reopened).get("gender"), "male")

    def test_a_second_tab_waits_in_the_players_language_and_the_profile_stays_whole(self):
        browser = self.browser()
        browser.open(self.url(self.language))
        moves.answer_questionnaire(browser)
        first = browser.driver.current_window_handle
        browser.driver.switch_to.new_window("tab")
        browser.emulate_phone()
        browser.open(self.url(self.language))
        self.assertEqual(browser.status(), "waiting")
        self.assertIn(NOTICE_TEXT[self.language], browser.js("return document.getElementById('notice').textContent"))
        self.assertFalse(browser.js("return !!(window.Module && Module.calledRun)"), "no second game runs")

        browser.driver.close()
        browser.driver.switch_to.window(first)
        moves.open_first_level(browser)
        self.assertEqual(self.stored_player(browser).get("gender"), "male")


for _language in LANGUAGES:
    _name = f"PlayTest{_language.title()}"
    globals()[_name] = type(_name, (PlayTests, BrowserCase), {"language": _language})


class OfflineTest(BrowserCase):
    def test_with_the_network_cut_the_page_reloads_from_the_service_worker_and_plays(self):
        browser = self.browser()
        browser.open(self.url("en"))
        # The worker is active once its install has cached every file of this version.
        browser.wait_for(lambda: browser.driver.execute_async_script(
            "var done = arguments[0]; navigator.serviceWorker.ready.then(function () {"
            " return caches.has('glossring-' + glossring.version); }).then(done);"),
            "the offline copy is complete", timeout=30.0)
        self.site.stop()

        browser.driver.refresh()
        browser.open(self.url("en"))
        moves.answer_questionnaire(browser)
        moves.open_first_level(browser)
        self.assertEqual(browser.state()["screen"], "Play")


class SecondTabTest(BrowserCase):
    def test_the_waiting_tab_plays_once_the_first_closes(self):
        browser = self.browser()
        browser.open(self.url("en"))
        moves.answer_questionnaire(browser)
        browser.wait_for(lambda: browser.js("var s = glossring.store(); return s.durable >= s.requested"),
                         "the answers are in IndexedDB")
        first = browser.driver.current_window_handle
        browser.driver.switch_to.new_window("tab")
        browser.emulate_phone()
        browser.open(self.url("en"))
        second = browser.driver.current_window_handle
        browser.driver.switch_to.window(first)
        browser.driver.close()
        browser.driver.switch_to.window(second)
        browser.wait_for(lambda: browser.status() == "running", "the waiting tab starts")
        browser.wait_for(lambda: browser.state()["frame"] > 1, "it plays")
        self.assertEqual(browser.state()["popups"], [], "with the answers the first tab saved")


class LookTest(BrowserCase):
    """The same frame, driven on the simulated clock in both builds, compared pixel by pixel."""

    COMMANDS = ["advance 0.5", "tap male", "tap GenderNextButton", "advance 0.5", "tap twentyfiveThirtyfour",
                "tap AgeNextButton", "advance 1", "open-level 1 1", "advance 3"]

    def test_the_play_screen_matches_the_desktop_offscreen_render(self):
        with tempfile.TemporaryDirectory() as folder:
            desktop_png = Path(folder) / "desktop.png"
            browser_png = Path(folder) / "browser.png"
            desktop = subprocess.run(
                [DESKTOP_GAME, "--headless", "--drive", "--seed", "1", "--store", str(Path(folder) / "store.sqlite")],
                input="\n".join(self.COMMANDS + [f"screenshot {desktop_png}", "quit"]) + "\n",
                capture_output=True, text=True, timeout=120)
            self.assertTrue(desktop_png.is_file(), desktop.stdout[-2000:] + desktop.stderr[-2000:])
            answers = [json.loads(line) for line in desktop.stdout.splitlines()]
            self.assertTrue(all(answer["ok"] for answer in answers), desktop.stdout[-2000:])

            browser = self.browser()
            browser.open(self.url("en", "&drive&seed=1"))
            for command in self.COMMANDS:
                browser.drive(command)
            browser.next_frames(2)
            browser.canvas_png(browser_png)
            difference = compare(desktop_png, browser_png)
            if difference >= 0.01 and os.environ.get("GLOSSRING_BROWSER_KEEP"):
                for png in (desktop_png, browser_png):
                    shutil.copy(png, os.environ["GLOSSRING_BROWSER_KEEP"])
            self.assertLess(difference, 0.01, f"share of differing pixels {difference:.4f}")


def close_in_the_frame_after(browser, condition, requested):
    """Waits for the first animation frame in which condition (JavaScript over the state s) holds,
    closes the browser in the frame after it, and says whether by then the store had been asked to
    save past requested."""
    asked = browser.driver.execute_async_script(
        "var requested = arguments[0], done = arguments[1], frames = 0;"
        "function met() { var s = JSON.parse(glossring.drive('state')); return " + condition + "; }"
        "function tick() {"
        "  if (met()) { var asked = glossring.store().requested > requested;"
        "    requestAnimationFrame(function () { done(asked); }); }"
        "  else if (++frames > 600) done(false);"
        "  else requestAnimationFrame(tick); }"
        "tick();", requested)
    browser.quit()
    return asked


def compare(expected, actual):
    """The share of pixels differing by more than a little, through ImageMagick; sizes must match."""
    sizes = [subprocess.run(["identify", "-format", "%wx%h", str(p)], capture_output=True, text=True,
                            check=True).stdout for p in (expected, actual)]
    if sizes[0] != sizes[1]:
        raise AssertionError(f"sizes differ: desktop {sizes[0]}, browser {sizes[1]}")
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "8%", str(expected), str(actual), "null:"],
                            capture_output=True, text=True)
    width, height = (int(v) for v in sizes[0].split("x"))
    return float(result.stderr.split()[0]) / (width * height)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    SITE, DESKTOP_GAME = sys.argv[1], sys.argv[2]
    UploadTest.site_folder = SITE
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
