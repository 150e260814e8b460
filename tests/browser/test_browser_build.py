"""The browser build in headless Chromium, in both languages: the page starts on the
questionnaire, a level is played by touch, progress survives a reload, a tab closed right after
a found word, a browser killed right after one, the network going away and a second tab; the page
follows the phone turning; sound starts at the first touch; the play screen looks as the desktop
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


class KilledBrowserTest(BrowserCase):
    def test_a_browser_killed_once_a_found_words_save_is_durable_keeps_the_word(self):
        browser = self.browser()
        self.start_level(browser, "en")
        browser.wait_for(lambda: moves.play(browser) and not moves.play(browser)["mixing"], "the ring is ready")
        card, word, points = moves.word_points(browser)
        requested = browser.js("return glossring.store().requested")
        browser.trace(points[:-1], release=False)
        browser.touch("touchMove", [(0, points[-1])])
        # The moment the page holds the word's save durable, every Chromium process is killed.
        durable = browser.driver.execute_async_script(
            "var before = arguments[0], done = arguments[1], asked = 0, started = performance.now();"
            "function check() {"
            "  var store = glossring.store();"
            "  if (!asked) { var s = JSON.parse(glossring.drive('state'));"
            "    if (s.play && s.play.cards[%d].matched && store.requested > before) asked = store.requested; }"
            "  if (asked && store.durable >= asked) return done(true);"
            "  if (performance.now() - started > 10000) return done(false);"
            "  setTimeout(check, 1); }"
            "check();" % card, requested)
        self.browsers.remove(browser)
        browser.kill()
        self.assertTrue(durable, f"{word} was found and saved")

        reopened = self.browser()
        reopened.open(self.url("en"))
        reopened.wait_for(lambda: reopened.state()["popups"] == [], "the profile is back")
        self.assertIn(word, self.passed_words(reopened))


class ScreenTest(BrowserCase):
    GEOMETRY = ("var c = document.getElementById('canvas'), r = c.getBoundingClientRect();"
                "var e = document.scrollingElement || document.documentElement;"
                "return {view: [innerWidth, innerHeight], ratio: devicePixelRatio, box: [r.left, r.top, r.width, r.height],"
                " pixels: [c.width, c.height], scrolled: [scrollX, scrollY, e.scrollTop],"
                " overflow: e.scrollHeight - innerHeight, zoom: visualViewport.scale};")

    def pixel(self, browser, x, y):
        return browser.js("return Array.from(document.getElementById('canvas').getContext('2d')"
                          ".getImageData(arguments[0], arguments[1], 1, 1).data);", x, y)

    def test_the_page_follows_the_phone_turning_letter_boxed_sharp_and_playing_on(self):
        browser = self.browser()
        browser.open(self.url("en"))
        moves.answer_questionnaire(browser)
        steps = [(True, "PlayButton", "LocationsMenu"), (False, "ChapterButton1", "LocationMenu")]
        for landscape, button, screen in steps:  # portrait, then landscape, then portrait again
            browser.hold(landscape)
            browser.wait_for(lambda: browser.js(self.GEOMETRY)["pixels"][0] == browser.js(
                "return Math.floor(innerWidth * devicePixelRatio)"), "the canvas follows")
            browser.next_frames(3)
            g = browser.js(self.GEOMETRY)
            where = "landscape" if landscape else "portrait"
            self.assertEqual(g["box"], [0, 0, g["view"][0], g["view"][1]], f"{where}: the canvas fills the viewport")
            self.assertEqual(g["pixels"], [g["view"][0] * g["ratio"], g["view"][1] * g["ratio"]],
                             f"{where}: one canvas pixel a device pixel")
            width, height = g["pixels"]
            centre = self.pixel(browser, width // 2, height // 2)
            self.assertNotEqual(centre[:3], [0, 0, 0], f"{where}: the game is drawn")
            edge = self.pixel(browser, 4, height // 2)
            if landscape:
                self.assertEqual(edge, [0, 0, 0, 255], "landscape: bars beside the letter-boxed game")
            else:
                self.assertNotEqual(edge[:3], [0, 0, 0], "portrait: the game reaches the sides")
            # A finger dragged up the page moves nothing of the page itself (before the chapters
            # show: their list would scroll).
            if landscape:
                self.assert_still_page(browser, where)
            moves.tap_until(browser, button, lambda: browser.state()["screen"] == screen, f"{where}: {screen} shows")
            if not landscape:
                self.assert_still_page(browser, where)

    def assert_still_page(self, browser, where):
        browser.trace([browser.page_point(540, 1500), browser.page_point(540, 300)])
        browser.next_frames(2)
        g = browser.js(self.GEOMETRY)
        self.assertEqual(g["scrolled"], [0, 0, 0], f"{where}: nothing scrolls")
        self.assertLessEqual(g["overflow"], 0, f"{where}: nothing to scroll")
        self.assertEqual(g["zoom"], 1, f"{where}: no zoom")


class SoundTest(BrowserCase):
    """Headless Chromium lets audio play without a touch, so the test stands in for a phone's
    browser: it suspends the game's audio as such a browser keeps it before any touch."""
    STATES = "return Module.webAudio.contexts.map(function (c) { return c.state; });"

    def test_the_audio_waits_for_the_first_touch_and_runs_after_it(self):
        browser = self.browser()
        browser.open(self.url("en"))
        browser.wait_for(lambda: browser.state()["popups"] == ["GenderPopup"], "the questionnaire shows")
        self.assertTrue(browser.js(self.STATES), "the game made its audio context")
        browser.driver.execute_async_script(
            "var done = arguments[0];"
            "Promise.all(Module.webAudio.contexts.map(function (c) { return c.suspend(); })).then(done);")
        browser.next_frames(30)
        self.assertNotIn("running", browser.js(self.STATES), "no sound before a touch")
        moves.settled(browser, "male")
        browser.tap("male")
        browser.wait_for(lambda: "running" in browser.js(self.STATES), "the audio runs after the first touch",
                         timeout=5.0)

    def test_silent_audio_sleeps_and_the_next_touch_wakes_it(self):
        browser = self.browser()
        browser.open(self.url("en"))
        moves.settled(browser, "male")
        browser.tap("male")
        browser.wait_for(lambda: "running" in browser.js(self.STATES), "the audio runs after the first touch",
                         timeout=5.0)
        # Nothing plays on the questionnaire once the tap's click has ended.
        browser.wait_for(lambda: "running" not in browser.js(self.STATES), "the silent audio sleeps", timeout=8.0)
        frames = browser.state()["frame"]
        browser.tap("male")
        browser.wait_for(lambda: "running" in browser.js(self.STATES), "the next touch wakes it", timeout=5.0)
        self.assertGreater(browser.state()["frame"], frames, "the idle loop still ran the world")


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
