// The browser tests: Debian's Chromium (found on PATH) driven by
// playwright-core, against the page served on localhost.
//   node tools/web/browser-test.cjs SITE_DIR DESKTOP_BUILD OUT_DIR [--only GROUP]
// GROUP: animals, screens (the transcripts of each), phone, offline, hidden, or a run's name.
// Exit status 77 (skipped) when SITE_DIR has no page.
// - transcripts: every script below run in the page on the virtual clock and
//   by the desktop's headless run, their debug lines compared line by line
//   (and their exit statuses); each animal's first scene shot at 1280x800 is
//   compared pixel by pixel with the desktop's;
// - a phone (touch, 2340x1080 landscape, Android): the play button, then taps
//   through home, an animal, the picker, another animal, home, the gate and
//   the help screen, with shots at 2340x1080 and 2048x1536;
// - offline: after a first visit, a reload with the network gone plays a song;
// - a hidden page stands still: the song's position and the app's clock;
// - every request goes to the page's own origin.
// Ends with "N passed, M failed"; the exit status is 1 if any failed.
"use strict";
const {execFile, execFileSync} = require("child_process");
const fs = require("fs");
const path = require("path");
const {chromium} = require("playwright-core");
const {serve} = require("./serve.cjs");

const [site, desktop, outDir] = process.argv.slice(2, 5).map((p) => path.resolve(p));
const only = process.argv.includes("--only") ? process.argv[process.argv.indexOf("--only") + 1] : "";
const repo = path.resolve(__dirname, "../..");
const scripts = path.join(repo, "tests/scripts");
const kAnimals = ["sheep", "elephant", "gorilla", "moose", "kangaroo", "ox", "wolf", "zebra", "pig", "squirrel"];
// Lines that cannot be the same in the page: the size a run takes in memory.
const kDiffering = [/^memory: \d+(\.\d+)? MB resident$/];
// A shot of the page and the desktop's may differ by this much, on average over every channel of every pixel.
// (Edges differ a little between the two rasterisers; a painter that leaves art out differs by far more.)
const kMaxMeanDifference = 0.005;
const kParallel = 6;

const runs = [
  ...kAnimals.map((a) => ({name: a, group: "animals", script: `${a}.script`, args: `--song ${a} --size 1280x800`,
    shot: `${a}-scene1.png`})),
  {name: "player", script: "player.script", args: "--size 1024x768"},
  {name: "home_tiles", script: "home_tiles.script", args: "--size 1024x768"},
  {name: "help", script: "help.script", args: "--size 1024x768"},
  {name: "help-phone", script: "help.script", args: "--os android --arch ARM --resolution 1080x2340 --immersive 2340x1080"},
  {name: "all_songs", script: "all_songs.script", args: "--size 1024x768"},
  {name: "bedtime", script: "bedtime.script", args: "--size 2048x1536"},
  {name: "auto_advance", script: "auto_advance.script", args: "--song gorilla --size 1024x768"},
  {name: "deactivate", script: "deactivate.script", args: "--arch ARM"},
  {name: "reporting", script: "reporting.script", args: "--arch ARM"},
  {name: "splash-ipad", script: "splash.script", args: "--os ios --resolution 1536x2048"},
].map((r) => ({group: "screens", ...r}))
  .filter((r) => !only || r.name === only || r.group === only);

let passed = 0, failed = 0;
const started = Date.now();
function verdict(name, fault) {
  const at = `[${((Date.now() - started) / 1000).toFixed(0)} s]`;
  if (fault) {
    failed++;
    console.log(`FAIL ${name}: ${fault} ${at}`);
  } else {
    passed++;
    console.log(`ok   ${name} ${at}`);
  }
}

function which(program) {
  for (const dir of (process.env.PATH || "").split(":")) {
    const p = path.join(dir, program);
    if (fs.existsSync(p)) return p;
  }
  return null;
}

