"""What a player does in the browser build, by touch: answer the questionnaire, open the first
level, swipe the tutorial's bar and trace the current card's word. The driver only reads
(state, objects); every move is a touch event."""


def settled(browser, name):
    """Waits until the object stands still (popups and menus fly in), then returns its centre."""
    last = [None]

    def still():
        rect = browser.object_rect(name)
        now = (round(rect["x"]), round(rect["y"]), round(rect["w"]), round(rect["h"]))
        same = now == last[0] and rect["w"] > 0
        last[0] = now
        return same

    browser.wait_for(still, f"{name} stands still")
    return browser.centre_of(name)


def tap_until(browser, name, condition, what):
    """Taps name once it stands still, until condition holds (a tap during a tween may miss)."""
    for _ in range(4):
        settled(browser, name)
        browser.tap(name)
        try:
            return browser.wait_for(condition, what, timeout=3.0)
        except AssertionError:
            continue
    raise AssertionError(f"tapping {name} never made {what}")


def answer_questionnaire(browser):
    browser.wait_for(lambda: browser.state()["popups"] == ["GenderPopup"], "the questionnaire shows")
    settled(browser, "male")
    browser.tap("male")
    tap_until(browser, "GenderNextButton", lambda: browser.state()["popups"] == ["AgePopup"], "the age question shows")
    settled(browser, "twentyfiveThirtyfour")
    browser.tap("twentyfiveThirtyfour")
    tap_until(browser, "AgeNextButton", lambda: browser.state()["popups"] == [], "the questionnaire is done")


def open_first_level(browser):
    tap_until(browser, "PlayButton", lambda: browser.state()["screen"] == "LocationsMenu", "the chapters show")
    tap_until(browser, "ChapterButton1", lambda: browser.state()["screen"] == "LocationMenu", "the levels show")
    tap_until(browser, "LevelButton1", lambda: browser.state()["screen"] == "Play", "the level opens")


def play(browser):
    return browser.state()["play"]


def pass_tutorial_swipe(browser):
    """The first-play tutorial first asks for a swipe of the definition bar."""
    browser.wait_for(lambda: browser.state()["tutorial"]["allowSwipe"], "the tutorial asks for a swipe")
    for _ in range(4):
        start = browser.centre_of("DefenitionBar")
        end = browser.page_point(*design_of(browser, "DefenitionBar", -400))
        browser.trace([start, end])
        try:
            browser.wait_for(lambda: browser.state()["tutorial"]["allowLine"], "the tutorial asks for a trace", 4.0)
            return
        except AssertionError:
            continue
    raise AssertionError("the swipe never got through")


def design_of(browser, name, dx=0.0, dy=0.0):
    rect = browser.object_rect(name)
    return rect["x"] + rect["w"] / 2 + dx, rect["y"] + rect["h"] / 2 + dy


def word_points(browser):
    """The current card's word and the page points of the tiles that spell it."""
    state = play(browser)
    word = state["cards"][state["current"]]["word"]
    used = []
    points = []
    for letter in word:
        tile = next(t["tile"] for t in state["ring"] if t["letter"] == letter and t["tile"] not in used)
        used.append(tile)
        points.append(browser.centre_of(tile))
    return state["current"], word, points


def trace_current_word(browser, release=True):
    """Traces the current card's word; returns (card index, word)."""
    browser.wait_for(lambda: play(browser) and not play(browser)["mixing"] and not play(browser)["matching"],
                     "the ring is ready")
    card, word, points = word_points(browser)
    browser.trace(points, release=release)
    return card, word


def card_matched(browser, card):
    state = play(browser)
    return bool(state) and state["cards"][card]["matched"]
