#!/usr/bin/python3
"""The calculator's site in a real browser: what a phone keeps as an app.

Debian's Chromium, headless, driven through chromedriver by Selenium, over
http://127.0.0.1 from a server of the test's own: the site is installable
with the manifest the design gives, opens and calculates with no network
once visited, and a new build replaces the kept copy at the next visit
online. Every request the page and its worker make is recorded, the
worker's through the browser's own DevTools endpoint, and must go to the
site's own origin; a console error or a policy violation fails any test.

  site_test.py [unittest arguments, e.g. a test class's name]

Environment: COIL_WEB_SITE (the site's folder), COIL_DESIGN_FACTS (the
design as JSON), COIL_WEB_SITE_WRITER (the command that wrote the site, as
JSON, to write a changed build with).
"""

import functools
import http.server
import json
import os
import pathlib
import shutil
import struct
import subprocess
import tempfile
import threading
import urllib.request
import unittest
import zlib

import websocket
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browsers

SITE = pathlib.Path(os.environ["COIL_WEB_SITE"]).resolve()
DESIGN = json.loads(pathlib.Path(os.environ["COIL_DESIGN_FACTS"]).read_text())
WRITER = json.loads(pathlib.Path(os.environ["COIL_WEB_SITE_WRITER"])
                    .read_text())
# The writer's inputs, in the order of its usage line.
PAGE_SCRIPT = 2
PROGRAM_ICON = pathlib.Path(WRITER["inputs"][4])
# Straight to 127.0.0.1, whatever proxy the environment names.
DIRECT = urllib.request.build_opener(urllib.request.ProxyHandler({}))
# A generous bound for what the browser must do at once.
WAIT = 20
TYPICAL_ANSWER = ("Индуктивность катушки = 4,102564102564102 мкГн\r"
                  "Число витков катушки = 20\rДиаметр провода = 1,5 мм")


class SiteServer:
    """A folder over http on 127.0.0.1 alone, on a free port, until
    stopped."""

    def __init__(self, folder):
        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *arguments):
                pass

        self.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class WorkerRequests:
    """The address of every request a service worker makes, which the
    page's own log leaves out: the browser's DevTools endpoint attaches to
    each worker as it starts, before it has run, and follows its network."""

    def __init__(self, driver):
        address = driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        with DIRECT.open("http://%s/json/version" % address) as r:
            endpoint = json.load(r)["webSocketDebuggerUrl"]
        self.socket = websocket.create_connection(endpoint,
                                                  suppress_origin=True)
        self.urls = []
        self.last_id = 0
        self.send("Target.setAutoAttach", {
            "autoAttach": True, "waitForDebuggerOnStart": True,
            "flatten": True})
        threading.Thread(target=self.follow, daemon=True).start()

    def send(self, method, params, session=None):
        self.last_id += 1
        message = {"id": self.last_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))

    def follow(self):
        while True:
            try:
                message = json.loads(self.socket.recv())
            except (websocket.WebSocketException, OSError, ValueError):
                return  # closed
            method = message.get("method")
            params = message.get("params", {})
            if method == "Target.attachedToTarget":
                session = params["sessionId"]
                if params["targetInfo"]["type"] == "service_worker":
                    self.send("Network.enable", {}, session)
                self.send("Runtime.runIfWaitingForDebugger", {}, session)
            elif method == "Network.requestWillBeSent":
                self.urls.append(params["request"]["url"])

    def close(self):
        self.socket.close()