function nativeRun(run, dir) {
  fs.mkdirSync(dir, {recursive: true});
  const env = {...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy", HOME: dir,
    XDG_CONFIG_HOME: path.join(dir, "config"), XDG_STATE_HOME: path.join(dir, "state")};
  return new Promise((resolve) => {
    execFile(path.join(desktop, "lullabo"), ["--headless", "--script", path.join(scripts, run.script),
      ...run.args.split(" ")], {cwd: dir, env, maxBuffer: 64 << 20}, (err, stdout) => {
      resolve({status: err ? err.code : 0, lines: stdout.split("\n").filter((l) => l !== "")});
    });
  });
}

async function pageRun(browser, origin, run, dir) {
  fs.mkdirSync(dir, {recursive: true});
  const page = await browser.newPage({viewport: {width: 1280, height: 800}});
  const lines = [];
  page.on("console", (m) => {
    if (m.type() === "log" && !m.text().startsWith("lullabo-web: finished")) lines.push(m.text());
  });
  await page.goto(`${origin}/?script=tests/scripts/${run.script}&args=${encodeURIComponent(run.args)}`);
  await page.waitForFunction(() => typeof LullaboPage !== "undefined" && LullaboPage.done !== null, null,
    {timeout: 240000, polling: 200});
  const status = await page.evaluate(() => LullaboPage.done);
  const shots = await page.evaluate(() => LullaboPage.shots);
  for (const [name, url] of Object.entries(shots))
    fs.writeFileSync(path.join(dir, name), Buffer.from(url.split(",")[1], "base64"));
  return {page, status, lines, shots};
}

// Mean difference of two PNGs of one size over every channel, 0 to 1, measured in the page.
async function meanDifference(page, a, b) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async (url) => {
      const bytes = Uint8Array.from(atob(url.split(",")[1]), (c) => c.charCodeAt(0));
      const img = new Image();
      img.src = URL.createObjectURL(new Blob([bytes], {type: "image/png"}));
      await img.decode();
      const c = document.createElement("canvas");
      c.width = img.width;
      c.height = img.height;
      const ctx = c.getContext("2d");
      ctx.drawImage(img, 0, 0);
      return ctx.getImageData(0, 0, c.width, c.height);
    };
    const [p, q] = [await pixels(a), await pixels(b)];
    if (p.width !== q.width || p.height !== q.height) return 1;
    let sum = 0;
    for (let i = 0; i < p.data.length; i++) if (i % 4 !== 3) sum += Math.abs(p.data[i] - q.data[i]);
    return sum / (p.data.length * 0.75 * 255);
  }, [a, b]);
}

function compareLines(want, got) {
  const keep = (l) => !kDiffering.some((re) => re.test(l));
  const w = want.filter(keep), g = got.filter(keep);
  for (let i = 0; i < Math.max(w.length, g.length); i++)
    if (w[i] !== g[i]) return `line ${i + 1}: desktop ${JSON.stringify(w[i])}, page ${JSON.stringify(g[i])}`;
  return "";
}

async function transcripts(browser, origin) {
  const queue = [...runs];
  const worker = async () => {
    for (let run; (run = queue.shift());) {
      const dir = path.join(outDir, "transcripts", run.name);
      const [want, got] = await Promise.all([nativeRun(run, path.join(dir, "desktop")),
        pageRun(browser, origin, run, path.join(dir, "page"))]);
      fs.writeFileSync(path.join(dir, "desktop.out"), want.lines.join("\n") + "\n");
      fs.writeFileSync(path.join(dir, "page.out"), got.lines.join("\n") + "\n");
      let fault = compareLines(want.lines, got.lines);
      if (!fault && want.status !== got.status) fault = `exit status: desktop ${want.status}, page ${got.status}`;
      verdict(`transcript ${run.name}`, fault);
      if (run.shot) {
        const desktopShot = path.join(dir, "desktop", run.shot);
        let shotFault = "";
        if (!fs.existsSync(desktopShot) || !got.shots[run.shot]) {
          shotFault = "no shot " + run.shot;
        } else {
          const d = await meanDifference(got.page,
            "data:image/png;base64," + fs.readFileSync(desktopShot).toString("base64"), got.shots[run.shot]);
          fs.appendFileSync(path.join(outDir, "shot-differences.txt"), `${run.shot} ${d.toFixed(4)}\n`);
          if (d > kMaxMeanDifference) shotFault = `mean difference ${d.toFixed(4)} over ${kMaxMeanDifference}`;
        }
        verdict(`shot ${run.shot} as on the desktop`, shotFault);
      }
      await got.page.close();
    }
  };
  await Promise.all(Array.from({length: kParallel}, worker));
}

