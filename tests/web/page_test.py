#!/usr/bin/python3
"""The calculator's web page in a real browser, used as a person uses it.

Debian's Chromium, headless, driven through chromedriver by Selenium: real
key presses and clicks go through the browser's own input pipeline, and what
a screen reader gets is read from Chromium's accessibility tree through the
DevTools protocol. What the page must show comes from the shared design
(written out by coil_design_facts) and from the native build's calculation
(coil_outcome_table), never from the page itself.

  page_test.py [unittest arguments, e.g. a test class's name]

Environment: COIL_WEB_PAGE (the page), COIL_DESIGN_FACTS (the design as
JSON), COIL_NATIVE_OUTCOME_TABLE (the native build's outcome table tool).
"""

import http.server
import json
import os
import pathlib
import subprocess
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PAGE = pathlib.Path(os.environ["COIL_WEB_PAGE"]).resolve()
DESIGN = json.loads(pathlib.Path(os.environ["COIL_DESIGN_FACTS"]).read_text())
CONTROLS = {c["name"]: c for c in DESIGN["controls"]}
OPTIONS = {o["name"]: o for o in DESIGN["options"]}
INDUCTANCE_PROMPT = DESIGN["options"][0]["prompt"]
TURNS_PROMPT = DESIGN["options"][1]["prompt"]
PROMPT_OF = {o["prompt"]: o["name"] for o in DESIGN["options"]}
# A generous bound for what the page must do at once: long enough never to
# fail a slow machine, short enough to catch a press that is lost.
WAIT = 20


def native_requests():
    """The unit tests' table of requests, each with the native outcome."""
    with tempfile.TemporaryDirectory() as scratch:
        table = pathlib.Path(scratch, "table.txt")
        requests = pathlib.Path(scratch, "requests.jsonl")
        subprocess.run([os.environ["COIL_NATIVE_OUTCOME_TABLE"], str(table),
                        str(requests)], check=True)
        return [json.loads(line) for line in requests.read_text().splitlines()]


def start_browser(width=800, height=600, phone=False):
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
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"),
                            options=options)


