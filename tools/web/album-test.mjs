// The album in the browser's storage, on a Chromium profile of its own (the
// other pages' visits stay first visits): the bot takes two photos of the
// album line and deletes one through the gate with the page's stored album;
// three corrupt entries are put beside the photo left (a PNG cut short, a
// value that is no bytes, a name that is a path); a new page (a reload) shows
// the photo in the album, warns about each corrupt entry by name and leaves
// all four in storage. Then a page whose storage is turned off.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Browser } from './cdp.mjs';
import { decodePng } from './png.mjs';

const db = "indexedDB.open('dessert-kitchen.album', 1)";
// [name, bytes] of every stored entry (bytes -1: not bytes).
const readAll = `new Promise((ok, fail) => { const r = ${db}; r.onerror = () => fail(String(r.error));
  r.onsuccess = () => { const out = [], c = r.result.transaction('photos').objectStore('photos').openCursor();
    c.onsuccess = () => { const x = c.result; if (!x) { r.result.close(); return ok(out); }
      out.push([x.key, ArrayBuffer.isView(x.value) ? x.value.byteLength : -1]); x.continue(); }; }; })`;
// The stored bytes of `name`, base64.
const readOne = (name) => `new Promise((ok, fail) => { const r = ${db}; r.onsuccess = () => {
  r.result.transaction('photos').objectStore('photos').get(${JSON.stringify(name)}).onsuccess = (e) => {
    const d = e.target.result; let s = '';
    for (let i = 0; i < d.length; i += 32768) s += String.fromCharCode.apply(null, d.subarray(i, i + 32768));
    r.result.close(); ok(btoa(s)); }; }; r.onerror = () => fail(String(r.error)); })`;
const cutShort = 'berry-cake 2026-12-31 10-00.png', notBytes = 'frozen-cake 2026-12-31 10-01.png';
const notAName = '../settings/settings.json';
const corrupt = (photo) => `new Promise((ok, fail) => { const r = ${db}; r.onsuccess = () => {
  const tx = r.result.transaction('photos', 'readwrite'), s = tx.objectStore('photos');
  s.get(${JSON.stringify(photo)}).onsuccess = (e) => {
    s.put(e.target.result.slice(0, 64), ${JSON.stringify(cutShort)});
    s.put('not a picture', ${JSON.stringify(notBytes)});
    s.put(e.target.result, ${JSON.stringify(notAName)}); };
  tx.oncomplete = () => { r.result.close(); ok(true); }; tx.onerror = () => fail(String(tx.error)); }; })`;

export async function albumTest(base, out, check) {
  const dir = join(out, 'album');
  mkdirSync(dir, { recursive: true });
  const browser = await Browser.launch();
  try {
    let t0 = Date.now();
    const page = await browser.newPage(600, 900, 1);
    await page.goto(`${base}?autoplay=album&album=stored&nosw`);
    const code = Number(await page.until('window.dkReport && "done" in window.dkReport ? String(window.dkReport.done) : ""',
                                         300, 'the bot on album').catch(() => -1));
    const summary = page.console.find((t) => /^\d+ passed, \d+ failed$/.test(t)) || 'no summary';
    for (const t of page.console) if (/FAIL|^ {2}|warn|album/.test(t) && !t.startsWith('dk ')) console.log(`  album | ${t}`);
    const stored = await page.eval(readAll).catch((e) => [['error ' + e.message, 0]]);
    const photo = stored.length === 1 && /^unicorn-cake \d{4}-\d\d-\d\d \d\d-\d\d\.png$/.test(stored[0][0]) ? stored[0][0] : '';
    check(code === 0 && / 0 failed$/.test(summary) && photo !== '' && stored[0][1] > 0,
          'album: the photos the bot took are in browser storage, the deleted one gone',
          `${summary} in ${((Date.now() - t0) / 1000).toFixed(1)} s; stored ${JSON.stringify(stored)}`);
    // The picture itself: the dessert drawn by the page's renderer, kept to look at.
    if (photo) {
      const png = Buffer.from(await page.eval(readOne(photo)), 'base64');
      writeFileSync(join(dir, photo), png);
      const img = decodePng(png);
      check(img.w >= 200 && img.h >= 200, 'album: the page takes a picture of the dessert',
            `${img.w}x${img.h}, ${png.length} bytes`);
      await page.eval(corrupt(photo));
    }
    await page.close();

    // A reload: the album scene on a playing page, from storage alone.
    t0 = Date.now();
    const again = await browser.newPage(600, 900, 1);
    await again.goto(`${base}?scene=Album&nosw`);
    const shown = await again.until('window.dkReport && window.dkReport.firstFrame && Module.UTF8ToString(Module._dk_web_album_photos())',
                                    60, 'the album after a reload').catch(() => '');
    const ms = Date.now() - t0;
    await new Promise((ok) => setTimeout(ok, 1000));  // the album's opening moves
    writeFileSync(join(dir, 'album-after-reload.png'), await again.screenshot());
    check(photo !== '' && shown === photo + '\n', 'album: the photo is in the album after a reload',
          `${JSON.stringify(shown)} in ${ms} ms`);
    const warned = [`album: skipped "${cutShort}": not a whole PNG picture`,
                    `album: left the stored entry "${notBytes}" out: it holds no file's bytes`,
                    `album: left the stored entry "${notAName}" out: its name is no file name`]
        .filter((w) => !again.console.some((t) => t.includes(w)));
    const left = await again.eval(readAll).catch(() => []);
    check(warned.length === 0 && left.length === 4, 'album: corrupt entries are skipped with a warning each, and kept',
          (warned.length ? 'no warning ' + warned.join('; ') + '; ' : '') + `${left.length} entries in storage`);
    await again.close();

    // Storage turned off (as some private windows have it): the page plays, warned once.
    const off = await browser.newPage(600, 900, 1);
    await off.send('Page.addScriptToEvaluateOnNewDocument', { source:
      "Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('off', 'SecurityError'); } })" });
    await off.goto(`${base}?scene=Album&nosw`);
    const first = await off.until('window.dkReport && window.dkReport.firstFrame', 30, 'the page without storage').catch(() => 0);
    const notKept = off.console.filter((t) => t.includes('album: the browser would not keep the photos')).length;
    check(first > 0 && notKept === 1, 'album: without browser storage the page plays, warned once',
          `first frame ${first.toFixed(0)} ms, ${notKept} warnings`);
    await off.close();
  } finally {
    await browser.close();
  }
}
