"""The page in a real browser, worked as a user works it (keys, clicks, taps,
an on-screen keyboard's text, the clipboard), for the page's test and its
benchmark alike. Page is Debian's Chromium, headless, through chromium-driver
and Selenium, with its DevTools protocol for keys, screens and touch; WebKit is
Safari's engine, WebKitGTK's MiniBrowser through its WebDriver (under an X
display); Firefox is Debian's, headless, through browsers/firefox.js over
WebDriver BiDi. The folder is served on 127.0.0.1."""
import base64
import functools
import http.server
import io
import json
import os
import socket
import subprocess
import tempfile
import threading
import time

from PIL import Image, ImageChops
from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions

WINDOW = (510, 435)
VIEW = (800, 600)
EMPTY = '(nothing copied)'
HERE = os.path.dirname(os.path.abspath(__file__))
# Where the widgets are: the screen-reader elements that Qt puts over each one
# hold its place in its window, whose canvas puts it on the page (the elements
# themselves stand lower in a window with a title bar).
WIDGETS = '''const host = document.querySelector('#screen > div');
    if (!host || !host.shadowRoot) return [];
    return [...host.shadowRoot.querySelectorAll('.qt-window-a11y-container [id]')].map(e => {
        const place = ['left', 'top', 'width', 'height'].map(side => parseInt(e.style[side]));
        const canvas = e.closest('.qt-window').querySelector('canvas').getBoundingClientRect();
        return [e.id, ...place, e.innerHTML, canvas.x + place[0] + place[2] / 2, canvas.y + place[1] + place[3] / 2];
    });'''
# Qt's windows that show, bottom to top.
SHOWN = '''const shown = [...document.querySelector('#screen > div').shadowRoot.querySelectorAll('.qt-window')]
    .filter(w => w.style.display !== 'none');'''
# The element that has the focus, inside Qt's shadow root too.
FOCUSED = '''let e = document.activeElement;
    while (e && e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;'''


def chromium(*arguments, language=None, logs=False):
    options = Options()
    options.binary_location = '/usr/bin/chromium'
    for argument in ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--window-size=%d,%d' % VIEW, *arguments]:
        options.add_argument(argument)
    if language:
        options.add_argument('--lang=' + language)
        options.add_experimental_option('prefs', {'intl.accept_languages': language})
    if logs:
        options.set_capability('goog:loggingPrefs', {'performance': 'ALL', 'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


class Server:
    """The folder on 127.0.0.1, remembering what was asked of it; stopped and
    started again on the same port, as a site that goes offline and back."""

    def __init__(self, folder, port=0, types=None):
        self.paths, self.folder = [], folder
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **(types or {}))

            def log_message(self, *args):
                server.paths.append(self.path)

        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', port),
                                                     functools.partial(Handler, directory=folder))
        self.origin = 'http://127.0.0.1:%d' % self.httpd.server_port
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Nginx:
    """Debian's nginx on 127.0.0.1 with the site's own nginx.conf; sent() lists
    what it answered: path, status and bytes on the wire, headers included."""

    def __init__(self, site):
        self.prefix = tempfile.mkdtemp()
        with socket.socket() as probe:
            probe.bind(('127.0.0.1', 0))
            port = probe.getsockname()[1]
        with open(os.path.join(site, 'nginx.conf')) as conf:
            server = conf.read().replace('127.0.0.1:8000', '127.0.0.1:%d' % port).replace('/srv/hddcalc', site)
        self.log = os.path.join(self.prefix, 'sent.log')
        with open(os.path.join(self.prefix, 'nginx.conf'), 'w') as conf:
            temporary = ' '.join('%s_temp_path %s/%s;' % (kind, self.prefix, kind)
                                 for kind in ('client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'))
            conf.write('load_module modules/ngx_http_brotli_static_module.so;\n%sdaemon off; pid %s/pid;\n'
                       'error_log %s/error.log; events {}\nhttp { log_format sent \'$uri $status $bytes_sent\'; '
                       'access_log %s sent; %s\n%s }\n' % ('user root;\n' if os.geteuid() == 0 else '',
                                                            self.prefix, self.prefix, self.log, temporary, server))
        self.nginx = subprocess.Popen(['/usr/sbin/nginx', '-p', '/usr/lib/nginx', '-c',
                                       os.path.join(self.prefix, 'nginx.conf')])
        self.origin = 'http://127.0.0.1:%d' % port
        while not os.path.exists(os.path.join(self.prefix, 'pid')) and self.nginx.poll() is None:  # once it listens
            time.sleep(0.05)

    def sent(self):
        with open(self.log) as log:
            return [(path, int(status), int(size)) for path, status, size in (line.split() for line in log)]

    def stop(self):
        self.nginx.terminate()
        self.nginx.wait()


