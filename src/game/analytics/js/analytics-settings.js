// A page's analytics settings: the file analytics.conf beside the page (part of the offline copy),
// in the desktop's format, put where the game reads the desktop's file before the game starts. It
// is asked for while the game's own files load, so it costs the start nothing; without one events
// are kept and not uploaded.
(function () {
  var FOLDER = '/home/web_user/.config/glossring';  // ~/.config/glossring under emscripten's HOME
  var asked = typeof fetch === 'function'
      ? fetch('analytics.conf', { cache: 'no-cache', credentials: 'same-origin' }).then(function (response) {
          return response.ok ? response.arrayBuffer() : null;
        }).catch(function () { return null; })
      : Promise.resolve(null);
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    addRunDependency('analytics-settings');
    asked.then(function (bytes) {
      try {
        if (bytes) {
          FS.mkdirTree(FOLDER);
          FS.writeFile(FOLDER + '/analytics.conf', new Uint8Array(bytes));
          FS.chmod(FOLDER + '/analytics.conf', 384);  // 0600: the owner's, as the desktop wants a key file
        }
      } catch (error) {
        console.warn('glossring: the analytics settings could not be kept', error);
      }
      removeRunDependency('analytics-settings');
    });
  });
})();