class PageTestCase(unittest.TestCase):
    """One browser for the class; each test opens the page afresh."""

    width, height, phone = 800, 600, False

    @classmethod
    def setUpClass(cls):
        cls.driver = start_browser(cls.width, cls.height, cls.phone)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def open_page(self, url=None):
        self.driver.get(url or PAGE.as_uri())
        self.driver.get_log("browser")  # what an earlier page logged

    def tearDown(self):
        # A console error or a policy violation fails any test.
        problems = [entry for entry in self.driver.get_log("browser")
                    if entry["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(problems, [])

    # --- Reading the page -------------------------------------------------

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def focused_id(self):
        return self.js("return document.activeElement.id")

    def box_open(self):
        return self.js("return document.getElementById('MessageBox').open")

    def wait_for_box(self):
        WebDriverWait(self.driver, WAIT).until(lambda _: self.box_open())
        return self.box()

    def box(self):
        """The open box's title and text, the text with its carriage
        returns where the page shows line breaks."""
        return self.js("""
            const text = [...document.getElementById('MessageText').childNodes]
                .map((n) => n.nodeName === 'BR' ? '\\r' : n.textContent);
            return [document.getElementById('MessageTitle').textContent,
                    text.join('')];""")

    # --- Using it ----------------------------------------------------------

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def type_into(self, element_id, text):
        """Types text the way a paste or an input method enters it: one
        insertion through the browser's editing pipeline."""
        self.element(element_id).click()
        if text:
            self.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    def close_box(self, key=Keys.ENTER):
        self.keys(key)
        WebDriverWait(self.driver, WAIT).until(lambda _: not self.box_open())


class TypicalRequestTest(PageTestCase):
    """The typical request by keyboard alone, and the window's behaviour."""

    def test_typical_request_by_keyboard(self):
        self.open_page()
        self.assertEqual(self.focused_id(), "Text1")
        self.keys("2", Keys.TAB, "3", Keys.TAB)
        self.assertEqual(self.focused_id(), "Text3")
        # Into the option group, and Down moves to and sets the second option.
        self.keys(Keys.TAB)
        self.assertEqual(self.focused_id(), "Option1")
        self.keys(Keys.DOWN)
        self.assertEqual(self.focused_id(), "Option2")
        self.assertEqual(self.element("Label4").get_attribute("textContent"),
                         TURNS_PROMPT)
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(
            Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.focused_id(), "Text3")
        self.keys("20", Keys.ENTER)
        title, text = self.wait_for_box()
        self.assertEqual(title, "Результаты расчёта: ")
        self.assertEqual(text, "Индуктивность катушки = 4,102564102564102 мкГн"
                         "\rЧисло витков катушки = 20\rДиаметр провода = 1,5 мм")
        self.assertEqual(self.focused_id(), "MessageOK")
        self.close_box(Keys.ENTER)
        # The keyboard is back where it was, and every field kept its text.
        self.assertEqual(self.focused_id(), "Text3")
        self.assertEqual([self.element(i).get_property("value")
                          for i in ("Text1", "Text2", "Text3")],
                         ["2", "3", "20"])

        # On from the option group: the two buttons, then out of the window.
        self.keys(Keys.TAB, Keys.TAB)
        self.assertEqual(self.focused_id(), "Command1")
        self.keys(Keys.ENTER)
        self.wait_for_box()
        self.close_box(Keys.ESCAPE)
        self.assertEqual(self.focused_id(), "Command1")
        self.keys(Keys.TAB)
        self.assertEqual(self.focused_id(), "Command2")

    def test_tab_follows_the_designs_keyboard_order(self):
        self.open_page()
        # The design's order, begun at the field that has the keyboard first;
        # the option group is one stop.
        order = DESIGN["keyboard_order"]
        start = order.index("Text1")
        expected = []
        for name in order[start:] + order[:start]:
            if name in OPTIONS:
                if expected and expected[-1] == "group":
                    continue
                name = "group"
            expected.append(name)
        visited = [self.focused_id()]
        for _ in expected[1:]:
            self.keys(Keys.TAB)
            visited.append("group" if self.focused_id() in OPTIONS
                           else self.focused_id())
        self.assertEqual(visited, expected)
        self.assertEqual(expected, ["Text1", "Text2", "Text3", "group",
                                    "Command1", "Command2"])

    def test_options_are_one_group_and_write_their_prompt(self):
        self.open_page()
        self.assertEqual(self.element("Label4").get_attribute("textContent"),
                         "")
        self.type_into("Text3", "10")
        for name, prompt in (("Option1", INDUCTANCE_PROMPT),
                             ("Option2", TURNS_PROMPT),
                             ("Option1", INDUCTANCE_PROMPT),
                             ("Option1", INDUCTANCE_PROMPT)):
            self.element(name).click()
            self.assertEqual(
                self.element("Label4").get_attribute("textContent"), prompt)
            checked = [self.element(o).is_selected() for o in OPTIONS]
            self.assertEqual(checked, [o == name for o in OPTIONS])
            self.assertEqual(self.element("Text3").get_property("value"), "10")
        # Both prompts begin with a Latin B, as the calculation compares.
        self.assertTrue(INDUCTANCE_PROMPT.startswith("B"))

    def test_click_and_enter_on_the_button_calculate(self):
        self.open_page()
        # No option yet: the failure box, at a click.
        self.element("Command1").click()
        self.assertEqual(self.wait_for_box(), [DESIGN["failure_title"],
                                               DESIGN["failure_text"]])
        self.close_box(Keys.ESCAPE)
        self.assertEqual(self.focused_id(), "Command1")
        for field, text in (("Text1", "1"), ("Text2", "1"), ("Text3", "10")):
            self.type_into(field, text)
        self.element("Option1").click()
        self.element("Command1").click()
        self.assertEqual(self.wait_for_box()[1],
                         "Индуктивность катушки = 10 мкГн\rЧисло витков катушки"
                         " = 38,07886552931954\rДиаметр провода = "
                         "0,2626128657194451 мм")
        # The figures can be selected, and so copied.
        self.assertNotEqual(self.js(
            "return getComputedStyle(document.getElementById('MessageText'))"
            ".userSelect"), "none")
        self.close_box()

    def test_box_is_modal(self):
        self.open_page()
        self.element("Command1").click()
        self.wait_for_box()
        # While the box is up the window takes no input.
        self.assertTrue(self.js(
            "return document.getElementById('Vorlet').matches(':modal') || "
            "document.getElementById('MessageBox').matches(':modal')"))
        self.keys("7")
        self.assertEqual(self.element("Text1").get_property("value"), "")
        self.close_box()

    def test_press_before_the_module_is_ready_is_answered(self):
        # Hold back the module's start until the test lets it go: the
        # loader's factory, which the page's script defines, waits for it.
        held = self.driver.execute_cdp_cmd(
            "Page.addScriptToEvaluateOnNewDocument", {"source": """
                const gate = new Promise((r) => { window.releaseCore = r; });
                let factory;
                Object.defineProperty(window, 'CoilCore', {
                  configurable: true,
                  set(f) { factory = f; },
                  get() { return (...a) => gate.then(() => factory(...a)); },
                });"""})
        try:
            self.open_page()
            for field, text in (("Text1", "2"), ("Text2", "3"),
                                ("Text3", "20")):
                self.type_into(field, text)
            self.element("Option2").click()
            self.element("Command1").click()
            time.sleep(0.5)
            self.assertFalse(self.box_open())
            self.js("window.releaseCore()")
            self.assertTrue(self.wait_for_box()[1].startswith(
                "Индуктивность катушки = 4,102564102564102 мкГн"))
            self.close_box()
        finally:
            self.driver.execute_cdp_cmd(
                "Page.removeScriptToEvaluateOnNewDocument",
                {"identifier": held["identifier"]})


class ExitTest(PageTestCase):
    """Выход ends the program as far as a page can."""

    def test_exit_closes_a_tab_the_script_opened(self):
        self.open_page()
        opener = self.driver.current_window_handle
        self.js("window.open(arguments[0], 'calculator')", PAGE.as_uri())
        WebDriverWait(self.driver, WAIT).until(
            lambda d: len(d.window_handles) == 2)
        calculator = [h for h in self.driver.window_handles if h != opener][0]
        self.driver.switch_to.window(calculator)
        WebDriverWait(self.driver, WAIT).until(
            lambda _: self.js("return document.readyState") == "complete")
        self.type_into("Text1", "unfinished")
        self.element("Command2").click()
        WebDriverWait(self.driver, WAIT).until(
            lambda d: d.window_handles == [opener])
        self.driver.switch_to.window(opener)

    def test_exit_in_a_tab_the_user_opened_ends_the_window(self):
        self.open_page()
        self.type_into("Text1", "unfinished")
        self.element("Command2").click()
        self.assertFalse(self.element("Vorlet").is_displayed())
        self.assertTrue(self.element("Ended").is_displayed())
        self.assertEqual(self.focused_id(), "Ended")
        # The browser's own warning that it kept the tab is no fault.
        self.driver.get_log("browser")


class OutcomeTableTest(PageTestCase):
    """The unit tests' table of requests, through the page, gives the
    native build's outcomes character for character."""

    def test_every_request_of_the_table(self):
        requests = native_requests()
        self.assertGreater(len(requests), 20)
        for request in requests:
            with self.subTest(request={k: v[:40] for k, v in request.items()}):
                self.open_page()
                for field, key in (("Text1", "diameter"), ("Text2", "length"),
                                   ("Text3", "known")):
                    self.type_into(field, request[key])
                if request["prompt"]:
                    self.element(PROMPT_OF[request["prompt"]]).click()
                self.element("Command1").click()
                self.assertEqual(self.wait_for_box(),
                                 [request["title"], request["text"]])
                for shown in self.box():
                    self.assertNotIn("nan", shown.lower())
                    self.assertNotIn("inf", shown.lower())
                self.close_box()

    def test_long_paste_is_answered(self):
        """200,000 characters in each field: the texts travel through the
        module's heap, not its stack, and the page stays responsive."""
        long_twenty = "20," + "0" * 199997
        cases = [
            (long_twenty, "3", long_twenty, "Индуктивность катушки = "),
            ("2", "3", "x" * 200000, DESIGN["failure_text"]),
            ("9" * 200000, "1", "1", DESIGN["failure_text"]),
        ]
        for diameter, length, known, expected in cases:
            with self.subTest(known=known[:10]):
                self.open_page()
                self.element("Option2").click()
                for field, text in (("Text1", diameter), ("Text2", length),
                                    ("Text3", known)):
                    self.type_into(field, text)
                started = time.monotonic()
                self.element("Command1").click()
                self.assertTrue(self.wait_for_box()[1].startswith(expected))
                print("a 200,000-character field answered in %.0f ms"
                      % (1000 * (time.monotonic() - started)))
                self.close_box()
                # Nothing the user typed was lost.
                self.assertEqual(
                    len(self.element("Text3").get_property("value")),
                    len(known))


class LayoutTest(PageTestCase):
    """At a desktop width the client area is the designed one."""

    def test_every_control_where_the_design_puts_it(self):
        self.open_page()
        places = self.js("""
            const client = document.getElementById('ClientArea')
                .getBoundingClientRect();
            const out = {client: [client.width, client.height]};
            for (const e of document.querySelectorAll('[data-control]')) {
              const r = e.getBoundingClientRect();
              out[e.dataset.control] = [r.left - client.left,
                                        r.top - client.top, r.width, r.height];
            }
            return out;""")
        for name, control in CONTROLS.items():
            with self.subTest(control=name):
                for got, want in zip(places[name], control["rect"]):
                    self.assertAlmostEqual(got, want, delta=1)
        for got, want in zip(places["client"], DESIGN["client"]):
            self.assertAlmostEqual(got, want, delta=1)

    def test_caption_colours_and_font_of_the_design(self):
        self.open_page()
        self.assertEqual(self.driver.title, DESIGN["caption"])
        self.assertEqual(self.element("Caption").text, DESIGN["caption"])
        self.assertEqual(self.js("return document.documentElement.lang"), "ru")
        grey = "rgb(%d, %d, %d)" % tuple(DESIGN["background"])
        black = "rgb(%d, %d, %d)" % tuple(DESIGN["foreground"])
        style = lambda name, p: self.js(
            "return getComputedStyle(document.querySelector("
            "'[data-control=\"' + arguments[0] + '\"]'))[arguments[1]]",
            name, p)
        self.assertEqual(self.js(
            "return getComputedStyle(document.getElementById('ClientArea'))"
            ".backgroundColor"), grey)
        families = ", ".join('"%s"' % f for f in DESIGN["font"]["families"])
        for name, control in CONTROLS.items():
            with self.subTest(control=name):
                self.assertTrue(style(name, "fontFamily").startswith(families))
                self.assertEqual(style(name, "fontSize"),
                                 "%dpx" % DESIGN["font"]["pixels"])
                self.assertEqual(style(name, "fontWeight"),
                                 "700" if DESIGN["font"]["bold"] else "400")
                if control["kind"] in ("label", "push button"):
                    self.assertEqual(style(name, "color"), black)
                if control["kind"] == "push button":
                    self.assertEqual(style(name, "backgroundColor"), grey)
                if control["kind"] != "text box":
                    self.assertEqual(self.js(
                        "return document.querySelector('[data-control=\"' + "
                        "arguments[0] + '\"]').textContent", name),
                        control["text"])


class PhoneLayoutTest(PageTestCase):
    """A phone held upright: one column in the design's order."""

    width, height, phone = 360, 640, True

    def test_one_column_big_enough_for_a_finger(self):
        self.open_page()
        self.assertLessEqual(
            self.js("return document.scrollingElement.scrollWidth"),
            self.js("return window.innerWidth"))
        viewport = self.js("return window.innerWidth")
        rects = self.js("""
            const out = {};
            for (const e of document.querySelectorAll('[data-control]')) {
              const r = e.getBoundingClientRect();
              out[e.dataset.control] = [r.left, r.top, r.right, r.bottom];
            }
            return out;""")
        previous_bottom = None
        for name, control in CONTROLS.items():  # the design's own order
            with self.subTest(control=name):
                left, top, right, bottom = rects[name]
                self.assertGreaterEqual(left, 0)
                self.assertLessEqual(right, viewport)
                if previous_bottom is not None:
                    self.assertGreaterEqual(top, previous_bottom - 0.5)
                if control["kind"] in ("text box", "push button"):
                    self.assertGreaterEqual(bottom - top, 44)
                if control["kind"] == "text box":
                    field = self.element(name)
                    self.assertGreaterEqual(float(self.js(
                        "return parseFloat(getComputedStyle(arguments[0])"
                        ".fontSize)", field)), 16)
                    self.assertEqual(field.get_attribute("inputmode"),
                                     "decimal")
                previous_bottom = bottom

    def test_typical_request_by_touch(self):
        self.open_page()
        for field, text in (("Text1", "2"), ("Text2", "3"), ("Text3", "20")):
            self.type_into(field, text)
        self.element("Option2").click()
        self.element("Command1").click()
        self.assertTrue(self.wait_for_box()[1].endswith("1,5 мм"))
        self.element("MessageOK").click()


class ScreenReaderTest(PageTestCase):
    """What Chromium hands a screen reader, before a choice, after each
    option and with the box open."""

    def node(self, selector):
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        found = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": selector})
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "nodeId": found["nodeId"], "fetchRelatives": False})
        node = tree["nodes"][0]
        value = lambda key: node.get(key, {}).get("value", "")
        return value("role"), value("name"), value("description")

    def test_names_roles_and_descriptions(self):
        self.open_page()
        for field, text in (("Text1", "2"), ("Text2", "3"), ("Text3", "20")):
            self.type_into(field, text)
        text1, text2, text3 = (CONTROLS[n] for n in ("Text1", "Text2", "Text3"))
        label_of = {c["names"]: c["text"].strip() for c in DESIGN["controls"]
                    if c["names"]}
        self.assertEqual(self.node("#Text1"),
                         ("textbox", label_of["Text1"], ""))
        self.assertEqual(self.node("#Text2"),
                         ("textbox", label_of["Text2"], ""))
        self.assertEqual(self.node("#Text3"),
                         ("textbox", DESIGN["no_choice_name"], ""))
        self.assertEqual(self.node("[role=radiogroup]")[:2],
                         ("radiogroup", "Известно:"))
        for name, option in OPTIONS.items():
            self.assertEqual(self.node("#" + name),
                             ("radio", CONTROLS[name]["text"], option["spoken"]))
        for button in ("Command1", "Command2"):
            self.assertEqual(self.node("#" + button),
                             ("button", CONTROLS[button]["text"], ""))
        self.assertTrue(text1 and text2 and text3)

        for name, option in OPTIONS.items():
            with self.subTest(option=name):
                self.element(name).click()
                role, spoken, _ = self.node("#Text3")
                self.assertEqual((role, spoken), ("textbox", option["spoken"]))
                self.assertTrue(spoken.startswith("В"))  # Cyrillic
                # What the eye sees keeps the Latin B the calculation wants.
                self.assertEqual(
                    self.element("Label4").get_attribute("textContent"),
                    option["prompt"])

        self.element("Command1").click()
        self.wait_for_box()
        role, name, description = self.node("#MessageBox")
        self.assertEqual((role, name), ("dialog", "Результаты расчёта:"))
        self.assertTrue(description.startswith("Индуктивность катушки = "))
        tree = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})
        nodes = {n["nodeId"]: n for n in tree["nodes"]}
        dialog = next(n for n in tree["nodes"]
                      if n.get("role", {}).get("value") == "dialog")
        inside, todo = [], list(dialog.get("childIds", []))
        while todo:
            node = nodes.get(todo.pop(0))
            if node is None:
                continue
            if node.get("role", {}).get("value") == "StaticText":
                inside.append(node["name"]["value"])
            todo.extend(node.get("childIds", []))
        self.assertIn("Число витков катушки = 20", inside)
        self.assertIn("OK", inside)
        self.assertEqual(self.node("#MessageOK")[:2], ("button", "OK"))
        self.close_box()


