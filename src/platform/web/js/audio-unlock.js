// Browsers keep sound off until the player touches the page, and on phones only the end of a
// touch counts. Every audio context the game makes is remembered (Module.webAudio.contexts, for
// the page and its tests) and resumed then.
(function () {
  var Base = typeof AudioContext !== 'undefined' ? AudioContext :
             (typeof webkitAudioContext !== 'undefined' ? webkitAudioContext : null);
  if (!Base) return;
  var contexts = [];
  Module['webAudio'] = { contexts: contexts };
  function Remembered(options) {
    var context = new Base(options);
    contexts.push(context);
    return context;
  }
  Remembered.prototype = Base.prototype;
  window.AudioContext = Remembered;
  if (typeof webkitAudioContext !== 'undefined') window.webkitAudioContext = Remembered;
  function resume() {
    contexts.forEach(function (context) {
      if (context.state === 'suspended') context.resume();
    });
  }
  ['pointerup', 'touchend', 'click', 'keydown'].forEach(function (name) {
    window.addEventListener(name, resume, { capture: true, passive: true });
  });
})();
