#!/usr/bin/python3
"""How soon the calculator's web page answers its first press, how soon it
answers a press once it is ready, and where its bytes go.

A benchmark: it prints figures and asserts none. It exits non-zero only
when it cannot measure (no page, no browser, no box within the time-out).

    /usr/bin/python3 bench/web/page_speed.py [options]

On Debian 13, from the repository's top folder, once `bash scripts/web.sh
--test` has built the page and installed the browser:

    /usr/bin/python3 bench/web/page_speed.py --http

On Debian 12, whose emscripten cannot build the page, in a fresh Debian 13
chroot (as root):

    bash scripts/test_in_chroot.sh trixie 'bash scripts/deps.sh web-test &&
      bash scripts/web.sh && /usr/bin/python3 bench/web/page_speed.py --http'

Options:
    --page PATH       the page (build-web/wasm/ui/web/coil-calculator.html)
    --variant N=PATH  another page to alternate with the two (repeatable), to
                      compare a change made by hand before it is applied
    --runs N          loads of each page for the first answered press (30)
    --presses N       presses on a ready page (20)
    --visits N        first visits of each page, a browser started for
                      each (5; 0 for none)
    --http            also serve the pages from 127.0.0.1
    --module-dir DIR  where the .wasm is (the page's folder)
    --js-flags FLAGS  flags for V8, as Chromium's --js-flags takes them

Navigation to the first answered press. The bare page is the real one with
its script and module taken out and one line put in that opens the same
<dialog> on submit; its Content-Security-Policy carries that line's hash,
so it runs under the same policy. The pages are loaded in turn, in the
same headless Chromium, one round forward and the next backward (real,
bare, bare, real, ...), so that no page always follows the same one; each
round's ratio is printed beside the ratio of the medians, as it is less
moved by a machine whose load changes from minute to minute.

Everything is timed inside the page, against performance.timeOrigin
(navigation start), by a probe the browser's DevTools puts in before the
page's own script runs:

  * the press: the moment the page has a submit handler on its form (the
    probe sees the page add it), right after the script that added it, the
    probe clicks #Command1. That is the earliest press the page can answer;
    a press made any earlier would submit the form itself. A click sent
    from here through WebDriver would land some milliseconds late, by a
    round trip that has nothing to do with the page.
  * the answer: a MutationObserver on the dialog's `open` attribute, which
    showModal() sets; its callback runs in the same task, right after.
  * the frame: the requestAnimationFrame after that, when the frame that
    shows the box is begun.

Also recorded: first contentful paint, DOMContentLoaded, and when the page
hands its module to WebAssembly and gets it back, to see where the time
goes.

A press on a ready page: after the first box is closed, the fields get a
typical request and #Command1 gets real clicks (WebDriver's mouse events,
trusted, as a user's); from the click's event timeStamp to the box being
open, and to the next frame's start. Chromium's Event Timing counts the
clicks that took 16 ms or more to their next paint. Escape closes the box
between presses.

Size: the built page cut into its parts, the module alone, raw and gzip'd
(and its sections), and the page as a server would send it gzip'd.

Chromium may keep what it compiled (scripts, and a module with the same
bytes while its last instance lives) in memory from one load to the next,
so those medians are of a page opened again. What someone opening the file
for the first time meets, nothing compiled before and WebAssembly not yet
started in the process, is measured apart: each page loaded once in a
browser started for that load alone (after a blank page has started its
process), --visits times, the pages' order turned about too. --js-flags
passes flags to V8 (e.g. --no-compilation-cache) to look further.
"""

import argparse
import base64
import functools
import gzip
import hashlib
import http.server
import os
import re
import shutil
import statistics
import sys
import tempfile
import threading
import zlib

from selenium import webdriver
from selenium.common.exceptions import TimeoutException, WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
DEFAULT_PAGE = os.path.join(REPOSITORY, 'build-web', 'wasm', 'ui', 'web',
                            'coil-calculator.html')
MODULE_NAME = 'coil_web_core'
CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'
# A box not open by then is a page that does not answer.
ANSWER_TIMEOUT_S = 20.0
FRAME_MS = 16.0
# The typical request: diameter, length, the option, the known value.
TYPICAL_REQUEST = ('2', '3', 'Option2', '20')

