#!/usr/bin/python3
"""The page for the web in a real browser: Debian's Chromium, headless, driven
by chromium-driver through Selenium, the unpacked ZIP served on 127.0.0.1.

- Every named widget stands where the Qt 6 desktop window of the same source
  puts it (read off the page's screen-reader elements, which Qt places over
  each widget), and the page's pixels are compared with the desktop's.
- Keys typed as a user types them, and both buttons, give the results that
  tools/estimate-model.py works out: a refused key, typing over a selection,
  the focus order, the warning, and the unit from MB to GB to TB; also with
  the browser in German, and in its dark mode, whose window looks as in light.
- At device pixel ratios 1.25, 1.5 and 2 the window keeps its place and size in
  CSS pixels, its borders stay sharp, and a calculation still gives its result.
- "Close" leaves a page that says so and opens the calculator again.
- The page asks nothing of any host but the one that serves it.

Usage: web-page-check.py FOLDER, which holds hddcalc-*-web.zip and the desktop
window's desktop.png and desktop-geometry.txt (scripts/build-web-package).
"""
import functools
import glob
import os
import runpy
import sys
import tempfile
import types
import zipfile

from PIL import Image, ImageChops

from webpage import WINDOW, Page, Server

HERE = os.path.dirname(os.path.abspath(__file__))
model = types.SimpleNamespace(**runpy.run_path(os.path.join(HERE, '..', 'tools', 'estimate-model.py')))

BORDER = (0x9A, 0x9A, 0x9A)
failures = []


def check(condition, what):
    print(('ok    ' if condition else 'FAIL  ') + what)
    if not condition:
        failures.append(what)
    return condition


def same(actual, wanted, what):
    return check(actual == wanted, what if actual == wanted else '%s (shows "%s")' % (what, actual))


def expected(kind, channels, motion, figure, main, second, both):
    f = model.f
    return getattr(model, kind)(f(channels), f(motion), f(figure), f(main), f(second), both)


def result(page, entry):
    return page.entry(entry) + page.text('lbHddUnit') if entry == 'leHDDSize' else page.entry(entry)


def compare_with_desktop(page, folder):
    desktop = {}
    with open(os.path.join(folder, 'desktop-geometry.txt')) as lines:
        for line in lines:
            name, *place = line.split()
            desktop[name] = [int(n) for n in place]
    web = page.widgets()
    # A check box is as wide as its text, which the browser's font renders a pixel or three narrower.
    def moved(at, place):
        return at[:2] != place[:2] or at[3] != place[3] or abs(at[2] - place[2]) > 3
    misplaced = ['%s at %s, not %s' % (name, web[name][:4], place) for name, place in desktop.items()
                 if name in web and moved(web[name], place) and name != 'statusBar']
    shared = [name for name in desktop if name in web]
    check(len(shared) >= 30 and not misplaced,
          'at %s x, %d widgets stand where the desktop puts them%s' % (
              page.scale, len(shared), ', but not ' + ', '.join(misplaced) if misplaced else ''))
    return desktop


def pixels_like_desktop(page, folder):
    shot = page.settle()
    desktop = Image.open(os.path.join(folder, 'desktop.png')).convert('RGB').resize(shot.size)
    difference = ImageChops.difference(shot, desktop).convert('L')
    histogram = difference.histogram()
    total = shot.size[0] * shot.size[1]
    same = histogram[0] / total
    close = sum(histogram[:33]) / total
    print('      the page against the Qt 6 desktop window: %.1f %% of pixels the same, %.1f %% within 32 of 255'
          % (100 * same, 100 * close))
    check(close >= 0.97, 'the page looks as the desktop window does')
    return shot


