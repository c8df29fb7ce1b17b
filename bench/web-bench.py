#!/usr/bin/python3
"""Measures the page for the web against a bare Qt window built the same way
(bench/bare_window.cpp), in the same headless Chromium, in one run: the time
from navigation to the window's first frame (its canvas first holds a drawn
pixel), the median over RUNS fresh browsers each, taken in turn; and the size
of each .wasm, raw and through gzip -9.

Usage: web-bench.py [FOLDER [RUNS]], FOLDER holding what scripts/build-web
leaves in build-web/ (the ZIP and hddcalc_bare.js and .wasm); RUNS is 7.
"""
import glob
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time
import zipfile

sys.dont_write_bytecode = True  # nothing beside the sources that a build copies
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests'))
from webpage import Server, chromium  # noqa: E402 (beside the page's test)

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


def first_frame(url):
    driver = chromium('--disk-cache-size=1')
    try:
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': FIRST_FRAME})
        driver.get(url)
        for _ in range(600):
            shown = driver.execute_script('return window.firstFrame || 0')
            if shown:
                return shown
            time.sleep(0.05)
        raise RuntimeError(url + ' showed no frame')
    finally:
        driver.quit()


def main():
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build-web')
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    site = tempfile.mkdtemp()
    with zipfile.ZipFile(glob.glob(os.path.join(folder, 'hddcalc-*-web.zip'))[0]) as package:
        package.extractall(site)
    site = glob.glob(os.path.join(site, '*'))[0]
    for name in ('hddcalc_bare.js', 'hddcalc_bare.wasm'):
        shutil.copy(os.path.join(folder, name), site)
    with open(os.path.join(site, 'index.html')) as page:
        bare = page.read().replace('hddcalc.js', 'hddcalc_bare.js').replace('createHddcalc', 'createHddcalcBare')
    with open(os.path.join(site, 'bare.html'), 'w') as page:
        page.write(bare)
    served = Server(site)
    origin = served.origin + '/'

    times = {'bare': [], 'hddcalc': []}
    for _ in range(runs):
        times['bare'].append(first_frame(origin + 'bare.html'))
        times['hddcalc'].append(first_frame(origin))
    served.httpd.shutdown()

    def row(what, value, unit):
        print('| %-44s | %12.2f %-5s |' % (what, value, unit))

    bare_ms, hddcalc_ms = statistics.median(times['bare']), statistics.median(times['hddcalc'])
    row('first frame, bare window, median', bare_ms, 'ms')
    row('first frame, hddcalc, median', hddcalc_ms, 'ms')
    row('first frame ratio (goal: 1.1 x)', hddcalc_ms / bare_ms, 'x')
    sizes = {}
    for name in ('hddcalc_bare', 'hddcalc'):
        with open(os.path.join(site, name + '.wasm'), 'rb') as wasm:
            data = wasm.read()
        sizes[name] = (len(data), len(gzip.compress(data, 9)))
        row(name + '.wasm, raw', sizes[name][0] / 2**20, 'MiB')
        row(name + '.wasm, gzip -9', sizes[name][1] / 2**20, 'MiB')
    row('.wasm ratio, raw (goal: 1.2 x)', sizes['hddcalc'][0] / sizes['hddcalc_bare'][0], 'x')
    row('.wasm ratio, gzip -9 (goal: 1.2 x)', sizes['hddcalc'][1] / sizes['hddcalc_bare'][1], 'x')
    shutil.rmtree(os.path.dirname(site))


if __name__ == '__main__':
    main()
