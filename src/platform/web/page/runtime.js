// The page's side of the web backend: what the wasm asks of the browser.
// Art: each SVG is decoded once as an image, and rasterised at each scale
// bucket it is drawn at into a canvas kept for as long as the art lives.
// Drawing: one list of commands a frame (web_canvas.cpp), run on the 2D
// canvas, with layers for masks. Text in the app's font. Sound: Web Audio.
"use strict";

const LullaboPage = (() => {
  const screenCanvas = document.getElementById("screen");
  const screen = screenCanvas.getContext("2d", {alpha: false});
  const measure = document.createElement("canvas").getContext("2d");

  // ---- Art -------------------------------------------------------------
  const images = new Map();  // SVG text -> {img, ready, refs}
  const arts = new Map();    // id -> {image, width, height, rasters: Map(scale -> canvas)}
  let nextArt = 1;
  let pending = 0;

  function decode(text) {
    let image = images.get(text);
    if (image) {
      image.refs++;
      return image;
    }
    image = {img: new Image(), ready: false, refs: 1, url: URL.createObjectURL(new Blob([text], {type: "image/svg+xml"}))};
    pending++;
    const done = () => {
      image.ready = true;
      pending--;
    };
    image.img.onload = done;
    image.img.onerror = () => {
      console.error("lullabo: an SVG did not decode");
      done();
    };
    image.img.src = image.url;
    images.set(text, image);
    image.text = text;
    return image;
  }

  function release(image) {
    if (--image.refs > 0) return;
    images.delete(image.text);
    URL.revokeObjectURL(image.url);
  }

  // What loads wait for: art to rasterise ahead, [id, scale], taken a few ms a turn.
  const prepareQueue = [];
  const kPrepareSliceMs = 8;
  function prepareSlice() {
    const start = performance.now();
    while (prepareQueue.length && performance.now() - start < kPrepareSliceMs) {
      const [id, scale, waited] = prepareQueue[0];
      const art = arts.get(id);
      if (art && !art.image.ready) break;  // its image is still decoding: the next turn
      prepareQueue.shift();
      if (waited) pending--;
      if (art) raster(art, scale);
    }
    if (prepareQueue.length) setTimeout(prepareSlice, prepareQueue.length && performance.now() - start < kPrepareSliceMs ? 10 : 0);
  }

  function raster(art, scale) {
    let r = art.rasters.get(scale);
    if (r) return r;
    if (!art.image.ready) return null;
    const w = Math.max(1, Math.ceil(art.width * scale)), h = Math.max(1, Math.ceil(art.height * scale));
    r = document.createElement("canvas");
    r.width = w;
    r.height = h;
    r.getContext("2d").drawImage(art.image.img, 0, 0, art.width * scale, art.height * scale);
    art.rasters.set(scale, r);
    return r;
  }

  // ---- Text ------------------------------------------------------------
  const texts = new Map();  // id -> {text, font, size, bold, fill, outline, stroke, width, version}
  let textVersions = 0;
  const fontOf = (name, size, bold) => `${bold ? "bold " : ""}${size}px "${name}"`;
  const colour = (rgb) => "#" + (rgb & 0xFFFFFF).toString(16).padStart(6, "0");
  const ascents = new Map();
  function ascent(font, size, bold) {
    const key = fontOf(font, 100, bold);
    if (!ascents.has(key)) {
      measure.font = key;
      ascents.set(key, measure.measureText("Hg").fontBoundingBoxAscent);
    }
    return ascents.get(key) * size / 100;
  }

  // ---- Drawing ---------------------------------------------------------
  const layers = [];  // per mask depth: {content, shape}
  function layerAt(depth) {
    if (!layers[depth]) {
      const make = () => {
        const c = document.createElement("canvas");
        return {canvas: c, ctx: c.getContext("2d")};
      };
      layers[depth] = {content: make(), shape: make()};
    }
    const l = layers[depth];
    for (const part of [l.content, l.shape])
      if (part.canvas.width !== screenCanvas.width || part.canvas.height !== screenCanvas.height) {
        part.canvas.width = screenCanvas.width;
        part.canvas.height = screenCanvas.height;
      }
    return l;
  }

  // At c[i]: kind (1 SVG, 7 solid), id or colour, raster scale, bounds (4), transform (6).
  function drawArt(ctx, c, i, alpha) {
    const bx = c[i + 3], by = c[i + 4];
    const a = c[i + 7], b = c[i + 8], cc = c[i + 9], d = c[i + 10], tx = c[i + 11], ty = c[i + 12];
    ctx.globalAlpha = alpha;
    if (c[i] === 7) {
      ctx.setTransform(a, b, cc, d, tx, ty);
      ctx.fillStyle = colour(c[i + 1]);
      ctx.fillRect(bx, by, c[i + 5], c[i + 6]);
      return;
    }
    const art = arts.get(c[i + 1]);
    if (!art) return;
    const s = c[i + 2];
    const r = raster(art, s);
    if (!r) return;
    ctx.setTransform(a / s, b / s, cc / s, d / s, a * bx + cc * by + tx, b * bx + d * by + ty);
    ctx.drawImage(r, 0, 0);
  }
  const kArtValues = 13;

  function drawText(ctx, t, c, i, alpha) {
    ctx.setTransform(c[i], c[i + 1], c[i + 2], c[i + 3], c[i + 4], c[i + 5]);
    ctx.globalAlpha = alpha;
    ctx.font = fontOf(t.font, t.size, t.bold);
    ctx.textBaseline = "alphabetic";
    const y = ascent(t.font, t.size, t.bold);
    if (t.outline > 0) {
      ctx.lineJoin = "round";
      ctx.lineWidth = 2 * t.outline * t.size;
      ctx.strokeStyle = t.stroke;
      ctx.strokeText(t.text, 0, y);
    }
    ctx.fillStyle = t.fill;
    ctx.fillText(t.text, 0, y);
  }

  // Runs a frame's commands on the screen, within whatever clip is in force.
  function run(c, count) {
    let ctx = screen;
    const stack = [];
    ctx.save();
    for (let i = 0; i < count;) {
      switch (c[i]) {
        case 1:
        case 7:
          drawArt(ctx, c, i, c[i + kArtValues]);
          i += 1 + kArtValues;
          break;
        case 2: {
          const t = texts.get(c[i + 1]);
          if (t) drawText(ctx, t, c, i + 2, c[i + 8]);
          i += 9;
          break;
        }
        case 3:
          ctx.restore();
          ctx.save();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.beginPath();
          ctx.rect(c[i + 1], c[i + 2], c[i + 3], c[i + 4]);
          ctx.clip();
          i += 5;
          break;
        case 4:
          ctx.restore();
          ctx.save();
          i += 1;
          break;
        case 5: {
          const hasArea = c[i + 1], n = c[i + 6];
          const x = Math.max(0, Math.floor(c[i + 2])), y = Math.max(0, Math.floor(c[i + 3]));
          const area = hasArea ? [x, y, Math.min(screenCanvas.width, Math.ceil(c[i + 2] + c[i + 4])) - x,
            Math.min(screenCanvas.height, Math.ceil(c[i + 3] + c[i + 5])) - y] : [0, 0, 0, 0];
          const l = layerAt(stack.length);
          for (const part of [l.content.ctx, l.shape.ctx]) {
            part.setTransform(1, 0, 0, 1, 0, 0);
            part.globalAlpha = 1;
            part.clearRect(area[0], area[1], Math.max(0, area[2]), Math.max(0, area[3]));
          }
          let j = i + 7;
          for (let k = 0; k < n; k++, j += kArtValues) drawArt(l.shape.ctx, c, j, 1);
          stack.push({parent: ctx, layer: l, area});
          ctx = l.content.ctx;
          ctx.save();
          i = j;
          break;
        }
        case 6: {
          const top = stack.pop();
          if (!top) {
            i += 1;
            break;
          }
          ctx.restore();
          const [x, y, w, h] = top.area;
          if (w > 0 && h > 0) {
            ctx.setTransform(1, 0, 0, 1, 0, 0);
            ctx.globalAlpha = 1;
            ctx.globalCompositeOperation = "destination-in";
            ctx.drawImage(top.layer.shape.canvas, x, y, w, h, x, y, w, h);
            ctx.globalCompositeOperation = "source-over";
            ctx = top.parent;
            ctx.setTransform(1, 0, 0, 1, 0, 0);
            ctx.globalAlpha = 1;
            ctx.drawImage(top.layer.content.canvas, x, y, w, h, x, y, w, h);
          } else {
            ctx = top.parent;
          }
          i += 1;
          break;
        }
        default:
          console.error("lullabo: unknown drawing command", c[i]);
          i = count;
      }
    }
    while (stack.length) ctx = stack.pop().parent;
    ctx.restore();
  }

  // A frame is drawn again only where it changed: each top-level command (an
  // art, a text, a masked group) is compared with the frame before, and the
  // screen boxes of those that came, went or changed are redrawn, all the
  // commands clipped to them. A frame that changed nothing draws nothing.
  const step = (c, j) => {
    const o = c[j];
    return o === 1 || o === 7 ? 1 + kArtValues + 1 : o === 2 ? 9 : o === 3 ? 5 : o === 5 ? 7 + c[j + 6] * kArtValues : 1;
  };
  function boxOf(m, x0, y0, x1, y1, pad) {
    const xs = [], ys = [];
    for (const [x, y] of [[x0, y0], [x1, y0], [x0, y1], [x1, y1]]) {
      xs.push(m[0] * x + m[2] * y + m[4]);
      ys.push(m[1] * x + m[3] * y + m[5]);
    }
    return [Math.min(...xs) - pad, Math.min(...ys) - pad, Math.max(...xs) + pad, Math.max(...ys) + pad];
  }
  const intersect = (a, b) => [Math.max(a[0], b[0]), Math.max(a[1], b[1]), Math.min(a[2], b[2]), Math.min(a[3], b[3])];
  function items(c, count) {
    const out = [];
    let clip = null;
    for (let i = 0; i < count;) {
      const op = c[i];
      if (op === 3) {
        clip = [c[i + 1], c[i + 2], c[i + 1] + c[i + 3], c[i + 2] + c[i + 4]];
        i += 5;
        continue;
      }
      if (op === 4 || op === 6) {
        if (op === 4) clip = null;
        i += 1;
        continue;
      }
      let end = i + step(c, i), box = null, versions = "";
      const textAt = (j) => {
        const t = texts.get(c[j + 1]);
        versions += "," + (t ? t.version : 0);
        return t;
      };
      if (op === 1 || op === 7) {
        box = boxOf(c.subarray(i + 7, i + 13), c[i + 3], c[i + 4], c[i + 3] + c[i + 5], c[i + 4] + c[i + 6], 2);
      } else if (op === 2) {
        const t = textAt(i);
        const o = t ? t.outline * t.size + 2 : 2;
        box = boxOf(c.subarray(i + 2, i + 8), -o, -o, (t ? t.width : 0) + o, (t ? t.size * 1.5 : 0) + o, 2);
      } else if (op === 5) {
        box = c[i + 1] ? [c[i + 2] - 1, c[i + 3] - 1, c[i + 2] + c[i + 4] + 1, c[i + 3] + c[i + 5] + 1] : null;
        for (let depth = 1; end < count && depth > 0;) {
          const o = c[end];
          if (o === 5) depth++;
          if (o === 6) depth--;
          if (o === 2) textAt(end);
          end += step(c, end);
        }
      } else {
        break;
      }
      let sig = Array.prototype.join.call(c.subarray(i, end), ",") + versions;
      if (clip) {
        sig += "|" + clip.join(",");
        if (box) box = intersect(box, clip);
      }
      out.push({sig, box});
      i = end;
    }
    return out;
  }
  let before = new Map();  // the frame before: signature -> its boxes
  let beforeSize = "";
  function draw(ptr, count) {
    const c = Module.HEAPF64.subarray(ptr >> 3, (ptr >> 3) + count);
    const W = screenCanvas.width, H = screenCanvas.height;
    const now = new Map();
    for (const it of items(c, count)) {
      if (!now.has(it.sig)) now.set(it.sig, []);
      now.get(it.sig).push(it.box);
    }
    const whole = [0, 0, W, H];
    let dirty = [];
    if (beforeSize !== W + "x" + H) {
      dirty = [whole];
    } else {
      for (const [sig, boxes] of now) {
        const had = before.get(sig) || [];
        for (let k = had.length; k < boxes.length; k++) dirty.push(boxes[k] || whole);
      }
      for (const [sig, boxes] of before) {
        const has = now.get(sig) || [];
        for (let k = has.length; k < boxes.length; k++) dirty.push(boxes[k] || whole);
      }
    }
    before = now;
    beforeSize = W + "x" + H;
    dirty = dirty.map((b) => intersect(b, whole)).filter((b) => b[2] > b[0] && b[3] > b[1]);
    if (!dirty.length) return;
    const area = dirty.reduce((sum, b) => sum + (b[2] - b[0]) * (b[3] - b[1]), 0);
    const ctx = screen;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = "#fff";
    if (area < 0.6 * W * H) {
      ctx.beginPath();
      for (const b of dirty) {
        const x = Math.floor(b[0]), y = Math.floor(b[1]);
        ctx.rect(x, y, Math.ceil(b[2]) - x, Math.ceil(b[3]) - y);
      }
      ctx.clip();
    }
    ctx.fillRect(0, 0, W, H);
    run(c, count);
    ctx.restore();
    // The canvas records its drawing and rasterises it later; with --stats a
    // frame's work includes that, as the desktop's does.
    if (LullaboPage.statsFlush) ctx.getImageData(0, 0, 1, 1);
  }

  // ---- Sound -----------------------------------------------------------
  let audio = null;
  const sounds = new Map();    // id -> {buffer, waiting: [channel ids]}
  const channels = new Map();  // id -> {sound, startMs, times, lengthMs, t0, node, playing, stopped}
  let nextSound = 1, nextChannel = 1;

  function startChannel(id) {
    const ch = channels.get(id);
    const sound = ch && sounds.get(ch.sound);
    if (!ch || ch.stopped || !sound || !sound.buffer || !audio) return;
    const node = audio.createBufferSource();
    node.buffer = sound.buffer;
    node.connect(audio.destination);
    const length = sound.buffer.duration;
    const offset = Math.min(ch.startMs / 1000, length);
    if (ch.times > 1) node.loop = true;
    ch.t0 = audio.currentTime;
    node.start(0, offset);
    if (ch.times > 1) node.stop(ch.t0 + ch.times * length - offset);
    node.onended = () => {
      if (ch.stopped || ch.node !== node) return;
      ch.playing = false;
      Module._lullabo_channel_ended(id);
    };
    ch.node = node;
    ch.lengthMs = length * 1000;
  }

  // ---- Storage ---------------------------------------------------------
  let syncing = false, syncAgain = false;
  function persist() {
    if (!LullaboPage.persistent) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (err) => {
      if (err) console.error("lullabo: storage not kept", err);
      syncing = false;
      if (syncAgain) {
        syncAgain = false;
        persist();
      }
    });
  }

  return {
    statsFlush: /(^|\s)--stats(\s|$)/.test(new URLSearchParams(location.search).get("args") || ""),
    shots: {},
    done: null,
    persistent: false,
    persist,
    artNew(text, width, height) {
      const id = nextArt++;
      arts.set(id, {image: decode(text), width, height, rasters: new Map()});
      return id;
    },
    artFree(id) {
      const art = arts.get(id);
      if (!art) return;
      arts.delete(id);
      release(art.image);
    },
    artPending: () => pending,
    // Rasterises an art at a scale ahead of its first frame, a slice of the queue a turn;
    // loads wait for it unless it is `ahead` (the art of a later scene).
    artPrepare(id, scale, ahead) {
      prepareQueue.push([id, scale, !ahead]);
      if (!ahead) pending++;
      if (prepareQueue.length === 1) setTimeout(prepareSlice, 0);
    },
    // Decodes every SVG under `dir` of the app's files ahead (script runs: no load then waits).
    decodeAll(dir) {
      const walk = (d) => {
        for (const name of FS.readdir(d)) {
          if (name === "." || name === "..") continue;
          const p = d + "/" + name;
          if (FS.isDir(FS.stat(p).mode)) walk(p);
          else if (name.endsWith(".svg")) decode(FS.readFile(p, {encoding: "utf8"})).refs = Infinity;
        }
      };
      walk(dir);
      return new Promise((resolve) => {
        const check = () => (pending === 0 ? resolve() : setTimeout(check, 20));
        check();
      });
    },
    draw,
    textSet(id, text, font, size, bold, fill, outline, stroke) {
      measure.font = fontOf(font, size, bold);
      texts.set(id, {text, font, size, bold, fill: colour(fill), outline, stroke: colour(stroke),
        width: measure.measureText(text).width, version: ++textVersions});
    },
    textFree(id) {
      texts.delete(id);
    },
    textWidth(font, text, size, bold) {
      measure.font = fontOf(font, size, bold);
      return measure.measureText(text).width;
    },
    textHeight(font, size, bold) {
      measure.font = fontOf(font, size, bold);
      const m = measure.measureText("Hg");
      return m.fontBoundingBoxAscent + m.fontBoundingBoxDescent;
    },
    screen(width, height) {
      screenCanvas.width = width;
      screenCanvas.height = height;
      LullaboBoot.layout();
    },
    shot(name) {
      LullaboPage.shots[name] = screenCanvas.toDataURL("image/png");
    },
    finished(status) {
      LullaboPage.done = status;
      console.log("lullabo-web: finished " + status);
    },
    exitApp() {
      LullaboBoot.exited();
    },
    // The screen kept on while the app asks (Screen Wake Lock, where the browser has it);
    // the browser lets go of it when the page is hidden, so it is asked again when shown.
    wakeLock(on) {
      LullaboPage.wanted = !!on;
      if (!on) {
        if (LullaboPage.lock) LullaboPage.lock.release().catch(() => {});
        LullaboPage.lock = null;
      } else if (navigator.wakeLock && !LullaboPage.lock) {
        navigator.wakeLock.request("screen").then((lock) => {
          LullaboPage.lock = lock;
          lock.addEventListener("release", () => {
            if (LullaboPage.lock === lock) LullaboPage.lock = null;
          });
        }).catch(() => {});
      }
    },
    immersive() {
      LullaboBoot.fullScreen();
    },
    openUrl(url) {
      if (/^mailto:/.test(url)) window.location.href = url;
    },
    memoryBytes() {
      const js = performance.memory ? performance.memory.usedJSHeapSize : 0;
      return Module.HEAP8.length + js;
    },
    postJson(url, body, totalMs) {
      const abort = new AbortController();
      setTimeout(() => abort.abort(), totalMs);
      fetch(url, {method: "POST", body, headers: {"Content-Type": "application/json"}, signal: abort.signal,
        credentials: "omit", referrerPolicy: "no-referrer"}).catch(() => {});
    },
    // Sound
    audioContext(ctx) {
      audio = ctx;
    },
    soundLoad(url) {
      const id = nextSound++;
      const sound = {buffer: null, waiting: []};
      sounds.set(id, sound);
      fetch(url).then((r) => r.arrayBuffer()).then((b) => audio.decodeAudioData(b)).then((buffer) => {
        sound.buffer = buffer;
        for (const ch of sound.waiting) startChannel(ch);
        sound.waiting = [];
      }).catch((e) => console.error("lullabo: sound not loaded: " + url, e));
      return id;
    },
    soundFree(id) {
      sounds.delete(id);
    },
    channelPlay(sound, startMs, times, lengthMs) {
      const s = sounds.get(sound);
      if (!s || !audio) return 0;
      const id = nextChannel++;
      channels.set(id, {sound, startMs, times: Math.max(1, times), lengthMs, t0: null, node: null, playing: true,
        stopped: false});
      if (s.buffer) startChannel(id);
      else s.waiting.push(id);
      return id;
    },
    channelPosition(id) {
      const ch = channels.get(id);
      if (!ch || ch.t0 === null || !audio) return ch ? ch.startMs : 0;
      const into = ch.startMs + (audio.currentTime - ch.t0) * 1000;
      return ch.times > 1 ? into % ch.lengthMs : Math.min(into, ch.lengthMs);
    },
    channelStop(id) {
      const ch = channels.get(id);
      if (!ch || ch.stopped) return;
      ch.stopped = true;
      ch.playing = false;
      if (ch.node) ch.node.stop();
    },
    // Where each channel playing is, in ms (tests).
    positions: () => [...channels.keys()].filter((id) => channels.get(id).playing)
      .map((id) => LullaboPage.channelPosition(id)),
    audioState: () => (audio ? audio.state : "none"),
    channelPlaying: (id) => (channels.get(id) || {}).playing ? 1 : 0,
    channelFree(id) {
      LullaboPage.channelStop(id);
      channels.delete(id);
    },
    stopAll() {
      for (const id of channels.keys()) LullaboPage.channelStop(id);
    },
  };
})();
