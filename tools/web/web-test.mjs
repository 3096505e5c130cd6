// `make web-test`: the web build end to end.
//  1. The bot plays every walkthrough on the wasm build under node.
//  2. Headless Chromium opens the page from a server on 127.0.0.1 (started
//     and stopped here) with ?autoplay=LINE for each line in DK_WEB_LINES;
//     the page plays it with the web shell and renderer and prints the
//     bot's lines; its screenshots are compared with the desktop offscreen
//     renderer's of the same moments (tolerance in budgets.json).
//  3. The page at a phone's and a tablet's size (portrait, and a tablet in
//     landscape), screenshots kept; on the phone a hidden tab, a finger and
//     the stored settings; then offline, from the service worker, with the
//     first visit's settings.
//  4. The album in browser storage: photos taken, a reload, corrupt entries
//     (album-test.mjs).
//  5. The budgets: download size, first frame, the heaviest scene's frame
//     time against the desktop's in the same run.
// Everything it keeps goes to build/web-test/.
import { spawnSync } from 'node:child_process';
import { gzipSync } from 'node:zlib';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { albumTest } from './album-test.mjs';
import { Browser } from './cdp.mjs';
import { decodePng, comparePixels } from './png.mjs';
import { serve } from './serve.mjs';

const root = new URL('../..', import.meta.url).pathname;
const web = join(root, 'build/web'), out = join(root, 'build/web-test');
const bin = join(root, 'build/bin');
const budgets = JSON.parse(readFileSync(new URL('budgets.json', import.meta.url)));
const lines = (process.env.DK_WEB_LINES || 'plain-cake unicorn cosmetics').split(/\s+/).filter(Boolean);
const heaviest = process.env.DK_WEB_BENCH_SCENE || '0.Mixing';
let passed = 0, failed = 0;
const results = {};

function check(ok, what, detail = '') {
  if (ok) ++passed; else ++failed;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  return ok;
}

function run(cmd, args, opts = {}) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', maxBuffer: 64 << 20, ...opts });
  return { code: r.status, out: (r.stdout || '') + (r.stderr || '') };
}

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });

// 1. Every walkthrough under node.
{
  const t0 = Date.now();
  const r = run('node', ['--no-experimental-fetch', 'dk.js', '--headless', '--autoplay', 'all'], { cwd: web });
  const summary = r.out.match(/^(\d+) passed, (\d+) failed$/m);
  const walkthroughs = readdirSync(join(root, 'content/walkthroughs')).filter((f) => f.endsWith('.json')).length;
  for (const l of r.out.split('\n')) if (l.startsWith('FAIL') || l.startsWith('  ')) console.log('  node | ' + l);
  check(r.code === 0 && summary && Number(summary[1]) === walkthroughs && summary[2] === '0',
        'node: every walkthrough on the wasm build',
        `${summary ? summary[0] : 'no summary'} of ${walkthroughs} in ${((Date.now() - t0) / 1000).toFixed(1)} s`);
}

const server = await serve(web);
const base = `http://127.0.0.1:${server.address().port}/index.html`;
// A malformed escape in an address is refused, and the server goes on serving.
check((await fetch(base.replace('index.html', '%E0%A4%A'))).status === 400 && (await fetch(base)).ok,
      'the server answers a malformed address with 400 and keeps serving');
