"""The browser engines the page's tests run in, behind one small interface.

Chromium: Debian's chromium, headless, through chromedriver (Selenium).
Firefox: Debian's firefox-esr, headless, through WebDriver BiDi, which it
  speaks itself, with puppeteer-core (firefox_bridge.mjs, under Node.js).
WebKit: Debian's WebKitGTK MiniBrowser, Safari's engine, through
  WebKitWebDriver (Selenium), on an Xvfb of its own.

Keys are given as text to type or as named keys: TAB, ENTER, ESCAPE, DOWN,
UP and SHIFT_TAB below. A check that an engine cannot make raises
Unsupported, with the reason in one line; the tests turn it into a skip.
"""

import json
import os
import pathlib
import subprocess
import time

TAB, ENTER, ESCAPE, DOWN, UP = "key:Tab", "key:Enter", "key:Escape", \
    "key:Down", "key:Up"
BACKSPACE = "key:Backspace"
SHIFT_TAB = "Shift+Tab"

HERE = pathlib.Path(__file__).resolve().parent
WEBKIT_DIRS = ("/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1",
               "/usr/lib/x86_64-linux-gnu/webkitgtk-6.0")

# A script run before the page's own, in the engines that can run one: the
# page is handed WebAssembly as a browser without it has it.
WITHOUT_WEBASSEMBLY = {
    # Turned off, or never there: no WebAssembly at all.
    "absent": "delete globalThis.WebAssembly;",
    # There, but refusing to compile, as a browser does that does not know
    # the page's policy word 'wasm-unsafe-eval'.
    "refused": """
        for (const name of ['Module', 'Instance', 'compile', 'instantiate',
                            'compileStreaming', 'instantiateStreaming']) {
          const refuse = function () {
            throw new WebAssembly.CompileError(
                'Wasm code generation disallowed by embedder');
          };
          Object.defineProperty(WebAssembly, name, {value: refuse});
        }""",
}


class Unsupported(Exception):
    """The engine cannot make this check at all."""


class Selenium:
    """What chromedriver and WebKitWebDriver share: W3C WebDriver."""

    def __init__(self, driver):
        from selenium.webdriver.common.by import By
        self._by = By
        self.driver = driver

    def quit(self):
        self.driver.quit()

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def click(self, element_id):
        self.driver.find_element(self._by.ID, element_id).click()

    def keys(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        named = {TAB: Keys.TAB, ENTER: Keys.ENTER, ESCAPE: Keys.ESCAPE,
                 DOWN: Keys.DOWN, UP: Keys.UP, BACKSPACE: Keys.BACKSPACE}
        chain = ActionChains(self.driver)
        for key in keys:
            if key == SHIFT_TAB:
                chain.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
                    Keys.SHIFT)
            else:
                chain.send_keys(named.get(key, key))
        chain.perform()

    def open_as_user(self, url):
        """The page in a tab a script may not close: the driver's tab has
        shown its start page first."""
        self.open(url)

    def handles(self):
        return self.driver.window_handles

    def current(self):
        return self.driver.current_window_handle

    def switch(self, handle):
        self.driver.switch_to.window(handle)


class Chromium(Selenium):
    name = "chromium"

    def __init__(self, width, height, phone):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync",
                         "--disable-extensions", "--force-device-scale-factor=1",
                         "--window-size=%d,%d" % (width, height)):
            options.add_argument(argument)
        if phone:
            options.add_experimental_option("mobileEmulation", {
                "deviceMetrics": {"width": width, "height": height,
                                  "pixelRatio": 2, "touch": True}})
        options.set_capability("goog:loggingPrefs",
                               {"performance": "ALL", "browser": "ALL"})
        super().__init__(webdriver.Chrome(
            service=Service("/usr/bin/chromedriver"), options=options))

    def open(self, url):
        self.driver.get(url)
        self.driver.get_log("browser")  # what an earlier page logged

    def insert(self, text):
        """Text entered as a paste or an input method enters it: one
        insertion through the browser's editing pipeline."""
        self.cdp("Input.insertText", {"text": text})

    def problems(self):
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] in ("SEVERE", "WARNING")]

    def requests(self):
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def add_script(self, source):
        return self.cdp("Page.addScriptToEvaluateOnNewDocument",
                        {"source": source})["identifier"]

    def remove_script(self, handle):
        self.cdp("Page.removeScriptToEvaluateOnNewDocument",
                 {"identifier": handle})

    def cdp(self, command, parameters):
        return self.driver.execute_cdp_cmd(command, parameters)


