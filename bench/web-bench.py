#!/usr/bin/python3
"""Measures the page against its floors, built for the web as hddcalc is: the
form alone (bench/form_alone.cpp, the same widgets with no logic behind them)
and a bare window (bench/bare_window.cpp). Each is served by Debian's nginx
with the ZIP's own nginx.conf and opened in the same headless Chromium, in one
run, RUNS fresh browsers each, taken in turn; the figures are medians, and
the quartiles of each round's own ratio of first frames show the spread:
- the first frame: from navigation to the first animation frame in which the
  window's canvas holds a drawn pixel;
- the same on a repeat visit in that browser, and what the server sent for it;
- the bytes on the wire of a first visit, all files together (the service
  worker's too), with brotli, and as a client that takes only gzip fetches them;
- the first frame under a phone's profile: the CPU 4 times slower, 10 Mbit/s
  down and 40 ms of latency;
- where hddcalc's start-up goes: its files' arrival and the page's marks.

Usage: web-bench.py [FOLDER [RUNS]], FOLDER holding what scripts/build-web
leaves in build-web/ (the ZIP, hddcalc_bare and hddcalc_form_alone); RUNS is 7.
"""
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing beside the sources that a build copies
sys.path.insert(0, os.path.join(HERE, '..', 'tests'))
from webpage import Nginx, chromium  # noqa: E402 (beside the page's test)

# In the page before its own scripts: the time of the first animation frame
# in which the window's canvas holds a pixel that is not transparent.
FIRST_FRAME = '''
(function poll() {
    const host = document.querySelector('#screen > div');
    const canvas = host && host.shadowRoot && host.shadowRoot.querySelector('canvas');
    if (canvas && canvas.width > 0) {
        const pixel = canvas.getContext('2d').getImageData(canvas.width >> 1, 2, 1, 1).data;
        if (pixel[3] !== 0) {
            window.firstFrame = performance.now();
            return;
        }
    }
    requestAnimationFrame(poll);
})();
'''
# When each of the page's steps ended, in ms from navigation.
STEPS = '''const at = {};
for (const e of performance.getEntriesByType('resource'))
    if (/\\.(js|wasm)$/.test(e.name)) at[e.name.replace(/.*\\//, '') + ' in'] = e.responseEnd;
for (const e of performance.getEntriesByType('mark'))
    at[e.name] = e.startTime;
at['first frame'] = window.firstFrame;
return at;'''
PAGES = {'bare': 'hddcalc_bare', 'form alone': 'hddcalc_form_alone', 'hddcalc': 'hddcalc'}
PHONE = {'offline': False, 'latency': 40, 'downloadThroughput': 10e6 / 8, 'uploadThroughput': 10e6 / 8}


class Visit:
    """A fresh browser's first visit to a page, then its repeat visit."""

    def __init__(self, url, phone=False):
        self.driver = chromium()
        self.cdp('Page.addScriptToEvaluateOnNewDocument', source=FIRST_FRAME)
        if phone:
            self.cdp('Network.enable')
            self.cdp('Emulation.setCPUThrottlingRate', rate=4)
            self.cdp('Network.emulateNetworkConditions', **PHONE)
        self.url = url

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def open(self):
        self.driver.get(self.url)
        for _ in range(1200):
            shown = self.driver.execute_script('return window.firstFrame || 0')
            if shown:
                return shown
            time.sleep(0.05)
        raise RuntimeError(self.url + ' showed no frame')

    def kept(self):
        """Waits until the service worker has kept the page's files."""
        self.driver.set_script_timeout(60)
        self.driver.execute_async_script('navigator.serviceWorker.ready.then(arguments[0])')

    def quit(self):
        self.driver.quit()


def site_of(folder):
    """The ZIP unpacked, with a page for each floor, compressed as hddcalc is."""
    site = tempfile.mkdtemp()
    with zipfile.ZipFile(glob.glob(os.path.join(folder, 'hddcalc-*-web.zip'))[0]) as package:
        package.extractall(site)
    site = glob.glob(os.path.join(site, '*'))[0]
    with open(os.path.join(site, 'index.html')) as page:
        index = page.read()
    for name, program in PAGES.items():
        if program == 'hddcalc':
            continue
        for extension in ('.js', '.wasm'):
            shutil.copy(os.path.join(folder, program + extension), site)
        with open(os.path.join(site, program + '.html'), 'w') as page:
            page.write(index.replace('hddcalc.js', program + '.js'))
    subprocess.run([os.path.join(HERE, '..', 'packaging', 'web', 'finish-site.py'), site], check=True)
    return site


