"""Debian's headless Chromium, driven by chromium-driver through Selenium, on a
folder served on 127.0.0.1: for the page's test and its benchmark alike. Page
works the window in it as a user does: keys, clicks, the clipboard."""
import functools
import http.server
import json
import os
import tempfile
import threading
import time

from PIL import Image, ImageChops
from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

WINDOW = (510, 435)
EMPTY = '(nothing copied)'


def chromium(*arguments, language=None, logs=False):
    options = Options()
    options.binary_location = '/usr/bin/chromium'
    for argument in ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--window-size=800,600', *arguments]:
        options.add_argument(argument)
    if language:
        options.add_argument('--lang=' + language)
        options.add_experimental_option('prefs', {'intl.accept_languages': language})
    if logs:
        options.set_capability('goog:loggingPrefs', {'performance': 'ALL', 'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


class Server:
    """The unpacked folder on 127.0.0.1, remembering what was asked of it."""

    def __init__(self, folder):
        self.paths = []
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                server.paths.append(self.path)

        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0),
                                                     functools.partial(Handler, directory=folder))
        self.origin = 'http://127.0.0.1:%d' % self.httpd.server_port
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()


KEYS = {'-': ('Minus', 189), '.': ('Period', 190), ',': ('Comma', 188), ' ': ('Space', 32)}


class Page:
    def __init__(self, origin, scale=1, language=None, dark=False):
        self.origin, self.scale = origin, scale
        self.driver = chromium('--force-device-scale-factor=%s' % scale, language=language, logs=True)
        self.cdp('Browser.grantPermissions', origin=origin, permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])
        if dark:
            self.cdp('Emulation.setEmulatedMedia', features=[{'name': 'prefers-color-scheme', 'value': 'dark'}])
        self.driver.get(origin + '/')
        self.started()

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def script(self, code, *arguments):
        return self.driver.execute_script(code, *arguments)

    def wait(self, condition, what, seconds=60):
        end = time.time() + seconds
        while time.time() < end:
            if condition():
                return True
            time.sleep(0.1)
        raise RuntimeError('the page did not ' + what)

    def state(self):
        return self.script('return document.body.dataset.state || ""')

    def started(self):
        """Waits for the window, then turns on Qt's elements for screen readers."""
        self.wait(lambda: self.state() == 'running', 'start')
        enable = '''const host = document.querySelector('#screen > div');
            const button = host && [...host.shadowRoot.querySelectorAll('button')]
                .find(b => b.innerText === 'Enable Screen Reader');
            if (button) button.click();
            return !!button;'''
        self.wait(lambda: self.script(enable), 'offer its screen-reader elements')
        self.wait(lambda: 'pbClose' in self.widgets(), 'name its widgets')
        self.settle()

    def widgets(self):
        """Each named widget's place in its window, in CSS pixels, its text, and its
        centre on the page, by its object name."""
        found = self.script('''const host = document.querySelector('#screen > div');
            if (!host) return [];
            return [...host.shadowRoot.querySelectorAll('.qt-window-a11y-container [id]')].map(e => {
                const r = e.getBoundingClientRect();
                return [e.id, parseInt(e.style.left), parseInt(e.style.top), parseInt(e.style.width),
                        parseInt(e.style.height), e.innerHTML, r.x + r.width / 2, r.y + r.height / 2];
            });''')
        return {path.split('.')[-1]: rest for path, *rest in found}

    def windows(self):
        return self.script("return document.querySelector('#screen > div').shadowRoot"
                           ".querySelectorAll('.qt-window').length")

    def text(self, name):
        return self.widgets()[name][4]

    def screenshot(self):
        path = tempfile.mktemp(suffix='.png')
        self.driver.save_screenshot(path)
        image = Image.open(path).convert('RGB')
        os.unlink(path)
        return image

    def window_pixels(self):
        width, height = (round(side * self.scale) for side in WINDOW)
        return self.screenshot().crop((0, 0, width, height))

    def settle(self):
        """Until two screenshots in a row are the same: the window is painted."""
        last = None
        for _ in range(50):
            shot = self.window_pixels()
            if last is not None and ImageChops.difference(shot, last).getbbox() is None:
                return shot
            last = shot
            time.sleep(0.1)
        return last

    def click(self, name):
        x, y = self.widgets()[name][5:7]
        for kind in ('mousePressed', 'mouseReleased'):
            self.cdp('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)
        time.sleep(0.2)

    def key(self, key, code, keycode, text=None, modifiers=0):
        down = dict(type='keyDown', key=key, code=code, windowsVirtualKeyCode=keycode, modifiers=modifiers)
        if text:
            down['text'] = text
        self.cdp('Input.dispatchKeyEvent', **down)
        self.cdp('Input.dispatchKeyEvent', type='keyUp', key=key, code=code, windowsVirtualKeyCode=keycode,
                 modifiers=modifiers)

    def type(self, text):
        for c in text:
            if c.isdigit():
                self.key(c, 'Digit' + c, ord(c), c)
            elif c.isalpha():
                self.key(c, 'Key' + c.upper(), ord(c.upper()), c)
            else:
                code, keycode = KEYS[c]
                self.key(c, code, keycode, c)
        time.sleep(0.1)

    def press(self, key, keycode, text=None):
        self.key(key, key, keycode, text)
        time.sleep(0.2)

    def shortcut(self, letter):
        self.key(letter, 'Key' + letter.upper(), ord(letter.upper()), modifiers=2)

    def clipboard(self, text=None):
        if text is not None:
            return self.driver.execute_async_script(
                'const done = arguments[1]; navigator.clipboard.writeText(arguments[0]).then(done, done);', text)
        return self.driver.execute_async_script(
            'const done = arguments[0]; navigator.clipboard.readText().then(done, e => done("error: " + e));')

    def copied(self, select=True):
        """What Ctrl+C copies from the focused field (all of it first, with Ctrl+A), as a user reads it.
        An empty field copies nothing, and leaves the mark that stood in the clipboard."""
        self.clipboard(EMPTY)
        if select:
            self.shortcut('a')
        self.shortcut('c')
        time.sleep(0.2)
        copied = self.clipboard()
        return '' if copied == EMPTY else copied

    def entry(self, name):
        self.click(name)
        return self.copied()

    def fill(self, name, text):
        """Types over what a field holds, all of it selected."""
        self.click(name)
        self.shortcut('a')
        self.type(text)

    def choose_first(self, name):
        self.click(name)  # the list opens; Home and Enter pick its first entry
        self.press('Home', 36)
        self.press('Enter', 13, '\r')

    def hosts(self):
        """Every address the browser asked for since it started."""
        asked = set()
        for entry in self.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            if message['method'] == 'Network.requestWillBeSent':
                asked.add(message['params']['request']['url'])
        return asked

    def quit(self):
        self.driver.quit()