const kPhone = {
  viewport: {width: 2340, height: 1080}, screen: {width: 2340, height: 1080}, deviceScaleFactor: 1, isMobile: true,
  hasTouch: true,
  userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/150.0 Mobile Safari/537.36",
};

// A page in a real run: the console's lines, and taps on names as a finger would.
async function openApp(context, origin) {
  const page = await context.newPage();
  const lines = [];
  page.on("console", (m) => lines.push(m.text()));
  await page.goto(origin + "/");
  await page.waitForSelector("#play:not([disabled])", {timeout: 60000});
  const tapAt = async (x, y) => {
    if (context._touch) await page.touchscreen.tap(x, y);
    else await page.mouse.click(x, y);
  };
  const app = {
    page, lines,
    async play() {
      const box = await page.locator("#play").boundingBox();
      await tapAt(box.x + box.width / 2, box.y + box.height / 2);
    },
    // Waits until NAME can be tapped, then taps it where a script's `tap NAME` would.
    async tap(name, timeout = 20000) {
      const end = Date.now() + timeout;
      for (;;) {
        const p = await page.evaluate((n) => (Module.ccall("lullabo_find", "number", ["string"], [n]) ? LullaboPage.found : null), name);
        if (p) {
          const r = await page.evaluate(() => {
            const b = document.getElementById("screen").getBoundingClientRect();
            return [b.left, b.top, b.width / document.getElementById("screen").width];
          });
          await tapAt(r[0] + p[0] * r[2], r[1] + p[1] * r[2]);
          return;
        }
        if (Date.now() > end) throw new Error(`nothing called ${name} to tap`);
        await page.waitForTimeout(100);
      }
    },
    async line(re, timeout = 20000) {
      const end = Date.now() + timeout;
      while (!lines.some((l) => re.test(l))) {
        if (Date.now() > end) throw new Error(`no line like ${re}`);
        await page.waitForTimeout(100);
      }
    },
    shot: (name) => page.screenshot({path: path.join(outDir, "phone", name)}),
    // Answers the gate's last question.
    async answerGate() {
      const question = lines.map((l) => /What is (\d+) \+ (\d+)/.exec(l)).filter(Boolean).pop();
      if (!question) throw new Error("the gate asked no question");
      const kDigits = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"];
      for (const digit of String(Number(question[1]) + Number(question[2]))) await app.tap(kDigits[Number(digit)]);
      await app.tap("btnok");
    },
    // Whether something called NAME can be tapped now.
    shows: (name) => page.evaluate((n) => Module.ccall("lullabo_find", "number", ["string"], [n]) !== 0, name),
  };
  return app;
}