# The bare page's whole script: the press answered with the same box.
BARE_SCRIPT = (
    "document.getElementById('ClientArea').addEventListener('submit',e=>{"
    "e.preventDefault();document.getElementById('MessageTitle').textContent"
    "='OK';document.getElementById('MessageBox').showModal();"
    "document.getElementById('MessageOK').focus()});")

# Put in by DevTools before any of the page's own script, and so not under
# its Content-Security-Policy; it records into window.__pageSpeed.
PROBE = r"""
(() => {
  const probe = {
    press: null, opens: [], frames: [], clicks: [], wasm: [],
    violations: [], errors: [], slowEvents: 0, waiters: [],
  };
  // The benchmark waits on these rather than asking again and again, which
  // would take the page's thread from it while it is being timed.
  const notify = () => { for (const w of probe.waiters.splice(0)) w(); };
  Object.defineProperty(window, '__pageSpeed', { value: probe });
  const now = () => performance.now();
  addEventListener('securitypolicyviolation', (e) => {
    probe.violations.push(e.violatedDirective + ' ' + e.blockedURI);
  }, true);
  addEventListener('error', (e) => { probe.errors.push(String(e.message)); },
                   true);
  addEventListener('unhandledrejection', (e) => {
    probe.errors.push('rejection: ' + String(e.reason));
  });
  // The earliest press the page can answer: right after the script that
  // gave its form a submit handler.
  const add = EventTarget.prototype.addEventListener;
  EventTarget.prototype.addEventListener = function (type, ...rest) {
    const added = add.call(this, type, ...rest);
    if (type === 'submit' && this.id === 'ClientArea' &&
        probe.press === null) {
      probe.press = -1;
      queueMicrotask(() => {
        probe.press = now();
        document.getElementById('Command1').click();
      });
    }
    return added;
  };
  for (const name of ['instantiate', 'instantiateStreaming', 'compile',
                      'compileStreaming']) {
    const original = WebAssembly[name];
    if (!original) continue;
    WebAssembly[name] = function (...args) {
      const record = { name, start: now(), end: null };
      probe.wasm.push(record);
      const result = original.apply(this, args);
      result.then(() => { record.end = now(); }, () => {});
      return result;
    };
  }
  document.addEventListener('click', (e) => {
    if (e.target && e.target.id === 'Command1') {
      probe.clicks.push({ stamp: e.timeStamp, trusted: e.isTrusted });
    }
  }, true);
  new MutationObserver(() => {
    const box = document.getElementById('MessageBox');
    if (box && box.open) {
      probe.opens.push(now());
      requestAnimationFrame(() => {
        probe.frames.push(now());
        notify();
      });
    }
    notify();
  }).observe(document, { attributes: true, attributeFilter: ['open'],
                         subtree: true });
  try {
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (entry.name === 'click') probe.slowEvents += 1;
      }
    }).observe({ type: 'event', durationThreshold: 16, buffered: true });
  } catch (e) {
    probe.slowEvents = null;
  }
})();
"""

# Calls back once the page has shown as many boxes (to their frame) as
# asked, or once its box is closed.
WAIT = r"""
const [frames, closed, done] = arguments;
const probe = window.__pageSpeed;
const box = document.getElementById('MessageBox');
const ready = () => (closed ? !box.open : probe.frames.length >= frames);
const check = () => {
  if (ready()) done(true); else probe.waiters.push(check);
};
check();
"""

READ_PROBE = r"""
const probe = window.__pageSpeed;
if (!probe) return null;
const nav = performance.getEntriesByType('navigation')[0];
const paint = performance.getEntriesByName('first-contentful-paint')[0];
return {
  press: probe.press, opens: probe.opens, frames: probe.frames,
  clicks: probe.clicks, wasm: probe.wasm, violations: probe.violations,
  errors: probe.errors, slowEvents: probe.slowEvents,
  dcl: nav ? nav.domContentLoadedEventStart : null,
  fcp: paint ? paint.startTime : null,
  open: document.getElementById('MessageBox').open,
};
"""


