// The page around the game: checks what the browser offers, keeps one tab on the game, turns the
// address's options into the program's, loads the program with a progress bar, keeps the writable
// folder in IndexedDB, passes the page's hiding and its back gesture on, and gives the desktop
// host the browser's services (new tabs, shares).
'use strict';
(function () {
  const cover = document.getElementById('cover');
  const fill = document.getElementById('fill');
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');
  const DATA = '/data';

  function say(text, failed) {
    cover.hidden = false;
    message.textContent = text;
    if (failed) document.getElementById('bar').hidden = true;
  }

  // ---- what the browser must have ---------------------------------------------------------
  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  function openStorage() {
    return new Promise((resolve) => {
      try {
        const request = indexedDB.open('quorvel-probe');
        request.onsuccess = () => { request.result.close(); resolve(true); };
        request.onerror = () => resolve(false);
      } catch (e) {
        resolve(false);
      }
    });
  }

  // ---- the program's options from the address (?lang=ko&country=DE&seed=1&time=...&script=f) --
  function programArguments(query) {
    const args = ['--data-dir', DATA];
    const locale = (navigator.language || 'en-US').split('-');
    args.push('--lang', query.get('lang') || locale[0]);
    const country = query.get('country') || locale[1];
    if (country) args.push('--country', country);
    for (const name of ['seed', 'time', 'seconds']) if (query.has(name)) args.push('--' + name, query.get(name));
    for (const flag of ['log-host', 'autoplay', 'verbose', 'fixed-steps']) if (query.has(flag)) args.push('--' + flag);
    return args;
  }

  // an input script served beside the page: a plain file name, nothing that leaves the folder
  async function fetchScript(name) {
    if (!/^[A-Za-z0-9._-]+$/.test(name) || name.startsWith('.')) throw new Error('not a script name: ' + name);
    const response = await fetch(name, {cache: 'no-store'});
    if (!response.ok) throw new Error('no script ' + name + ' (' + response.status + ')');
    return new Uint8Array(await response.arrayBuffer());
  }

  // ---- the writable folder in IndexedDB -----------------------------------------------------
  // A sync writes the folder's changed files in one transaction, so a reload finds the last
  // synced folder or the one before it whole. Syncs asked for while one runs make one more.
  let syncing = false, wanted = false;
  const synced = [];
  // A sync starts once the program's current step is over (a save's close and rename are one
  // step); a file that changes under a running sync makes it fail, and it runs again.
  let retries = 0;
  function sync() {
    if (!window.Module || !Module.FS) return Promise.resolve();
    wanted = true;
    const done = new Promise((resolve) => synced.push(resolve));
    if (!syncing) {
      syncing = true;
      setTimeout(runSync, 0);
    }
    return done;
  }
  function runSync() {
    wanted = false;
    const waiting = synced.splice(0);
    Module.FS.syncfs(false, (error) => {
      if (error && retries < 3) {
        retries += 1;
        synced.push(...waiting);
        wanted = true;
      } else {
        if (error) console.warn('quorvel: the progress was not stored in the browser (' + error + ')');
        retries = 0;
        waiting.forEach((resolve) => resolve());
      }
      if (wanted) setTimeout(runSync, 0);
      else syncing = false;
    });
  }
  window.quorvelSync = sync;   // tests wait on it

  function mountData() {
    const FS = Module.FS;
    FS.mkdir(DATA);
    FS.mount(Module.IDBFS, {}, DATA);
    Module.addRunDependency('quorvel-data');
    FS.syncfs(true, (error) => {
      if (error) console.warn('quorvel: the stored progress could not be read: ' + error);
      // every file the program finishes in its folder goes to storage: a save ends in a rename,
      // the host's files in the close of a file written
      const inData = (path) => typeof path === 'string' && (path === DATA || path.startsWith(DATA + '/'));
      const rename = FS.rename, close = FS.close;
      FS.rename = (from, to) => {
        const result = rename(from, to);
        if (inData(to)) sync();
        return result;
      };
      FS.close = (stream) => {
        const written = stream && (stream.flags & 3) !== 0 && inData(stream.path);
        const result = close(stream);
        if (written) sync();
        return result;
      };
      Module.removeRunDependency('quorvel-data');
    });
  }

  // ---- the page's events ------------------------------------------------------------------
  function hidden() {
    if (Module._quorvel_web_background) Module._quorvel_web_background();
    sync();
  }
  function shown() {
    if (Module._quorvel_web_foreground) Module._quorvel_web_foreground();
  }
  function watchPage() {
    document.addEventListener('visibilitychange', () => (document.hidden ? hidden() : shown()));
    window.addEventListener('pagehide', hidden);
    window.addEventListener('pageshow', (event) => { if (event.persisted) shown(); });
    // the back gesture: one history entry of our own, given back each time it is used
    history.pushState({quorvel: true}, '');
    window.addEventListener('popstate', () => {
      if (Module._quorvel_web_back) Module._quorvel_web_back();
      history.pushState({quorvel: true}, '');
    });
  }

  // ---- the host's services ----------------------------------------------------------------
  const host = {
    openAddress(address) {
      if (!/^https?:\/\/[^\s]+$/i.test(address)) return;
      window.open(address, '_blank', 'noopener,noreferrer');
    },
    async share(text, imagePath) {
      let file = null;
      try {
        if (imagePath) file = new File([Module.FS.readFile(imagePath)], 'quorvel.png', {type: 'image/png'});
      } catch (e) {
        file = null;
      }
      const data = file ? {text, files: [file]} : {text};
      if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
        try {
          await navigator.share(data);
          return;
        } catch (e) {
          if (e && e.name === 'AbortError') return;
        }
      }
      // no share sheet: the picture is offered as a download
      if (!file) return;
      const link = document.createElement('a');
      link.href = URL.createObjectURL(file);
      link.download = 'quorvel.png';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    },
    ended() {
      say('The game has closed. Reload the page to play again.', true);
    },
  };

  // ---- start ------------------------------------------------------------------------------
  async function start() {
    if (!hasWebGL()) return say('This browser cannot draw the game: it has no WebGL. ' +
                                'Turn on hardware acceleration, or open the game in another browser.', true);
    if (!(await openStorage()))
      return say('This browser keeps no storage for the game (IndexedDB is off, as in some private ' +
                 'windows), so progress could not be kept. Open the game in a normal window.', true);
    const query = new URLSearchParams(location.search);
    const args = programArguments(query);
    let script = null;
    if (query.has('script')) {
      try {
        script = await fetchScript(query.get('script'));
      } catch (e) {
        return say('The input script could not be read: ' + e.message, true);
      }
      args.push('--script', '/script.txt');
      // a scripted session steps as the headless program does, so it repeats
      if (!args.includes('--fixed-steps')) args.push('--fixed-steps');
    }

    const said = [];   // the program's first word on standard error: a refusal or failure says why
    window.Module = {
      canvas,
      arguments: args,
      thisProgram: 'quorvel',
      quorvelHost: host,
      print: (text) => console.log(text),
      printErr: (text) => {
        console.warn(text);
        if (!said.length && text.startsWith('quorvel: ')) said.push(text);
      },
      preRun: [() => {
        mountData();
        if (script) Module.FS.writeFile('/script.txt', script);
      }],
      setStatus(text) {
        const loaded = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
        if (loaded) fill.style.width = (100 * Number(loaded[1]) / Number(loaded[2])).toFixed(1) + '%';
      },
      onRuntimeInitialized() {
        if (query.has('fast') && args.includes('--fixed-steps'))
          Module._quorvel_web_fast_forward(Number(query.get('fast')) || 0);
        fill.style.width = '100%';
        cover.hidden = true;
        watchPage();
      },
      // main came back without starting the frames: the program refused (a bad option) or failed
      postRun: [() => {
        if (Module._quorvel_web_game_time() < 0)
          say('The game could not start: ' + (said.join(' ') || 'no reason given'), true);
      }],
      onAbort(what) {
        say('The game stopped: ' + what, true);
      },
    };
    window.addEventListener('error', (event) => {
      if (!cover.hidden) return;
      say('The game stopped: ' + (event.message || 'an error'), true);
    });
    const program = document.createElement('script');
    program.src = 'quorvel.js';
    program.onerror = () => say('The game could not be loaded. Check the connection and reload.', true);
    document.body.appendChild(program);
  }

  // one tab at a time on the game's storage, as the desktop program's lock on its folder
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('quorvel-game', {ifAvailable: true}, (lock) => {
      if (!lock) {
        say('Quorvel is already open in another tab or window. Close it there to play here.', true);
        return null;
      }
      start();
      return new Promise(() => {});   // held while the page lives
    });
  } else {
    start();
  }

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('quorvel: no offline copy: ' + e));
})();
