// The store on IndexedDB. Before the game starts, IndexedDB is mounted on /profile and what it
// holds is loaded; afterwards every committed write asks for a copy back (request()). A copy puts
// the folder's files into IndexedDB in the layout the mount reads (one record a file, under its
// path) in one strict-durability transaction, started in the same task as the write, and drops
// the records of files gone since (a finished rollback journal must never come back). One copy
// runs at a time: a write made while one runs is taken by the next, which starts when it ends.
// A save counts once `durable` has reached the `requested` it raised.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/profile');
  FS.mount(IDBFS, {}, '/profile');
  addRunDependency('web-store');
  FS.syncfs(true, function (error) {
    if (error) console.error('the saved profile could not be read from IndexedDB', error);
    Module['webStore'].loaded();
    removeRunDependency('web-store');
  });
});

Module['webStore'] = (function () {
  var FOLDER = '/profile';
  var running = false;
  var again = false;
  var stored = {};  // the paths IndexedDB holds a record for
  var state = { requested: 0, durable: 0, failures: 0, times: [] };

  function files() {
    var found = {};
    FS.readdir(FOLDER).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = FOLDER + '/' + name;
      var stat = FS.stat(path);
      if (FS.isFile(stat.mode)) found[path] = { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
    });
    return found;
  }

  function failed(error) {
    running = false;
    // IndexedDB refused (quota, a closing database): the next copy takes these writes too.
    state.failures++;
    console.warn('the profile could not be saved to IndexedDB', error);
    setTimeout(function () { if (!running) copy(); }, 1000);
  }

  function copy() {
    running = true;
    var upTo = state.requested;
    var started = performance.now();
    var local;
    try {
      local = files();
    } catch (error) {
      return failed(error);
    }
    IDBFS.getDB(FOLDER, function (error, db) {
      if (error) return failed(error);
      var transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite', { durability: 'strict' });
      } catch (error) {
        return failed(error);
      }
      var records = transaction.objectStore(IDBFS.DB_STORE_NAME);
      Object.keys(local).forEach(function (path) { records.put(local[path], path); });
      Object.keys(stored).forEach(function (path) { if (!(path in local)) records.delete(path); });
      transaction.oncomplete = function () {
        running = false;
        stored = {};
        Object.keys(local).forEach(function (path) { stored[path] = true; });
        state.durable = upTo;
        state.times.push(performance.now() - started);
        if (state.times.length > 1000) state.times.shift();
        if (again) {
          again = false;
          copy();
        }
      };
      transaction.onabort = function () { failed(transaction.error); };
      // Sent now rather than when this task ends: the page may be closing.
      if (transaction.commit) transaction.commit();
    });
  }

  // What the mount loaded is what IndexedDB holds.
  state.loaded = function () {
    try {
      Object.keys(files()).forEach(function (path) { stored[path] = true; });
    } catch (error) {
      console.warn('the profile folder cannot be read', error);
    }
  };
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