class CannotMeasure(Exception):
    """The page or the browser gave nothing to measure."""


# --- the pages -------------------------------------------------------------

def csp_hash(source):
    digest = hashlib.sha256(source.encode('utf-8')).digest()
    return "'sha256-" + base64.b64encode(digest).decode('ascii') + "'"


def bare_page(html):
    """The real page with its script and module out and one line in."""
    scripts = list(re.finditer(r'<script([^>]*)>(.*?)</script>\n?', html,
                               re.S))
    code = [m for m in scripts if 'type=' not in m.group(1)]
    module = [m for m in scripts if 'id="CoreModule"' in m.group(1)]
    if len(code) != 1 or len(module) != 1:
        raise CannotMeasure('the page has not one script and one module')
    bare = html
    for match in sorted(code + module, key=lambda m: -m.start()):
        bare = bare[:match.start()] + bare[match.end():]
    at = bare.index('</body>')
    bare = (bare[:at] + '<script>' + BARE_SCRIPT + '</script>\n' +
            bare[at:])
    bare, count = re.subn(r"(script-src )'sha256-[^']*'",
                          lambda m: m.group(1) + csp_hash(BARE_SCRIPT), bare)
    if count != 1:
        raise CannotMeasure('the page has no script-src hash to replace')
    return bare


def page_parts(html):
    """(part, bytes) for each part of the page, summing to its size."""
    def size(text):
        return len(text.encode('utf-8'))

    parts = {}
    style = re.search(r'<style>(.*?)</style>', html, re.S)
    parts['style'] = size(style.group(1)) if style else 0
    for match in re.finditer(r'<script([^>]*)>(.*?)</script>', html, re.S):
        attributes, body = match.groups()
        if 'id="CoreModule"' in attributes:
            # 'H4sI' is gzip's magic number in base64, 'AGFzbQ' WebAssembly's.
            packed = body.strip()
            kind = ('gzip' if packed.startswith('H4sI') else
                    'wasm' if packed.startswith('AGFzbQ') else '?')
            parts['module (base64 of %s)' % kind] = size(body)
        elif 'application/json' in attributes:
            parts['design data (JSON)'] = size(body)
        else:
            # The loader ends where emscripten's own export lines end.
            end_mark = "define([], () => CoilCore);"
            cut = body.find(end_mark)
            if cut < 0:
                parts['script (loader and page)'] = size(body)
            else:
                cut += len(end_mark)
                parts['emscripten loader'] = size(body[:cut])
                parts['page script'] = size(body[cut:])
    body = re.search(r'<body>(.*)</body>', html, re.S)
    if body:
        markup = re.sub(r'<script[^>]*>.*?</script>\n?', '', body.group(1),
                        flags=re.S)
        parts['markup (body)'] = size(markup)
    parts['head, tags, policy'] = size(html) - sum(parts.values())
    return list(parts.items())


def wasm_sections(data):
    """(section, bytes) of a WebAssembly binary, header and ids included."""
    names = {0: 'custom', 1: 'type', 2: 'import', 3: 'function', 4: 'table',
             5: 'memory', 6: 'global', 7: 'export', 8: 'start', 9: 'element',
             10: 'code', 11: 'data', 12: 'data count', 13: 'tag'}
    sections = [('header', 8)]
    at = 8
    while at < len(data):
        start = at
        kind = data[at]
        at += 1
        length, shift = 0, 0
        while True:
            byte = data[at]
            at += 1
            length |= (byte & 0x7F) << shift
            shift += 7
            if not byte & 0x80:
                break
        name = names.get(kind, str(kind))
        if kind == 0:
            name_length = data[at]
            name = 'custom ' + data[at + 1:at + 1 + name_length].decode(
                'utf-8', 'replace')
        at += length
        sections.append((name, at - start))
    return sections


# --- the browser -----------------------------------------------------------