async function phone(browser, origin) {
  fs.mkdirSync(path.join(outDir, "phone"), {recursive: true});
  await Promise.all([["2340x1080", {width: 2340, height: 1080}], ["2048x1536", {width: 2048, height: 1536}]].map(async ([label, viewport]) => {
    const context = await browser.newContext({...kPhone, viewport, screen: viewport});
    context._touch = true;
    let fault = "";
    try {
      const app = await openApp(context, origin);
      await app.play();
      await app.tap("gorilla", 30000);
      await app.shot(`${label}-1-home-tapped.png`);
      await app.line(/^Animal Songs Loaded\s+gorilla\.scene\.json$/);
      await app.page.waitForTimeout(2500);
      await app.tap("monkey1");
      await app.line(/^Sound Completed Calling/, 20000);
      await app.shot(`${label}-2-gorilla.png`);
      // The picker shows by itself at a song's start and hides again: pull it down until the squirrel shows.
      for (let attempt = 0; ; attempt++) {
        await app.tap("AnimalScroll");
        await app.page.waitForTimeout(1500);
        try {
          await app.tap("squirrel", 1000);
          break;
        } catch (e) {
          if (attempt === 2) throw e;
        }
      }
      await app.shot(`${label}-3-picked.png`);
      await app.line(/^Animal Songs Loaded\s+squirrel\.scene\.json$/);
      await app.page.waitForTimeout(2500);
      await app.shot(`${label}-4-squirrel.png`);
      await app.tap("homeButton");
      await app.page.waitForTimeout(600);
      await app.tap("btndialogyes");
      await app.page.waitForTimeout(1500);
      await app.shot(`${label}-5-home.png`);
      await app.tap("HelpBtn");
      await app.page.waitForTimeout(600);
      await app.shot(`${label}-6-gate.png`);
      await app.answerGate();
      await app.page.waitForTimeout(1000);
      await app.shot(`${label}-7-help.png`);
      await app.tap("BackBtn");
      await app.page.waitForTimeout(1000);
    } catch (e) {
      fault = e.message;
    }
    verdict(`phone ${label}: touch taps through home, gorilla, picker, squirrel, home, gate and help`, fault);
    await context.close();
  }));
}

// The back gesture, the hummed choice (sung is where songs start) across a reload and the portrait
// screen, on an Android phone.
async function phoneGestures(browser, origin) {
  const context = await browser.newContext(kPhone);
  context._touch = true;
  const requests = [];
  context.on("request", (r) => requests.push(new URL(r.url()).pathname));
  let fault = "";
  const app = await openApp(context, origin);
  try {
    await app.play();
    await app.tap("HelpBtn", 30000);
    await app.page.waitForTimeout(600);
    await app.answerGate();
    await app.tap("ParentsBtn");
    await app.page.waitForTimeout(300);
    await app.tap("chooseHummed");
    const url = app.page.url();
    // Back closes the parents' panel, back again leaves the help screen: the page stays.
    for (const [step, now] of [["the parents' panel", "ParentsBtn"], ["the help screen", "HelpBtn"]]) {
      await app.page.goBack();
      await app.page.waitForTimeout(600);
      if (app.page.url() !== url) throw new Error(`the back gesture left the page for ${app.page.url()}`);
      if (!(await app.shows(now))) throw new Error(`the back gesture did not close ${step}`);
    }
    if (!(await app.page.evaluate(() => history.state && history.state.lullabo)))
      throw new Error("no history entry left for the next back gesture");
    if (!(await app.page.isVisible("#screen"))) throw new Error("the app is gone after the back gestures");
  } catch (e) {
    fault = e.message;
  }
  verdict("phone: the back gesture is the app's back button and the page stays", fault);

  fault = "";
  try {
    // A reload straight after the choice: the songs are the hummed ones.
    await app.page.reload();
    await app.page.waitForSelector("#play:not([disabled])", {timeout: 60000});
    await app.play();
    requests.length = 0;
    await app.tap("pig", 30000);
    await app.line(/^Animal Songs Loaded\s+pig\.scene\.json$/);
    await app.page.waitForTimeout(1000);
    const songs = requests.filter((p) => /\/Songs\/[^/]+\.mp3$/.test(p));
    if (!songs.length || songs.some((p) => p.includes("/assets/sung/")))
      throw new Error(`the hummed choice did not outlive a reload: ${songs.join(", ") || "no song fetched"}`);
  } catch (e) {
    fault = e.message;
  }
  verdict("phone: the hummed choice outlives a reload", fault);
  await context.close();

  // Held upright, the page asks for the device to be turned; turned, it shows the app.
  const upright = {width: 1080, height: 2340};
  const portrait = await browser.newContext({...kPhone, viewport: upright, screen: upright});
  fault = "";
  try {
    const page = await portrait.newPage();
    await page.goto(origin + "/");
    await page.waitForSelector("#play:not([disabled])", {timeout: 60000});
    const turn = () => page.evaluate(() => {
      const img = document.querySelector("#turn img");
      const box = document.getElementById("turn").getBoundingClientRect();
      return {shown: getComputedStyle(document.getElementById("turn")).display !== "none",
        whole: box.width === innerWidth && box.height === innerHeight, drawn: img.complete && img.naturalWidth > 0};
    });
    const held = await turn();
    if (!held.shown || !held.whole) throw new Error("no turn-the-device picture over the upright page");
    if (!held.drawn) throw new Error("the turn-the-device picture did not load");
    await page.screenshot({path: path.join(outDir, "phone", "1080x2340-turn.png")});
    await page.setViewportSize({width: upright.height, height: upright.width});
    if ((await turn()).shown) throw new Error("the turn-the-device picture stays when the device is turned");
  } catch (e) {
    fault = e.message;
  }
  verdict("phone: held upright the page shows the turn-the-device picture", fault);
  await portrait.close();
}

