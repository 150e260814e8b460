// The store on IndexedDB. Before the game starts, IndexedDB is mounted on /profile and what it
// holds is loaded; afterwards every committed write asks for a copy back (request()). One copy
// runs at a time: a write made while one runs is taken by the next copy, which starts when it
// ends. A save counts once `durable` has reached the `requested` it raised.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/profile');
  FS.mount(IDBFS, {}, '/profile');
  addRunDependency('web-store');
  FS.syncfs(true, function (error) {
    if (error) console.error('the saved profile could not be read from IndexedDB', error);
    removeRunDependency('web-store');
  });
});

Module['webStore'] = (function () {
  var running = false;
  var again = false;
  var state = { requested: 0, durable: 0, failures: 0, times: [] };
  function copy() {
    running = true;
    var upTo = state.requested;
    var started = performance.now();
    FS.syncfs(false, function (error) {
      running = false;
      if (error) {
        // IndexedDB refused (quota, a closing database): the next copy takes these writes too.
        state.failures++;
        console.warn('the profile could not be saved to IndexedDB', error);
        setTimeout(function () { if (!running) copy(); }, 1000);
        return;
      }
      state.durable = upTo;
      state.times.push(performance.now() - started);
      if (state.times.length > 1000) state.times.shift();
      if (again) {
        again = false;
        copy();
      }
    });
  }
  state.request = function () {
    state.requested++;
    if (running) {
      again = true;
      return;
    }
    copy();
  };
  return state;
})();
