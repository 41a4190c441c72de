// The runtime of Tavro Vimbel's HTML5 banners. movie.js hands it the movie
// (vimbelBanner.play); it draws the movie on the page's canvas at the movie's
// frame rate, runs the frame and button actions as the project's player does,
// and opens the page's clickTag wherever the movie opens its link. The movie
// stops for good after the time movie.js gives (ad networks allow 30 s).
// vimbelBanner.show(n) shows frame n (from 1) and stops, for tests.
(function () {
  'use strict';
  var GRADIENT_HALF = 16384;  // gradients span a square of 32768 twips
  var canvas, ctx, movie, images = {}, tinted = {}, paths = new Map();
  var list, background, frame, playing, pending, ticks, expired, scale;
  var pointer = null, pressed = false;

  function path(d) {
    var p = paths.get(d);
    if (!p) paths.set(d, p = new Path2D(d));
    return p;
  }
  function mul(o, i) {
    return [o[0] * i[0] + o[2] * i[1], o[1] * i[0] + o[3] * i[1], o[0] * i[2] + o[2] * i[3],
      o[1] * i[2] + o[3] * i[3], o[0] * i[4] + o[2] * i[5] + o[4], o[1] * i[4] + o[3] * i[5] + o[5]];
  }
  function setMatrix(t) { ctx.setTransform(t[0], t[1], t[2], t[3], t[4], t[5]); }
  // A colour transform: each channel times mult / 256 plus add, clamped.
  function channel(v, k, i) { return k ? Math.min(255, Math.max(0, Math.trunc(v * k[i] / 256) + k[i + 4])) : v; }
  function colour(c, k) {
    return 'rgba(' + channel(c[0], k, 0) + ',' + channel(c[1], k, 1) + ',' + channel(c[2], k, 2) + ',' +
      channel(c[3], k, 3) / 255 + ')';
  }
  // Inner colour transform followed by outer.
  function then(inner, outer) {
    if (!inner || !outer) return inner || outer;
    var k = [], limit = 1 << 20, i;
    for (i = 0; i < 4; i++) {
      k[i] = Math.max(-limit, Math.min(limit, Math.trunc(inner[i] * outer[i] / 256)));
      k[i + 4] = Math.max(-limit, Math.min(limit, Math.trunc(inner[i + 4] * outer[i] / 256) + outer[i + 4]));
    }
    return k;
  }
  function isIdentity(k) { return !k || k.join() === '256,256,256,256,0,0,0,0'; }
  function alphaOnly(k) { return k[0] === 256 && k[1] === 256 && k[2] === 256 && !k[4] && !k[5] && !k[6] && !k[7]; }

  // The display list.
  function apply(tag) {
    if (tag.bg) { background = tag.bg; return; }
    if (tag.rm !== undefined) { delete list[tag.rm]; return; }
    var o = list[tag.d];
    if (!tag.mv || !o) {
      if (tag.c === undefined) return;
      o = list[tag.d] = { c: 0, t: [1, 0, 0, 1, 0, 0], k: null, cd: 0, tr: 0 };
    }
    if (tag.c !== undefined && tag.c !== o.c) { o.c = tag.c; o.tr = 0; }
    if (tag.t) o.t = tag.t;
    if (tag.k) o.k = tag.k;
    if (tag.cd) o.cd = tag.cd;
  }
  function applyFrame(f) { (movie.frames[f].d || []).forEach(apply); }

  // The timeline, as the player plays it.
  function showFrame(f, runActions) {
    if (f === frame) return;
    if (f === frame + 1) {
      applyFrame(f);
    } else {
      var old = list, g, d;
      list = {};
      background = [255, 255, 255];
      for (g = 0; g <= f; g++) applyFrame(g);
      for (d in list) if (old[d] && old[d].c === list[d].c) list[d].tr = old[d].tr;
    }
    frame = f;
    if (runActions) (movie.frames[f].a || []).forEach(function (a) { pending.push(a); });
  }
  function openUrl(url, target) {
    var address = url === null ? window.clickTag : url;
    if (address) window.open(address, target || '_self');
  }
  function run(actions) {
    var last = movie.frames.length - 1, i, a;
    for (i = 0; i < actions.length; i++) {
      a = actions[i];
      switch (a[0]) {
        case 'play': playing = !expired; break;
        case 'stop': playing = false; break;
        case 'next': playing = false; showFrame(Math.min(frame + 1, last), true); break;
        case 'prev': playing = false; showFrame(Math.max(frame - 1, 0), true); break;
        case 'goto': playing = false; showFrame(Math.min(a[1], last), true); break;
        case 'url': openUrl(a[1], a[2]); break;
        case 'wait': if (a[1] > last) i += a[2]; break;
      }
    }
  }
  function runPending() {
    for (var budget = 256; budget > 0 && pending.length; budget--) run(pending.shift());
    pending = [];
  }
  function tick() {
    if (!playing) return;
    var count = movie.frames.length;
    if (frame + 1 < count) showFrame(frame + 1, true);
    else if (movie.loop && count > 1) showFrame(0, true);
    else playing = false;
    runPending();
    if (movie.stop && ++ticks >= Math.round(movie.stop * movie.rate)) { expired = true; playing = false; }
  }
  function start() {
    list = {}; background = [255, 255, 255]; frame = -1; pending = []; ticks = 0; expired = false; playing = true;
    showFrame(0, true);
    runPending();
  }

  // Drawing.
  function stageMatrix() {
    var s = scale / 20;
    return [s, 0, 0, s, -movie.x * s, -movie.y * s];
  }
  function tintedImage(id, k) {
    var key = id + ':' + k.join(), c = tinted[key];
    if (c) return c;
    var img = images[id];
    c = document.createElement('canvas');
    c.width = img.naturalWidth; c.height = img.naturalHeight;
    var g = c.getContext('2d'), data, p, i;
    g.drawImage(img, 0, 0);
    try {
      data = g.getImageData(0, 0, c.width, c.height);
    } catch (e) {
      return img;  // a page opened from a file may not read its pictures back: drawn as they are
    }
    p = data.data;
    for (i = 0; i < p.length; i += 4) {
      p[i] = channel(p[i], k, 0); p[i + 1] = channel(p[i + 1], k, 1);
      p[i + 2] = channel(p[i + 2], k, 2); p[i + 3] = channel(p[i + 3], k, 3);
    }
    g.putImageData(data, 0, 0);
    return (tinted[key] = c);
  }
  function fillBitmap(f, k) {
    var img = images[f.b], opacity = 1, source = img;
    if (!img || !img.naturalWidth) return;
    if (k && alphaOnly(k)) opacity = Math.max(0, Math.min(1, k[3] / 256));
    else if (!isIdentity(k)) source = tintedImage(f.b, k);
    var pattern = ctx.createPattern(source, f.rep ? 'repeat' : 'no-repeat');
    pattern.setTransform(new DOMMatrix(f.t));
    ctx.globalAlpha = opacity;
    ctx.imageSmoothingEnabled = !!f.sm;
    ctx.fillStyle = pattern;
    ctx.fill(path(f.p), 'evenodd');
    ctx.globalAlpha = 1;
  }
  // A gradient is drawn in its own square: the fill's path is taken there once.
  function fillGradient(f, k, t) {
    if (!f.stops.length) return;
    if (f.gp === undefined) {
      var inverse = new DOMMatrix(f.t).inverse();
      f.gp = isFinite(inverse.a) ? new Path2D() : null;
      if (f.gp) f.gp.addPath(path(f.p), inverse);
    }
    if (!f.gp) return;
    var g = f.g === 'l' ? ctx.createLinearGradient(-GRADIENT_HALF, 0, GRADIENT_HALF, 0)
      : ctx.createRadialGradient(0, 0, 0, 0, 0, GRADIENT_HALF);
    f.stops.forEach(function (s) { g.addColorStop(s[0] / 255, colour(s.slice(1), k)); });
    setMatrix(mul(t, f.t));
    ctx.fillStyle = g;
    ctx.fill(f.gp, 'evenodd');
    setMatrix(t);
  }
  function drawShape(shape, t, k) {
    setMatrix(t);
    var deviceScale = Math.sqrt(Math.abs(t[0] * t[3] - t[1] * t[2]));
    shape.s.forEach(function (group) {
      group.f.forEach(function (f) {
        if (f.c) { ctx.fillStyle = colour(f.c, k); ctx.fill(path(f.p), 'evenodd'); }
        else if (f.g) fillGradient(f, k, t);
        else fillBitmap(f, k);
      });
      group.l.forEach(function (l) {
        // Lines thinner than a pixel are drawn a pixel wide.
        ctx.lineWidth = l.w * deviceScale < 1 ? 1 / (deviceScale || 1) : l.w;
        ctx.strokeStyle = colour(l.c, k);
        ctx.stroke(path(l.p));
      });
    });
  }
  function visibleState(tracking) { return [1, 2, 4, 2][tracking]; }  // idle, over up, over down, out down
  function drawObject(o, t) {
    var c = movie.chars[o.c];
    if (!c) return;
    if (c.s) drawShape(c, t, o.k);
    else if (c.btn) {
      var state = visibleState(o.tr);
      c.btn.forEach(function (r) {
        var part = movie.chars[r.c];
        if ((r.st & state) && part && part.s) drawShape(part, mul(t, r.t), then(isIdentity(r.k) ? null : r.k, o.k));
      });
    }
  }
  function draw() {
    var base = stageMatrix(), masks = [];
    function applyMasks() {
      ctx.restore(); ctx.save();
      masks.forEach(function (m) {
        setMatrix(m.t);
        ctx.clip(m.c && m.c.mask !== undefined ? path(m.c.mask) : new Path2D(), m.c && m.c.nz ? 'nonzero' : 'evenodd');
      });
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = colour(background.concat(255));
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.lineCap = ctx.lineJoin = 'round';
    ctx.save();
    Object.keys(list).forEach(function (key) {
      var depth = +key, o = list[key], before = masks.length;
      masks = masks.filter(function (m) { return m.cd >= depth; });
      if (masks.length !== before) applyMasks();
      var t = mul(base, o.t);
      if (o.cd) {
        masks.push({ cd: o.cd, t: t, c: movie.chars[o.c] });
        applyMasks();
      } else {
        drawObject(o, t);
      }
    });
    ctx.restore();
  }

  // Buttons follow the pointer as in the player: their tracking states are
  // 0 idle, 1 over up, 2 over down, 3 out down.
  function hits(button, t, x, y) {
    return button.btn.some(function (r) {
      var part = movie.chars[r.c];
      if (!(r.st & 8) || !part || !part.s) return false;
      setMatrix(mul(t, r.t));
      return part.s.some(function (g) {
        return g.f.some(function (f) { return ctx.isPointInPath(path(f.p), x, y, 'evenodd'); });
      });
    });
  }
  function buttonUnderPointer() {
    if (!pointer) return null;
    var base = stageMatrix(), depths = Object.keys(list).reverse(), i, o, c;
    for (i = 0; i < depths.length; i++) {
      o = list[depths[i]]; c = movie.chars[o.c];
      if (!o.cd && c && c.btn && hits(c, mul(base, o.t), pointer[0], pointer[1])) return depths[i];
    }
    return null;
  }
  // The next tracking state and the condition bit of the transition, or null.
  function step(tr, over, down, menu) {
    switch (tr) {
      case 0: return !over ? null : !down ? [1, 0x01] : menu ? [2, 0x80] : null;
      case 1: return !over ? [0, 0x02] : down ? [2, 0x04] : null;
      case 2:
        if (!down) return over ? [1, 0x08] : [0, 0x100];
        return over ? null : menu ? [0, 0x100] : [3, 0x10];
      case 3: return !down ? [0, 0x40] : over ? [2, 0x20] : null;
    }
    return null;
  }
  function updateButtons() {
    var hot = buttonUnderPointer(), fired = [], d, o, c, s;
    for (d in list) {
      o = list[d]; c = movie.chars[o.c];
      if (!c || !c.btn) continue;
      s = step(o.tr, hot === d, pressed, !!c.menu);
      if (!s) continue;
      o.tr = s[0];
      fired.push([c, s[1]]);
    }
    fired.forEach(function (f) {
      f[0].on.forEach(function (condition) { if (condition[0] & f[1]) run(condition[1]); });
    });
    runPending();
    canvas.style.cursor = hot !== null || window.clickTag ? 'pointer' : 'default';
    draw();
  }
  function listen() {
    function at(e) {
      var r = canvas.getBoundingClientRect();
      pointer = [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
    }
    canvas.addEventListener('pointermove', function (e) { at(e); updateButtons(); });
    canvas.addEventListener('pointerleave', function () { pointer = null; updateButtons(); });
    canvas.addEventListener('pointerdown', function (e) { at(e); pressed = true; updateButtons(); });
    canvas.addEventListener('pointerup', function (e) { at(e); pressed = false; updateButtons(); });
    // A banner is a link as a whole: where no button takes the click, it opens clickTag.
    canvas.addEventListener('click', function (e) { at(e); if (buttonUnderPointer() === null) openUrl(null, '_blank'); });
  }

  // The frame clock: frame k is shown once k frame intervals have passed.
  var held = false;
  function animate() {
    var began = null, done = 0;
    function onFrame(now) {
      if (held) return;
      if (began === null) began = now;
      var due = Math.floor((now - began) * movie.rate / 1000), changed = false;
      if (due - done > movie.rate) done = due - 1;  // back from a hidden tab: no racing through
      while (done < due && !expired) { tick(); done++; changed = true; }
      if (changed) draw();
      if (!expired) requestAnimationFrame(onFrame);
    }
    requestAnimationFrame(onFrame);
  }

  function loadImages(ready) {
    var ids = Object.keys(movie.chars).filter(function (id) { return movie.chars[id].i; }), waiting = ids.length;
    if (!waiting) ready();
    ids.forEach(function (id) {
      var img = new Image();
      img.onload = img.onerror = function () { if (--waiting === 0) ready(); };
      img.src = movie.chars[id].i;
      images[id] = img;
    });
  }

  window.vimbelBanner = {
    ready: false,
    play: function (data) {
      movie = data;
      canvas = document.getElementById('banner');
      scale = window.devicePixelRatio || 1;
      canvas.width = Math.round(movie.w * scale);
      canvas.height = Math.round(movie.h * scale);
      canvas.style.width = movie.w + 'px';
      canvas.style.height = movie.h + 'px';
      ctx = canvas.getContext('2d');
      loadImages(function () {
        start();
        draw();
        listen();
        animate();
        window.vimbelBanner.ready = true;
      });
    },
    show: function (n) {
      held = true;
      start();
      for (var i = 1; i < n; i++) tick();
      playing = false;
      draw();
    },
    state: function () { return { frame: frame + 1, playing: playing, expired: expired, ticks: ticks }; },
  };
})();
