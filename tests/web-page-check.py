#!/usr/bin/python3
"""The page for the web in real browsers, the unpacked ZIP served on 127.0.0.1:
Debian's Chromium, WebKit (Safari's engine) and Firefox, and Chromium as a
phone or tablet, touched (tests/webpage.py drives them).

In every engine:
- every named widget stands where the Qt 6 desktop window of the same source
  puts it (read off the page's screen-reader elements, which Qt places over
  each widget), and its texts are drawn where the desktop draws them, in the
  same font;
- keys typed as a user types them, and both buttons, give the results that
  tools/estimate-model.py works out: a refused key, typing over a selection,
  the focus order, the warning, and the unit from MB to GB to TB;
- "Close" leaves a page that says so and opens the calculator again;
- the page asks nothing of any host but the one that serves it, and its
  security policy blocks nothing of its own.
In Chromium also: the warning's title bar shows the program's icon; the browser
in German and in its dark mode, whose window looks as in light; device pixel
ratios 1.25, 1.5 and 2, where the window keeps its place and size in CSS pixels
and its borders stay sharp; the program's memory; the page opened as a file,
which says how to serve it; and after one visit, the page with no server, then
a new release, taken whole. On phones and tablets: the whole window shows, and
taps and an on-screen keyboard's text give the same answers.

Usage: web-page-check.py FOLDER, which holds hddcalc-*-web.zip and the desktop
window's desktop.png and desktop-geometry.txt (scripts/build-web-package).
"""
import glob
import os
import runpy
import subprocess
import sys
import tarfile
import tempfile
import types
import urllib.request
import zipfile

from PIL import Image, ImageChops

from webpage import FOCUSED, WINDOW, Firefox, Nginx, Page, Server, WebKit

HERE = os.path.dirname(os.path.abspath(__file__))
model = types.SimpleNamespace(**runpy.run_path(os.path.join(HERE, '..', 'tools', 'estimate-model.py')))

BORDER = (0x9A, 0x9A, 0x9A)
# Phones and tablets, in CSS pixels and device pixels to one: two phones held
# upright, a tablet upright and one on its side.
SCREENS = [(360, 740, 3), (390, 844, 3), (768, 1024, 2), (1024, 768, 2)]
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


def days_give(page, days, what):
    """Days typed, Calculate HDD Size: the size at the start-up's choices."""
    page.fill('leDesiredDays', days)
    page.click('pbCalculateHDD')
    want = expected('size', 1, 100, int(days), 4096, 512, True)
    same(result(page, 'leHDDSize'), want, '%s: %s days give %s' % (what, days, want))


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
          '%s at %s x: %d widgets stand where the desktop puts them%s' % (
              page.engine, page.scale, len(shared), ', but not ' + ', '.join(misplaced) if misplaced else ''))
    return desktop


def ink(image):
    """Where the window is drawn dark: its texts, the lists' arrows, the check mark."""
    red, green, blue = image.split()
    return ImageChops.darker(ImageChops.darker(red, green), blue).point(lambda v: 255 if v < 128 else 0)


def pixels_like_desktop(page, folder):
    """Texts are a few per cent of the window: a page without them, or in another
    font, has most of its pixels right, but not its ink."""
    shot = page.settle()
    desktop = Image.open(os.path.join(folder, 'desktop.png')).convert('RGB').resize(shot.size)
    close = sum(ImageChops.difference(shot, desktop).convert('L').histogram()[:33]) / (shot.size[0] * shot.size[1])
    page_ink, desktop_ink = ink(shot), ink(desktop)
    shared = ImageChops.multiply(page_ink, desktop_ink).histogram()[255]
    either = ImageChops.lighter(page_ink, desktop_ink).histogram()[255]
    print('      %s against the Qt 6 desktop window: %.1f %% of pixels within 32 of 255, '
          '%.1f %% of the ink where the desktop puts it' % (page.engine, 100 * close, 100 * shared / either))
    check(close >= 0.97 and shared >= 0.8 * either,
          '%s: the page looks as the desktop window does, its texts in the same places and font' % page.engine)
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
    """Every field read holds text: what an entry refuses shows in what it keeps,
    all of it selected after each reading."""
    page.click('leHDDSize')
    page.type('7')
    same(page.copied() + page.text('lbHddUnit'), '7[TB]', '%s: the size entry starts empty, in [TB]' % page.engine)
    for typed, shown in [('-', '7'), ('abc', '7'), ('1.5', '15')]:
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

    days_give(page, '30', 'Calculate HDD Size')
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
    want = expected('size', 1, 100, 21, 4096, 512, True)
    same(result(page, 'leHDDSize'), want, 'Tab twice from the size entry, 21 typed in the days: ' + want)

    page.choose_first('cbQuality')
    page.choose_first('cbARH')
    page.click('cbCalcTogether')
    for days in ('1', '30', '10000'):
        page.fill('leDesiredDays', days)
        page.click('pbCalculateHDD')
        want = expected('size', 1, 5, int(days), 512, 128, False)
        same(result(page, 'leHDDSize'), want, '%s days of 512K at 5 %%, second stream left out: %s' % (days, want))


