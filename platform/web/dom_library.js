// The page side of the web backend, linked into ledcalc.js: the windows as
// elements of the page, the queue of what happens to them, the message
// boxes, the end of the program and the capture of WebAssembly traps.
// Windows-1251 text crosses to the program as bytes; here it is converted at
// the edge. The program's side is platform/web/dom.h.
mergeInto(LibraryManager.library, {
  $Dom__deps: ['malloc'],
  // Collections are made here: the library's objects are written out as literals.
  $Dom__postset: 'Dom.paints = new Set(); Dom.keys = new Map(); Dom.measured = new Map();',
  $Dom: {
    elements: [null],  // window id -> element; 0 is no window
    queue: [],
    waiting: null,  // wakes the program's wait for a message
    paints: null,  // windows with a paint queued
    stopped: false,  // stopped for a failure report: nothing reaches the program
    ended: false,
    topmost: 0,
    captured: 0,
    boxWatch: null,  // the behaviour suite's watch on the next message box
    box: null,
    measure: null,
    measured: null,  // font and text -> extent, as every label is measured more than once
    byteOf: null,  // code point -> Windows-1251 byte
    decoder: null,

    kinds: ['form', 'edit', 'button', 'label', 'picture'],
    tags: ['div', 'input', 'button', 'span', 'canvas'],
    // What the program is told, in dom.h's numbering.
    event: {keyDown: 1, keyUp: 2, mouseDown: 3, mouseUp: 4, mouseMove: 5, wheel: 6, enter: 7, leave: 8,
            focusIn: 9, focusOut: 10, textChanged: 11, clicked: 12, activated: 13, deactivated: 14, paint: 15,
            typed: 16},

    decode: function(pointer, length) {
      if (!Dom.decoder) Dom.decoder = new TextDecoder('windows-1251');
      return Dom.decoder.decode(HEAPU8.subarray(pointer, pointer + length));
    },

    // A character that Windows-1251 cannot hold becomes "?", one for each
    // code point.
    encode: function(text) {
      if (!Dom.byteOf) {
        Dom.byteOf = new Map();
        const all = new Uint8Array(256);
        for (let i = 0; i < 256; ++i) all[i] = i;
        const characters = new TextDecoder('windows-1251').decode(all);
        for (let i = 0; i < 256; ++i) Dom.byteOf.set(characters.charCodeAt(i), i);
      }
      const bytes = [];
      for (const character of text) {
        const byte = Dom.byteOf.get(character.codePointAt(0));
        bytes.push(byte === undefined ? 63 : byte);
      }
      return Uint8Array.from(bytes);
    },

    // Bytes for the program in memory of its own, which it frees; the
    // length goes to *lengthOut.
    toProgram: function(bytes, lengthOut) {
      const pointer = _malloc(bytes.length + 1);
      HEAPU8.set(bytes, pointer);
      HEAPU8[pointer + bytes.length] = 0;
      HEAP32[lengthOut >> 2] = bytes.length;
      return pointer;
    },

    push: function(type, id, a, b, c, d) {
      if (Dom.stopped || Dom.ended) return;
      Dom.queue.push([type, id, a || 0, b || 0, c || 0, d || 0]);
      Dom.wake();
    },

    wake: function() {
      const waiting = Dom.waiting;
      Dom.waiting = null;
      if (waiting) waiting();
    },

    modifiers: function(e) { return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0); },

    // The character a key types, as Windows gives it with the key: Backspace,
    // Tab, Enter and Escape type control characters, Delete and the other
    // named keys nothing; -1 for none.
    typed: function(e) {
      const controls = {Backspace: 8, Tab: 9, Enter: 13, Escape: 27};
      if (e.ctrlKey && !e.altKey) return -1;
      if (e.key in controls) return controls[e.key];
      if ([...e.key].length !== 1) return -1;
      return Dom.encode(e.key)[0];
    },

    // Whether the program takes the key before the browser acts on it. The
    // program's keys are queued, and what the browser would do with them
    // (type, move the caret, press a button) is done when the program has
    // had the key and left it (keyDefault), so that the keys act in the
    // order they were pressed even where the program moves the focus. The
    // browser keeps its own shortcuts and the clipboard keys.
    takesKey: function(e) {
      if (/^F\d+$/.test(e.key) || e.metaKey) return false;
      if (e.key === 'Tab' || e.key === 'Enter') return true;
      if (e.ctrlKey || e.altKey) return e.ctrlKey && !e.altKey && !e.shiftKey && (e.key === 'a' || e.key === 'A');
      return !(e.shiftKey && (e.key === 'Insert' || e.key === 'Delete'));
    },

    // The caret's steps over the text, in UTF-16 units but never inside a
    // character.
    previousStop: function(value, at) { return at > 1 && /[\uDC00-\uDFFF]/.test(value[at - 1]) ? at - 2 : Math.max(at - 1, 0); },
    nextStop: function(value, at) { return at < value.length - 1 && /[\uD800-\uDBFF]/.test(value[at]) ? at + 2 : Math.min(at + 1, value.length); },
    wordBefore: function(value, at) {
      while (at > 0 && value[at - 1] === ' ') --at;
      while (at > 0 && value[at - 1] !== ' ') --at;
      return at;
    },
    wordAfter: function(value, at) {
      while (at < value.length && value[at] !== ' ') ++at;
      while (at < value.length && value[at] === ' ') ++at;
      return at;
    },

    // What a single-line Windows edit does with a key that its program left
    // to it; true when the text changed.
    editDefault: function(input, key) {
      const value = input.value;
      const backward = input.selectionDirection === 'backward';
      const start = input.selectionStart;
      const end = input.selectionEnd;
      let caret = backward ? start : end;
      let anchor = backward ? end : start;
      const replace = (from, to, text) => {
        if (input.readOnly) return false;
        if (input.maxLength >= 0 && value.length - (to - from) + text.length > input.maxLength) return false;
        input.setRangeText(text, from, to, 'end');
        return true;
      };
      const arrows = {ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1};
      if (key.ctrl && (key.name === 'a' || key.name === 'A')) {
        input.setSelectionRange(0, value.length, 'forward');
        return false;
      }
      if (key.name in arrows || key.name === 'Home' || key.name === 'End') {
        const step = arrows[key.name];
        if (key.name === 'Home') caret = 0;
        else if (key.name === 'End') caret = value.length;
        else if (key.ctrl) caret = step < 0 ? Dom.wordBefore(value, caret) : Dom.wordAfter(value, caret);
        else if (!key.shift && start !== end) caret = step < 0 ? start : end;
        else caret = step < 0 ? Dom.previousStop(value, caret) : Dom.nextStop(value, caret);
        if (!key.shift) anchor = caret;
        input.setSelectionRange(Math.min(caret, anchor), Math.max(caret, anchor), caret < anchor ? 'backward' : 'forward');
        return false;
      }
      if (key.name === 'Backspace') {
        return start !== end ? replace(start, end, '') : start > 0 && replace(Dom.previousStop(value, start), start, '');
      }
      if (key.name === 'Delete') {
        return start !== end ? replace(start, end, '') : start < value.length && replace(start, Dom.nextStop(value, start), '');
      }
      if ([...key.name].length === 1 && !key.ctrl && !key.alt) return replace(start, end, key.name);
      return false;
    },

    // The default of a key that the program left: true when a box's text
    // changed.
    keyDefault: function(serial, down) {
      const key = Dom.keys.get(serial);
      Dom.keys.delete(serial);
      const element = key && Dom.elements[key.id];
      if (!element || element.disabled) return false;
      if (element instanceof HTMLInputElement) return down && Dom.editDefault(element, key);
      if (element instanceof HTMLButtonElement && key.name === ' ') {
        // A button pressed by the space bar goes up as the key does.
        if (down) element.dataset.pressed = '';
        else if (element.hasAttribute('data-pressed')) element.click();
        if (!down) delete element.dataset.pressed;
      }
      return false;
    },

    keys: null,  // serial -> the key the program has not yet answered
    nextKey: 1,

    // A key goes to the window that has the focus when the program takes
    // it from the queue, as on Windows: keys pressed after Tab reach the
    // window that Tab moved the focus to.
    queueKey: function(type, id, e) {
      const serial = Dom.nextKey++;
      Dom.keys.set(serial, {id: id, name: e.key, shift: e.shiftKey, ctrl: e.ctrlKey, alt: e.altKey});
      Dom.push(type, id, e.keyCode, Dom.modifiers(e), type === Dom.event.keyDown ? Dom.typed(e) : -1, serial);
    },

    // Text that comes without keys (an input method, a character that the
    // keyboard layout has no key for) is typed as characters in the queue's
    // order too.
    queueTyped: function(id, character) {
      const serial = Dom.nextKey++;
      Dom.keys.set(serial, {id: id, name: character, shift: false, ctrl: false, alt: false});
      Dom.push(Dom.event.typed, id, Dom.encode(character)[0], 0, 0, serial);
    },

    // 0 left alone, 1 right alone, 2 middle alone, 255 anything else.
    buttonState: function(buttons) { return {1: 0, 2: 1, 4: 2}[buttons] ?? 255; },
    buttonOf: function(button) { return {0: 0, 2: 1, 1: 2}[button] ?? 0; },

    listen: function(element, id, kind) {
      const E = Dom.event;
      element.addEventListener('keydown', (e) => {
        if (Dom.box || !Dom.takesKey(e)) return;
        e.preventDefault();
        e.stopPropagation();
        Dom.queueKey(E.keyDown, id, e);
      });
      element.addEventListener('keyup', (e) => {
        if (Dom.box || !Dom.takesKey(e)) return;
        e.preventDefault();
        e.stopPropagation();
        Dom.queueKey(E.keyUp, id, e);
      });
      element.addEventListener('focus', () => Dom.push(E.focusIn, id));
      element.addEventListener('blur', () => Dom.push(E.focusOut, id));
      element.addEventListener('mousedown', (e) => {
        e.stopPropagation();
        // Only the boxes and the button take the focus by a click, as on Windows.
        if (kind !== 'edit' && kind !== 'button') e.preventDefault();
        if (Dom.captured && Dom.captured !== id) return;
        Dom.push(E.mouseDown, id, Dom.buttonOf(e.button), e.detail === 2 ? 1 : 0);
        // A static text or picture reports a click as the button goes down.
        if ((kind === 'label' || kind === 'picture') && e.button === 0) Dom.push(E.clicked, id);
      });
      element.addEventListener('mouseup', (e) => {
        e.stopPropagation();
        if (!Dom.captured || Dom.captured === id) Dom.push(E.mouseUp, id, Dom.buttonOf(e.button));
      });
      element.addEventListener('mousemove', (e) => {
        e.stopPropagation();
        if (!Dom.captured || Dom.captured === id) Dom.push(E.mouseMove, id, Dom.buttonState(e.buttons));
      });
      element.addEventListener('mouseenter', () => Dom.push(E.enter, id));
      element.addEventListener('mouseleave', () => Dom.push(E.leave, id));
      element.addEventListener('wheel', (e) => {
        e.stopPropagation();
        if (e.deltaY !== 0) Dom.push(E.wheel, id, e.deltaY < 0 ? 120 : -120);
      }, {passive: true});
      if (kind === 'edit') {
        element.addEventListener('input', () => Dom.push(E.textChanged, id));
        element.addEventListener('beforeinput', (e) => {
          if (e.inputType !== 'insertText' || e.isComposing || e.data === null) return;
          e.preventDefault();
          for (const character of e.data) Dom.queueTyped(id, character);
        });
      }
      if (kind === 'button') element.addEventListener('click', () => Dom.push(E.clicked, id));
    },

    // The page as a whole gaining or losing the user is the main window's
    // activation. A window is active from when it is shown (see
    // form_window.cpp), so only a change from there is reported: a page
    // that gets the browser's focus after the window showed was never
    // inactive.
    active: false,
    watchActivation: function() {
      if (Dom.watchingActivation) return;
      Dom.watchingActivation = true;
      const each = (type) => Dom.elements.forEach((element, id) => {
        if (element && element.dataset.window === 'form' && !element.hidden) Dom.push(type, id);
      });
      window.addEventListener('focus', () => {
        if (Dom.active) return;
        Dom.active = true;
        each(Dom.event.activated);
      });
      window.addEventListener('blur', () => {
        if (!Dom.active) return;
        Dom.active = false;
        each(Dom.event.deactivated);
      });
      // A mouse moved while captured still belongs to the capturing window.
      for (const type of ['mousemove', 'mouseup']) {
        document.addEventListener(type, (e) => {
          if (!Dom.captured) return;
          if (type === 'mouseup') Dom.push(Dom.event.mouseUp, Dom.captured, Dom.buttonOf(e.button));
          else Dom.push(Dom.event.mouseMove, Dom.captured, Dom.buttonState(e.buttons));
        });
      }
    },

    css: function(rgb) { return '#' + (rgb & 0xFFFFFF).toString(16).padStart(6, '0'); },

    // Every face of the program is drawn in the bundled Liberation Sans,
    // whose widths are Arial's and close to MS Sans Serif's; the browser's
    // sans only if it is missing.
    fontCss: function(pixels, weight, italic) {
      return (italic ? 'italic ' : '') + (weight >= 600 ? 'bold ' : '') + pixels + 'px LedcalcSans, sans-serif';
    },

    // The page's end state: nothing of the program is left, and the exit
    // code is on the document for whoever watches the page.
    end: function(code) {
      Dom.ended = true;
      Dom.queue = [];
      document.body.replaceChildren();
      document.documentElement.dataset.exitCode = String(code);
    },

    // What a trap or a failure thrown past the program says, in the
    // Windows numbering of platform/fault_codes.h; null for anything else.
    faultOf: function(error) {
      const stack = String(error && error.stack || '');
      const at = /wasm-function\[\d+\]:0x([0-9a-f]+)/.exec(stack);
      const fault = {code: 0, write: 0, accessed: 0, at: at ? parseInt(at[1], 16) : 0};
      if (error instanceof Dom.StackExhausted || error instanceof RangeError && /call stack/.test(error.message)) {
        fault.code = 0xC00000FD;
      } else if (error instanceof WebAssembly.RuntimeError) {
        const message = error.message;
        if (/out of bounds/.test(message) && !/table/.test(message)) fault.code = 0xC0000005;
        else if (/divide by zero|remainder by zero/.test(message)) fault.code = 0xC0000094;
        else if (/integer overflow/.test(message)) fault.code = 0xC0000095;
        else if (/unrepresentable/.test(message)) fault.code = 0xC0000090;
        else if (/unreachable/.test(message)) fault.code = 0xC000001D;  // an illegal instruction
        else fault.code = 0xC0000005;  // a call through a bad function pointer
      } else {
        return null;
      }
      return fault;
    },

    StackExhausted: class extends Error {},
  },

  ledcalc_dom_create__deps: ['$Dom'],
  ledcalc_dom_create: function(kind, parent) {
    const name = Dom.kinds[kind];
    const element = document.createElement(Dom.tags[kind]);
    element.dataset.window = name;
    element.hidden = true;
    if (name === 'form') {
      element.id = 'form';
      element.tabIndex = -1;
      document.body.appendChild(element);
      Dom.watchActivation();
    } else {
      Dom.elements[parent].appendChild(element);
    }
    if (name === 'edit') {
      element.type = 'text';
      element.spellcheck = false;
      element.autocomplete = 'off';
    }
    if (name === 'button') element.type = 'button';
    const id = Dom.elements.push(element) - 1;
    Dom.listen(element, id, name);
    return id;
  },

  ledcalc_dom_destroy__deps: ['$Dom'],
  ledcalc_dom_destroy: function(id) {
    const element = Dom.elements[id];
    Dom.elements[id] = null;
    Dom.paints.delete(id);
    if (Dom.captured === id) Dom.captured = 0;
    if (element) element.remove();
  },

  ledcalc_dom_place__deps: ['$Dom'],
  ledcalc_dom_place: function(id, left, top, width, height) {
    const style = Dom.elements[id].style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
    if (Dom.elements[id] instanceof HTMLCanvasElement) {
      Dom.elements[id].width = Math.max(width, 0);
      Dom.elements[id].height = Math.max(height, 0);
    }
  },

  ledcalc_dom_set_visible__deps: ['$Dom', 'ledcalc_dom_request_paint'],
  ledcalc_dom_set_visible: function(id, visible) {
    const element = Dom.elements[id];
    element.hidden = !visible;
    if (visible && element.dataset.window === 'form') Dom.active = true;
    // Pictures that come into view with their window draw themselves.
    if (visible) {
      for (const canvas of element.querySelectorAll('canvas')) {
        const picture = Dom.elements.indexOf(canvas);
        if (picture > 0) _ledcalc_dom_request_paint(picture);
      }
    }
  },

  ledcalc_dom_set_back__deps: ['$Dom'],
  ledcalc_dom_set_back: function(id, rgb, transparent) {
    Dom.elements[id].style.backgroundColor = transparent ? 'transparent' : Dom.css(rgb);
  },

  ledcalc_dom_set_edge__deps: ['$Dom'],
  ledcalc_dom_set_edge: function(id, edge) {
    Dom.elements[id].dataset.edge = ['none', 'sunken', 'border', 'static', 'raised', 'raised-sunken'][edge];
  },

  ledcalc_dom_set_flat__deps: ['$Dom'],
  ledcalc_dom_set_flat: function(id) { Dom.elements[id].dataset.flat = ''; },

  ledcalc_dom_set_enabled__deps: ['$Dom'],
  ledcalc_dom_set_enabled: function(id, enabled) {
    const element = Dom.elements[id];
    if ('disabled' in element) element.disabled = !enabled;
    element.toggleAttribute('data-disabled', !enabled);
  },

  ledcalc_dom_set_cursor__deps: ['$Dom'],
  ledcalc_dom_set_cursor: function(id, cursor) {
    const cursors = {32512: 'default', 32513: 'text', 32514: 'wait', 32515: 'crosshair', 32516: 'n-resize',
                     32642: 'nwse-resize', 32643: 'nesw-resize', 32644: 'ew-resize', 32645: 'ns-resize',
                     32646: 'move', 32648: 'not-allowed', 32649: 'pointer', 32650: 'progress', 32651: 'help'};
    Dom.elements[id].style.cursor = cursors[cursor] || '';
  },

  ledcalc_dom_capture_mouse__deps: ['$Dom'],
  ledcalc_dom_capture_mouse: function(id, captured) {
    if (captured) Dom.captured = id;
    else if (Dom.captured === id) Dom.captured = 0;
  },

  ledcalc_dom_set_font__deps: ['$Dom'],
  ledcalc_dom_set_font: function(id, pixels, weight, italic, underline, strikeOut, rgb) {
    const style = Dom.elements[id].style;
    style.font = Dom.fontCss(pixels, weight, italic);
    style.color = Dom.css(rgb);
    style.textDecorationLine = [underline ? 'underline' : '', strikeOut ? 'line-through' : ''].join(' ').trim() || 'none';
  },

  // The extent of one line as canvas measures it in that font: the sum of
  // the advances rounded up, and the font's ascent plus descent.
  ledcalc_dom_measure__deps: ['$Dom'],
  ledcalc_dom_measure: function(pixels, weight, italic, text, length, sizeOut) {
    const font = Dom.fontCss(pixels, weight, italic);
    const shown = Dom.decode(text, length);
    const key = font + '\n' + shown;
    let extent = Dom.measured.get(key);
    if (!extent) {
      if (!Dom.measure) Dom.measure = document.createElement('canvas').getContext('2d');
      Dom.measure.font = font;
      const metrics = Dom.measure.measureText(shown);
      extent = [Math.ceil(metrics.width - 1e-6),
                Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent)];
      Dom.measured.set(key, extent);
    }
    HEAP32.set(extent, sizeOut >> 2);
  },

  ledcalc_dom_focus__deps: ['$Dom'],
  ledcalc_dom_focus: function(id) { Dom.elements[id].focus({preventScroll: true}); },

  ledcalc_dom_has_focus__deps: ['$Dom'],
  ledcalc_dom_has_focus: function(id) { return document.activeElement === Dom.elements[id] ? 1 : 0; },

  ledcalc_dom_bring_to_top__deps: ['$Dom'],
  ledcalc_dom_bring_to_top: function(id) { Dom.elements[id].style.zIndex = String(++Dom.topmost); },

  ledcalc_dom_set_text__deps: ['$Dom'],
  ledcalc_dom_set_text: function(id, text, length) {
    const element = Dom.elements[id];
    const value = Dom.decode(text, length);
    if (element instanceof HTMLInputElement) element.value = value;
    else element.textContent = value;
  },

  ledcalc_dom_text__deps: ['$Dom'],
  ledcalc_dom_text: function(id, lengthOut) {
    return Dom.toProgram(Dom.encode(Dom.elements[id].value), lengthOut);
  },

  // Selections count characters (code points), as the program does.
  ledcalc_dom_selection_start__deps: ['$Dom'],
  ledcalc_dom_selection_start: function(id) {
    const element = Dom.elements[id];
    return [...element.value.slice(0, element.selectionStart)].length;
  },

  // A negative end is the end of the text; a negative start leaves the
  // caret where it is with nothing selected.
  ledcalc_dom_set_selection__deps: ['$Dom'],
  ledcalc_dom_set_selection: function(id, start, end) {
    const element = Dom.elements[id];
    const value = element.value;
    const unitsBefore = (characters) => [...value].slice(0, characters).join('').length;
    if (start < 0) {
      const caret = element.selectionDirection === 'backward' ? element.selectionStart : element.selectionEnd;
      element.setSelectionRange(caret, caret);
      return;
    }
    const from = unitsBefore(start);
    const to = end < 0 ? value.length : unitsBefore(end);
    element.setSelectionRange(Math.min(from, to), Math.max(from, to), to < from ? 'backward' : 'forward');
  },

  ledcalc_dom_set_edit_options__deps: ['$Dom'],
  ledcalc_dom_set_edit_options: function(id, readOnly, masked, limit, justification) {
    const element = Dom.elements[id];
    element.readOnly = !!readOnly;
    element.type = masked ? 'password' : 'text';
    if (limit > 0) element.maxLength = limit;
    else element.removeAttribute('maxlength');
    element.style.textAlign = ['left', 'right', 'center'][justification];
  },

  ledcalc_dom_set_label_layout__deps: ['$Dom'],
  ledcalc_dom_set_label_layout: function(id, justification, lineHeight) {
    const style = Dom.elements[id].style;
    style.textAlign = ['left', 'right', 'center'][justification];
    style.lineHeight = lineHeight + 'px';
  },

  ledcalc_dom_set_button_options__deps: ['$Dom'],
  ledcalc_dom_set_button_options: function(id, isDefault, multiline) {
    const element = Dom.elements[id];
    element.toggleAttribute('data-default', !!isDefault);
    element.style.whiteSpace = multiline ? 'normal' : 'nowrap';
  },

  ledcalc_dom_set_caption__deps: ['$Dom'],
  ledcalc_dom_set_caption: function(text, length) { document.title = Dom.decode(text, length); },

  ledcalc_dom_set_icon__deps: ['$Dom'],
  ledcalc_dom_set_icon: function(file, length) {
    let link = document.querySelector('link[rel="icon"]');
    if (!link) {
      link = document.createElement('link');
      link.rel = 'icon';
      document.head.appendChild(link);
    }
    link.type = 'image/png';
    link.href = Dom.decode(file, length);
  },

  ledcalc_dom_set_opacity__deps: ['$Dom'],
  ledcalc_dom_set_opacity: function(id, opacity) { Dom.elements[id].style.opacity = String(opacity / 255); },

  ledcalc_dom_request_paint__deps: ['$Dom'],
  ledcalc_dom_request_paint: function(id) {
    if (Dom.paints.has(id)) return;
    Dom.paints.add(id);
    Dom.push(Dom.event.paint, id);
  },

  ledcalc_dom_fill__deps: ['$Dom'],
  ledcalc_dom_fill: function(id, left, top, width, height, rgb) {
    const context = Dom.elements[id].getContext('2d');
    context.fillStyle = Dom.css(rgb);
    context.fillRect(left, top, width, height);
  },

  // Red, green, blue and a fourth byte for each pixel, rows top-down.
  ledcalc_dom_put_pixels__deps: ['$Dom'],
  ledcalc_dom_put_pixels: function(id, pixels, left, top, width, height) {
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Dom.elements[id].getContext('2d').putImageData(new ImageData(bytes.slice(), width, height), left, top);
  },

  // Answers a queued key: with `act`, the browser's default for it is done
  // now; 1 when a box's text changed by it.
  ledcalc_dom_key_answered__deps: ['$Dom'],
  ledcalc_dom_key_answered: function(serial, down, act) {
    if (!act) {
      Dom.keys.delete(serial);
      return 0;
    }
    return Dom.keyDefault(serial, !!down) ? 1 : 0;
  },

  ledcalc_dom_wait__deps: ['$Dom'],
  ledcalc_dom_wait: function() {
    return Asyncify.handleSleep((wakeUp) => {
      if (Dom.queue.length > 0) {
        wakeUp(0);
        return;
      }
      Dom.waiting = () => wakeUp(0);
    });
  },

  // The next queued happening as six numbers: type, window and four
  // arguments; 0 when nothing is queued.
  ledcalc_dom_next_event__deps: ['$Dom'],
  ledcalc_dom_next_event: function(out) {
    const next = Dom.queue.shift();
    if (!next) return 0;
    if (next[0] === Dom.event.paint) Dom.paints.delete(next[1]);
    if (next[0] === Dom.event.keyDown || next[0] === Dom.event.keyUp || next[0] === Dom.event.typed) {
      const focused = Dom.elements.indexOf(document.activeElement);
      if (focused > 0) {
        next[1] = focused;
        Dom.keys.get(next[5]).id = focused;
      }
    }
    HEAP32.set(next, out >> 2);
    return 1;
  },

  // Stops everything for a failure report: every window stays as it is but
  // takes no input, and nothing more reaches the program.
  ledcalc_dom_stop__deps: ['$Dom'],
  ledcalc_dom_stop: function() {
    Dom.stopped = true;
    Dom.queue = [];
    Dom.elements.forEach((element) => { if (element && element.dataset.window === 'form') element.inert = true; });
  },

  // A modal box over the page; returns once OK is pressed (click, Enter or
  // space) or Escape closes it. The rest of the page is inert meanwhile.
  ledcalc_dom_message_box__deps: ['$Dom'],
  ledcalc_dom_message_box: function(owner, text, textLength, caption, captionLength, icon) {
    return Asyncify.handleSleep((wakeUp) => {
      const shade = document.createElement('div');
      shade.className = 'ledcalc-shade';
      const dialog = document.createElement('div');
      dialog.setAttribute('role', 'dialog');
      dialog.setAttribute('aria-modal', 'true');
      if (owner) dialog.dataset.owner = String(owner);
      const title = document.createElement('div');
      title.dataset.part = 'caption';
      title.textContent = Dom.decode(caption, captionLength);
      const body = document.createElement('div');
      body.className = 'ledcalc-box-body';
      if (icon) {
        const glyph = document.createElement('div');
        glyph.className = 'ledcalc-icon';
        glyph.dataset.icon = icon === 2 ? 'error' : 'warning';
        body.appendChild(glyph);
      }
      const message = document.createElement('div');
      message.dataset.part = 'text';
      message.textContent = Dom.decode(text, textLength).replace(/\r\n/g, '\n');
      body.appendChild(message);
      const ok = document.createElement('button');
      ok.type = 'button';
      ok.textContent = 'OK';
      dialog.append(title, body, ok);
      shade.appendChild(dialog);

      const hadFocus = document.activeElement;
      const inert = [];
      for (const child of document.body.children) {
        if (!child.inert) {
          child.inert = true;
          inert.push(child);
        }
      }
      document.body.appendChild(shade);
      const previous = Dom.box;
      Dom.box = dialog;
      const close = () => {
        shade.remove();
        Dom.box = previous;
        if (!Dom.stopped) {
          for (const child of inert) child.inert = false;
          if (hadFocus && hadFocus.isConnected) hadFocus.focus({preventScroll: true});
        }
        wakeUp(0);
      };
      ok.addEventListener('click', close);
      // A click anywhere but on OK leaves the focus in the box, as a click on
      // a disabled owner does on Windows.
      shade.addEventListener('mousedown', (e) => { if (e.target !== ok) e.preventDefault(); });
      // Keys act on the box alone: space presses OK as the key goes up, and
      // no other key does the browser's own thing (End would scroll the page).
      dialog.addEventListener('keydown', (e) => {
        e.stopPropagation();
        if (e.key !== ' ') e.preventDefault();
        if (e.key === 'Enter' || e.key === 'Escape') close();
      });
      ok.focus({preventScroll: true});
      const watch = Dom.boxWatch;
      Dom.boxWatch = null;
      if (watch) watch(dialog, ok);
    });
  },

  ledcalc_dom_end__deps: ['$Dom'],
  ledcalc_dom_end: function(code) {
    Dom.end(code);
    // Nothing of the program runs any more: its stack is left for good.
    throw 'unwind';
  },

  // The program's command line: its own path, then the page address's part
  // after "?", percent-decoded.
  ledcalc_dom_command_line__deps: ['$Dom'],
  ledcalc_dom_command_line: function(lengthOut) {
    let argument = location.search.slice(1);
    try {
      argument = decodeURIComponent(argument);
    } catch (e) {
      // A malformed escape is left as it was typed.
    }
    return Dom.toProgram(Dom.encode(wasmBinaryFile + (argument ? ' ' + argument : '')), lengthOut);
  },

  ledcalc_dom_program_path__deps: ['$Dom'],
  ledcalc_dom_program_path: function(lengthOut) { return Dom.toProgram(Dom.encode(wasmBinaryFile), lengthOut); },

  // The circuit bitmap's file, which the page unpacks from its start, in the
  // program's memory; yields to the browser only while it is not there yet.
  // Bytes that do not unpack are an empty file, which is no bitmap, as a
  // missing resource is on the other systems.
  ledcalc_dom_circuit_bitmap__deps: ['$Dom'],
  ledcalc_dom_circuit_bitmap: function(lengthOut) {
    return Asyncify.handleSleep((wakeUp) => {
      const deliver = (file) => wakeUp(Dom.toProgram(new Uint8Array(file), lengthOut));
      if (Module['circuitBitmapFile']) deliver(Module['circuitBitmapFile']);
      else Module['unpacking'].then(deliver, () => deliver(new ArrayBuffer(0)));
    });
  },

  // From here on a trap, or the stack running out, is reported by the
  // program's report_fault export, on the stack as it was here.
  ledcalc_dom_watch_faults__deps: ['$Dom'],
  ledcalc_dom_watch_faults: function() {
    const stackTop = stackSave();
    const report = (fault) => {
      stackRestore(stackTop);
      try {
        Module['_ledcalc_report_fault'](fault.code, fault.write, fault.accessed, fault.at);
      } catch (again) {
        if (!answer(again)) Dom.end(1);
      }
    };
    const answer = (error) => {
      if (error === 'unwind' || error instanceof ExitStatus || Dom.ended) return true;
      const fault = Dom.faultOf(error);
      if (!fault) return false;
      Dom.queue = [];
      if (fault.code !== 0xC0000005) {
        report(fault);
        return true;
      }
      // The trap does not say whether the access read or wrote; the
      // faulting instruction does (0x36 to 0x3E are the stores).
      fetch(wasmBinaryFile).then((response) => response.arrayBuffer()).then((module) => {
        const opcode = new Uint8Array(module)[fault.at];
        fault.write = opcode >= 0x36 && opcode <= 0x3E ? 1 : 0;
      }).catch(() => {}).then(() => report(fault));
      return true;
    };
    window.addEventListener('error', (e) => { if (answer(e.error)) e.preventDefault(); });
    window.addEventListener('unhandledrejection', (e) => { if (answer(e.reason)) e.preventDefault(); });
  },

  // Code addresses are offsets in the module, which the browser's stack
  // traces give for each WebAssembly frame, innermost first.
  $wasmFrames: function() {
    return new Error().stack.split('\n')
        .map((line) => /wasm-function\[\d+\]:0x([0-9a-f]+)/.exec(line))
        .filter(Boolean)
        .map((found) => parseInt(found[1], 16));
  },

  emscripten_return_address__deps: ['$wasmFrames'],
  emscripten_return_address: function(level) { return wasmFrames()[level + 1] || 0; },

  // Frame n's context is n + 1, its address that frame's offset.
  _Unwind_Backtrace__deps: ['$wasmFrames', '$Dom'],
  _Unwind_Backtrace: function(func, arg) {
    Dom.unwound = wasmFrames();
    for (let frame = 0; frame < Dom.unwound.length; ++frame) {
      if ({{{ makeDynCall('iii', 'func') }}}(frame + 1, arg) !== 0) break;
    }
    return 0;
  },

  _Unwind_GetIP__deps: ['$Dom'],
  _Unwind_GetIP: function(context) { return Dom.unwound[context - 1] || 0; },

  // The instrumented stack check: the stack has run out.
  __handle_stack_overflow__deps: ['$Dom'],
  __handle_stack_overflow: function() { throw new Dom.StackExhausted('stack exhausted'); },
});
