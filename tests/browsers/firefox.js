'use strict';
// Debian's Firefox, headless, driven over WebDriver BiDi for tests/webpage.py:
// one step a line on stdin, as a JSON list [step, arguments...], and one answer
// a line on stdout, {"value": ...} or {"error": "..."}.
// Usage: node firefox.js WIDTH HEIGHT [LANGUAGE]
const puppeteer = require('puppeteer-core');
const readline = require('readline');

async function main() {
  const [width, height, language] = process.argv.slice(2);
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
    extraPrefsFirefox: {
      // The page's test reads what the program copies, as Chromium lets it.
      'dom.events.testing.asyncClipboard': true, 'dom.events.asyncClipboard.readText': true,
      ...(language ? {'intl.accept_languages': language, 'intl.locale.requested': language} : {}),
    },
  });
  const page = (await browser.pages())[0];
  await page.setViewport({width: Number(width), height: Number(height)});
  const steps = {
    get: url => page.goto(url).then(() => null),
    script: (body, args) => page.evaluate(`(function () { ${body} }).apply(null, ${JSON.stringify(args)})`),
    click: (x, y) => page.mouse.click(x, y),
    down: key => page.keyboard.down(key),
    up: key => page.keyboard.up(key),
    screenshot: () => page.screenshot({encoding: 'base64'}),
    quit: () => browser.close(),
  };
  for await (const line of readline.createInterface({input: process.stdin})) {
    const [step, ...args] = JSON.parse(line);
    try {
      const value = await steps[step](...args);
      process.stdout.write(JSON.stringify({value: value === undefined ? null : value}) + '\n');
    } catch (error) {
      process.stdout.write(JSON.stringify({error: String(error)}) + '\n');
    }
    if (step === 'quit')
      break;
  }
}

// Puppeteer keeps a handle open once the browser is gone.
main().then(() => process.exit(0), error => {
  console.error(String(error));
  process.exit(1);
});