def closed_and_opened_again(page, close):
    close('pbClose')
    page.wait(lambda: page.state() == 'closed', 'say that the calculator is closed', 10)
    check(page.script('return document.getElementById("message").textContent') == 'The calculator is closed.'
          and page.screenshot().getpixel((100, 100)) != (0, 0, 0),
          '%s: "Close": the page says the calculator is closed' % page.engine)
    page.script('document.getElementById("again").click()')
    page.started()
    check(page.state() == 'running', '%s: the page opens the calculator again' % page.engine)


def only_its_own(page, origin):
    asked = page.hosts()
    strangers = sorted(url for url in asked if not url.startswith(origin + '/') and not url.startswith('data:'))
    check(not strangers, '%s: the page asks no other host (%d requests)%s' % (
        page.engine, len(asked), ': ' + ' '.join(strangers) if strangers else ''))
    blocked = page.script('return document.documentElement.dataset.blocked || ""')
    check(not blocked, "%s: the page's security policy blocks nothing of its own%s" % (
        page.engine, ': ' + blocked if blocked else ''))


def session(page, served, folder):
    """What every engine is checked for."""
    desktop = compare_with_desktop(page, folder)
    shot = pixels_like_desktop(page, folder)
    check(sharp(page, shot, desktop), '%s at 1 x: the borders are sharp' % page.engine)
    calculations(page)
    closed_and_opened_again(page, page.click)
    only_its_own(page, served.origin)
    return desktop, shot


# Before the page's own scripts: how the program's WebAssembly is made, and its memory.
KEEP_MEMORY = """for (const name of ['compileStreaming', 'instantiate', 'instantiateStreaming']) {
    const made = WebAssembly[name];
    WebAssembly[name] = (...args) => made(...args).then(program => {
        self.programMade = (self.programMade ? self.programMade + ', ' : '') + name;
        self.programMemory = self.programMemory || Object.values((program.instance || program).exports || {})
            .find(part => part instanceof WebAssembly.Memory);
        return program;
    });
}"""


def memory(page):
    """The program's memory, in bytes, and whether it may grow past 256 MiB; last
    in a session, since it tries to grow."""
    return page.script("""const memory = self.programMemory, size = memory.buffer.byteLength;
        try { memory.grow((256 * 2 ** 20 - size) / 65536 + 1); } catch (e) { return [size, false]; }
        return [size, true];""")


