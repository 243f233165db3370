// Measures the page as a first visitor meets it, on localhost:
//   taskset -c 0,1 node tools/web/measure.cjs SITE_DIR [--quick]
// - the first visit's download: every file the service worker keeps, as the
//   server sends it (gzip where it compresses), and the wasm alone;
// - navigation -> the start screen shown and its play button ready; the tap
//   -> the splash's first frame (its logo on the stage) and -> the home screen
//   (after the splash's own seconds);
// - frames at 1920x1080: from home, the sheep's song and every song after it
//   in turn (each song follows the one before), with the app's --stats lines:
//   for each animal its busiest 5 s (lowest frame rate, then longest median);
// - memory (wasm heap and JS heap) once every song has played.
// --quick stops after the first two songs.
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const {chromium} = require("playwright-core");
const {serve} = require("./serve.cjs");

const site = path.resolve(process.argv[2] || "build-web/site");
const quick = process.argv.includes("--quick");
const kAnimals = ["sheep", "elephant", "gorilla", "moose", "kangaroo", "ox", "wolf", "zebra", "pig", "squirrel"];
const kCompressed = /\.(html|js|css|wasm|data|json|webmanifest|svg|ttf)$/;
const mb = (b) => (b / 1048576).toFixed(1) + " MB";

function download() {
  const text = fs.readFileSync(path.join(site, "precache.js"), "utf8");
  const files = JSON.parse(text.slice(text.indexOf("["), text.lastIndexOf("]") + 1).replace(/,\s*\]/, "]"));
  let raw = 0, sent = 0;
  for (const f of [...files.filter((f) => f !== "./"), "index.html", "sw.js", "precache.js"]) {
    const bytes = fs.readFileSync(path.join(site, f));
    raw += bytes.length;
    sent += kCompressed.test(f) ? zlib.gzipSync(bytes, {level: 6}).length : bytes.length;
  }
  const wasm = fs.readFileSync(path.join(site, "lullabo.wasm"));
  console.log(`first visit: ${files.length} files, ${mb(sent)} sent (${mb(raw)} unpacked); wasm ${mb(zlib.gzipSync(wasm).length)} gzip (${mb(wasm.length)})`);
}

(async () => {
  download();
  const server = await serve(site, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({executablePath: "/usr/bin/chromium", headless: true,
    args: ["--no-sandbox", "--autoplay-policy=no-user-gesture-required", "--enable-precise-memory-info"]});
  const context = await browser.newContext({viewport: {width: 1920, height: 1080}});
  const page = await context.newPage();
  const lines = [];
  page.on("console", (m) => lines.push({at: Date.now(), text: m.text()}));
  const t0 = Date.now();
  await page.goto(origin + "/?args=" + encodeURIComponent("--stats --size 1920x1080"));
  const paint = await page.evaluate(() => (performance.getEntriesByName("first-contentful-paint")[0] || {}).startTime);
  await page.waitForSelector("#play:not([disabled])");
  const ready = Date.now() - t0;
  const found = (name) => page.evaluate((n) => Module.ccall("lullabo_find", "number", ["string"], [n]) === 1 ? LullaboPage.found : null, name);
  const tap = Date.now();
  await page.click("#play");
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.ccall("lullabo_find", "number", ["string"], ["quillmoor_logo"]) === 1, null, {polling: 20});
  const splash = Date.now() - tap;
  await page.waitForFunction(() => Module.ccall("lullabo_find", "number", ["string"], ["HelpBtn"]) === 1, null, {polling: 20, timeout: 30000});
  const home = Date.now() - tap;
  console.log(`navigation -> start screen painted ${paint.toFixed(0)} ms, play button ready ${ready} ms; tap -> splash ${splash} ms, -> home ${home} ms`);

  const p = await found("sheep");
  const box = await page.evaluate(() => document.getElementById("screen").getBoundingClientRect().toJSON());
  await page.mouse.click(box.x + p[0] * box.width / 1920, box.y + p[1] * box.height / 1080);
  const songs = quick ? 2 : kAnimals.length;
  const started = (key) => lines.some((l) => l.text.startsWith("Animal Songs Loaded") && l.text.includes(key + ".scene.json"));
  const next = quick ? kAnimals[2] : null;
  await page.waitForFunction(() => true);
  for (;;) {
    await page.waitForTimeout(5000);
    const done = next ? started(next) : lines.filter((l) => l.text.startsWith("Animal Songs Loaded")).length > songs;
    if (done) break;
  }
  const memory = await page.evaluate(() => [Module.HEAP8.length, performance.memory.usedJSHeapSize]);
  // Each song's 5 s windows; the first of a song holds its scene file's first frames (art rasterised).
  let current = null;
  const windows = {};
  for (const l of lines) {
    const m = /^Animal Songs Loaded\s+(\w+)\.scene\.json/.exec(l.text);
    if (m) {
      current = m[1];
      if (windows[current]) current = null;  // the first song again, after the last: measured already
      else windows[current] = [];
    }
    const s = /^stats: ([\d.]+) fps, work ([\d.]+) ms median ([\d.]+) ms p90 ([\d.]+) ms max/.exec(l.text);
    if (s && current) windows[current].push({fps: +s[1], median: +s[2], p90: +s[3], max: +s[4]});
  }
  const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
  for (const key of kAnimals.slice(0, songs)) {
    const w = windows[key];
    if (!w || w.length < 2) continue;
    const rest = w.slice(1);
    const busiest = rest.reduce((a, b) => (b.median > a.median || (b.median === a.median && b.p90 > a.p90) ? b : a));
    console.log(`${key}: ${median(rest.map((x) => x.fps))} fps (median of ${rest.length} windows, lowest ${Math.min(...rest.map((x) => x.fps))}); ` +
      `busiest window work ${busiest.median} ms median, ${busiest.p90} ms p90, ${busiest.max} ms max; ` +
      `first window ${w[0].fps} fps, longest frame ${w[0].max} ms`);
  }
  console.log(`memory after ${songs} songs: wasm heap ${mb(memory[0])}, JS heap ${mb(memory[1])}, together ${mb(memory[0] + memory[1])}`);
  fs.writeFileSync(path.resolve("build-web/measure-console.txt"), lines.map((l) => l.text).join("\n") + "\n");
  await browser.close();
  server.close();
})();