const browser = await Browser.launch();
try {
  // 2. Whole lines in the browser, against the desktop's frames.
  const tol = budgets.screenshotTolerance;
  for (const line of lines) {
    const dir = join(out, line);
    const page = await browser.newPage(600, 900, 1);
    page.onConsole = (t) => { if (!t.startsWith('dk ')) console.log(`  ${line} | ${t}`); };
    const t0 = Date.now();
    await page.goto(`${base}?autoplay=${encodeURIComponent(line)}&nosw`);
    let code;
    try {
      code = Number(await page.until('window.dkReport && "done" in window.dkReport ? String(window.dkReport.done) : ""',
                                     600, `the bot on ${line}`));
    } catch (e) {
      code = -1;
      console.log('  ' + e.message);
    }
    const summary = page.console.find((t) => /^\d+ passed, \d+ failed$/.test(t)) || 'no summary';
    check(code === 0 && / 0 failed$/.test(summary), `chromium: ${line} played`,
          `${summary} in ${((Date.now() - t0) / 1000).toFixed(1)} s`);
    // The page's screenshots out of its file system, one by one.
    mkdirSync(join(dir, 'web'), { recursive: true });
    const names = await page.eval("Module.FS.analyzePath('/shots').exists ? Module.FS.readdir('/shots').filter((n) => n.endsWith('.png')) : []");
    for (const n of names) {
      const b64 = await page.eval(`(() => { const d = Module.FS.readFile('/shots/${n}'); let s = '';
        for (let i = 0; i < d.length; i += 32768) s += String.fromCharCode.apply(null, d.subarray(i, i + 32768));
        return btoa(s); })()`);
      writeFileSync(join(dir, 'web', n), Buffer.from(b64, 'base64'));
    }
    await page.close();
    const desk = run(join(bin, 'dessert-kitchen'), ['--autoplay', line, '--screenshot', join(dir, 'desktop')],
                     { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen' } });
    if (!check(desk.code === 0, `desktop: ${line} played for its frames`)) continue;
    let worst = { name: '-', over: 0, mean: 0 }, bad = [];
    const deskNames = readdirSync(join(dir, 'desktop')).filter((n) => n.endsWith('.png'));
    for (const n of deskNames) {
      if (!names.includes(n)) { bad.push(`${n} missing`); continue; }
      const r = comparePixels(decodePng(readFileSync(join(dir, 'web', n))),
                              decodePng(readFileSync(join(dir, 'desktop', n))), tol.channel);
      if (r.over > worst.over) worst = { name: n, ...r };
      if (r.over > tol.pixelShare || r.mean > tol.meanDifference)
        bad.push(`${n} ${(r.over * 100).toFixed(2)}% over, mean ${r.mean.toFixed(2)}`);
    }
    check(bad.length === 0 && deskNames.length > 0, `screenshots: ${line} matches the desktop`,
          `${deskNames.length} moments, worst ${worst.name} ${(worst.over * 100).toFixed(2)}% of pixels off by more than ${tol.channel}` +
          (bad.length ? '; ' + bad.join('; ') : ''));
  }

  // 3. Phone and tablet screens (first visits: the first frame is timed here).
  const screens = [['phone-390x844@3', 390, 844, 3], ['tablet-820x1180@2', 820, 1180, 2],
                   ['tablet-landscape-1180x820@2', 1180, 820, 2]];
  mkdirSync(join(out, 'screens'), { recursive: true });
  for (const [name, w, h, ratio] of screens) {
    const page = await browser.newPage(w, h, ratio, true);
    await page.goto(base);
    const first = await page.until('window.dkReport && window.dkReport.firstFrame', 60, 'the first frame')
        .catch(() => 0);
    await new Promise((ok) => setTimeout(ok, 1500));  // the menu's opening moves
    const canvas = await page.eval('[document.getElementById("game").width, document.getElementById("game").height]');
    writeFileSync(join(out, 'screens', name + '.png'), await page.screenshot());
    for (const t of page.console) if (!t.startsWith('dk ')) console.log(`  ${name} | ${t}`);
    check(first > 0 && canvas[0] === w * ratio && canvas[1] === h * ratio, `page: ${name}`,
          `first frame ${first.toFixed(0)} ms, canvas ${canvas[0]}x${canvas[1]}`);
    if (!results.firstFrameMs) results.firstFrameMs = first;
    if (name.startsWith('phone')) {
      // A hidden tab plays no frames (and its sound is suspended); shown again, it goes on.
      const frames = () => page.eval('Module._dk_web_frames()');
      const hide = (h) => page.eval(`Object.defineProperty(document, 'hidden', { value: ${h}, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: '${h ? 'hidden' : 'visible'}', configurable: true });
        document.dispatchEvent(new Event('visibilitychange')); 1`);
      await hide(true);
      const f0 = await frames();
      await new Promise((ok) => setTimeout(ok, 600));
      const f1 = await frames();
      await hide(false);
      await new Promise((ok) => setTimeout(ok, 600));
      const f2 = await frames();
      check(f1 === f0 && f2 > f1, 'page: pauses while the tab is hidden', `frames ${f0} -> ${f1} hidden, ${f2} shown again`);
      // A finger on the consent card's big button (its place in the 2:3 area) closes the card.
      const area = { w: w, h: w * 1.5, top: (h - w * 1.5) / 2 };
      const at = { x: area.w * 0.41, y: area.top + area.h * 0.59 };
      const before = decodePng(await page.screenshot());
      await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
      await new Promise((ok) => setTimeout(ok, 150));
      await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await new Promise((ok) => setTimeout(ok, 1500));
      const afterPng = await page.screenshot();
      writeFileSync(join(out, 'screens', name + '-after-tap.png'), afterPng);
      const changed = comparePixels(before, decodePng(afterPng), 32).over;
      check(changed > 0.1, 'page: a finger is the pointer', `${(changed * 100).toFixed(0)}% of the screen changed after a tap`);
      // The answer is a setting: kept whole in the browser's storage.
      const stored = await page.until(`(() => { const v = localStorage.getItem('dessert-kitchen.settings');
        try { return v && JSON.parse(v) && v; } catch { return ''; } })()`, 10, 'the stored settings').catch(() => '');
      check(stored.length > 0, 'page: settings kept in browser storage', `${stored.length} bytes of JSON`);
      results.menuAfterConsent = afterPng;
      // Offline next time: the worker has cached everything.
      const ready = await page.until('window.dkReport.offlineReady && caches.keys().then((k) => k.length && caches.open(k[0])).then((c) => c && c.keys()).then((r) => r && r.length >= 9)', 60, 'the offline copy').catch(() => false);
      check(ready, 'page: the service worker keeps an offline copy');
    } else {
      // The back key on the menu asks whether to leave: the browser's back
      // button (tablet) and Escape (landscape) both are the back key.
      const before = decodePng(await page.screenshot());
      if (name.includes('landscape')) {
        const key = { key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 };
        await page.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
        await page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
      } else {
        await page.eval('history.back(), 1');
      }
      await new Promise((ok) => setTimeout(ok, 1500));
      const asked = await page.screenshot();
      writeFileSync(join(out, 'screens', name + '-back.png'), asked);
      const changed = comparePixels(before, decodePng(asked), 32).over;
      check(changed > 0.05, `page: ${name.includes('landscape') ? 'Escape' : "the browser's back button"} is the back key`,
            `${(changed * 100).toFixed(0)}% of the screen changed`);
      if (name.includes('landscape')) {
        // A click on "yes, leave" (the mouse is the pointer too): the page goes back.
        const gw = h * 2 / 3, at = { x: (w - gw) / 2 + gw * 0.323, y: h * 0.503 };
        for (const type of ['mousePressed', 'mouseReleased'])
          await page.send('Input.dispatchMouseEvent', { type, ...at, button: 'left', clickCount: 1 });
        const left = await page.until('location.href === "about:blank" || document.getElementById("status").textContent === "See you soon!"',
                                      10, 'the page to leave').catch(() => false);
        check(left, 'page: leaving the game leaves the page', String(await page.eval('location.href').catch(() => '?')));
      }
    }
    await page.close();
  }

  // 4. The album.
  await albumTest(base, out, check);

  // 5. The heaviest scene's frame, in the browser and on the desktop, taken
  //    in turns, three times each, the best of each side kept: the machine
  //    may be busy with others, and so both sides see the same load.
  {
    const order = run(join(bin, 'dessert-kitchen'), ['--list-scenes']).out.split('\n');
    const index = order.map((l) => l.split(' ')).find((p) => p[1] === heaviest)?.[0];
    const browserRuns = [], desktopRuns = [];
    for (let i = 0; i < 3; ++i) {
      const page = await browser.newPage(600, 900, 1);
      await page.goto(`${base}?bench=${encodeURIComponent(heaviest)}&frames=60&nosw`);
      browserRuns.push(await page.until('window.dkReport && window.dkReport.frameMs', 120, 'the bench').catch(() => 0));
      await page.close();
      const r = run(join(bin, 'bench_render'), [`--benchmark_filter=BM_ShippedScene/${index}$`,
                    '--benchmark_format=json', '--benchmark_min_time=0.3'],
                    { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen' } });
      try {
        const x = JSON.parse(r.out.slice(r.out.indexOf('{'))).benchmarks[0];
        desktopRuns.push(x.real_time / (x.time_unit === 'ms' ? 1 : x.time_unit === 'us' ? 1000 : 1e6));
      } catch { /* counted as missing below */ }
    }
    const good = (v) => v.filter((r) => r > 0);
    results.browserFrameMs = good(browserRuns).length ? Math.min(...good(browserRuns)) : 0;
    results.desktopFrameMs = good(desktopRuns).length ? Math.min(...good(desktopRuns)) : 0;
    console.log(`  bench | ${heaviest} at 600x900, mean frame: browser ${browserRuns.map((m) => m.toFixed(2)).join(', ')} ms; desktop ${desktopRuns.map((m) => m.toFixed(2)).join(', ')} ms`);
  }
  // The last: the page offline, from the worker's copy alone.
  server.close();
  {
    const page = await browser.newPage(390, 844, 3, true);
    await page.goto(base);
    const first = await page.until('window.dkReport && window.dkReport.firstFrame', 60, 'the offline page').catch(() => 0);
    check(first > 0, 'page: plays offline after the first visit', `first frame ${first.toFixed(0)} ms`);
    // With the settings of the first visit: the consent card is not asked again.
    await new Promise((ok) => setTimeout(ok, 1500));
    const again = await page.screenshot();
    writeFileSync(join(out, 'screens', 'phone-offline-second-visit.png'), again);
    const off = results.menuAfterConsent ? comparePixels(decodePng(again), decodePng(results.menuAfterConsent), 32).over : 1;
    delete results.menuAfterConsent;
    check(off < 0.05, 'page: the second visit remembers the first', `${(off * 100).toFixed(1)}% of the screen differs from the menu after consent`);
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}

// Budgets.
const sizes = Object.fromEntries(['dk.js', 'dk.wasm', 'dk.data'].map((f) => {
  const raw = readFileSync(join(web, f));
  return [f, { raw: raw.length, gzip: gzipSync(raw, { level: 9 }).length }];
}));
const gz = Object.values(sizes).reduce((s, v) => s + v.gzip, 0);
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
console.log('  sizes | ' + Object.entries(sizes).map(([f, s]) => `${f} ${mb(s.raw)} (${mb(s.gzip)} gzip)`).join(', '));
check(gz <= budgets.downloadGzipBytes, 'budget: download', `${mb(gz)} gzip, budget ${mb(budgets.downloadGzipBytes)}`);
check(results.firstFrameMs > 0 && results.firstFrameMs <= budgets.firstFrameMs, 'budget: page load to first drawn frame',
      `${(results.firstFrameMs || 0).toFixed(0)} ms, budget ${budgets.firstFrameMs} ms`);
const ratio = results.desktopFrameMs > 0 ? results.browserFrameMs / results.desktopFrameMs : Infinity;
check(results.browserFrameMs > 0 && results.browserFrameMs <= budgets.browserFrameMs &&
      ratio <= budgets.frameTimeVsDesktop, `budget: ${heaviest} frame in the browser vs the desktop`,
      `${(results.browserFrameMs || 0).toFixed(2)} ms vs ${(results.desktopFrameMs || 0).toFixed(2)} ms (x${ratio.toFixed(2)}), budget ${budgets.browserFrameMs} ms and x${budgets.frameTimeVsDesktop}`);
writeFileSync(join(out, 'budgets.json'), JSON.stringify({ sizes, downloadGzip: gz, ...results }, null, 2));
console.log(`web-test: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