class Firefox:
    name = "firefox"

    def __init__(self, width, height, phone):
        self._bridge = subprocess.Popen(
            ["node", str(HERE / "firefox_bridge.mjs"),
             json.dumps([width, height])],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def _call(self, op, *args):
        self._bridge.stdin.write(json.dumps({"op": op, "args": args}) + "\n")
        self._bridge.stdin.flush()
        line = self._bridge.stdout.readline()
        if not line:
            raise RuntimeError("the Firefox bridge ended")
        reply = json.loads(line)
        if "error" in reply:
            raise RuntimeError(reply["error"])
        return reply["value"]

    def quit(self):
        try:
            self._call("quit")
        finally:
            self._bridge.stdin.close()
            self._bridge.wait(30)

    def open(self, url):
        self._call("open", url)
        self._call("problems")

    def open_as_user(self, url):
        """The page in a tab a script may not close: every tab WebDriver
        BiDi opens counts as a script's, so the browser's own first one."""
        self._call("openInFirstTab", url)
        self._call("problems")

    def js(self, script, *arguments):
        return self._call("js", script, list(arguments))

    def click(self, element_id):
        self._call("click", element_id)

    def keys(self, *keys):
        self._call("keys", list(keys))

    def insert(self, text):
        self._call("insert", text)

    def problems(self):
        return self._call("problems")

    def requests(self):
        return self._call("requests")

    def handles(self):
        return self._call("handles")

    def current(self):
        return self._call("current")

    def switch(self, handle):
        self._call("switch", handle)

    def add_script(self, source):
        return self._call("addScript", source)

    def remove_script(self, handle):
        self._call("removeScript", handle)

    def cdp(self, command, parameters):
        raise Unsupported("Firefox has no DevTools protocol to read its "
                          "accessibility tree from")


# WebKit gives a test no console: the test's own listeners, installed once
# the page has loaded, keep what goes wrong after that.
_WEBKIT_LISTENERS = """
    if (!window.coilProblems) {
      window.coilProblems = [];
      const keep = (text) => window.coilProblems.push(text);
      addEventListener('error', (e) => keep('uncaught: ' + e.message));
      addEventListener('unhandledrejection',
                       (e) => keep('unhandled rejection: ' + e.reason));
      document.addEventListener('securitypolicyviolation',
          (e) => keep('policy violation: ' + e.violatedDirective));
    }"""


class WebKit(Selenium):
    name = "webkit"
    # MiniBrowser's window is no narrower than this.
    narrowest = 447

    def __init__(self, width, height, phone):
        from selenium import webdriver
        self._display = _Xvfb()
        os.environ["DISPLAY"] = self._display.name
        minibrowser = next(
            (pathlib.Path(d, "MiniBrowser") for d in WEBKIT_DIRS
             if pathlib.Path(d, "MiniBrowser").exists()), None)
        options = webdriver.WebKitGTKOptions()
        options.binary_location = str(minibrowser)
        options.add_argument("--automation")
        # As Safari lets a page's script open a window.
        options.add_argument(
            "--javascript-can-open-windows-automatically=true")
        try:
            from selenium.webdriver.webkitgtk.service import Service
            driver = webdriver.WebKitGTK(
                options=options,
                service=Service(executable_path="/usr/bin/WebKitWebDriver",
                                log_output=subprocess.DEVNULL))
        except TypeError:  # Debian 12's Selenium 4.8
            driver = webdriver.WebKitGTK(
                executable_path="/usr/bin/WebKitWebDriver", options=options)
        super().__init__(driver)
        driver.set_window_rect(0, 0, max(width, self.narrowest), height)
        # The viewport is what the window leaves: make it the size asked for.
        inner = driver.execute_script(
            "return [window.innerWidth, window.innerHeight]")
        outer = driver.get_window_rect()
        driver.set_window_rect(
            0, 0, outer["width"] + max(width, self.narrowest) - inner[0],
            outer["height"] + height - inner[1])

    def quit(self):
        try:
            super().quit()
        finally:
            self._display.stop()

    def open(self, url):
        self.driver.get(url)
        self.js(_WEBKIT_LISTENERS)

    def insert(self, text):
        self.js("document.execCommand('insertText', false, arguments[0])",
                text)

    def problems(self):
        return self.js("const p = window.coilProblems || [];"
                       "window.coilProblems = []; return p;")

    def requests(self):
        raise Unsupported("WebKitWebDriver reports no requests")

    def add_script(self, source):
        raise Unsupported("WebKitWebDriver runs no script before the page's, "
                          "and WebKitGTK has no setting without WebAssembly")

    def cdp(self, command, parameters):
        raise Unsupported("WebKit has no DevTools protocol to read its "
                          "accessibility tree from")


class _Xvfb:
    """An X server of the test's own, for the one engine with a window."""

    def __init__(self):
        read, write = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
             "-dpi", "96", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.name = ":" + numbers.readline().strip()

    def stop(self):
        self._server.terminate()
        self._server.wait(10)


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}


def start(engine, width=800, height=600, phone=False, **keywords):
    return ENGINES[engine](width, height, phone, **keywords)


def wait_until(condition, seconds):
    """Polls condition until it holds; fails after seconds."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("not within %d s" % seconds)
        time.sleep(0.05)