def touched(page, screen):
    """A phone or tablet, by touch: the window whole, taps, an on-screen keyboard."""
    width, height, ratio = screen
    name = '%d x %d' % (width, height)
    fit = min(1, width / WINDOW[0])
    seen = page.script('''return [visualViewport.scale, document.documentElement.scrollWidth, innerWidth,
        ...[...document.querySelector('#screen > div').shadowRoot.querySelectorAll('canvas')].map(c => c.width)];''')
    right, bottom = (max(place[i] + place[i + 2] for place in page.widgets().values()) for i in (0, 1))
    check(abs(seen[0] - fit) < 0.01 and seen[1] <= seen[2] and right * fit <= width and bottom * fit <= height
          and abs(seen[3] - WINDOW[0] * ratio * fit) <= 1,
          '%s: the whole window shows, at %.2f of its size, sharp, with no sideways scrolling' % (name, fit))

    def value(entry):  # what a keyboard opened on the entry is handed
        page.touch(entry)
        return page.script(FOCUSED + 'return e.value')

    def size(second, both, what):
        page.touch('pbCalculateHDD')
        want = expected('size', 1, 100, 1000, 4096, second, both)
        same(value('leHDDSize') + page.text('lbHddUnit'), want, '%s: %s: %s' % (name, what, want))
    page.touch('leDesiredDays')
    check(page.takes_text(), '%s: a tap on the days entry gives it a text field, for the keyboard' % name)
    page.keyboard('1.0a005<')
    same(value('leDesiredDays'), '1000', '%s: "1.0a005", then Backspace, as a keyboard sends them: 1000' % name)
    size(512, True, 'a tap on Calculate HDD Size')
    page.touch('pbCalculateDays', cancel=True)
    same(value('leDesiredDays'), '1000', '%s: a touch the system cancels presses nothing' % name)
    page.touch('cbQualitySub')
    page.wait(lambda: page.windows() == 2, "open the second stream's qualities at a tap")
    x, y, w, _ = page.top_window()
    page.touch_at(x + w / 2, y + 6)
    page.wait(lambda: page.windows() == 1, 'close the list at a tap on its first quality')
    size(128, True, 'after it, taps on the list, its first quality and the button')
    page.touch('cbCalcTogether')
    size(128, False, 'a tap on the check box leaves it out')
    page.touch('leDesiredDays')
    page.keyboard('<<<<')
    page.touch('pbCalculateHDD')
    page.wait(lambda: page.windows() == 2, 'warn of the emptied days entry')
    page.touch_at(*drawn_ok(page))
    page.wait(lambda: page.windows() == 1, 'close the warning at a tap on its OK')
    closed_and_opened_again(page, page.touch)


def drawn_ok(page):
    """Where the warning's OK is drawn. Qt's screen-reader elements keep the places
    the warning's widgets had before its last layout, so the button is found on
    the screen: below the text, on a column through its frame, clear of its label."""
    x, y, width, height = page.top_window()
    pixels = page.screenshot().size[0] / page.script('return visualViewport.width')  # to a CSS pixel
    column, rows = round((x + width / 2 - 30) * pixels), range(round((y + height) * pixels) - 1, round(y * pixels), -1)
    dark = []
    page.wait(lambda: dark.extend(row for shot in [page.screenshot()] for row in rows
                                  if min(shot.getpixel((column, row))) < 170) or dark, 'draw the warning')
    frame = [row for row in dark if row >= dark[0] - 26 * pixels]
    return x + width / 2, (dark[0] + frame[-1]) / 2 / pixels


def from_file(site):
    page = Page(None, start=False)
    page.get('file://' + os.path.join(site, 'index.html'))
    page.wait(lambda: page.state() == 'file', 'say that it must be served')
    said = page.script('return document.getElementById("note").innerText')
    check('python3 -m http.server --bind 127.0.0.1 8000' in said and 'stopped' not in said,
          'opened as a file, the page says how to serve it: "%s"' % ' '.join(said.split()))
    page.quit()


