// Serves the built page on localhost, as any static web server would, with
// gzip for what compresses and the page's Content-Security-Policy as a header.
//   node tools/web/serve.cjs [SITE_DIR] [PORT]      (default build-web/site, 8080; 0 picks a free port)
// Also serves the repository's tests/scripts/ under /tests/scripts/, for script runs.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml", ".png": "image/png", ".mp3": "audio/mpeg", ".ttf": "font/ttf", ".script": "text/plain",
};
const kCompressed = new Set([".html", ".js", ".css", ".wasm", ".data", ".json", ".webmanifest", ".svg", ".ttf", ".script"]);
// The page's own policy (its meta tag, which the build writes with the
// collector's origin when there is one), and what only a header can say.
function policyOf(site) {
  const page = fs.readFileSync(path.join(site, "index.html"), "utf8");
  const meta = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(page);
  if (!meta) throw new Error(`${site}/index.html has no Content-Security-Policy`);
  return `${meta[1]}; frame-ancestors 'none'`;
}

function serve(site, port, options = {}) {
  const roots = [["/tests/scripts/", path.resolve(__dirname, "../../tests/scripts")], ["/", path.resolve(site)]];
  const gzipped = new Map();  // file -> {mtime, bytes}
  const policy = policyOf(site);
  const server = http.createServer((req, res) => {
    if (options.offline && options.offline()) {
      req.socket.destroy();  // as if the network were gone
      return;
    }
    const url = new URL(req.url, "http://localhost");
    let file = null;
    for (const [prefix, dir] of roots) {
      if (!url.pathname.startsWith(prefix)) continue;
      const rel = decodeURIComponent(url.pathname.slice(prefix.length)) || "index.html";
      const candidate = path.resolve(dir, rel);
      if (candidate.startsWith(dir + path.sep) || candidate === dir) file = candidate;
      break;
    }
    if (options.log) options.log(req.url);
    fs.stat(file || "", (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, {"Content-Type": "text/plain"});
        res.end("not found\n");
        return;
      }
      const ext = path.extname(file);
      const headers = {"Content-Type": kTypes[ext] || "application/octet-stream", "Content-Security-Policy": policy,
        "Cache-Control": "no-cache", "X-Content-Type-Options": "nosniff"};
      if (kCompressed.has(ext) && /\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
        let z = gzipped.get(file);
        if (!z || z.mtime !== st.mtimeMs) {
          z = {mtime: st.mtimeMs, bytes: zlib.gzipSync(fs.readFileSync(file), {level: 6})};
          gzipped.set(file, z);
        }
        res.writeHead(200, {...headers, "Content-Encoding": "gzip", "Content-Length": z.bytes.length});
        res.end(req.method === "HEAD" ? undefined : z.bytes);
        return;
      }
      res.writeHead(200, {...headers, "Content-Length": st.size});
      if (req.method === "HEAD") res.end();
      else fs.createReadStream(file).pipe(res);
    });
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

module.exports = {serve};

if (require.main === module) {
  const site = process.argv[2] || path.resolve(__dirname, "../../build-web/site");
  const port = Number(process.argv[3] || 8080);
  serve(site, port).then((server) => {
    console.log(`Lullabo is served at http://localhost:${server.address().port}/ (Ctrl+C stops)`);
  });
}
