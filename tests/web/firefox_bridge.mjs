// Firefox ESR for the page's tests, through WebDriver BiDi, which Firefox
// speaks itself (Debian has no geckodriver): puppeteer-core drives Debian's
// own browser, and nothing is downloaded. The tests are Python; this takes
// one command a line on standard input, as JSON, and answers each with one
// line on standard output:
//   {"op": NAME, "args": [...]}  ->  {"value": ...} or {"error": TEXT}
// What the page says to the console, its uncaught errors (a policy
// violation among them) and every request it makes are kept until asked for.
import readline from 'node:readline';
import puppeteer from 'puppeteer-core';

const [width, height] = JSON.parse(process.argv[2] || '[800, 600]');
const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath: process.env.COIL_FIREFOX || '/usr/bin/firefox-esr',
  headless: true,
  defaultViewport: { width, height },
  extraPrefsFirefox: {
    // A test's browser asks nobody for updates, studies or news.
    'app.update.enabled': false,
    'browser.shell.checkDefaultBrowser': false,
    'datareporting.policy.dataSubmissionEnabled': false,
    'toolkit.telemetry.reportingpolicy.firstRun': false,
  },
});

const problems = [];
const requests = [];
const ids = new WeakMap();
const byId = new Map();
let nextId = 1;
let page = null;
const scripts = new Map();

function watch(watched) {
  if (ids.has(watched)) return ids.get(watched);
  const id = nextId++;
  ids.set(watched, id);
  byId.set(id, watched);
  watched.on('console', (message) => {
    if (['error', 'warn', 'assert'].includes(message.type())) {
      problems.push(`console.${message.type()}: ${message.text()}`);
    }
  });
  watched.on('pageerror', (error) => {
    problems.push(`uncaught: ${error.message || error}`);
  });
  watched.on('request', (request) => requests.push(request.url()));
  watched.on('close', () => byId.delete(id));
  return id;
}
browser.on('targetcreated', async (target) => {
  const created = await target.page();
  if (created) watch(created);
});

// The calculation's page in a tab of its own, which has the focus: in the
// browser's first tab, or after Tab has left the page for the browser's own
// controls, the document never has it, and Enter on a button clicks nothing.
async function open(url) {
  const previous = page;
  page = await browser.newPage();
  watch(page);
  for (const [, source] of scripts) await page.evaluateOnNewDocument(source);
  await page.bringToFront();
  if (previous && !previous.isClosed()) await previous.close();
  await page.goto(url, { waitUntil: 'load' });
}

// The tests' scripts are function bodies, as WebDriver's are; the page's
// policy allows no eval, but what the driver evaluates is not the page's.
function evaluate(body, args) {
  return page.evaluate(
    `(function () { ${body} }).apply(null, ${JSON.stringify(args)})`);
}

const keyNames = { Down: 'ArrowDown', Up: 'ArrowUp' };
async function keys(list) {
  for (const key of list) {
    if (key.startsWith('Shift+')) {
      await page.keyboard.down('Shift');
      await page.keyboard.press(key.slice(6));
      await page.keyboard.up('Shift');
    } else if (key.startsWith('key:')) {
      const name = key.slice(4);
      await page.keyboard.press(keyNames[name] || name);
    } else {
      await page.keyboard.type(key);
    }
  }
}

const operations = {
  open: (url) => open(url),
  openInFirstTab: async (url) => {
    const [first] = await browser.pages();
    if (page && page !== first && !page.isClosed()) await page.close();
    page = first;
    watch(page);
    await page.bringToFront();
    await page.goto(url, { waitUntil: 'load' });
  },
  js: (body, args) => evaluate(body, args),
  click: (id) => page.click(`#${id}`),
  keys: (list) => keys(list),
  // One insertion through the browser's editing, as a paste makes one.
  insert: (text) => evaluate(
    "document.execCommand('insertText', false, arguments[0])", [text]),
  problems: () => problems.splice(0),
  requests: () => requests.splice(0),
  handles: () => [...byId.entries()]
    .filter(([, p]) => !p.isClosed()).map(([id]) => id),
  current: () => ids.get(page),
  switch: (id) => { page = byId.get(id); },
  addScript: async (source) => {
    const id = nextId++;
    scripts.set(id, source);
    return id;
  },
  removeScript: (id) => { scripts.delete(id); },
  quit: async () => {
    await browser.close();
    return null;
  },
};

const lines = readline.createInterface({ input: process.stdin });
for await (const line of lines) {
  const { op, args } = JSON.parse(line);
  let reply;
  try {
    const value = await operations[op](...(args || []));
    reply = { value: value === undefined ? null : value };
  } catch (error) {
    reply = { error: String(error && error.stack || error) };
  }
  process.stdout.write(JSON.stringify(reply) + '\n');
  if (op === 'quit') break;
}
process.exit(0);
