// The page's window: hands what the user typed to the calculation in the
// WebAssembly module and shows the box it gives back, as the desktop windows
// do. It reads no number and does no arithmetic: the module does both. Which
// control does what comes from the design block the page carries.
'use strict';
(() => {
  const byId = (id) => document.getElementById(id);
  const design = JSON.parse(byId('PageDesign').textContent);
  const promptLabel = byId(design.promptLabel);
  const knownField = byId(design.knownField);
  const box = byId('MessageBox');
  const boxTitle = byId('MessageTitle');
  const boxText = byId('MessageText');
  const boxButton = byId('MessageOK');

  // The module travels in the page, in base64, so that the page works opened
  // from disk (where nothing may be fetched) as well as served. Compiled at
  // once rather than handed to the loader: a module this small compiles in
  // a few milliseconds, and the first press is answered sooner.
  function moduleBytes() {
    const packed = byId('CoreModule').textContent.trim();
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(packed);
    const text = atob(packed);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  function loadCore() {
    const compiled = new WebAssembly.Module(moduleBytes());
    return CoilCore({
      instantiateWasm(imports, receive) {
        const instance = new WebAssembly.Instance(compiled, imports);
        receive(instance);
        return instance.exports;
      },
    });
  }
  // The module's bytes come after this script in the page, so that a press
  // made while they are still being read finds the handlers below in place.
  const parsed = document.readyState === 'loading'
    ? new Promise((resolve) => {
      document.addEventListener('DOMContentLoaded', resolve, { once: true });
    })
    : Promise.resolve();
  const core = parsed.then(loadCore);
  // The keyboard starts in the design's first field. WebKit (Safari) skips
  // the field's autofocus when the same page is loaded again, and a reload
  // would leave the keyboard nowhere; a page not yet touched gets it here.
  parsed.then(() => {
    const start = document.querySelector('[autofocus]');
    if (start && document.activeElement === document.body) start.focus();
  });
  // A browser that runs no WebAssembly (turned off, as an iPhone's Lockdown
  // Mode or an administrator does, or too old for the module or for the
  // page's policy) can calculate nothing: the page says so at once, and
  // again at each press, and never calls the user's figures wrong.
  const noCalculation = byId('NoCalculation');
  core.catch((error) => {
    noCalculation.hidden = false;
    console.warn(noCalculation.textContent, error);
  });

  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const failure = () => design.failure;

  // The texts go through the module's heap: on its small stack a long pasted
  // field would overflow it.
  function run(module, texts) {
    const bytes = texts.map((text) => encoder.encode(text));
    const size = bytes.reduce((total, b) => total + b.length, 0);
    const buffer = module._CoilBuffer(size);
    if (!buffer) return failure();
    let at = buffer;
    for (const b of bytes) {
      module.HEAPU8.set(b, at);
      at += b.length;
    }
    const reply = module._CoilRun(buffer, ...bytes.map((b) => b.length));
    module._CoilFree(buffer);
    if (!reply) return failure();
    // Title, NUL, text, NUL; the heap may have grown, so read it afresh.
    const heap = module.HEAPU8;
    const titleEnd = heap.indexOf(0, reply);
    const textEnd = heap.indexOf(0, titleEnd + 1);
    const outcome = {
      title: decoder.decode(heap.subarray(reply, titleEnd)),
      text: decoder.decode(heap.subarray(titleEnd + 1, textEnd)),
    };
    module._CoilFree(reply);
    return outcome;
  }

  // The results separate their lines with a carriage return alone, which
  // HTML would show as a blank.
  function showText(text) {
    const parts = [];
    text.split('\r').forEach((line, i) => {
      if (i > 0) parts.push(document.createElement('br'));
      parts.push(document.createTextNode(line));
    });
    boxText.replaceChildren(...parts);
  }

  // Modal, as on the desktop: the window takes no input until it is closed,
  // and then the keyboard goes back where it was.
  function show(outcome, returnTo) {
    boxTitle.textContent = outcome.title;
    showText(outcome.text);
    box.showModal();
    boxButton.focus();
    return new Promise((resolve) => {
      box.addEventListener('close', () => {
        if (returnTo && returnTo.isConnected) returnTo.focus();
        resolve();
      }, { once: true });
    });
  }
  boxButton.addEventListener('click', () => box.close());

  const textOf = (id) => {
    const control = byId(id);
    return control instanceof HTMLInputElement ? control.value : control.textContent;
  };

  // The texts are taken at the press. A press before the module is ready
  // waits for it; presses are answered one after the other, each box after
  // the one before it is closed.
  async function answer(texts, returnTo) {
    let module;
    try {
      module = await core;
    } catch {
      noCalculation.focus();
      return;
    }
    let outcome;
    try {
      outcome = run(module, texts);
    } catch {
      outcome = failure();
    }
    await show(outcome, returnTo);
  }
  let answered = Promise.resolve();
  function calculate() {
    const texts = design.run.map(textOf);
    const returnTo = document.activeElement;
    answered = answered.then(() => answer(texts, returnTo));
  }

  // Enter in a field submits the form, as a click on the calculate button
  // does; nothing is sent anywhere.
  byId(design.form).addEventListener('submit', (event) => {
    event.preventDefault();
    calculate();
  });

  for (const option of design.options) {
    byId(option.id).addEventListener('change', () => {
      promptLabel.textContent = option.prompt;
      knownField.setAttribute('aria-label', option.spoken);
    });
  }

  // The site's page names the worker that keeps the site for use with no
  // network. A worker runs only on a page that came over http or https;
  // opened from disk the page has all it needs already. It is registered
  // once the page has loaded, so that its downloads leave the page's own
  // start alone; without it the page works as before, so a refusal is no
  // fault of the page's.
  const worker = document.documentElement.dataset.worker;
  if (worker && 'serviceWorker' in navigator &&
      /^https?:$/.test(location.protocol)) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register(worker).catch(() => {});
    }, { once: true });
  }

  // A script may close only a tab it opened, or one with no history of its
  // own. Where it may not, the program still ends: its window goes, and the
  // page says the tab can be closed.
  byId(design.exit).addEventListener('click', () => {
    window.close();
    byId(design.window).hidden = true;
    const ended = byId('Ended');
    ended.hidden = false;
    ended.focus();
  });
})();