def sharp(page, shot, desktop):
    """Drawn at the device's resolution, not scaled up by the browser: the
    window's canvas has a pixel for each of the device's, and at a whole ratio
    a one-pixel grey border stays one solid line."""
    canvases = page.script('''return [...document.querySelector('#screen > div').shadowRoot
        .querySelectorAll('canvas')].map(c => [c.width, c.height]);''')
    resolution = any(all(abs(have - side * page.scale) <= 0.5 for have, side in zip(canvas, WINDOW))
                     for canvas in canvases)
    if page.scale != int(page.scale):
        return resolution
    x, y, w, h = desktop['groupBox_3']
    row = round((y + h - 1) * page.scale)
    line = [shot.getpixel((round(x * page.scale) + i, row)) for i in range(round(w * page.scale) // 2)]
    return resolution and sum(pixel == BORDER for pixel in line) >= 0.9 * len(line)


def calculations(page):
    model_size = functools.partial(expected, 'size', 1, 100)
    same(page.entry('leHDDSize') + page.entry('leDesiredDays') + page.text('lbHddUnit'), '[TB]',
         'the entries start empty, the size in [TB]')
    page.click('leHDDSize')
    for typed, shown in [('-', ''), ('abc', ''), ('1.5', '15')]:
        page.type(typed)
        same(page.copied(), shown, 'typed "%s", the size entry holds "%s"' % (typed, shown))

    page.click('pbCalculateHDD')
    box = page.widgets()
    same('%s: %s' % (box.get('QMessageBox', [''] * 5)[4], box.get('qt_msgbox_informativelabel', [''] * 5)[4]),
         'Calculate: Please enter a value greater than 0', 'no days typed: the warning, titled "Calculate"')
    same(page.windows(), 2, 'the warning stands in a window of its own')
    page.press('Enter', 13, '\r')
    same(page.windows(), 1, 'Enter presses its "OK" and closes it')
    same(result(page, 'leHDDSize'), '0.00[MB]', 'after the warning: 0.00[MB]')

    page.fill('leDesiredDays', '30')
    page.click('pbCalculateHDD')
    want = model_size(30, 4096, 512, True)
    same(result(page, 'leHDDSize'), want, '30 days typed, Calculate HDD Size: ' + want)
    page.fill('leHDDSize', '4')
    page.click('pbCalculateDays')
    want = expected('days', 1, 100, 4, 4096, 512, True)
    same(result(page, 'leDesiredDays'), want, '4 TB typed, Calculate Days: ' + want)
    page.fill('leDesiredDays', '10000')
    page.fill('leDesiredDays', '7')
    same(page.copied(), '7', 'a digit typed over the selected "10000" replaces it')

    # From the size entry, Tab reaches the motion, then the days.
    page.click('leHDDSize')
    page.press('Tab', 9)
    page.press('Tab', 9)
    page.shortcut('a')
    page.type('21')
    page.click('pbCalculateHDD')
    want = model_size(21, 4096, 512, True)
    same(result(page, 'leHDDSize'), want, 'Tab twice from the size entry, 21 typed in the days: ' + want)

    page.choose_first('cbQuality')
    page.choose_first('cbARH')
    page.click('cbCalcTogether')
    for days in ('1', '30', '10000'):
        page.fill('leDesiredDays', days)
        page.click('pbCalculateHDD')
        want = expected('size', 1, 5, int(days), 512, 128, False)
        same(result(page, 'leHDDSize'), want, '%s days of 512K at 5 %%, second stream left out: %s' % (days, want))


def main():
    folder = os.path.abspath(sys.argv[1])
    unpacked = tempfile.mkdtemp()
    with zipfile.ZipFile(glob.glob(os.path.join(folder, 'hddcalc-*-web.zip'))[0]) as package:
        package.extractall(unpacked)
    site = glob.glob(os.path.join(unpacked, '*'))[0]
    version = os.path.basename(site)[len('hddcalc-'):-len('-web')]
    same(sorted(os.listdir(site)), sorted(['index.html', 'hddcalc.js', 'hddcalc.wasm', 'LICENSE.txt',
                                           'THIRD-PARTY-NOTICES.txt', 'hddcalc-%s-source.tar.gz' % version]),
         'the ZIP holds the page, its script, the .wasm, the licences and the source')
    notices = ''
    if os.path.exists(os.path.join(site, 'THIRD-PARTY-NOTICES.txt')):
        with open(os.path.join(site, 'THIRD-PARTY-NOTICES.txt')) as text:
            notices = text.read()
    check(all(part in notices for part in ('GNU LESSER GENERAL PUBLIC LICENSE', "Debian's copyright file of qt6-base",
                                            "Emscripten: Debian's copyright file of emscripten",
                                            'SIL Open Font License', 'hddcalc-%s-source.tar.gz' % version)),
          "the notices carry the LGPL, Qt's and emscripten's notices, the font's and where the source is")
    served = Server(site)

    page = Page(served.origin)
    desktop = compare_with_desktop(page, folder)
    light = pixels_like_desktop(page, folder)
    check(sharp(page, light, desktop), 'at 1 x, the borders are sharp')
    calculations(page)
    page.click('pbClose')
    page.wait(lambda: page.state() == 'closed', 'say that the calculator is closed', 10)
    check(page.script('return document.getElementById("message").textContent') == 'The calculator is closed.'
          and page.screenshot().getpixel((100, 100)) != (0, 0, 0), '"Close": the page says the calculator is closed')
    page.script('document.getElementById("again").click()')
    page.started()
    check(page.state() == 'running', 'the page opens the calculator again')
    asked = page.hosts()
    strangers = sorted(url for url in asked if not url.startswith(served.origin + '/') and not url.startswith('data:'))
    check(not strangers, 'the page asks no other host (%d requests)%s' % (len(asked), ': ' + ' '.join(strangers)
                                                                          if strangers else ''))
    page.quit()
    files = sorted(set(path.split('?')[0] for path in served.paths))
    check(files == ['/', '/hddcalc.js', '/hddcalc.wasm'], 'the page loads ' + ', '.join(files))

    page = Page(served.origin, dark=True)
    check(ImageChops.difference(page.settle(), light).getbbox() is None, "in the browser's dark mode, the same window")
    page.quit()

    page = Page(served.origin, language='de-DE')
    page.fill('leDesiredDays', '1.000')
    check(page.copied() == '1000', 'in a German browser, "1.000" typed is 1000')
    page.click('pbCalculateHDD')
    want = expected('size', 1, 100, 1000, 4096, 512, True)
    check(result(page, 'leHDDSize') == want, 'and Calculate HDD Size gives ' + want)
    page.quit()

    for scale in (1.25, 1.5, 2):
        page = Page(served.origin, scale=scale)
        compare_with_desktop(page, folder)
        shot = page.settle()
        check(sharp(page, shot, desktop), 'at %s x, the borders are sharp' % scale)
        page.fill('leDesiredDays', '30')
        page.click('pbCalculateHDD')
        want = expected('size', 1, 100, 30, 4096, 512, True)
        check(result(page, 'leHDDSize') == want, 'at %s x, 30 days give %s' % (scale, want))
        page.quit()

    served.httpd.shutdown()
    print('%d checks failed' % len(failures) if failures else 'every check passed')
    return 1 if failures else 0


if __name__ == '__main__':
    try:
        sys.exit(main())
    except RuntimeError as error:  # a page that never gets where a check waits for it
        check(False, str(error))
        sys.exit(1)
