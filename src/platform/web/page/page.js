// The page around the game: sizes the canvas to the screen at the device's
// pixel ratio, turns the browser's back button into the game's back key,
// reports what the tests read, and installs the service worker that keeps
// the game playable offline.
'use strict';
(function () {
  const canvas = document.getElementById('game');
  const status = document.getElementById('status');
  const query = new URLSearchParams(location.search);
  const report = (window.dkReport = {});

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
  }
  fit();
  window.addEventListener('resize', fit);
  // A change of pixel ratio (a zoom, a move to another screen) fires no resize.
  (function watchRatio() {
    matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
        .addEventListener('change', () => { fit(); watchRatio(); }, { once: true });
  })();

  if (!document.createElement('canvas').getContext('webgl2')) {
    status.textContent = 'This browser cannot show the game (it needs WebGL 2).';
  }

  // The back button: one page of history of our own, taken back each time.
  history.replaceState({ dk: 'base' }, '');
  history.pushState({ dk: 'game' }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ dk: 'game' }, '');
    if (window.Module && Module._dk_web_back) Module._dk_web_back();
  });

  window.Module = {
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => { if (!report.firstFrame) status.textContent = text || ''; },
    dkFirstFrame: (ms) => {
      report.firstFrame = ms;
      status.textContent = '';
      console.log('dk first frame ' + ms.toFixed(1) + ' ms');
    },
    dkReport: (what, value) => {
      report[what] = value;
      if (what === 'done') status.textContent = '';
      console.log('dk ' + what + ' ' + value);
    },
  };

  if ('serviceWorker' in navigator && !query.has('nosw')) {
    navigator.serviceWorker.register('sw.js').then(
        () => navigator.serviceWorker.ready.then(() => { report.offlineReady = 1; }),
        (e) => console.warn('no offline copy: ' + e));
  }
})();
