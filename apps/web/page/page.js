// The page around the game: one writer of the profile across tabs, the service worker, the
// back button kept inside the game, and glossring.drive(line) for tests. scripts/build-web
// fills in the version and the build's language.
(function () {
  'use strict';
  var VERSION = '@VERSION@';
  var BUILD_LANGUAGE = '@LANGUAGE@';
  var params = new URLSearchParams(location.search);
  var language = params.get('language') === 'ru' || params.get('language') === 'en' ? params.get('language')
                                                                                       : BUILD_LANGUAGE;
  var driven = params.has('drive');
  document.documentElement.lang = language;

  var TEXTS = {
    en: { otherTab: 'Glossring is open in another tab. Close it there to play here.',
          quit: 'See you soon. Tap to play again.',
          failed: 'Glossring could not start in this browser.' },
    ru: { otherTab: 'Glossring уже открыт в другой вкладке. Закройте его там, чтобы играть здесь.',
          quit: 'До встречи! Коснитесь, чтобы играть снова.',
          failed: 'Glossring не может запуститься в этом браузере.' }
  };
  var text = TEXTS[language];
  var notice = document.getElementById('notice');
  function showNotice(message) {
    notice.textContent = message;
    notice.hidden = false;
  }

  var readyResolve;
  var glossring = window.glossring = {
    version: VERSION,
    language: language,
    // 'waiting' (another tab holds the profile), 'loading', 'running', 'quit' or 'failed'
    status: 'loading',
    firstFrameMs: null,
    ready: new Promise(function (resolve) { readyResolve = resolve; }),
    // One driver command; its answer as the line of JSON the headless driver writes.
    drive: function (line) {
      if (!window.Module || !Module.calledRun) return '{"ok":false,"error":"the game has not started"}';
      return Module.ccall('web_drive', 'string', ['string'], [String(line)]);
    },
    store: function () { return window.Module && Module.webStore; }
  };

  if ('serviceWorker' in navigator && !driven) {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('glossring: no offline copy', error);
    });
  }

  // The browser's back button and the phone's back gesture act as the game's back key: an
  // entry of our own stays on top of the history, and going back to it presses the key.
  // Browsers skip entries pushed without a touch, so one more goes on at the next touch.
  var guardNeedsTouch = true;
  function pushGuard() { history.pushState({ glossring: true }, ''); }
  function startBackKey() {
    history.replaceState({ glossring: false }, '');
    pushGuard();
    window.addEventListener('popstate', function () {
      pushGuard();
      guardNeedsTouch = true;
      if (window.Module && Module.calledRun) Module._web_back();
    });
    window.addEventListener('pointerdown', function () {
      if (!guardNeedsTouch) return;
      guardNeedsTouch = false;
      pushGuard();
    }, { capture: true });
  }

  function startGame() {
    glossring.status = 'loading';
    var args = ['--language', language];
    if (driven) args.push('--drive');
    if (params.has('seed')) args.push('--seed', params.get('seed'));
    window.Module = {
      canvas: document.getElementById('canvas'),
      arguments: args,
      locateFile: function (path) { return path + '?v=' + VERSION; },
      print: function (line) { console.log(line); },
      printErr: function (line) { console.warn(line); },
      onRuntimeInitialized: function () {
        glossring.status = 'running';
        readyResolve();
      },
      onFirstFrame: function () {
        // From the navigation's start: the page's time origin.
        if (glossring.firstFrameMs === null) glossring.firstFrameMs = performance.now();
      },
      onGameQuit: function () {
        glossring.status = 'quit';
        showNotice(text.quit);
        notice.addEventListener('click', function () { location.reload(); }, { once: true });
      },
      onAbort: function () {
        glossring.status = 'failed';
        showNotice(text.failed);
      }
    };
    if (!driven) startBackKey();
    var script = document.createElement('script');
    script.src = 'game.js?v=' + VERSION;
    document.body.appendChild(script);
  }

  function waitForOtherTab() {
    glossring.status = 'waiting';
    showNotice(text.otherTab);
  }
  function takeOver() {
    notice.hidden = true;
    startGame();
  }

  // One writer of the profile: the tab holding the lock plays; another says so, and plays once
  // the first has closed.
  var lockName = 'glossring-profile';
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request(lockName, { ifAvailable: true }, function (lock) {
      if (lock) {
        startGame();
        return new Promise(function () {});  // held while the page lives
      }
      waitForOtherTab();
      navigator.locks.request(lockName, function () {
        takeOver();
        return new Promise(function () {});
      });
    });
  } else if (typeof BroadcastChannel !== 'undefined') {
    // Without Web Locks (a page not served from a secure origin): the first tab answers the
    // others' call; a tab that hears no answer plays.
    var channel = new BroadcastChannel(lockName);
    var playing = false;
    var answered = false;
    channel.onmessage = function (event) {
      if (event.data === 'who-plays' && playing) channel.postMessage('playing');
      if (event.data === 'playing') answered = true;
      if (event.data === 'closed' && glossring.status === 'waiting') location.reload();
    };
    window.addEventListener('pagehide', function () { if (playing) channel.postMessage('closed'); });
    channel.postMessage('who-plays');
    setTimeout(function () {
      if (answered) return waitForOtherTab();
      playing = true;
      startGame();
    }, 300);
  } else {
    startGame();
  }
})();
