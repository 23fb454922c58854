// Serves a folder (build-web/) on 127.0.0.1 for the browser version:
//   node web/serve.mjs DIR [PORT]      (./web.sh serve: build-web on port 8000)
// The browser tests import serve() and take a free port (0).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',   // needed for streaming compilation
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export function serve(dir, port = 0) {
  const root = normalize(dir) + sep;
  const server = createServer(async (req, res) => {
    let path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (!file.startsWith(root) || (req.method !== 'GET' && req.method !== 'HEAD')) {
      res.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                           'Cache-Control': 'no-cache' });
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir = 'build-web', port = '8000'] = process.argv.slice(2);
  const server = await serve(dir, Number(port));
  console.log(`Numbrook: http://127.0.0.1:${server.address().port}/  (Ctrl+C stops)`);
}