// On a server of its own, which it takes away.
async function offline(browser) {
  const server = {offline: false};
  const own = await serve(site, 0, {offline: () => server.offline});
  const origin = `http://127.0.0.1:${own.address().port}`;
  const context = await browser.newContext({viewport: {width: 1280, height: 800}});
  let fault = "";
  try {
    let app = await openApp(context, origin);
    await app.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      for (;;) {
        const names = await caches.keys();
        if (names.length) {
          const kept = await (await caches.open(names[0])).keys();
          if (kept.length >= 100) break;
        }
        await new Promise((r) => setTimeout(r, 200));
      }
    });
    // Every file is kept once the worker is installed and active.
    await app.page.waitForFunction(async () => navigator.serviceWorker.controller !== null ||
      (await navigator.serviceWorker.ready).active.state === "activated", null, {timeout: 60000});
    await app.page.close();
    server.offline = true;
    await context.setOffline(true);
    app = await openApp(context, origin);
    await app.play();
    await app.tap("pig", 30000);
    await app.line(/^Animal Songs Loaded\s+pig\.scene\.json$/);
    await app.page.waitForTimeout(2000);
    const positions = await app.page.evaluate(() => LullaboPage.positions());
    if (!positions.some((p) => p > 500)) throw new Error(`no song playing offline (positions ${positions})`);
  } catch (e) {
    fault = e.message;
  }
  verdict("a reload with the network gone plays a song", fault);
  await context.close();
  own.close();
}

