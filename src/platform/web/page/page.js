// The page around the app: the start screen and its loading bar, the wasm
// module's set-up, the first tap (sound, full screen, landscape), the input,
// the page's visibility and the back gesture. `?script=FILE&args=...` runs a
// script of the site on the virtual clock at once, as a headless desktop run
// does, and says "lullabo-web: finished STATUS" on the console at its end.
"use strict";

const LullaboBoot = (() => {
  const params = new URLSearchParams(location.search);
  const script = params.get("script");
  const args = params.get("args") || "";
  const canvas = document.getElementById("screen");
  const start = document.getElementById("start");
  const play = document.getElementById("play");
  const bar = document.getElementById("bar");
  const kFonts = ["Font1"];
  let audio = null;
  let running = false;
  let pointer = null;

  function layout() {
    const k = Math.min(innerWidth / canvas.width, innerHeight / canvas.height);
    const w = canvas.width * k, h = canvas.height * k;
    Object.assign(canvas.style, {width: w + "px", height: h + "px", left: (innerWidth - w) / 2 + "px",
      top: (innerHeight - h) / 2 + "px"});
  }
  addEventListener("resize", layout);

  // The device as the app's screen rule wants it: OS family (as OsFamily
  // counts them), ARM or not, the screen's resolution and the viewport, in device pixels.
  function device() {
    const ua = navigator.userAgent;
    const android = /Android/i.test(ua);
    const ios = /iPhone|iPad|iPod/i.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1);
    const os = android ? 0 : ios ? 1 : /Windows/.test(ua) ? 3 : /Mac OS X/.test(ua) ? 4 : 2;
    const arm = android || ios || /\b(arm|aarch64)/i.test(ua);
    const dpr = devicePixelRatio || 1;
    return [os, arm ? 1 : 0, Math.round(screen.width * dpr), Math.round(screen.height * dpr),
      Math.round(innerWidth * dpr), Math.round(innerHeight * dpr)];
  }

  function fullScreen() {
    const root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({navigationUI: "hide"}).then(() => {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
    }).catch(() => {});
  }

  function run(line) {
    canvas.style.display = "block";
    start.style.display = "none";
    running = true;
    const d = device();
    const started = Module.ccall("lullabo_start", "number", ["string", "number", "number", "number", "number",
      "number", "number"], [line, ...d]);
    if (started !== 0) LullaboPage.finished(started);
  }

  function exited() {
    running = false;
    canvas.style.display = "none";
    start.style.display = "flex";
    LullaboPage.persist();
  }

  play.addEventListener("click", () => {
    if (running) return;
    if (!audio) {
      audio = new (window.AudioContext || window.webkitAudioContext)();
      LullaboPage.audioContext(audio);
    }
    audio.resume();
    fullScreen();
    history.pushState({lullabo: true}, "");
    run(args);
  });

  // Touch, pen and mouse alike: the first pointer down taps and drags.
  function at(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
  }
  canvas.addEventListener("pointerdown", (e) => {
    if (pointer !== null || !running) return;
    pointer = e.pointerId;
    canvas.setPointerCapture(e.pointerId);
    Module._lullabo_pointer(0, ...at(e));
    e.preventDefault();
  });
  canvas.addEventListener("pointermove", (e) => {
    if (e.pointerId === pointer) Module._lullabo_pointer(1, ...at(e));
  });
  for (const type of ["pointerup", "pointercancel"])
    canvas.addEventListener(type, (e) => {
      if (e.pointerId !== pointer) return;
      pointer = null;
      Module._lullabo_pointer(2, ...at(e));
    });
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"])
    document.addEventListener(type, (e) => e.preventDefault());
  document.addEventListener("touchmove", (e) => e.preventDefault(), {passive: false});

  document.addEventListener("visibilitychange", () => {
    if (!running || script) return;
    const hidden = document.visibilityState === "hidden";
    if (audio) hidden ? audio.suspend() : audio.resume();
    Module._lullabo_visibility(hidden ? 1 : 0);
    if (hidden) LullaboPage.persist();
    else if (LullaboPage.wanted) LullaboPage.wakeLock(1);
  });
  // The back gesture comes as a step back in the page's history: the app's back
  // button takes it, and the page stays where it is.
  addEventListener("popstate", () => {
    if (!running || script) return;
    Module._lullabo_back();
    history.pushState({lullabo: true}, "");
  });

  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
  document.body.classList.add("turnable");

  async function ready() {
    await Promise.all(kFonts.map((name) => {
      const face = new FontFace(name, `url(assets/fonts/${name}.ttf)`);
      document.fonts.add(face);
      return face.load().catch(() => console.error("lullabo: font not loaded: " + name));
    }));
    bar.style.width = "100%";
    if (!script) {
      setInterval(LullaboPage.persist, 5000);
      start.classList.add("ready");
      play.disabled = false;
      return;
    }
    document.body.classList.remove("turnable");
    const text = await fetch(script).then((r) => r.text());
    FS.writeFile("/run.script", text);
    await LullaboPage.decodeAll("/assets");
    run("--script /run.script " + args);
  }

  window.Module = {
    preRun: [() => {
      if (script) return;
      // A parent's choice and the event file live in the browser's storage.
      FS.mkdir("/persist");
      FS.mount(IDBFS, {}, "/persist");
      ENV.XDG_CONFIG_HOME = "/persist/config";
      ENV.XDG_STATE_HOME = "/persist/state";
      LullaboPage.persistent = true;
      addRunDependency("storage");
      FS.syncfs(true, (err) => {
        if (err) console.error("lullabo: storage not read", err);
        removeRunDependency("storage");
      });
    }],
    print: (line) => console.log(line),
    printErr: (line) => console.error(line),
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + "%";
    },
    onRuntimeInitialized: () => {
      ready();
    },
  };

  return {layout, fullScreen, exited};
})();
