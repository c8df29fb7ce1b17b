'use strict';
// The page around the calculator: it fits the window to a narrow screen, keeps
// the page's files for use offline, starts the program in the screen element
// and says in plain words when the calculator is closed or cannot run.
(function () {
  const WIDTH = 510; // the window's width, in CSS pixels
  const program = document.currentScript.dataset.program;
  const entry = document.currentScript.dataset.entry;

  // The program's WebAssembly is fetched and compiled while its script loads,
  // as the bytes arrive where the server names its type, else once all are in.
  function compile(wasm) {
    const fetched = () => fetch(wasm, { credentials: 'same-origin' });
    return WebAssembly.compileStreaming(fetched()).catch(() => fetched().then(response => {
      if (!response.ok)
        throw new Error(wasm + ' did not load.');
      return response.arrayBuffer();
    }).then(bytes => WebAssembly.compile(bytes))).then(wasm => {
      performance.mark('compiled'); // the start-up's steps, for whoever times it
      return wasm;
    });
  }
  const compiled = window.location.protocol !== 'file:' && typeof WebAssembly === 'object'
    ? compile(program.replace(/\.js$/, '.wasm')) : null;
  if (compiled)
    compiled.catch(() => {}); // reported when the program asks for it

  // A screen narrower than the window lays the page out at the window's width,
  // which the browser fits to the screen: the window shows whole, smaller, and
  // is still drawn at the screen's resolution.
  function fitScreen() {
    document.querySelector('meta[name="viewport"]').content =
      window.screen.width < WIDTH ? 'width=' + WIDTH : 'width=device-width, initial-scale=1';
  }
  fitScreen();
  window.matchMedia('(orientation: portrait)').addEventListener('change', fitScreen);

  // What the page's policy blocked, for whoever looks into the page: nothing, when all is well.
  document.addEventListener('securitypolicyviolation', event => {
    const blocked = event.effectiveDirective + ' ' + (event.blockedURI || 'inline');
    const html = document.documentElement;
    html.dataset.blocked = html.dataset.blocked ? html.dataset.blocked + ', ' + blocked : blocked;
  });

  let container, note, message, command, again;

  // What the page shows: the window, or a note in its place.
  function show(state, text) {
    document.body.dataset.state = state;
    container.hidden = state !== 'running';
    note.hidden = state === 'running';
    message.textContent = text || '';
    command.hidden = state !== 'file';
    again.hidden = state !== 'closed' && state !== 'failed';
    if (!again.hidden)
      again.focus();
  }

  function fail(text) {
    show('failed', 'The calculator stopped: ' + text);
  }

  function failed(error) {
    fail(error && error.message ? error.message : String(error));
  }

  // Qt 6.8 reads "pointercancel" as no event it knows: a touch that the system
  // cancels (a swipe from the screen's edge) would stay down in the window and
  // spoil every later tap. The page ends it as a release outside every widget,
  // which presses nothing.
  function endCancelledTouches() {
    container.addEventListener('pointercancel', event => {
      event.stopImmediatePropagation();
      event.composedPath()[0].dispatchEvent(new PointerEvent('pointerup', {
        bubbles: true, composed: true, pointerId: event.pointerId, pointerType: event.pointerType,
        isPrimary: event.isPrimary, clientX: -WIDTH, clientY: -WIDTH,
      }));
    }, true);
  }

  // Once the window stands, so that the first visit fetches nothing twice while it starts.
  function keepForOffline() {
    if ('serviceWorker' in navigator)
      navigator.serviceWorker.register('sw.js').catch(() => {}); // online, the page works without it
  }

  function run() {
    const create = window[entry];
    if (typeof WebAssembly !== 'object') {
      fail('this browser runs no WebAssembly.');
      return;
    }
    if (typeof create !== 'function') {
      fail(program + ' offers no ' + entry + '.');
      return;
    }
    let ended = false;
    const module = {
      qtContainerElements: [container],
      noInitialRun: true,
      instantiateWasm: (imports, done) => {
        compiled.then(wasm => WebAssembly.instantiate(wasm, imports).then(instance => {
          performance.mark('instantiated');
          done(instance, wasm);
        })).catch(failed);
        return {};
      },
      onRuntimeInitialized: () => {
        performance.mark('initialized');
        show('running');
        keepForOffline();
      },
      onExit: () => {
        ended = true;
        show('closed', 'The calculator is closed.');
      },
      onAbort: text => {
        ended = true;
        fail(String(text));
      },
    };
    create(module).then(instance => {
      try {
        instance.callMain([]);
      } catch (e) {
        // The event loop hands the browser back its own: "unwind" is no fault.
        if (e !== 'unwind' && !ended)
          failed(e);
      }
      performance.mark('window built');
      if (!ended && !container.firstElementChild)
        fail('Qt put no window in the page (its qtContainerElements).');
    }, failed);
  }

  function start() {
    container = document.getElementById('screen');
    note = document.getElementById('note');
    message = document.getElementById('message');
    command = document.getElementById('command');
    again = document.getElementById('again');
    again.addEventListener('click', () => window.location.reload());
    // A browser fetches no WebAssembly for a page opened as a file.
    if (window.location.protocol === 'file:') {
      show('file', 'The calculator runs only when a web server serves this page. In the folder that ' +
        'holds it, run the command below, then open http://127.0.0.1:8000/ in the browser.');
      return;
    }
    endCancelledTouches();
    const script = document.createElement('script');
    script.src = program;
    script.onload = run;
    script.onerror = () => fail(program + ' did not load.');
    document.head.appendChild(script);
  }

  document.addEventListener('DOMContentLoaded', start);
})();
