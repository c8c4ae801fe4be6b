// A static server for the site on the loopback address: each file with its type, compressed with
// gzip when the browser takes it (as a real host would serve it), never leaving the folder.
//   node web/serve.mjs FOLDER [PORT]      (PORT 0: any free one)
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';
import {fileURLToPath} from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
};
// what gzip makes smaller; PNGs are compressed already
const COMPRESSED = new Set(['.html', '.js', '.mjs', '.wasm', '.data', '.json', '.webmanifest', '.txt']);

export function serve({root, port = 0, host = '127.0.0.1', extra = {}}) {
  const folder = resolve(root);
  const packed = new Map();   // path -> {mtime, body}
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      // files served beside the site by name (the tests' input scripts)
      let file = Object.hasOwn(extra, path.slice(1)) ? extra[path.slice(1)] : normalize(join(folder, path));
      if (file !== extra[path.slice(1)] && file !== folder && !file.startsWith(folder + sep))
        throw Object.assign(new Error('outside'), {code: 'ENOENT'});
      let info = await stat(file);
      if (info.isDirectory()) {
        file = join(file, 'index.html');
        info = await stat(file);
      }
      const type = extname(file);
      // asked again (no-cache), an unchanged file costs a short answer
      const tag = `W/"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
      const headers = {'Content-Type': TYPES[type] || 'application/octet-stream', 'Cache-Control': 'no-cache',
                       'ETag': tag};
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      let body;
      if (COMPRESSED.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        let kept = packed.get(file);
        if (!kept || kept.mtime !== info.mtimeMs) {
          kept = {mtime: info.mtimeMs, body: gzipSync(await readFile(file), {level: 9})};
          packed.set(file, kept);
        }
        body = kept.body;
        headers['Content-Encoding'] = 'gzip';
        headers['Vary'] = 'Accept-Encoding';
      } else {
        body = await readFile(file);
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch (error) {
      const missing = error && (error.code === 'ENOENT' || error.code === 'ENOTDIR');
      response.writeHead(missing ? 404 : 500, {'Content-Type': 'text/plain'});
      response.end(missing ? 'not found\n' : 'error\n');
    }
  });
  return new Promise((ready, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => {
      const address = server.address();
      ready({server, url: `http://${host}:${address.port}/`, close: () => new Promise((done) => { server.close(done); server.closeAllConnections(); })});
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const {url} = await serve({root, port: port === undefined ? 8080 : Number(port)});
  console.log(`web: the game is served at ${url} (Ctrl-C stops)`);
}
