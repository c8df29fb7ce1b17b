#!/usr/bin/python3
"""Finishes the page's folder once its files are in place: names in
index.html's Content-Security-Policy the hash of the style that Qt's platform
for the web puts in the page, read from hddcalc.wasm, and writes sw.js, whose
set of files is named after all the folder's contents.

Usage: finish-site.py FOLDER"""
import base64
import hashlib
import os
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

contents = hashlib.sha256()
for name in sorted(os.listdir(folder)):
    if name != 'sw.js':
        with open(os.path.join(folder, name), 'rb') as part:
            contents.update(name.encode() + b'\0' + hashlib.sha256(part.read()).digest())
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'sw.js.in')) as template:
    worker = template.read().replace('@HDDCALC_WEB_SET@', contents.hexdigest()[:16])
with open(os.path.join(folder, 'sw.js'), 'w') as script:
    script.write(worker)
# As the files installed beside it, whatever the builder's umask.
os.chmod(os.path.join(folder, 'sw.js'), 0o644)