def main():
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build-web')
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    site = site_of(folder)
    nginx = Nginx(site)
    url = {name: nginx.origin + '/' + ('' if program == 'hddcalc' else program + '.html')
           for name, program in PAGES.items()}

    first, repeat, phone, wire, steps = ({} for _ in range(5))
    fetched_again = set()
    for _ in range(runs):
        for name in PAGES:
            visit = Visit(url[name])
            sent = len(nginx.sent())
            first.setdefault(name, []).append(visit.open())
            steps.setdefault(name, []).append(visit.driver.execute_script(STEPS))
            visit.kept()
            if name == 'hddcalc':
                wire.setdefault('br', []).append(sum(size for _, _, size in nginx.sent()[sent:]))
                # The same files as a browser that takes gzip only fetches them.
                paths = [path for path, status, _ in nginx.sent()[sent:] if status == 200]
                sent = len(nginx.sent())
                for path in paths:
                    urllib.request.urlopen(urllib.request.Request(nginx.origin + path,
                                                                  headers={'Accept-Encoding': 'gzip'})).read()
                wire.setdefault('gzip', []).append(sum(size for _, _, size in nginx.sent()[sent:]))
            sent = len(nginx.sent())
            repeat.setdefault(name, []).append(visit.open())
            if name == 'hddcalc':
                fetched_again.update('%s %d' % (path, status) for path, status, _ in nginx.sent()[sent:])
            visit.quit()
        for name in ('form alone', 'hddcalc'):
            visit = Visit(url[name], phone=True)
            phone.setdefault(name, []).append(visit.open())
            steps.setdefault('phone, ' + name, []).append(visit.driver.execute_script(STEPS))
            visit.quit()
    nginx.stop()

    def row(what, value, unit):
        print('| %-52s | %10.2f %-3s |' % (what, value, unit))

    median = {kind: {name: statistics.median(times) for name, times in found.items()}
              for kind, found in (('first', first), ('repeat', repeat), ('phone', phone))}
    for name in PAGES:
        row('first frame, %s' % name, median['first'][name], 'ms')
    row('hddcalc against the form alone (goal: 1.05 x)', median['first']['hddcalc'] / median['first']['form alone'], 'x')
    # Each round's own ratio, its pages opened one after the other: how far the machine's load moves it.
    if runs > 1:  # quartiles need two rounds
        quartiles = statistics.quantiles([h / f for h, f in zip(first['hddcalc'], first['form alone'])], n=4)
        row("  each round's own, lower quartile", quartiles[0], 'x')
        row("  each round's own, upper quartile", quartiles[2], 'x')
    row('hddcalc against the bare window', median['first']['hddcalc'] / median['first']['bare'], 'x')
    for name in ('form alone', 'hddcalc'):
        row('repeat visit, first frame, %s' % name, median['repeat'][name], 'ms')
    row('hddcalc against the form alone, repeat visits (goal: 1.1 x)',
        median['repeat']['hddcalc'] / median['repeat']['form alone'], 'x')
    row('first visit on the wire, brotli (goal: 2.5 MiB)', statistics.median(wire['br']) / 2**20, 'MiB')
    row('first visit on the wire, gzip (goal: 3.5 MiB)', statistics.median(wire['gzip']) / 2**20, 'MiB')
    for name in ('form alone', 'hddcalc'):
        row('phone profile, first frame, %s' % name, median['phone'][name], 'ms')
    row('phone profile, hddcalc against the form alone', median['phone']['hddcalc'] / median['phone']['form alone'], 'x')
    for kind in ('form alone', 'hddcalc', 'phone, form alone', 'phone, hddcalc'):
        for step in sorted(steps[kind][0], key=lambda step: steps[kind][0][step]):
            row('%s: %s' % (kind, step), statistics.median(at.get(step, 0) for at in steps[kind]), 'ms')
    print('repeat visit of hddcalc, fetched from the server:', ', '.join(sorted(fetched_again)) or 'nothing')
    for program in PAGES.values():
        for what, copy in (('raw', ''), ('gzip -9', '.gz'), ('brotli -q 11', '.br')):
            row('%s.wasm, %s' % (program, what), os.path.getsize(os.path.join(site, program + '.wasm' + copy)) / 2**20,
                'MiB')
    shutil.rmtree(os.path.dirname(site))


if __name__ == '__main__':
    main()