def png_facts(png):
    """Width, height and the first pixel's RGBA of a PNG of 8-bit RGB or
    RGBA, as rsvg-convert writes them. The first pixel needs no
    unfiltering: every PNG filter predicts it as zero."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n", png[:8]
    width, height, depth, colour = struct.unpack(">IIBB", png[16:26])
    channels = {2: 3, 6: 4}[colour]
    assert depth == 8, depth
    data, at = b"", 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        if kind == b"IDAT":
            data += png[at + 8:at + 8 + length]
        at += 12 + length
    first = tuple(zlib.decompress(data)[1:1 + channels])
    return width, height, first + (255,) * (4 - channels)


class SiteTestCase(unittest.TestCase):
    """A fresh browser profile for each test, with nothing kept yet."""

    def setUp(self):
        self.browser = browsers.Chromium(800, 600, phone=False)
        self.addCleanup(self.browser.quit)
        self.driver = self.browser.driver
        self.workers = WorkerRequests(self.driver)
        self.addCleanup(self.workers.close)
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="coil-site-"))
        self.addCleanup(shutil.rmtree, self.folder)
        shutil.copytree(SITE, self.folder, dirs_exist_ok=True)
        self.server = SiteServer(str(self.folder))
        self.addCleanup(self.server.stop)

    def tearDown(self):
        self.assertEqual(self.browser.problems(), [])
        # The page, the browser on its behalf and the worker asked the
        # site's own origin for everything.
        page_urls = self.browser.requests()
        self.assertTrue(page_urls)
        for url in page_urls + self.workers.urls:
            if not url.startswith("data:"):  # asks no one
                self.assertTrue(url.startswith(self.server.url), url)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def wait_js(self, script, *arguments):
        """What an asynchronous script returns, once its promises settle;
        it has its arguments as `args`."""
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "(async (args) => {%s})([...arguments].slice(0, -1)).then(done);"
            % script, *arguments)

    def visit_until_kept(self):
        """A first visit, until the worker keeps the site and answers the
        page."""
        self.driver.get(self.server.url)
        self.wait_js("await navigator.serviceWorker.ready")
        WebDriverWait(self.driver, WAIT).until(
            lambda _: self.js("return !!navigator.serviceWorker.controller"))
        return self.wait_js("return await caches.keys()")

    def typical_request_by_keyboard(self):
        """From the first field, by keys alone, the typical request and its
        box."""
        ActionChains(self.driver).send_keys(
            "2", Keys.TAB, "3", Keys.TAB, "20", Keys.TAB, Keys.DOWN,
            Keys.TAB, Keys.ENTER).perform()
        WebDriverWait(self.driver, WAIT).until(lambda _: self.js(
            "return document.getElementById('MessageBox').open"))
        return self.js("""
            const text = [...document.getElementById('MessageText').childNodes]
                .map((n) => n.nodeName === 'BR' ? '\\r' : n.textContent);
            return text.join('');""")


class InstallTest(SiteTestCase):
    """Chromium offers the site as an app, with the design's name, colour
    and icons."""

    def test_installable_with_the_designs_manifest(self):
        self.visit_until_kept()
        self.assertEqual(self.driver.execute_cdp_cmd(
            "Page.getInstallabilityErrors", {}), {"installabilityErrors": []})
        got = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(got["errors"], [])
        self.assertEqual(got["url"], self.server.url + "manifest.webmanifest")
        manifest = json.loads(got["data"])
        grey = "#%02x%02x%02x" % tuple(DESIGN["background"])
        self.assertEqual(manifest["name"], DESIGN["caption"])
        self.assertEqual(manifest["short_name"], DESIGN["short_name"])
        self.assertLessEqual(len(manifest["short_name"]), 12)
        for key, value in (("lang", "ru"), ("display", "standalone"),
                           ("background_color", grey),
                           ("theme_color", grey)):
            self.assertEqual(manifest[key], value, key)
        # As Chromium reads it: the site's own folder, wherever it is put.
        parsed = got["manifest"]
        for key in ("startUrl", "scope", "id"):
            self.assertEqual(parsed[key], self.server.url, key)
        self.assertEqual(parsed["display"], "kStandalone")
        self.assertEqual(parsed["themeColor"], "rgba(%d,%d,%d,1)"
                         % tuple(DESIGN["background"]))

        pngs = [i for i in manifest["icons"] if i["type"] == "image/png"]
        self.assertEqual(sorted((i["sizes"], i.get("purpose", "any"))
                                for i in pngs),
                         [("192x192", "any"), ("512x512", "any"),
                          ("512x512", "maskable")])
        for icon in manifest["icons"]:
            with self.subTest(icon=icon["src"]):
                with DIRECT.open(self.server.url + icon["src"]) as r:
                    body = r.read()
                if icon["type"] == "image/svg+xml":
                    self.assertEqual(body, PROGRAM_ICON.read_bytes())
                    continue
                width, height, corner = png_facts(body)
                self.assertEqual("%dx%d" % (width, height), icon["sizes"])
                # A maskable icon fills its square, so that no shape a
                # system cuts shows a transparent corner; the other has the
                # program icon's own transparent surround.
                if icon.get("purpose") == "maskable":
                    self.assertEqual(corner, tuple(DESIGN["background"]) +
                                     (255,))
                else:
                    self.assertEqual(corner[3], 0)

        # An iPhone takes its icon from the page, and rounds its corners.
        maskable = next(i for i in pngs if i.get("purpose") == "maskable")
        self.assertEqual(self.js(
            "return document.querySelector('link[rel=apple-touch-icon]')"
            ".getAttribute('href')"), maskable["src"])


    def test_policy_reaches_the_sites_own_origin_alone(self):
        self.driver.get(self.server.url)
        policy = self.js(
            "return document.querySelector("
            "'meta[http-equiv=\"Content-Security-Policy\"]').content")
        directives = dict((d.split()[0], d.split()[1:])
                          for d in policy.split("; "))
        self.assertEqual(directives["default-src"], ["'none'"])
        # Beside the one-file page's own script, style and icon, only what
        # the manifest and the worker need, and only from the site itself.
        for name in ("img-src", "manifest-src", "worker-src"):
            self.assertIn("'self'", directives[name], name)
        for name, sources in directives.items():
            for source in sources:
                with self.subTest(directive=name, source=source):
                    self.assertTrue(
                        source in ("'none'", "'self'", "data:",
                                   "'wasm-unsafe-eval'")
                        or source.startswith("'sha256-"))


class OfflineTest(SiteTestCase):
    """Once visited, the site opens and calculates with no network."""

    def test_opens_and_calculates_with_no_network(self):
        self.visit_until_kept()
        self.server.stop()
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1,
            "uploadThroughput": -1})
        self.driver.refresh()
        self.assertTrue(self.js("return !!navigator.serviceWorker.controller"))
        self.assertEqual(self.driver.title, DESIGN["caption"])
        self.assertEqual(self.typical_request_by_keyboard(), TYPICAL_ANSWER)


class UpdateTest(SiteTestCase):
    """A new build on the server replaces the kept copy at the next visit
    online, and the copy before it goes."""

    def write_changed_build(self):
        """The site written again by the build's own writer into the
        served folder, from a page script with one line more."""
        scratch = pathlib.Path(tempfile.mkdtemp(prefix="coil-build-"))
        self.addCleanup(shutil.rmtree, scratch)
        script = scratch / "page.js"
        script.write_text(pathlib.Path(WRITER["inputs"][PAGE_SCRIPT])
                          .read_text() + "// A later build.\n")
        inputs = list(WRITER["inputs"])
        inputs[PAGE_SCRIPT] = str(script)
        site = scratch / "site"
        site.mkdir()
        subprocess.run(WRITER["writer"] + inputs
                       + [str(scratch / "page.html"), str(site)], check=True)
        shutil.copytree(site, self.folder, dirs_exist_ok=True)

    def page_is_the_later_build(self):
        return self.js("return [...document.scripts].some("
                       "(s) => s.text.includes('// A later build.'))")

    def test_next_visit_online_brings_the_new_build(self):
        first_copy = self.visit_until_kept()
        self.assertEqual(len(first_copy), 1)
        self.write_changed_build()
        # The visit is answered from the kept copy at once; the new build
        # is kept meanwhile, and the next visit shows it.
        self.driver.refresh()
        self.assertFalse(self.page_is_the_later_build())
        WebDriverWait(self.driver, WAIT).until(lambda _: self.wait_js(
            "const copies = await caches.keys();"
            "return copies.length === 1 && copies[0] !== args[0];",
            first_copy[0]))
        self.driver.refresh()
        self.assertTrue(self.page_is_the_later_build())
        copies = self.wait_js("return await caches.keys()")
        self.assertEqual(len(copies), 1)
        self.assertNotEqual(copies, first_copy)
        self.assertEqual(self.typical_request_by_keyboard(), TYPICAL_ANSWER)


if __name__ == "__main__":
    unittest.main(verbosity=2)
