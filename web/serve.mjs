// Serves a folder (build-web/) on 127.0.0.1 for the browser version:
//   node web/serve.mjs DIR [PORT]      (./web.sh serve: build-web on port 8000)
//   node web/serve.mjs --compress DIR  (./web.sh: DIR's files compressed beside them)
// The browser tests import serve() and take a free port (0).
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readdir, readFile, stat, writeFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// Content types, and whether the file is worth compressing.
const TYPES = {
  '.html': ['text/html; charset=utf-8', true],
  '.js': ['text/javascript; charset=utf-8', true],
  '.mjs': ['text/javascript; charset=utf-8', true],
  '.wasm': ['application/wasm', true],   // this type is needed for streaming compilation
  '.webmanifest': ['application/manifest+json', true],
  '.json': ['application/json', true],
  '.xml': ['application/xml', true],
  '.txt': ['text/plain; charset=utf-8', true],
  '.png': ['image/png', false],
  '.zip': ['application/zip', false],
};

// The files of a build keep their names from one build to the next, so the
// browser asks each time whether its copy is still current (no-cache with an
// ETag: an unchanged file costs a 304); only the icons may be kept for a day
// without asking.  Brotli or gzip, as the browser accepts, for what is worth
// compressing: the build's own FILE.br and FILE.gz (compress(), run by
// ./web.sh, at the strongest settings) while they are as new as FILE, else
// compressed here, faster, once for as long as the file is unchanged.
const packed = new Map();   // file -> { mtime, size, body, etag, br, gzip }: the server's lifetime

async function ready(file, mtime) {
  try {
    const s = await stat(file);
    return s.mtimeMs >= mtime ? readFile(file) : null;
  } catch {
    return null;
  }
}

async function entry(file, compressible) {
  const { mtimeMs, size } = await stat(file);
  const known = packed.get(file);
  if (known && known.mtime === mtimeMs && known.size === size) return known;
  const body = await readFile(file);
  const e = { mtime: mtimeMs, size, body, etag: '"' + createHash('sha256').update(body).digest('base64url').slice(0, 22) + '"' };
  if (compressible) {
    e.br = await ready(file + '.br', mtimeMs) ?? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 5 } });
    e.gzip = await ready(file + '.gz', mtimeMs) ?? gzipSync(body, { level: 6 });
  }
  packed.set(file, e);
  return e;
}

function encoded(e, accepted) {
  if (/\bbr\b/.test(accepted)) return ['br', e.br];
  if (/\bgzip\b/.test(accepted)) return ['gzip', e.gzip];
  return [null, e.body];
}

// FILE.br and FILE.gz beside each file of `dir` worth compressing, at the
// strongest settings (brotli 11, gzip 9).
export async function compress(dir) {
  for (const name of await readdir(dir, { recursive: true })) {
    const file = join(dir, name);
    if (!TYPES[extname(file)]?.[1] || !(await stat(file)).isFile()) continue;
    const body = await readFile(file);
    await writeFile(file + '.br', brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11,
                                                                       [constants.BROTLI_PARAM_SIZE_HINT]: body.length } }));
    await writeFile(file + '.gz', gzipSync(body, { level: 9 }));
  }
}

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
    const [type, compressible] = TYPES[extname(file)] || ['application/octet-stream', false];
    let e;
    try {
      e = await entry(file, compressible);
    } catch {
      res.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': type,
      'Cache-Control': file.includes(`${sep}icons${sep}`) ? 'public, max-age=86400' : 'no-cache',
      'ETag': e.etag,
      'X-Content-Type-Options': 'nosniff',
    };
    if (compressible) headers['Vary'] = 'Accept-Encoding';
    if (req.headers['if-none-match'] === e.etag) {
      res.writeHead(304, headers).end();
      return;
    }
    const [encoding, body] = compressible ? encoded(e, req.headers['accept-encoding'] || '') : [null, e.body];
    if (encoding) headers['Content-Encoding'] = encoding;
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  if (process.argv[2] === '--compress') {
    await compress(process.argv[3]);
  } else {
    const [dir = 'build-web', port = '8000'] = process.argv.slice(2);
    const server = await serve(dir, Number(port));
    console.log(`Numbrook: http://127.0.0.1:${server.address().port}/  (Ctrl+C stops)`);
  }
}