def start_browser(profile, js_flags):
    options = webdriver.ChromeOptions()
    if js_flags:
        options.add_argument('--js-flags=' + js_flags)
    options.binary_location = CHROMIUM
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu',
                     '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync',
                     '--disable-extensions', '--window-size=1024,768',
                     '--force-device-scale-factor=1',
                     '--user-data-dir=' + profile):
        options.add_argument(argument)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_page_load_timeout(ANSWER_TIMEOUT_S)
    driver.set_script_timeout(ANSWER_TIMEOUT_S)
    driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                           {'source': PROBE})
    return driver


def wait_for(driver, what, frames=0, closed=False):
    """The probe's record once `frames` boxes were shown, or it closed."""
    try:
        driver.execute_async_script(WAIT, frames, closed)
    except TimeoutException:
        raise CannotMeasure('no %s within %g s'
                            % (what, ANSWER_TIMEOUT_S)) from None
    return driver.execute_script(READ_PROBE)


def first_press(driver, url):
    """The figures of one load, in ms from navigation start."""
    driver.get(url)
    state = wait_for(driver, 'box after the first press at ' + url,
                     frames=1)
    wasm = state['wasm']
    return {
        'press': state['press'], 'open': state['opens'][0],
        'frame': state['frames'][0], 'fcp': state['fcp'], 'dcl': state['dcl'],
        'wasm start': wasm[0]['start'] if wasm else None,
        'wasm end': wasm[0]['end'] if wasm else None,
        'violations': state['violations'], 'errors': state['errors'],
    }


def close_box(driver):
    ActionChains(driver).send_keys(Keys.ESCAPE).perform()
    wait_for(driver, 'closing of the box', closed=True)