class RequestsTest(PageTestCase):
    """The page asks for nothing but itself, from disk and from a server,
    and runs under its own Content-Security-Policy without a violation."""

    def requested(self):
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def use_once(self, url):
        self.driver.get_log("performance")
        self.open_page(url)
        for field, text in (("Text1", "2"), ("Text2", "3"), ("Text3", "20")):
            self.type_into(field, text)
        self.element("Option2").click()
        self.element("Command1").click()
        self.wait_for_box()
        self.close_box()
        self.assertEqual(self.requested(), [url])
        policy = self.js(
            "return document.querySelector("
            "'meta[http-equiv=\"Content-Security-Policy\"]').content")
        self.assertIn("default-src 'none'", policy)
        self.assertNotIn("unsafe-eval'", policy.replace("wasm-unsafe-eval", ""))
        self.assertNotIn("unsafe-inline", policy)

    def test_from_disk(self):
        self.use_once(PAGE.as_uri())

    def test_from_a_local_server(self):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *arguments, **keywords):
                super().__init__(*arguments, directory=str(PAGE.parent),
                                 **keywords)

            def log_message(self, *arguments):
                pass

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Quiet)
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            self.use_once("http://127.0.0.1:%d/%s"
                          % (server.server_address[1], PAGE.name))
        finally:
            server.shutdown()
            server.server_close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
