// The page's side of the behaviour suite's driver (driver.cpp): input and
// screenshots through the browser, by the functions that run_behaviour.mjs
// exposes to the page (window.ledcalcDriver*), while the suite waits.
mergeInto(LibraryManager.library, {
  ledcalc_driver_pause__deps: ['$Dom'],
  ledcalc_driver_pause: function() {
    return Asyncify.handleSleep((wakeUp) => setTimeout(() => wakeUp(0), 0));
  },

  ledcalc_driver_press_key: function(key, shift, ctrl, alt) {
    return Asyncify.handleAsync(() => window.ledcalcDriverKey(key, !!shift, !!ctrl, !!alt));
  },

  // UTF-8 text, one key press per character.
  ledcalc_driver_type: function(text, length) {
    const typed = UTF8ToString(text, length);
    return Asyncify.handleAsync(() => window.ledcalcDriverType(typed));
  },

  ledcalc_driver_click__deps: ['$Dom'],
  ledcalc_driver_click: function(id) {
    const box = Dom.elements[id].getBoundingClientRect();
    return Asyncify.handleAsync(() => window.ledcalcDriverClick(box.left + box.width / 2, box.top + box.height / 2));
  },

  ledcalc_driver_switch_away_and_back: function() {
    return Asyncify.handleAsync(() => window.ledcalcDriverSwitchAwayAndBack());
  },

  // Where the window is in its parent's client area; a main window gives
  // its client area's size.
  ledcalc_driver_bounds__deps: ['$Dom'],
  ledcalc_driver_bounds: function(id, out) {
    const element = Dom.elements[id];
    const box = element.getBoundingClientRect();
    let rect = [0, 0, element.clientWidth, element.clientHeight];
    if (element.dataset.window !== 'form') {
      const parent = element.parentElement;
      const outer = parent.getBoundingClientRect();
      rect = [box.left - outer.left - parent.clientLeft, box.top - outer.top - parent.clientTop, box.width, box.height];
    }
    HEAP32.set(rect.map(Math.round), out >> 2);
  },

  // A text's extent in the font the window is drawn with, laid out by the
  // page apart from the window.
  ledcalc_driver_text_extent__deps: ['$Dom'],
  ledcalc_driver_text_extent: function(id, text, length, out) {
    const span = document.createElement('span');
    span.style.font = getComputedStyle(Dom.elements[id]).font;
    span.style.whiteSpace = 'pre';
    span.style.position = 'absolute';
    span.style.visibility = 'hidden';
    span.textContent = Dom.decode(text, length);
    document.body.appendChild(span);
    const box = span.getBoundingClientRect();
    span.remove();
    HEAP32.set([Math.ceil(box.width - 1e-6), Math.round(box.height)], out >> 2);
  },

  ledcalc_driver_selection__deps: ['$Dom'],
  ledcalc_driver_selection: function(id, out) {
    const box = Dom.elements[id];
    const characters = (units) => [...box.value.slice(0, units)].length;
    HEAP32.set([characters(box.selectionStart), characters(box.selectionEnd)], out >> 2);
  },

  // The pixels the page shows in a part of the window's client area, each
  // 0x00RRGGBB, from a screenshot.
  ledcalc_driver_pixels__deps: ['$Dom'],
  ledcalc_driver_pixels: function(id, left, top, width, height, out) {
    const element = Dom.elements[id];
    const box = element.getBoundingClientRect();
    const x = box.left + element.clientLeft + left;
    const y = box.top + element.clientTop + top;
    return Asyncify.handleAsync(async () => {
      const pixels = await window.ledcalcDriverPixels(x, y, width, height);
      HEAPU32.set(pixels, out >> 2);
    });
  },

  // The next message box is answered with OK by a click, once it is up.
  ledcalc_driver_watch_box__deps: ['$Dom'],
  ledcalc_driver_watch_box: function() {
    Dom.seenBox = null;
    Dom.boxWatch = (dialog, ok) => {
      Dom.seenBox = {
        text: Dom.encode(dialog.querySelector('[data-part=text]').textContent),
        caption: Dom.encode(dialog.querySelector('[data-part=caption]').textContent),
        owner: Number(dialog.dataset.owner || 0),
      };
      const box = ok.getBoundingClientRect();
      setTimeout(() => window.ledcalcDriverClick(box.left + box.width / 2, box.top + box.height / 2), 0);
    };
  },

  // The next message box is answered by a key pressed in it, once it is up.
  ledcalc_driver_answer_box_with_key__deps: ['$Dom'],
  ledcalc_driver_answer_box_with_key: function(key) {
    Dom.boxWatch = () => setTimeout(() => window.ledcalcDriverKey(key, false, false, false), 0);
  },

  ledcalc_driver_unwatch_box__deps: ['$Dom'],
  ledcalc_driver_unwatch_box: function() { Dom.boxWatch = null; },

  // 0 when no box was seen; else its owner's window (0 none), and its text
  // and caption in the program's memory.
  ledcalc_driver_seen_box__deps: ['$Dom'],
  ledcalc_driver_seen_box: function(text, textLength, caption, captionLength) {
    const seen = Dom.seenBox;
    if (!seen) return 0;
    HEAP32[text >> 2] = Dom.toProgram(seen.text, textLength);
    HEAP32[caption >> 2] = Dom.toProgram(seen.caption, captionLength);
    return seen.owner > 0 ? seen.owner : -1;
  },

  ledcalc_driver_end__deps: ['$Dom'],
  ledcalc_driver_end: function(code) { document.documentElement.dataset.exitCode = String(code); },
});