def ready_presses(driver, url, presses):
    """Click to open box and to the next frame, ms, for each press."""
    first_press(driver, url)
    close_box(driver)
    diameter, length, option, known = TYPICAL_REQUEST
    driver.find_element(By.ID, 'Text1').send_keys(diameter)
    driver.find_element(By.ID, 'Text2').send_keys(length)
    driver.find_element(By.ID, option).click()
    driver.find_element(By.ID, 'Text3').send_keys(known)
    button = driver.find_element(By.ID, 'Command1')
    for count in range(1, presses + 1):
        button.click()
        wait_for(driver, 'box after a press on the ready page',
                 frames=count + 1)
        close_box(driver)
    state = driver.execute_script(READ_PROBE)
    trusted = [c['stamp'] for c in state['clicks'] if c['trusted']]
    if len(trusted) != presses:
        raise CannotMeasure('%d of %d clicks reached the page'
                            % (len(trusted), presses))
    opens = state['opens'][1:]
    frames = state['frames'][1:]
    return {
        'to open': [o - c for o, c in zip(opens, trusted)],
        'to frame': [f - c for f, c in zip(frames, trusted)],
        'slow': state['slowEvents'],
        'title': driver.find_element(By.ID, 'MessageTitle').get_attribute(
            'textContent'),
        'errors': state['errors'] + state['violations'],
    }


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Sends every file afresh, as a first visit gets it, and keeps still."""

    def end_headers(self):
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()

    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# --- the figures -----------------------------------------------------------

def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def ms(value):
    return '%8.1f' % value if value is not None else '%8s' % '-'


def print_loads(scheme, names, loads):
    print('\nNavigation to the first answered press, %s: median of %d '
          'loads (ms from navigation start)' % (scheme, len(loads[names[0]])))
    columns = ('press', 'dcl', 'fcp', 'wasm start', 'wasm end', 'open',
               'frame')
    print('%-14s' % 'page' + ''.join('%11s' % c for c in columns) +
          '%9s%9s%9s' % ('min', 'max', 'first') + '  (open)')
    for name in names:
        runs = loads[name]
        row = [median([r[c] for r in runs]) for c in columns]
        opens = [r['open'] for r in runs]
        print('%-14s' % name + ''.join('   ' + ms(v) for v in row) +
              ' ' + ms(min(opens)) + ' ' + ms(max(opens)) + ' ' +
              ms(opens[0]))
    bare_open = median([r['open'] for r in loads['bare']])
    bare_frame = median([r['frame'] for r in loads['bare']])
    for name in names:
        if name == 'bare':
            continue
        ratio = median([r['open'] for r in loads[name]]) / bare_open
        frame_ratio = median([r['frame'] for r in loads[name]]) / bare_frame
        # Each round's own ratio: its loads are seconds apart, so a load on
        # the machine that comes and goes moves it less than the medians.
        rounds = [r['open'] / b['open']
                  for r, b in zip(loads[name], loads['bare'])]
        print('ratio %s/bare: %.2f at open, %.2f at the frame; median of '
              'each round\'s ratio %.2f   (target <= 1.3)'
              % (name, ratio, frame_ratio, statistics.median(rounds)))


def print_presses(name, presses):
    to_open, to_frame = presses['to open'], presses['to frame']
    slow = presses['slow']
    print('%-14s %8.1f %8.1f %10.1f %8.1f %8s   %s'
          % (name, median(to_open), max(to_open), median(to_frame),
             max(to_frame), '-' if slow is None else slow,
             presses['title']))


def print_sizes(html, module_dir):
    total = len(html.encode('utf-8'))
    print('\nThe page: %d bytes (%.1f KB; target <= 250 KB), %d bytes '
          'gzip\'d as a server may send it' % (
              total, total / 1024,
              len(gzip.compress(html.encode('utf-8'), 9))))
    for part, size in page_parts(html):
        print('  %-28s %8d  %5.1f %%' % (part, size, 100.0 * size / total))
    wasm_path = os.path.join(module_dir, MODULE_NAME + '.wasm')
    if not os.path.exists(wasm_path):
        print('  (no %s to look into)' % wasm_path)
        return
    with open(wasm_path, 'rb') as f:
        wasm = f.read()
    # The page carries the module as it is, in base64.
    print('The module: %d bytes raw, %d in base64, %d by zlib -9 here' % (
        len(wasm), 4 * -(-len(wasm) // 3), len(zlib.compress(wasm, 9))))
    for section, size in wasm_sections(wasm):
        print('  %-28s %8d  %5.1f %%' % (section, size,
                                         100.0 * size / len(wasm)))


def parse_arguments():
    parser = argparse.ArgumentParser(
        description=__doc__.split('\n\n')[0],
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--page', default=DEFAULT_PAGE)
    parser.add_argument('--variant', action='append', default=[],
                        metavar='NAME=PATH')
    parser.add_argument('--runs', type=int, default=30)
    parser.add_argument('--presses', type=int, default=20)
    parser.add_argument('--visits', type=int, default=5)
    parser.add_argument('--http', action='store_true')
    parser.add_argument('--module-dir')
    parser.add_argument('--js-flags')
    return parser.parse_args()


def first_visits(folder, base, names, count, js_flags):
    """Each page's first load in a browser started for it alone."""
    loads = {name: [] for name in names}
    for visit in range(count):
        order = names if visit % 2 == 0 else names[::-1]
        for name in order:
            profile = os.path.join(folder, 'profile-%d-%s' % (visit, name))
            driver = start_browser(profile, js_flags)
            try:
                driver.get(base + 'warm-up.html')
                loads[name].append(first_press(driver, base + name + '.html'))
            finally:
                driver.quit()
    return loads


def measure(folder, names, arguments):
    """Loads, first visits and presses: what the browser gives."""
    schemes = [('file://', 'file://' + folder + '/')]
    server = None
    if arguments.http:
        server = serve(folder)
        schemes.append(('http://127.0.0.1',
                        'http://127.0.0.1:%d/' % server.server_port))
    try:
        driver = start_browser(os.path.join(folder, 'profile'),
                               arguments.js_flags)
        try:
            loads = {}
            for scheme, base in schemes:
                # The browser starts its process for the scheme on a page
                # of no interest, and no measured page pays for that.
                driver.get(base + 'warm-up.html')
                loads[scheme] = {name: [] for name in names}
                for run in range(arguments.runs):
                    # Turn about, so that no page always follows the same.
                    order = names if run % 2 == 0 else names[::-1]
                    for name in order:
                        loads[scheme][name].append(
                            first_press(driver, base + name + '.html'))
            presses = {name: ready_presses(driver, schemes[0][1] + name +
                                           '.html', arguments.presses)
                       for name in names}
            console = [entry.get('message')
                       for entry in driver.get_log('browser')
                       if entry.get('level') == 'SEVERE']
        finally:
            driver.quit()
        visits = first_visits(folder, schemes[0][1], names,
                              arguments.visits, arguments.js_flags)
    finally:
        if server:
            server.shutdown()
    return loads, visits, presses, console