def offline_and_new_release(site):
    served = Server(site)
    page = Page(served.origin)
    page.wait(lambda: page.script('return !!navigator.serviceWorker.controller'), 'keep its files for use offline')
    served.stop()
    page.get(served.origin + '/')
    page.started()
    days_give(page, '30', 'after one visit, with no server, the page comes up')

    # A new release: another script and another .wasm, finished as the build finishes them.
    with open(os.path.join(site, 'hddcalc.js'), 'a') as script:
        script.write('\nself.hddcalcRelease = "next";\n')
    section = bytes([4]) + b'next'  # a custom section of the .wasm: it changes nothing the program does
    with open(os.path.join(site, 'hddcalc.wasm'), 'ab') as program:
        program.write(bytes([0, len(section)]) + section)
    subprocess.run([os.path.join(HERE, '..', 'packaging', 'web', 'finish-site.py'), site], check=True)
    served = Server(site, int(served.origin.split(':')[-1]))
    page.get(served.origin + '/')
    page.wait(lambda: page.script('return navigator.serviceWorker.getRegistration().then(r => !!r.waiting)'),
              'fetch the new release')

    def reopened():  # Chromium lets the old release go a moment after its last page closes
        page.get('about:blank')
        page.get(served.origin + '/')
        page.started()
        return page.script('return self.hddcalcRelease')
    page.wait(lambda: reopened() == 'next', 'take the new release once no page of the old one is open')
    sets = page.script('''return caches.keys().then(keys => Promise.all(keys.map(key => caches.open(key)
        .then(set => set.match('hddcalc.wasm')).then(kept => kept.arrayBuffer())
        .then(wasm => key + ' ' + new TextDecoder().decode(wasm.slice(-4))))));''')
    check(len(sets) == 1 and sets[0].endswith('next'),
          'the new release is taken whole: its script runs, and its one set keeps its .wasm (%s)' % sets)
    page.quit()
    served.stop()


def through_nginx(site):
    """The ZIP's own nginx.conf in Debian's nginx, on 127.0.0.1: the brotli or gzip
    copies as accepted, the .wasm's type, the policy, and Chromium compiling the
    .wasm as it streams in."""
    nginx = Nginx(site)
    origin = nginx.origin
    try:
        for encoding, extension in (('br', '.br'), ('gzip', '.gz')):
            answer = urllib.request.urlopen(urllib.request.Request(origin + '/hddcalc.wasm',
                                                                    headers={'Accept-Encoding': encoding}))
            sent = answer.read()
            with open(os.path.join(site, 'hddcalc.wasm' + extension), 'rb') as copy:
                check(answer.headers['Content-Encoding'] == encoding and sent == copy.read()
                      and answer.headers['Content-Type'] == 'application/wasm'
                      and "'wasm-unsafe-eval'" in answer.headers['Content-Security-Policy'],
                      'nginx sends the .wasm as application/wasm, %s, %.2f MiB, with the policy' % (
                          encoding, len(sent) / 2**20))
        page = Page(origin, start=False)
        page.cdp('Page.addScriptToEvaluateOnNewDocument', source=KEEP_MEMORY)
        page.get(origin + '/')
        page.started()
        wasm = [{name.lower(): value for name, value in answer['response']['headers'].items()}
                for answer in page.events('Network.responseReceived') if answer['response']['url'] == origin + '/hddcalc.wasm']
        early = page.script('''const at = name => performance.getEntriesByName(location.origin + '/' + name)[0];
            return at('hddcalc.wasm').startTime < at('hddcalc.js').startTime ? 'fetched first' : 'fetched after';''')
        same('%s, %s, %s' % (wasm[0].get('content-encoding') if wasm else None, page.script('return self.programMade'),
                             early), 'br, compileStreaming, instantiate, fetched first',
             'through nginx, Chromium fetches the .wasm as brotli and compiles it as it streams, while the script loads')
        page.quit()
    finally:
        nginx.stop()