KEYS = {'-': ('Minus', 189), '.': ('Period', 190), ',': ('Comma', 188), ' ': ('Space', 32)}


class Page:
    engine = 'Chromium'

    def __init__(self, origin, scale=1, language=None, dark=False, device=None, start=True):
        """device: a phone's or tablet's screen, (width, height, pixel ratio), touched."""
        self.origin, self.scale, self.device = origin, device[2] if device else scale, device
        self.launch(language, dark)
        if start:
            self.get(origin + '/')
            self.started()

    # What each engine does its own way.
    def launch(self, language, dark):
        self.driver = chromium('--force-device-scale-factor=%s' % self.scale, language=language, logs=True)
        if self.origin:
            self.cdp('Browser.grantPermissions', origin=self.origin,
                     permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])
        if dark:
            self.cdp('Emulation.setEmulatedMedia', features=[{'name': 'prefers-color-scheme', 'value': 'dark'}])
        if self.device:
            width, height, ratio = self.device
            self.cdp('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=ratio,
                     mobile=True)
            self.cdp('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def get(self, url):
        self.driver.get(url)

    def script(self, code, *arguments):
        """Runs a function body; a promise it returns is waited for."""
        return self.driver.execute_script(code, *arguments)

    def click_at(self, x, y):
        for kind in ('mousePressed', 'mouseReleased'):
            self.cdp('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)

    def key(self, key, code, keycode, text=None, modifiers=0):
        down = dict(type='keyDown', key=key, code=code, windowsVirtualKeyCode=keycode, modifiers=modifiers)
        if text:
            down['text'] = text
        self.cdp('Input.dispatchKeyEvent', **down)
        self.cdp('Input.dispatchKeyEvent', type='keyUp', key=key, code=code, windowsVirtualKeyCode=keycode,
                 modifiers=modifiers)

    def screenshot(self):
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert('RGB')

    def events(self, method):
        """The DevTools events of one kind since the browser's log was last read."""
        messages = (json.loads(entry['message'])['message'] for entry in self.driver.get_log('performance'))
        return [message['params'] for message in messages if message['method'] == method]

    def hosts(self):
        """Every address the browser asked for since it started."""
        return set(request['request']['url'] for request in self.events('Network.requestWillBeSent'))

    def quit(self):
        self.driver.quit()

    # A finger and an on-screen keyboard, on an emulated phone or tablet.
    def touch(self, name, cancel=False):
        """A tap on a widget, or a touch that the system cancels there."""
        self.touch_at(*self.widgets()[name][5:7], cancel=cancel)

    def touch_at(self, x, y, cancel=False):
        point = dict(x=x, y=y, radiusX=4, radiusY=4, force=1, id=1)
        self.cdp('Input.dispatchTouchEvent', type='touchStart', touchPoints=[point])
        self.cdp('Input.dispatchTouchEvent', type='touchCancel' if cancel else 'touchEnd', touchPoints=[])

    def keyboard(self, text):
        """Text as an on-screen keyboard sends it, a key at a time, "<" for its Backspace."""
        for part in text:
            if part == '<':
                self.script(FOCUSED + '''e.dispatchEvent(new InputEvent('beforeinput',
                        {inputType: 'deleteContentBackward', bubbles: true, cancelable: true}));
                    e.dispatchEvent(new InputEvent('input', {inputType: 'deleteContentBackward', bubbles: true}));''')
            else:
                self.cdp('Input.insertText', text=part)

    def takes_text(self):
        return self.script(FOCUSED + '''return !!e && (e.isContentEditable || e.tagName === 'TEXTAREA'
            || (e.tagName === 'INPUT' && ['text', 'search', 'tel', 'number', ''].includes(e.type)));''')

    # The same in every engine.
    def wait(self, condition, what, seconds=60):
        end = time.time() + seconds
        while time.time() < end:
            if condition():
                return True
            time.sleep(0.05)
        raise RuntimeError('%s: the page did not %s within %d s' % (self.engine, what, seconds))

    def state(self):
        return self.script('return (document.body && document.body.dataset.state) || ""')  # none while it loads

    def started(self):
        """Waits for the window, then turns on Qt's elements for screen readers."""
        self.wait(lambda: self.state() in ('running', 'failed'), 'start')
        if self.state() == 'failed':
            raise RuntimeError('%s: %s' % (self.engine, self.script('return document.body.innerText')))
        enable = '''const host = document.querySelector('#screen > div');
            const button = host && [...host.shadowRoot.querySelectorAll('button')]
                .find(b => b.innerText === 'Enable Screen Reader');
            if (button) button.click();
            return !!button;'''
        self.wait(lambda: self.script(enable), "offer Qt's screen-reader elements")
        self.wait(lambda: 'pbClose' in self.widgets(), 'name its widgets')
        self.settle()

    def widgets(self):
        """Each named widget's place in its window, in CSS pixels, its text, and its
        centre on the page, by its object name."""
        return {path.split('.')[-1]: rest for path, *rest in self.script(WIDGETS)}

    def windows(self):
        """How many of Qt's windows show: one it hid keeps its element."""
        return self.script(SHOWN + 'return shown.length')

    def top_window(self):
        """Where the topmost window's canvas lies on the page: x, y, width, height."""
        return self.script(SHOWN + '''const r = shown.pop().querySelector('canvas').getBoundingClientRect();
            return [r.x, r.y, r.width, r.height];''')

    def text(self, name):
        return self.widgets()[name][4]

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
        self.click_at(*self.widgets()[name][5:7])

    def type(self, text):
        for c in text:
            if c.isdigit():
                self.key(c, 'Digit' + c, ord(c), c)
            elif c.isalpha():
                self.key(c, 'Key' + c.upper(), ord(c.upper()), c)
            else:
                code, keycode = KEYS[c]
                self.key(c, code, keycode, c)

    def press(self, key, keycode, text=None):
        self.key(key, key, keycode, text)

    def shortcut(self, letter):
        self.key(letter, 'Key' + letter.upper(), ord(letter.upper()), modifiers=2)

    def clipboard(self, text=None):
        if text is not None:
            return self.script('return navigator.clipboard.writeText(arguments[0]).then(() => "", String);', text)
        return self.script('return navigator.clipboard.readText().catch(e => "error: " + e);')

    def copied(self, select=True):
        """What Ctrl+C copies from the focused field (all of it first, with Ctrl+A), as
        a user reads it, once the program has handed it to the browser. Nothing
        copied is a failed wait: the checks read only fields that hold text."""
        self.clipboard(EMPTY)
        if select:
            self.shortcut('a')
        self.shortcut('c')
        copied = []
        self.wait(lambda: copied.append(self.clipboard()) or copied[-1] != EMPTY, 'copy the field', 5)
        return copied[-1]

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
        self.wait(lambda: self.windows() == 2, 'open the list of ' + name, 5)
        self.press('Home', 36)
        self.press('Enter', 13, '\r')
        self.wait(lambda: self.windows() == 1, 'close the list of ' + name, 5)


class WebKit(Page):
    """MiniBrowser, whose page may read the clipboard, at 800 x 600 and ratio 1."""
    engine = 'WebKit'
    NAMED = {'Enter': Keys.ENTER, 'Tab': Keys.TAB, 'Home': Keys.HOME, 'End': Keys.END}

    def launch(self, language, dark):
        options = WebKitOptions()
        options.binary_location = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
        options.add_argument('--automation')
        options.add_argument('--javascript-can-access-clipboard=true')
        self.driver = webdriver.WebKitGTK(options=options, executable_path='/usr/bin/WebKitWebDriver')
        self.driver.set_window_size(*VIEW)

    def click_at(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y)).click()
        actions.perform()

    def key(self, key, code, keycode, text=None, modifiers=0):
        key = self.NAMED.get(key, key)
        chain = ActionChains(self.driver)
        if modifiers:
            chain.key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()
        else:
            chain.send_keys(key).perform()

    def hosts(self):
        return set(self.script('return performance.getEntriesByType("resource").map(e => e.name)'))


class Firefox(Page):
    """Debian's Firefox, whose page may read the clipboard, at 800 x 600 and ratio 1."""
    engine = 'Firefox'

    def launch(self, language, dark):
        self.node = subprocess.Popen(['node', os.path.join(HERE, 'browsers', 'firefox.js'), *map(str, VIEW)]
                                     + ([language] if language else []),
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def step(self, *step):
        self.node.stdin.write(json.dumps(step) + '\n')
        self.node.stdin.flush()
        line = self.node.stdout.readline()
        if not line:
            raise RuntimeError('Firefox: the browser ended before ' + step[0])
        answer = json.loads(line)
        if 'error' in answer:
            raise RuntimeError('Firefox: %s: %s' % (step[0], answer['error']))
        return answer['value']

    def get(self, url):
        self.step('get', url)

    def script(self, code, *arguments):
        return self.step('script', code, list(arguments))

    def click_at(self, x, y):
        self.step('click', x, y)

    def key(self, key, code, keycode, text=None, modifiers=0):
        if modifiers:
            self.step('down', 'Control')
        self.step('down', key)
        self.step('up', key)
        if modifiers:
            self.step('up', 'Control')

    def screenshot(self):
        return Image.open(io.BytesIO(base64.b64decode(self.step('screenshot')))).convert('RGB')

    hosts = WebKit.hosts

    def quit(self):
        self.step('quit')
        self.node.wait()