async function hidden(browser, origin) {
  const context = await browser.newContext({viewport: {width: 1280, height: 800}});
  let fault = "";
  try {
    const app = await openApp(context, origin);
    await app.play();
    await app.tap("zebra", 30000);
    await app.line(/^Animal Songs Loaded\s+zebra\.scene\.json$/);
    await app.page.waitForTimeout(1500);
    const setHidden = (h) => app.page.evaluate((h) => {
      Object.defineProperty(document, "visibilityState", {value: h ? "hidden" : "visible", configurable: true});
      document.dispatchEvent(new Event("visibilitychange"));
    }, h);
    await setHidden(true);
    await app.page.waitForTimeout(300);
    const before = await app.page.evaluate(() => [LullaboPage.positions(), LullaboPage.audioState()]);
    await app.page.waitForTimeout(1500);
    const after = await app.page.evaluate(() => LullaboPage.positions());
    if (before[1] !== "suspended") throw new Error(`audio is ${before[1]} while hidden`);
    if (!before[0].length || Math.abs(after[0] - before[0][0]) > 50)
      throw new Error(`the song went on while hidden: ${before[0]} then ${after}`);
    await setHidden(false);
    await app.page.waitForTimeout(1000);
    const resumed = await app.page.evaluate(() => LullaboPage.positions());
    if (!(resumed[0] > after[0] + 300)) throw new Error(`the song did not go on when shown: ${after} then ${resumed}`);
  } catch (e) {
    fault = e.message;
  }
  verdict("a hidden page pauses the song", fault);
  await context.close();

  // On ARM (a phone), going to the background ends the app: the page shows its start screen, and plays again from it.
  const phoneContext = await browser.newContext({...kPhone, viewport: {width: 1280, height: 800}, screen: {width: 1280, height: 800}});
  phoneContext._touch = true;
  fault = "";
  try {
    const app = await openApp(phoneContext, origin);
    await app.play();
    await app.tap("sheep", 30000);
    await app.page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", {value: "hidden", configurable: true});
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await app.page.waitForSelector("#start", {state: "visible", timeout: 5000});
    await app.page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", {value: "visible", configurable: true});
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await app.play();
    await app.tap("sheep", 30000);
  } catch (e) {
    fault = e.message;
  }
  verdict("on ARM the background ends the app and the start screen plays it again", fault);
  await phoneContext.close();
}

(async () => {
  if (!fs.existsSync(path.join(site, "lullabo.wasm"))) {
    console.log(`no page in ${site}: build it with tools/web-build.sh`);
    process.exit(77);
  }
  // The page packs the desktop's assets when it links: a package older than them is another app.
  const packed = fs.statSync(path.join(site, "lullabo.data")).mtimeMs;
  const newer = fs.readdirSync(path.join(desktop, "assets"), {recursive: true})
    .filter((f) => !/\.(mp3|ttf)$/.test(f))
    .find((f) => fs.statSync(path.join(desktop, "assets", f)).mtimeMs > packed);
  if (newer) {
    console.log(`FAIL the page's package is older than the desktop's assets/${newer}: build it again with tools/web-build.sh`);
    process.exit(1);
  }
  fs.rmSync(outDir, {recursive: true, force: true});
  fs.mkdirSync(outDir, {recursive: true});
  const requests = [];
  const server = await serve(site, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const executablePath = which("chromium");
  if (!executablePath) {
    console.log("no chromium on PATH");
    process.exit(1);
  }
  const browser = await chromium.launch({executablePath, headless: true,
    args: ["--no-sandbox", "--autoplay-policy=no-user-gesture-required", "--use-fake-ui-for-media-stream"]});
  browser.on("disconnected", () => {});
  const track = (context) => context.on("request", (r) => requests.push(r.url()));
  const newContext = browser.newContext.bind(browser);
  browser.newContext = async (o) => {
    const c = await newContext(o);
    track(c);
    return c;
  };
  const defaultContext = await browser.newContext({viewport: {width: 1280, height: 800}});
  browser.newPage = (o) => defaultContext.newPage(o);
  const want = (w) => !only || only === w;
  // The real-time tests run beside the transcripts, which run on the virtual clock.
  await Promise.all([
    runs.length ? transcripts(browser, origin) : null,
    want("phone") ? phone(browser, origin) : null,
    want("phone") ? phoneGestures(browser, origin) : null,
    want("offline") ? offline(browser) : null,
    want("hidden") ? hidden(browser, origin) : null,
  ]);
  const foreign = requests.filter((u) => !/^http:\/\/127\.0\.0\.1:\d+\//.test(u) && !/^(blob|data):/.test(u));
  verdict("every request goes to the page's own origin", foreign.length ? foreign.slice(0, 3).join(", ") : "");
  await browser.close();
  server.close();
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.log(`FAIL browser tests: ${e.stack || e}`);
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