def main():
    arguments = parse_arguments()
    if not os.path.exists(arguments.page):
        print('No page at %s: build it first (scripts/web.sh)'
              % arguments.page, file=sys.stderr)
        return 1
    with open(arguments.page, encoding='utf-8') as f:
        html = f.read()
    sources = [('real', arguments.page)]
    for variant in arguments.variant:
        name, _, path = variant.partition('=')
        if not path or name in ('real', 'bare', 'warm-up'):
            print('--variant wants NAME=PATH, not %s' % variant,
                  file=sys.stderr)
            return 2
        sources.append((name, path))
    names = [name for name, _ in sources] + ['bare']
    load_at_start = os.getloadavg()[0]

    with tempfile.TemporaryDirectory(prefix='page-speed-') as folder:
        # All pages side by side in one folder, the bare one made afresh.
        for name, path in sources:
            shutil.copyfile(path, os.path.join(folder, name + '.html'))
        with open(os.path.join(folder, 'bare.html'), 'w',
                  encoding='utf-8') as f:
            f.write(bare_page(html))
        with open(os.path.join(folder, 'warm-up.html'), 'w',
                  encoding='utf-8') as f:
            f.write('<!DOCTYPE html><title>-</title>\n')
        loads, visits, presses, console = measure(folder, names, arguments)

    for scheme, scheme_loads in loads.items():
        print_loads(scheme + ', the same browser throughout', names,
                    scheme_loads)
    if arguments.visits:
        print_loads('file://, first visits, a browser started for each '
                    'load', names, visits)
    print('\nA press on a ready page, %d clicks each (ms from the click\'s '
          'timeStamp)' % arguments.presses)
    print('%-14s %8s %8s %10s %8s %8s   %s' % (
        'page', 'open', 'max', 'frame', 'max', 'ET>=16', 'box title'))
    for name in names:
        print_presses(name, presses[name])
    print('(one frame: %.0f ms. ET>=16: clicks that Event Timing saw take '
          'a frame or more to their next paint; the bare page\'s count is '
          'the headless browser\'s own frame pacing)' % FRAME_MS)
    print_sizes(html, arguments.module_dir or
                os.path.dirname(os.path.abspath(arguments.page)))
    for name, path in sources[1:]:
        with open(path, encoding='utf-8') as f:
            parts = dict(page_parts(f.read()))
        module = [(part, size) for part, size in parts.items()
                  if part.startswith('module')] or [('no module', 0)]
        print('variant %-14s %8d bytes: %s %d, loader %s' % (
            name, os.path.getsize(path), module[0][0], module[0][1],
            parts.get('emscripten loader', '-')))
    print('\nLoad average (1 min) at start %.1f, at end %.1f, on %d cores: '
          'a busy machine spreads the times' % (
              load_at_start, os.getloadavg()[0], os.cpu_count()))

    all_loads = list(loads.values()) + [visits]
    problems = [(name, problem) for scheme_loads in all_loads
                for name, runs in scheme_loads.items() for run in runs
                for problem in run['violations'] + run['errors']]
    problems += [(name, problem) for name in names
                 for problem in presses[name]['errors']]
    print('\nPolicy violations and script errors seen: %d; console errors: '
          '%d' % (len(problems), len(console)))
    for problem in sorted(set(problems))[:10]:
        print('  %s: %s' % problem)
    for message in console[:10]:
        print('  console: %s' % message)
    return 0


if __name__ == '__main__':
    try:
        sys.exit(main())
    except (CannotMeasure, WebDriverException) as error:
        print('Cannot measure: %s' % error, file=sys.stderr)
        sys.exit(1)