def main():
    folder = os.path.abspath(sys.argv[1])
    unpacked = tempfile.mkdtemp()
    with zipfile.ZipFile(glob.glob(os.path.join(folder, 'hddcalc-*-web.zip'))[0]) as package:
        package.extractall(unpacked)
    site = glob.glob(os.path.join(unpacked, '*'))[0]
    version = os.path.basename(site)[len('hddcalc-'):-len('-web')]
    files = ['index.html', 'page.js', 'page.css', 'sw.js', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
             'hddcalc.js', 'hddcalc.wasm', 'LICENSE.txt', 'THIRD-PARTY-NOTICES.txt', 'hddcalc-%s-source.tar.gz' % version,
             'nginx.conf', 'hddcalc.js.br', 'hddcalc.js.gz', 'hddcalc.wasm.br', 'hddcalc.wasm.gz']
    same(sorted(os.listdir(site)), sorted(files), 'the ZIP holds the page, its scripts, icons and manifest, the .wasm, '
         'their brotli and gzip copies, the nginx configuration, the licences and the source')
    notices = ''
    if os.path.exists(os.path.join(site, 'THIRD-PARTY-NOTICES.txt')):
        with open(os.path.join(site, 'THIRD-PARTY-NOTICES.txt')) as text:
            notices = text.read()
    check(all(part in notices for part in ('GNU LESSER GENERAL PUBLIC LICENSE', "Debian's copyright file of qt6-base",
                                            "Emscripten: Debian's copyright file of emscripten",
                                            'SIL Open Font License', 'hddcalc-%s-source.tar.gz' % version)),
          "the notices carry the LGPL, Qt's and emscripten's notices, the font's and where the source is")
    committed = subprocess.run(['git', '-C', os.path.join(HERE, '..'), 'ls-tree', '-r', '--name-only', 'HEAD'],
                               capture_output=True, text=True)
    if committed.returncode == 0:  # built from a clone: its commit, and nothing else, ships
        with tarfile.open(os.path.join(site, 'hddcalc-%s-source.tar.gz' % version)) as source:
            shipped = set(part.name.split('/', 1)[1] for part in source.getmembers() if part.isfile())
        odd = sorted(shipped.symmetric_difference(committed.stdout.splitlines()))
        check(not odd, "the ZIP's source holds the commit's files, and no other%s" % (': not ' + ' '.join(odd[:5])
                                                                                     if odd else ''))
    served = Server(site)

    page = Page(served.origin, start=False)
    page.cdp('Page.addScriptToEvaluateOnNewDocument', source=KEEP_MEMORY)
    page.get(served.origin + '/')
    page.started()
    desktop, light = session(page, served, folder)
    page.click('pbCalculateHDD')
    icons = page.script('''return [...document.querySelector('#screen > div').shadowRoot
        .querySelectorAll('.qt-window')].map(w => w.querySelector('img').src.split(';')[0]);''')
    same(icons, ['data:image/png'] * 2, "the warning's title bar, as the window's, shows the program's icon")
    size, grows = memory(page)
    check(not grows, "the program's memory after a session: %.0f MiB; it cannot grow past 256 MiB" % (size / 2**20))
    page.quit()
    asked = sorted(set(path.split('?')[0] for path in served.paths))
    check(set(asked) <= set(['/'] + ['/' + name for name in files]), 'the page loads ' + ', '.join(asked))

    page = Page(served.origin, dark=True)
    check(ImageChops.difference(page.settle(), light).getbbox() is None, "in the browser's dark mode, the same window")
    page.quit()

    # A server that names no type for the .wasm: the page compiles it once it is all in.
    untyped = Server(site, types={'.wasm': 'application/octet-stream'})
    page = Page(untyped.origin, language='de-DE')
    same(page.script('return navigator.language'), 'de-DE', 'the browser runs in German')
    page.fill('leDesiredDays', '1.000')
    same(page.copied(), '1000', 'in a German browser, "1.000" typed is 1000')
    page.click('pbCalculateHDD')
    want = expected('size', 1, 100, 1000, 4096, 512, True)
    same(result(page, 'leHDDSize'), want, 'and Calculate HDD Size gives ' + want)
    page.quit()
    untyped.stop()

    for scale in (1.25, 1.5, 2):
        page = Page(served.origin, scale=scale)
        compare_with_desktop(page, folder)
        shot = page.settle()
        check(sharp(page, shot, desktop), 'at %s x, the borders are sharp' % scale)
        days_give(page, '30', 'at %s x' % scale)
        page.quit()

    for screen in SCREENS:
        page = Page(served.origin, device=screen)
        touched(page, screen)
        page.quit()

    for engine in (WebKit, Firefox):
        page = engine(served.origin)
        session(page, served, folder)
        page.quit()
    served.stop()

    through_nginx(site)
    from_file(site)
    offline_and_new_release(site)
    print('%d checks failed' % len(failures) if failures else 'every check passed')
    return 1 if failures else 0


if __name__ == '__main__':
    try:
        sys.exit(main())
    except RuntimeError as error:  # a page that never gets where a check waits for it
        check(False, str(error))
        sys.exit(1)
