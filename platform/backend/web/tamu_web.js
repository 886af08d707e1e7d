// The browser side of the web backend, run before the program starts (--pre-js). The C++
// backend classes call into TamuWeb through small EM_JS wrappers; everything that needs
// the DOM, the 2D canvas or Web Audio lives here.
//
// Pictures, fonts and sounds come from the preloaded virtual file system. Browsers decode
// them only asynchronously: preload() loads the fonts before the game is launched (text
// is made synchronously); a picture is decoded when the engine asks for it, and while any
// is on its way the platform draws nothing and moves no time on (pending); a sound is
// decoded when it is first played, and the decoded sounds are kept within a budget.
var TamuWeb = {
  canvas: null,
  ctx: null,
  textures: [null],       // id -> {source, width, height, tints: Map, path}; a picture's source is null until decoded
  pending: 0,             // pictures being decoded
  decoded: [],            // callbacks for when none is
  fontFamilies: {},       // virtual .ttf or .otf path -> CSS family name
  fontMetrics: {},        // virtual .ttf or .otf path -> vertical metrics from the file
  charWidths: {},         // CSS font -> Map(character -> rounded advance)
  ready: false,

  // --- start-up -------------------------------------------------------------------------

  listFiles: function (dir, out) {
    var names = FS.readdir(dir);
    for (var i = 0; i < names.length; i++) {
      var name = names[i];
      if (name === '.' || name === '..') continue;
      var path = dir + '/' + name;
      var stat = FS.stat(path);
      if (FS.isDir(stat.mode)) TamuWeb.listFiles(path, out);
      else out.push(path);
    }
    return out;
  },

  // Loads the fonts under root; sets ready when all are done (a failure is logged). It
  // starts as soon as the packed files are in, before the program runs (see the end of
  // this file); the program's own call then finds it under way.
  preload: function (root) {
    if (TamuWeb.preloading) return;
    TamuWeb.preloading = true;
    TamuWeb.canvas = Module['canvas'] || document.getElementById('canvas');
    TamuWeb.ctx = TamuWeb.canvas.getContext('2d', { alpha: false });
    var files = [];
    try { files = TamuWeb.listFiles(root, []); } catch (e) { err('tamu: cannot list ' + root + ': ' + e); }
    Promise.all(files.filter(function (path) { return /\.(ttf|otf)$/i.test(path); }).map(TamuWeb.loadFont))
      .then(function () { TamuWeb.ready = true; });
  },

  // Calls f once the first screen is on the canvas (work the title does not need waits
  // for it; the platform calls shown()).
  waiting: [],
  afterFirstFrame: function (f) {
    if (TamuWeb.waiting) TamuWeb.waiting.push(f);
    else f();
  },
  shown: function () {
    var waiting = TamuWeb.waiting;
    TamuWeb.waiting = null;
    if (waiting) waiting.forEach(function (f) { f(); });
  },

  // Calls f once no picture is being decoded.
  whenDecoded: function (f) {
    if (TamuWeb.pending === 0) f();
    else TamuWeb.decoded.push(f);
  },

  // The family a font file is drawn under: its file name, so that two faces of one
  // typeface (regular, bold) stay apart.
  familyFor: function (path) {
    return 'tamu-' + path.replace(/^.*\//, '').replace(/\.(ttf|otf)$/i, '');
  },

  // The face's vertical metrics (head and hhea tables), or null when the file is not a
  // TrueType font we can read.
  readFontMetrics: function (bytes) {
    try {
      var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      var tables = {};
      for (var i = 0, n = view.getUint16(4); i < n; i++) {
        var at = 12 + 16 * i;
        var tag = String.fromCharCode(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]);
        tables[tag] = view.getUint32(at + 8);
      }
      if (tables.head === undefined || tables.hhea === undefined) return null;
      var hhea = tables.hhea;
      return { unitsPerEm: view.getUint16(tables.head + 18), ascender: view.getInt16(hhea + 4),
               descender: view.getInt16(hhea + 6), lineGap: view.getInt16(hhea + 8),
               lineEndAdvance: TamuWeb.lineEndAdvance(view, tables) };
    } catch (e) {
      return null;
    }
  },

  // The advance (font units) of the glyph a line end is measured as on the desktop: the
  // desktop's text renderer gives "\n" the width of its glyph, the missing-glyph box when the
  // face maps none, and breaks a paragraph's last line as if it had to fit too.
  lineEndAdvance: function (view, tables) {
    var glyph = 0;
    var cmap = tables.cmap;
    for (var i = 0, n = cmap === undefined ? 0 : view.getUint16(cmap + 2); i < n; i++) {
      var sub = cmap + view.getUint32(cmap + 8 + 8 * i);
      if (view.getUint16(cmap + 4 + 8 * i) !== 3 || view.getUint16(sub) !== 4) continue;  // Windows, 16-bit
      var segs = view.getUint16(sub + 6) / 2, ends = sub + 14, starts = ends + 2 * segs + 2;
      for (var k = 0; k < segs && glyph === 0; k++) {
        if (view.getUint16(ends + 2 * k) < 10 || view.getUint16(starts + 2 * k) > 10) continue;
        var delta = view.getInt16(starts + 2 * segs + 2 * k), at = starts + 4 * segs + 2 * k;
        var offset = view.getUint16(at);
        glyph = offset === 0 ? (10 + delta) & 0xFFFF
                             : view.getUint16(at + offset + 2 * (10 - view.getUint16(starts + 2 * k)));
      }
      break;
    }
    var metrics = view.getUint16(tables.hhea + 34);
    return view.getUint16(tables.hmtx + 4 * Math.min(glyph, metrics - 1));
  },

  loadFont: function (path) {
    var family = TamuWeb.familyFor(path);
    var bytes = FS.readFile(path);
    TamuWeb.fontMetrics[path] = TamuWeb.readFontMetrics(bytes);
    var face = new FontFace(family, bytes);
    return face.load().then(function (loaded) {
      document.fonts.add(loaded);
      TamuWeb.fontFamilies[path] = family;
    }, function (e) {
      err('tamu: cannot load font ' + path + ': ' + e);
    });
  },

  // --- the canvas -----------------------------------------------------------------------

  // Fits the canvas to the window: CSS size is the window, pixels follow the device ratio.
  fitCanvas: function () {
    var c = TamuWeb.canvas;
    var ratio = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(c.clientWidth * ratio));
    var h = Math.max(1, Math.round(c.clientHeight * ratio));
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
    }
  },

  // Canvas pixels per CSS pixel, for turning pointer positions into framebuffer pixels.
  cssScale: function () {
    var c = TamuWeb.canvas;
    return c.clientWidth > 0 ? c.width / c.clientWidth : 1;
  },

  store: function (source, width, height) {
    TamuWeb.textures.push({ source: source, width: width, height: height, tints: new Map() });
    return TamuWeb.textures.length - 1;
  },

  // A texture of the picture's size (from its header) at once; its bitmap once decoded.
  // A failed decode is logged and leaves the texture empty (the engine draws nothing).
  loadTexture: function (path, width, height) {
    var node;
    try { node = FS.lookupPath(path).node; } catch (e) { return 0; }
    // The file's bytes where the file system keeps them (the packed data), not a copy.
    var bytes = node.contents && node.contents.subarray ? node.contents.subarray(0, node.usedBytes) : FS.readFile(path);
    var id = TamuWeb.store(null, width, height);
    var t = TamuWeb.textures[id];
    t.path = path;
    TamuWeb.pending++;
    // Counted down whatever happens: a picture left pending would stop the game.
    var done = function () {
      if (--TamuWeb.pending === 0) TamuWeb.decoded.splice(0).forEach(function (f) { f(); });
    };
    var decoding;
    try {
      decoding = createImageBitmap(new Blob([bytes], { type: /\.png$/i.test(path) ? 'image/png' : 'image/jpeg' }));
    } catch (e) {
      decoding = Promise.reject(e);
    }
    decoding.then(function (bitmap) {
      if (TamuWeb.textures[id] === t) t.source = bitmap;
      else bitmap.close();  // let go of while it was decoded
    }, function (e) {
      err('tamu: cannot decode picture ' + path + ': ' + e);
    }).then(done, done);
    return id;
  },

  // A picture's bitmap is closed and a text's canvas emptied at once, not when the
  // garbage collector comes by.
  releaseTexture: function (id) {
    var t = id > 0 ? TamuWeb.textures[id] : null;
    if (!t) return;
    if (t.source && t.source.close) t.source.close();
    else if (t.source) t.source.width = 0;
    t.tints.forEach(function (copy) { copy.width = 0; });
    TamuWeb.textures[id] = null;
  },

  // The width of a run as the desktop's text renderer gives it: each character's advance
  // rounded to whole pixels (hinting), plus the face's kerning. The canvas' own unhinted
  // widths run up to a few pixels longer, which would wrap texts differently.
  textWidth: function (ctx, text) {
    var widths = TamuWeb.charWidths[ctx.font] || (TamuWeb.charWidths[ctx.font] = new Map());
    var sum = 0;
    for (var ch of text) {
      var w = widths.get(ch);
      if (w === undefined) {
        w = Math.round(ctx.measureText(ch).width);
        widths.set(ch, w);
      }
      sum += w;
    }
    ctx.fontKerning = 'none';
    var plain = ctx.measureText(text).width;
    ctx.fontKerning = 'normal';
    return Math.max(0, Math.round(sum + ctx.measureText(text).width - plain));
  },

  // Splits text into lines no wider than wrapWidth (0: only at line breaks), the way the
  // desktop does: a word stays on a line only if the space after it fits too. Words
  // longer than a line are broken between characters. Chinese, which has no spaces, may
  // also end a line between its characters (see cjkPieces).
  wrapLines: function (ctx, text, wrapWidth, lineEnd) {
    var out = [];
    var fits = function (t) { return TamuWeb.textWidth(ctx, t) <= wrapWidth; };
    // A paragraph's last line must leave room for its line end as well (see lineEndAdvance).
    var fitsWithEnd = function (t) { return TamuWeb.textWidth(ctx, t) + (lineEnd || 0) <= wrapWidth; };
    var paragraphs = text.split('\n');
    paragraphs.forEach(function (paragraph, p) {
      if (wrapWidth <= 0) { out.push(paragraph); return; }
      var ended = p < paragraphs.length - 1;
      var words = paragraph.split(' ');
      var line = '';
      words.forEach(function (word, i) {
        var last = i === words.length - 1;
        var pieces = TamuWeb.cjkPieces(word);
        pieces.forEach(function (piece, j) {
          // A word's first piece follows a space; its last needs the space after it to fit.
          var candidate = j > 0 ? line + piece : line ? line + ' ' + piece : piece;
          var final = last && j === pieces.length - 1;
          var room = !final ? fits(j === pieces.length - 1 ? candidate + ' ' : candidate)
                            : ended ? fitsWithEnd(candidate) : fits(candidate);
          if (!line || room) {
            line = candidate;
          } else {
            out.push(line);
            line = piece;
          }
          if (line.length > 1 && !fits(line)) line = TamuWeb.breakRun(ctx, line, wrapWidth, fits, out);
        });
      });
      // A last line that fits only without its line end is followed by an empty one.
      if (ended && line && !fitsWithEnd(line)) {
        out.push(line);
        line = '';
      }
      out.push(line);
    });
    return out;
  },

  // Where a line may end inside a word, as the desktop's base/LineBreak.h says: between
  // two characters when one is Chinese (or another CJK character), but never before
  // closing punctuation nor after opening punctuation. A word without CJK characters
  // stays whole.
  cjkClosing: '\uFF0C\u3002\u3001\uFF01\uFF1F\uFF1A\uFF1B\uFF0E\uFF09\u300D\u300F\u3011\u300B\u3009' +
              '\u3015\uFF3D\uFF5D\u201D\u2019\u2026\u2014\uFF5E\u3005\u30FC\u30FB%\uFF05,.!?:;)]}',
  cjkOpening: '\uFF08\u300C\u300E\u3010\u300A\u3008\u3014\uFF3B\uFF5B\u201C\u2018([{',
  isCjk: function (ch) {
    var c = ch.codePointAt(0);
    return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
  },
  cjkBreak: function (before, after) {
    if (/[ \t\r\n]/.test(before + after)) return false;
    if (!TamuWeb.isCjk(before) && !TamuWeb.isCjk(after)) return false;
    return TamuWeb.cjkClosing.indexOf(after) < 0 && TamuWeb.cjkOpening.indexOf(before) < 0;
  },
  cjkPieces: function (word) {
    var chars = Array.from(word);
    var pieces = [], start = 0;
    for (var i = 1; i < chars.length; i++) {
      if (TamuWeb.cjkBreak(chars[i - 1], chars[i])) {
        pieces.push(chars.slice(start, i).join(''));
        start = i;
      }
    }
    pieces.push(chars.slice(start).join(''));
    return pieces;
  },

  // Breaks a run too wide for a line between characters: each piece is the longest start
  // of the rest that fits (one character if none does), and what is left, which fits, is
  // returned. Kerning moves a run by a few pixels, never by half its width, so no start of
  // the rest whose hinted advances add up to more than twice the width can fit: only the
  // starts below that bound are measured, which keeps a long run linear in its length.
  breakRun: function (ctx, run, wrapWidth, fits, out) {
    var widths = TamuWeb.charWidths[ctx.font] || (TamuWeb.charWidths[ctx.font] = new Map());
    var sums = [0];  // advance sum of the first i code units
    for (var i = 0; i < run.length; i++) {
      var unit = run.charCodeAt(i);
      var ch = unit >= 0xD800 && unit < 0xDC00 ? run.slice(i, i + 2) : unit >= 0xDC00 && unit < 0xE000 ? '' : run[i];
      var w = 0;
      if (ch) {
        w = widths.get(ch);
        if (w === undefined) {
          w = Math.round(ctx.measureText(ch).width);
          widths.set(ch, w);
        }
      }
      sums.push(sums[i] + w);
    }
    var bound = 2 * wrapWidth;
    var start = 0, reach = 0;  // reach: the longest start of the rest within the bound
    while (run.length - start > 1) {
      if (sums[run.length] - sums[start] <= bound && fits(run.slice(start))) break;
      reach = Math.max(reach, start);
      while (reach < run.length && sums[reach + 1] - sums[start] <= bound) reach++;
      var cut = Math.min(run.length - start - 1, reach - start);
      while (cut > 1 && !fits(run.slice(start, start + cut))) cut--;
      out.push(run.slice(start, start + cut));
      start += cut;
    }
    return run.slice(start);
  },

  // Line placement in whole pixels, rounded up from the face's metrics as the desktop's
  // text renderer does, so a label has the same size (and layout) in both builds.
  lineMetrics: function (fontPath, pixelSize, probe) {
    var m = TamuWeb.fontMetrics[fontPath];
    if (m && m.unitsPerEm > 0) {
      var s = pixelSize / m.unitsPerEm;
      return { ascent: Math.ceil(m.ascender * s), height: Math.ceil((m.ascender - m.descender) * s),
               lineSkip: Math.ceil((m.ascender - m.descender + m.lineGap) * s),
               lineEnd: Math.round((m.lineEndAdvance || 0) * s) };
    }
    var t = probe.measureText('Hg');
    var ascent = Math.ceil(t.fontBoundingBoxAscent || pixelSize * 0.905);
    var height = ascent + Math.ceil(t.fontBoundingBoxDescent || pixelSize * 0.212);
    return { ascent: ascent, height: height, lineSkip: Math.ceil(height * 1.03) };
  },

  // White text on transparent pixels (the engine tints it), aligned inside the texture.
  // One line is one line high; wrapped text takes a line skip per line and the whole
  // wrap width.
  makeTextTexture: function (text, fontPath, pixelSize, wrapWidth, align) {
    var family = TamuWeb.fontFamilies[fontPath];
    if (!family) return 0;
    var font = pixelSize + 'px "' + family + '"';
    var probe = TamuWeb.measureContext || (TamuWeb.measureContext = document.createElement('canvas').getContext('2d'));
    probe.font = font;
    var m = TamuWeb.lineMetrics(fontPath, pixelSize, probe);
    var lines = TamuWeb.wrapLines(probe, text, wrapWidth, m.lineEnd);
    var wrapped = wrapWidth > 0 || lines.length > 1;
    var widths = lines.map(function (l) { return TamuWeb.textWidth(probe, l); });
    var width = Math.max.apply(null, widths.concat([1]));
    if (wrapWidth > 0 && lines.length > 1) width = wrapWidth;
    var height = wrapped ? m.lineSkip * lines.length : m.height;
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var ctx = canvas.getContext('2d');
    ctx.font = font;
    ctx.fillStyle = '#fff';
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    // Each line is drawn to exactly its measured width (maxWidth narrows the unhinted
    // glyphs by the few pixels they run over), so nothing is cut at the texture's edge.
    lines.forEach(function (l, i) {
      if (!l) return;
      var w = Math.max(1, widths[i]);
      var x = align === 0 ? 0 : align === 2 ? width - w : Math.round((width - w) / 2);
      ctx.fillText(l, x, i * m.lineSkip + m.ascent, w);
    });
    return TamuWeb.store(canvas, width, height);
  },

  textureSize: function (id, out) {
    var t = TamuWeb.textures[id];
    HEAP32[out >> 2] = t ? t.width : 0;
    HEAP32[(out >> 2) + 1] = t ? t.height : 0;
  },

  beginFrame: function (r, g, b) {
    var ctx = TamuWeb.ctx;
    if (TamuWeb.clipped) ctx.restore();  // a clip left from the last frame
    TamuWeb.clipped = false;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.fillRect(0, 0, TamuWeb.canvas.width, TamuWeb.canvas.height);
    ctx.imageSmoothingEnabled = true;
  },

  // Four corners (eight floats) of the program's memory at `at`, into `out`.
  quad: new Float32Array(8),
  uv: new Float32Array(8),
  corners: function (out, at) {
    for (var i = 0, k = at >> 2; i < 8; i++) out[i] = HEAPF32[k + i];
    return out;
  },

  // A texture's region multiplied by a colour, keeping its alpha. Steady colours (a
  // tinted label, a greyed button) get a cached copy; a texture seen in many colours (the
  // particles, a colour fade) is tinted afresh each time in one reused scratch canvas,
  // without looking its colour up (no key made each draw).
  tinted: function (t, sx, sy, sw, sh, r, g, b) {
    var key = null, copy;
    if (!t.manyColours) {
      key = sx + ',' + sy + ',' + sw + ',' + sh + ',' + r + ',' + g + ',' + b;
      copy = t.tints.get(key);
      if (copy) return copy;
      if (t.tints.size >= 16) t.manyColours = true;
    }
    var cache = !t.manyColours;
    if (cache) {
      copy = document.createElement('canvas');
    } else {
      copy = TamuWeb.scratch || (TamuWeb.scratch = document.createElement('canvas'));
    }
    if (copy.width < sw || copy.height < sh || cache) {
      copy.width = Math.max(cache ? 0 : copy.width, sw);
      copy.height = Math.max(cache ? 0 : copy.height, sh);
    }
    var c = copy.getContext('2d');
    c.globalCompositeOperation = 'copy';
    c.drawImage(t.source, sx, sy, sw, sh, 0, 0, sw, sh);
    c.globalCompositeOperation = 'multiply';
    c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    c.fillRect(0, 0, sw, sh);
    c.globalCompositeOperation = 'destination-in';
    c.drawImage(t.source, sx, sy, sw, sh, 0, 0, sw, sh);
    if (cache) t.tints.set(key, copy);
    return copy;
  },

  // Draws the texture region given by the uv of three corners onto the screen quad: the
  // affine map from texture pixels to canvas pixels follows from those three points, so
  // rotated and flipped frames come out right.
  drawTexture: function (id, q, uv, r, g, b, a) {
    var t = TamuWeb.textures[id];
    if (!t || !t.source) return;
    var u0 = uv[0] * t.width, v0 = uv[1] * t.height;
    var u1 = uv[2] * t.width, v1 = uv[3] * t.height;
    var u3 = uv[6] * t.width, v3 = uv[7] * t.height;
    var du1 = u1 - u0, dv1 = v1 - v0, du3 = u3 - u0, dv3 = v3 - v0;
    var det = du1 * dv3 - du3 * dv1;
    if (Math.abs(det) < 1e-9) return;
    var X1 = q[2] - q[0], Y1 = q[3] - q[1], X3 = q[6] - q[0], Y3 = q[7] - q[1];
    // [ma mc; mb md] * [du1 du3; dv1 dv3] = [X1 X3; Y1 Y3]
    var ma = (X1 * dv3 - X3 * dv1) / det, mc = (X3 * du1 - X1 * du3) / det;
    var mb = (Y1 * dv3 - Y3 * dv1) / det, md = (Y3 * du1 - Y1 * du3) / det;
    var me = q[0] - ma * u0 - mc * v0, mf = q[1] - mb * u0 - md * v0;
    var sx = Math.min(u0, u1, u3, uv[4] * t.width), sy = Math.min(v0, v1, v3, uv[5] * t.height);
    var ex = Math.max(u0, u1, u3, uv[4] * t.width), ey = Math.max(v0, v1, v3, uv[5] * t.height);
    sx = Math.max(0, Math.round(sx)); sy = Math.max(0, Math.round(sy));
    var sw = Math.min(t.width, Math.round(ex)) - sx, sh = Math.min(t.height, Math.round(ey)) - sy;
    if (sw <= 0 || sh <= 0) return;
    var ctx = TamuWeb.ctx;
    ctx.setTransform(ma, mb, mc, md, me, mf);
    ctx.globalAlpha = a / 255;
    if (r === 255 && g === 255 && b === 255) {
      ctx.drawImage(t.source, sx, sy, sw, sh, sx, sy, sw, sh);
    } else {
      ctx.drawImage(TamuWeb.tinted(t, sx, sy, sw, sh, r, g, b), 0, 0, sw, sh, sx, sy, sw, sh);
    }
  },

  fillQuad: function (q, r, g, b, a) {
    var ctx = TamuWeb.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = 'rgba(' + r + ',' + g + ',' + b + ',' + (a / 255) + ')';
    ctx.beginPath();
    ctx.moveTo(q[0], q[1]);
    ctx.lineTo(q[2], q[3]);
    ctx.lineTo(q[4], q[5]);
    ctx.lineTo(q[6], q[7]);
    ctx.closePath();
    ctx.fill();
  },

  // One clip at a time (the engine intersects nested clips itself).
  setClip: function (on, x, y, w, h) {
    var ctx = TamuWeb.ctx;
    if (TamuWeb.clipped) ctx.restore();
    TamuWeb.clipped = false;
    if (!on) return;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
    TamuWeb.clipped = true;
  },

  // --- sound ----------------------------------------------------------------------------

  audio: {
    context: null,
    buffers: new Map(),  // path -> AudioBuffer, or a Promise while decoding; least recently used first
    bytes: 0,            // of the decoded buffers kept
    budget: 16 << 20,    // at most; the least recently used go first (a playing one plays on)
    effects: [],    // playing effects: {buffer, source, loop, pitch, pan, gain, started, offset}
    music: null,    // {path, loop, buffer, source, started, offset, paused}
    effectsPaused: false,
    failed: {},

    ctx: function () {
      var A = TamuWeb.audio;
      if (!A.context) {
        var Ctor = window.AudioContext || window.webkitAudioContext;
        if (!Ctor) return null;
        // Every sound of the game is mono at 22.05 or 16 kHz: decoded at that rate they
        // take less than half the memory they would at the device's 48 kHz, and lose nothing.
        try { A.context = new Ctor({ sampleRate: 22050 }); } catch (e) { A.context = new Ctor(); }
        // Browsers start audio only after a user gesture: resume on the first one.
        var resume = function () {
          if (A.context.state !== 'running') A.context.resume();
        };
        ['pointerdown', 'touchend', 'keydown', 'mousedown'].forEach(function (type) {
          window.addEventListener(type, resume, { capture: true });
        });
      }
      return A.context;
    },

    // The decoded sound, or a Promise of it (null when it cannot be decoded).
    decode: function (path) {
      var A = TamuWeb.audio;
      var known = A.buffers.get(path);
      if (known) {
        A.buffers.delete(path);  // used now: the newest
        A.buffers.set(path, known);
        return known;
      }
      var ctx = A.ctx();
      if (!ctx) return Promise.resolve(null);
      var bytes = FS.readFile(path);
      var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      var p = new Promise(function (resolve) {
        ctx.decodeAudioData(copy, function (buffer) {
          if (A.buffers.get(path) === p) A.keep(path, buffer);
          resolve(buffer);
        }, function () {
          if (!A.failed[path]) err('tamu: cannot decode sound ' + path);
          A.failed[path] = true;
          A.buffers.delete(path);
          resolve(null);
        });
      });
      A.buffers.set(path, p);
      return p;
    },

    size: function (buffer) { return buffer.length * buffer.numberOfChannels * 4; },

    keep: function (path, buffer) {
      var A = TamuWeb.audio;
      A.buffers.set(path, buffer);
      A.bytes += A.size(buffer);
      var paths = Array.from(A.buffers.keys());
      for (var i = 0; i < paths.length && A.bytes > A.budget; i++) {
        var b = A.buffers.get(paths[i]);
        if (paths[i] === path || !(b instanceof AudioBuffer)) continue;
        A.buffers.delete(paths[i]);
        A.bytes -= A.size(b);
      }
    },

    // Calls play(buffer) now if the sound is decoded, else once it is.
    withBuffer: function (path, play) {
      var b = TamuWeb.audio.decode(path);
      if (b instanceof AudioBuffer) { play(b); return; }
      b.then(function (buffer) { if (buffer) play(buffer); });
    },

    startSource: function (buffer, loop, offset, pitch, pan, gain, destination) {
      var ctx = TamuWeb.audio.ctx();
      var source = ctx.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      source.playbackRate.value = pitch;
      var node = source;
      if (gain !== 1) {
        var g = ctx.createGain();
        g.gain.value = gain;
        node.connect(g);
        node = g;
      }
      if (pan !== 0 && ctx.createStereoPanner) {
        var p = ctx.createStereoPanner();
        p.pan.value = Math.max(-1, Math.min(1, pan));
        node.connect(p);
        node = p;
      }
      node.connect(destination || ctx.destination);
      source.start(0, offset % buffer.duration);
      return source;
    },

    // The music plays through this gain, which speech turns down.
    musicBus: function () {
      var A = TamuWeb.audio;
      if (!A.bus) {
        A.bus = A.context.createGain();
        A.bus.connect(A.context.destination);
      }
      return A.bus;
    },

    // Says the clips one after another, `gap` seconds apart and `pause` seconds where a
    // name is empty, replacing speech still going or (after) once it has ended; the music
    // is ducked until the last clip ends.
    speech: null,   // {sources, starts, end}: what is scheduled, when each starts and when it ends (audio clock)
    speechToken: 0,
    said: [],       // the clips of the last few requests, newest last (for tests and debugging)
    speak: function (paths, after, gap, pause) {
      var A = TamuWeb.audio;
      if (!A.ctx()) return;
      gap = gap || 0.12;
      pause = Math.max(gap, pause || 0.3);
      A.said.push(paths.filter(function (p) { return p !== ''; }));
      if (A.said.length > 20) A.said.shift();
      if (!after) A.stopSpeech();
      var token = A.speechToken;
      Promise.all(paths.map(function (p) { return p === '' ? null : A.decode(p); })).then(function (buffers) {
        if (token !== A.speechToken) return;  // stopped or replaced while decoding
        var ctx = A.context, bus = A.musicBus();
        var now = ctx.currentTime;
        var speech = A.speech && A.speech.end > now ? A.speech : { sources: [], starts: [], end: now };
        var at = speech.sources.length ? speech.end + gap : now + 0.02;
        var clipBefore = false;
        buffers.forEach(function (buffer, i) {
          if (paths[i] === '') {
            if (clipBefore) at += pause - gap;  // the pause takes the place of the gap before it
            clipBefore = false;
            return;
          }
          if (!buffer) return;
          var s = ctx.createBufferSource();
          s.buffer = buffer;
          s.connect(ctx.destination);
          s.start(at);
          speech.sources.push(s);
          speech.starts.push(at);
          at += buffer.duration + gap;
          clipBefore = true;
        });
        speech.end = at;
        A.speech = speech;
        bus.gain.cancelScheduledValues(now);
        bus.gain.setTargetAtTime(0.25, now, 0.05);
        bus.gain.setTargetAtTime(1, at, 0.1);
      });
    },

    // The music down while the device's own voice speaks (TamuVoice), up again after.
    duckMusic: function (ducked) {
      var A = TamuWeb.audio;
      if (!A.ctx()) return;
      var bus = A.musicBus();
      bus.gain.cancelScheduledValues(A.context.currentTime);
      bus.gain.setTargetAtTime(ducked ? 0.25 : 1, A.context.currentTime, 0.05);
    },

    stopSpeech: function () {
      var A = TamuWeb.audio;
      A.speechToken++;
      if (!A.speech) return;
      A.speech.sources.forEach(function (s) { try { s.stop(); } catch (e) {} });
      A.speech = null;
      var bus = A.musicBus();
      bus.gain.cancelScheduledValues(A.context.currentTime);
      bus.gain.setTargetAtTime(1, A.context.currentTime, 0.05);
    },

    // Where in the buffer a source started at `started` from `offset` is now.
    position: function (item, rate) {
      var elapsed = (TamuWeb.audio.context.currentTime - item.started) * rate;
      return item.offset + elapsed;
    },

    playEffect: function (path, loop, pitch, pan, gain) {
      var A = TamuWeb.audio;
      if (!A.ctx()) return;
      var asked = performance.now();
      A.withBuffer(path, function (buffer) {
        // A sound that took long to decode is dropped rather than played late.
        if (!loop && performance.now() - asked > 500) return;
        var item = { buffer: buffer, loop: loop, pitch: pitch, pan: pan, gain: gain, offset: 0 };
        A.effects.push(item);
        if (A.effectsPaused) return;
        A.startEffect(item);
      });
    },

    startEffect: function (item) {
      var A = TamuWeb.audio;
      item.started = A.context.currentTime;
      item.source = A.startSource(item.buffer, item.loop, item.offset, item.pitch, item.pan, item.gain);
      item.source.onended = function () {
        if (item.stopping) return;
        var i = A.effects.indexOf(item);
        if (i >= 0) A.effects.splice(i, 1);
      };
    },

    stopSource: function (item) {
      if (!item.source) return;
      item.stopping = true;
      try { item.source.stop(); } catch (e) {}
      item.source = null;
      item.stopping = false;
    },

    pauseEffects: function () {
      var A = TamuWeb.audio;
      if (A.effectsPaused) return;
      A.effectsPaused = true;
      A.effects.forEach(function (item) {
        if (!item.source) return;
        item.offset = A.position(item, item.pitch);
        A.stopSource(item);
      });
    },

    resumeEffects: function () {
      var A = TamuWeb.audio;
      if (!A.effectsPaused) return;
      A.effectsPaused = false;
      A.effects = A.effects.filter(function (item) { return item.loop || item.offset < item.buffer.duration; });
      A.effects.forEach(function (item) { A.startEffect(item); });
    },

    stopEffects: function () {
      var A = TamuWeb.audio;
      A.effects.forEach(function (item) { A.stopSource(item); });
      A.effects = [];
    },

    playMusic: function (path, loop) {
      var A = TamuWeb.audio;
      if (!A.ctx()) return;
      A.stopMusic();
      var music = { path: path, loop: loop, offset: 0, paused: false };
      A.music = music;
      A.withBuffer(path, function (buffer) {
        if (A.music !== music) return;  // replaced while decoding
        music.buffer = buffer;
        if (!music.paused) A.startMusic(music);
      });
    },

    startMusic: function (music) {
      var A = TamuWeb.audio;
      music.started = A.context.currentTime;
      music.source = A.startSource(music.buffer, music.loop, music.offset, 1, 0, 1, A.musicBus());
    },

    pauseMusic: function () {
      var A = TamuWeb.audio;
      var m = A.music;
      if (!m || m.paused) return;
      m.paused = true;
      if (m.source) {
        m.offset = A.position(m, 1);
        A.stopSource(m);
      }
    },

    resumeMusic: function () {
      var A = TamuWeb.audio;
      var m = A.music;
      if (!m || !m.paused) return;
      m.paused = false;
      if (m.buffer && (m.loop || m.offset < m.buffer.duration)) A.startMusic(m);
    },

    stopMusic: function () {
      var A = TamuWeb.audio;
      if (A.music) A.stopSource(A.music);
      A.music = null;
    },
  },

  // --- files fetched when needed --------------------------------------------------------
  // A file of the site the game needs now and then (the print face), written into the
  // virtual file system when it comes; the game asks each frame until it is there.
  siteFiles: {
    state: {},  // path -> 0 while fetched, 1 once written, -1 when it failed

    fetch: function (url, path) {
      var F = TamuWeb.siteFiles;
      if (F.state[path] === 1 || F.state[path] === 0) return F.state[path];
      if (F.state[path] === -1) {  // reported once; the next ask tries again
        delete F.state[path];
        return -1;
      }
      F.state[path] = 0;
      fetch(url).then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function (buffer) {
        FS.mkdirTree(path.replace(/\/[^\/]*$/, ''));
        FS.writeFile(path, new Uint8Array(buffer));
        F.state[path] = 1;
      }).catch(function (e) {
        err('tamu: cannot fetch ' + url + ': ' + e);
        F.state[path] = -1;
      });
      return 0;
    },

    programs: {},  // name -> {state, module} (state as above)
    output: null,  // the last run's bytes, until the game takes them

    // Loads name.js (a -sMODULARIZE program) with a script tag, then starts it.
    loadProgram: function (name, exportName) {
      var F = TamuWeb.siteFiles, p = F.programs[name];
      if (p && p.state === -1) {  // reported once; the next ask tries again
        delete F.programs[name];
        return -1;
      }
      if (p) return p.state;
      p = F.programs[name] = { state: 0, module: null };
      var failed = function (why) {
        err('tamu: cannot load the program ' + name + ': ' + why);
        p.state = -1;
      };
      var script = document.createElement('script');
      script.src = name + '.js';
      script.onerror = function () { failed('no ' + script.src); };
      script.onload = function () {
        var start = window[exportName];
        if (typeof start !== 'function') return failed('it defines no ' + exportName);
        start({ printErr: err }).then(function (module) {
          p.module = module;
          p.state = 1;
        }, failed);
      };
      document.head.appendChild(script);
      return 0;
    },

    // Copies one of the game's files into the program's file system, once.
    share: function (name, path) {
      var m = TamuWeb.siteFiles.programs[name] && TamuWeb.siteFiles.programs[name].module;
      if (!m || m.FS.analyzePath(path).exists) return;
      try {
        m.FS.mkdirTree(path.replace(/\/[^\/]*$/, ''));
        m.FS.writeFile(path, FS.readFile(path));
      } catch (e) { /* the program says what it misses */ }
    },

    // Runs the program on the bytes; the size of its output, or -1.
    run: function (name, bytes) {
      var F = TamuWeb.siteFiles, m = F.programs[name] && F.programs[name].module;
      if (!m) return -1;
      var input = m._malloc(bytes.length), out = m._malloc(4);
      try {
        m.HEAPU8.set(bytes, input);
        var size = m._tamuRun(input, bytes.length, out);
        var at = m.HEAPU32[out >> 2];
        F.output = size >= 0 ? m.HEAPU8.slice(at, at + size) : null;
        if (at) m._free(at);
        return size >= 0 ? size : -1;
      } catch (e) {
        err('tamu: the program ' + name + ' failed: ' + e);
        return -1;
      } finally {
        m._free(input);
        m._free(out);
      }
    },

    takeOutput: function (to) {
      HEAPU8.set(TamuWeb.siteFiles.output, to);
      TamuWeb.siteFiles.output = null;
    },
  },

  // --- voices ---------------------------------------------------------------------------
  // Each language's voice clips are one file of the site (tools/web/pack_voices.py),
  // fetched when the language is chosen and written into the virtual file system, where
  // the game finds them as assets; the service worker keeps the file for offline play.
  voice: {
    fetched: {},  // pack URL -> true while it is fetched and once it is unpacked

    // After the first frame: the title says nothing, and unpacking the clips holds the
    // page for a moment.
    fetch: function (url, folder) {
      var V = TamuWeb.voice;
      if (V.fetched[url]) return;
      V.fetched[url] = true;
      TamuWeb.afterFirstFrame(function () {
        V.keepOffline(url);
        fetch(url).then(function (response) {
          if (!response.ok) throw new Error('HTTP ' + response.status);
          return response.arrayBuffer();
        }).then(function (buffer) {
          V.unpack(new Uint8Array(buffer), folder);
        }).catch(function (e) {
          err('tamu: cannot fetch the voice ' + url + ': ' + e);
          delete V.fetched[url];  // tried again when the language is chosen again
        });
      });
    },

    // On a first visit the voice is fetched before the service worker has taken the page
    // over, so the worker has not kept it: asked for once more through the worker then,
    // which takes it from the browser's HTTP cache (not sent twice).
    keepOffline: function (url) {
      var workers = navigator.serviceWorker;
      if (!workers || workers.controller) return;
      workers.addEventListener('controllerchange', function () {
        fetch(url, { cache: 'force-cache' }).catch(function () { /* fetched again when next needed */ });
      }, { once: true });
    },

    // A little-endian length, a JSON list of [file name, size], then the files' bytes: the
    // clips and texts.txt (what each clip says).
    unpack: function (bytes, folder) {
      var length = (bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24) >>> 0;
      if (bytes.length < 4 + length) throw new Error('the voice file is cut short');
      var index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
      var at = 4 + length;
      var files = [];
      index.forEach(function (entry) {
        var name = String(entry[0]), size = Number(entry[1]);
        if (!(/^[A-Za-z0-9_]+\.mp3$/.test(name) || name === 'texts.txt') || !(size >= 0) || at + size > bytes.length)
          throw new Error('the voice file is damaged at ' + name);
        files.push([name, bytes.subarray(at, at + size)]);
        at += size;
      });
      FS.mkdirTree(folder);
      // Each clip is decoded when it is first said (TamuWeb.audio.decode).
      files.forEach(function (file) { FS.writeFile(folder + '/' + file[0], file[1]); });
    },
  },
};
