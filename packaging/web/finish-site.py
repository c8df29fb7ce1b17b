#!/usr/bin/python3
"""Finishes the page's folder once its files are in place: names in
index.html's Content-Security-Policy the hash of the style that Qt's platform
for the web puts in the page, read from hddcalc.wasm; writes nginx.conf with
that policy; puts a brotli and a gzip copy beside each .wasm and its script;
and writes sw.js, whose set of files is named after all the folder's contents.

Usage: finish-site.py FOLDER"""
import base64
import gzip
import hashlib
import os
import re
import subprocess
import sys

folder = sys.argv[1]
index = os.path.join(folder, 'index.html')
with open(index) as page:
    html = page.read()
if '@HDDCALC_QT_STYLE_HASHES@' in html:
    with open(os.path.join(folder, 'hddcalc.wasm'), 'rb') as program:
        wasm = program.read()
    # Qt's style text, as the program holds it: from its first rule to the string's end.
    start = wasm.find(b'\n.qt-screen {')
    if start < 0:
        sys.exit("finish-site.py: Qt's window style (.qt-screen) is not in hddcalc.wasm: "
                 "the page's Content-Security-Policy cannot name it")
    style = wasm[start:wasm.index(b'\0', start)]
    digest = base64.b64encode(hashlib.sha256(style).digest()).decode()
    with open(index, 'w') as page:
        page.write(html.replace('@HDDCALC_QT_STYLE_HASHES@', "'sha256-%s'" % digest))

here = os.path.dirname(os.path.abspath(__file__))
with open(index) as page:
    policy = re.search('http-equiv="Content-Security-Policy" content="([^"]*)"', page.read()).group(1)
with open(os.path.join(here, 'nginx.conf.in')) as template:
    server = template.read().replace('@HDDCALC_POLICY@', policy)
with open(os.path.join(folder, 'nginx.conf'), 'w') as conf:
    conf.write(server)

# The copies a server sends as the browser accepts them, of each program beside
# the page; gzip's with no name or time in it.
programs = [name for name in sorted(os.listdir(folder))
            if name.endswith(('.wasm', '.js')) and name not in ('page.js', 'sw.js')]
for name in programs:
    path = os.path.join(folder, name)
    subprocess.run(['brotli', '--force', '--quality=11', '--output=' + path + '.br', path], check=True)
    with open(path, 'rb') as original, open(path + '.gz', 'wb') as copy:
        copy.write(gzip.compress(original.read(), 9, mtime=0))

contents = hashlib.sha256()
for name in sorted(os.listdir(folder)):
    if name != 'sw.js':
        with open(os.path.join(folder, name), 'rb') as part:
            contents.update(name.encode() + b'\0' + hashlib.sha256(part.read()).digest())
with open(os.path.join(here, 'sw.js.in')) as template:
    worker = template.read().replace('@HDDCALC_WEB_SET@', contents.hexdigest()[:16])
with open(os.path.join(folder, 'sw.js'), 'w') as script:
    script.write(worker)
# As the files installed beside them, whatever the builder's umask.
for name in ['sw.js', 'nginx.conf'] + [program + copy for program in programs for copy in ('.br', '.gz')]:
    os.chmod(os.path.join(folder, name), 0o644)
