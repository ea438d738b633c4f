#!/usr/bin/python3
"""The calculator's web page in real browsers, used as a person uses it.

One suite, run in each engine (browsers.py): Chromium, Firefox ESR and
WebKit, each driven through its own WebDriver with real key presses and
clicks that go through the browser's own input pipeline; what a screen
reader gets is read from Chromium's accessibility tree. What the page must
show comes from the shared design (written out by coil_design_facts) and
from the native build's calculation (coil_outcome_table), never from the
page itself. A check an engine cannot make is skipped with its reason.

  page_test.py ENGINE [unittest arguments, e.g. a test class's name]

ENGINE: chromium, firefox or webkit. Environment: COIL_WEB_PAGE (the page),
COIL_DESIGN_FACTS (the design as JSON), COIL_NATIVE_OUTCOME_TABLE (the
native build's outcome table tool).
"""

import http.server
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import browsers
from browsers import BACKSPACE, DOWN, ENTER, ESCAPE, SHIFT_TAB, TAB, \
    Unsupported

ENGINE = sys.argv.pop(1) if len(sys.argv) > 1 else "chromium"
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


class PageTestCase(unittest.TestCase):
    """One browser for the class; each test opens the page afresh."""

    width, height, phone = 800, 600, False

    @classmethod
    def setUpClass(cls):
        cls.page = browsers.start(ENGINE, cls.width, cls.height, cls.phone)

    @classmethod
    def tearDownClass(cls):
        cls.page.quit()

    def open_page(self, url=None):
        self.page.open(url or PAGE.as_uri())

    def tearDown(self):
        # A console error, an uncaught error or a policy violation fails any
        # test, wherever the engine lets the test see them.
        self.assertEqual(self.page.problems(), [])

    def needs(self, call, *arguments):
        try:
            return call(*arguments)
        except Unsupported as reason:
            self.skipTest("%s: %s" % (ENGINE, reason))

    # --- Reading the page -------------------------------------------------

    def js(self, script, *arguments):
        return self.page.js(script, *arguments)

    def prop(self, element_id, name):
        return self.js("return document.getElementById(arguments[0])"
                       "[arguments[1]]", element_id, name)

    def visible(self, element_id):
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return e.checkVisibility ? e.checkVisibility() :"
                       " e.getClientRects().length > 0;", element_id)

    def focused_id(self):
        return self.js("return document.activeElement.id")

    def box_open(self):
        return self.js("return document.getElementById('MessageBox').open")

    def wait_for_box(self):
        browsers.wait_until(self.box_open, WAIT)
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
        self.page.keys(*keys)

    def click(self, element_id):
        self.page.click(element_id)

    def type_into(self, element_id, text):
        """Types text the way a paste or an input method enters it: one
        insertion through the browser's editing pipeline."""
        self.click(element_id)
        # WebKit's driver may answer the click before the field has the
        # keyboard.
        browsers.wait_until(lambda: self.focused_id() == element_id, WAIT)
        if text:
            self.page.insert(text)

    def close_box(self, key=ENTER):
        self.keys(key)
        browsers.wait_until(lambda: not self.box_open(), WAIT)


class TypicalRequestTest(PageTestCase):
    """The typical request by keyboard alone, and the window's behaviour."""

    def test_typical_request_by_keyboard(self):
        self.open_page()
        self.assertEqual(self.focused_id(), "Text1")
        self.keys("2", TAB, "3", TAB)
        self.assertEqual(self.focused_id(), "Text3")
        # Into the option group, and Down moves to and sets the second option.
        self.keys(TAB)
        self.assertEqual(self.focused_id(), "Option1")
        self.keys(DOWN)
        self.assertEqual(self.focused_id(), "Option2")
        self.assertEqual(self.prop("Label4", "textContent"),
                         TURNS_PROMPT)
        self.keys(SHIFT_TAB)
        self.assertEqual(self.focused_id(), "Text3")
        self.keys("20", ENTER)
        title, text = self.wait_for_box()
        self.assertEqual(title, "Результаты расчёта: ")
        self.assertEqual(text, "Индуктивность катушки = 4,102564102564102 мкГн"
                         "\rЧисло витков катушки = 20\rДиаметр провода = 1,5 мм")
        self.assertEqual(self.focused_id(), "MessageOK")
        self.close_box(ENTER)
        # The keyboard is back where it was, and every field kept its text.
        self.assertEqual(self.focused_id(), "Text3")
        self.assertEqual([self.prop(i, "value")
                          for i in ("Text1", "Text2", "Text3")],
                         ["2", "3", "20"])

        # Typing on: a hundred thousand turns, whose results are written out
        # as people read them, «100000» and «0,0003», not «1e+05».
        self.keys(BACKSPACE, BACKSPACE, "100000", ENTER)
        self.assertEqual(self.wait_for_box()[1],
                         "Индуктивность катушки = 102564102,56410256 мкГн"
                         "\rЧисло витков катушки = 100000"
                         "\rДиаметр провода = 0,0003 мм")
        self.close_box(ENTER)
        self.assertEqual(self.focused_id(), "Text3")

        # On from the option group: the two buttons, then out of the window.
        self.keys(TAB, TAB)
        self.assertEqual(self.focused_id(), "Command1")
        self.keys(ENTER)
        self.wait_for_box()
        self.close_box(ESCAPE)
        self.assertEqual(self.focused_id(), "Command1")
        self.keys(TAB)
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
            self.keys(TAB)
            visited.append("group" if self.focused_id() in OPTIONS
                           else self.focused_id())
        self.assertEqual(visited, expected)
        self.assertEqual(expected, ["Text1", "Text2", "Text3", "group",
                                    "Command1", "Command2"])

    def test_options_are_one_group_and_write_their_prompt(self):
        self.open_page()
        self.assertEqual(self.prop("Label4", "textContent"),
                         "")
        self.type_into("Text3", "10")
        for name, prompt in (("Option1", INDUCTANCE_PROMPT),
                             ("Option2", TURNS_PROMPT),
                             ("Option1", INDUCTANCE_PROMPT),
                             ("Option1", INDUCTANCE_PROMPT)):
            self.click(name)
            self.assertEqual(
                self.prop("Label4", "textContent"), prompt)
            checked = [self.prop(o, "checked") for o in OPTIONS]
            self.assertEqual(checked, [o == name for o in OPTIONS])
            self.assertEqual(self.prop("Text3", "value"), "10")
        # Both prompts begin with a Latin B, as the calculation compares.
        self.assertTrue(INDUCTANCE_PROMPT.startswith("B"))

    def test_click_and_enter_on_the_button_calculate(self):
        self.open_page()
        # No option yet: the failure box, at a click.
        self.click("Command1")
        self.assertEqual(self.wait_for_box(), [DESIGN["failure_title"],
                                               DESIGN["failure_text"]])
        self.close_box(ESCAPE)
        self.assertEqual(self.focused_id(), "Command1")
        for field, text in (("Text1", "1"), ("Text2", "1"), ("Text3", "10")):
            self.type_into(field, text)
        self.click("Option1")
        self.click("Command1")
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
        self.click("Command1")
        self.wait_for_box()
        # While the box is up the window takes no input.
        self.assertTrue(self.js(
            "return document.getElementById('Vorlet').matches(':modal') || "
            "document.getElementById('MessageBox').matches(':modal')"))
        self.keys("7")
        self.assertEqual(self.prop("Text1", "value"), "")
        self.close_box()

    def test_press_before_the_module_is_ready_is_answered(self):
        # Hold back the module's start until the test lets it go: the
        # loader's factory, which the page's script defines, waits for it.
        held = self.needs(self.page.add_script, """
                const gate = new Promise((r) => { window.releaseCore = r; });
                let factory;
                Object.defineProperty(window, 'CoilCore', {
                  configurable: true,
                  set(f) { factory = f; },
                  get() { return (...a) => gate.then(() => factory(...a)); },
                });""")
        try:
            self.open_page()
            for field, text in (("Text1", "2"), ("Text2", "3"),
                                ("Text3", "20")):
                self.type_into(field, text)
            self.click("Option2")
            self.click("Command1")
            time.sleep(0.5)
            self.assertFalse(self.box_open())
            self.js("window.releaseCore()")
            self.assertTrue(self.wait_for_box()[1].startswith(
                "Индуктивность катушки = 4,102564102564102 мкГн"))
            self.close_box()
        finally:
            self.page.remove_script(held)


class NoWebAssemblyTest(PageTestCase):
    """A browser that runs no WebAssembly says so on the page at once, and
    a correct request never gets the failure box."""

    def test_correct_request_is_told_the_browser_cannot_calculate(self):
        for way, script in browsers.WITHOUT_WEBASSEMBLY.items():
            with self.subTest(webassembly=way):
                held = self.needs(self.page.add_script, script)
                try:
                    self.told_at_once_and_at_each_press()
                finally:
                    self.page.remove_script(held)

    def told_at_once_and_at_each_press(self):
        self.open_page()
        browsers.wait_until(lambda: self.visible("NoCalculation"), WAIT)
        notice = self.prop("NoCalculation", "textContent")
        self.assertIn("браузер", notice)
        self.assertIn("WebAssembly", notice)
        self.assertIn("другом браузере", notice)
        # A screen reader says it as it appears.
        self.assertEqual(self.js(
            "return document.getElementById('NoCalculation')"
            ".getAttribute('role')"), "alert")
        # The typical request, by keyboard, then by click.
        self.assertEqual(self.focused_id(), "Text1")
        self.keys("2", TAB, "3", TAB)
        self.click("Option2")
        self.type_into("Text3", "20")
        self.keys(ENTER)
        for press in (lambda: None, lambda: self.click("Command1")):
            press()
            browsers.wait_until(
                lambda: self.focused_id() == "NoCalculation", WAIT)
            time.sleep(0.3)
            self.assertFalse(self.box_open())
            self.assertTrue(self.visible("Vorlet"))
            # Nothing typed is lost.
            self.assertEqual([self.prop(i, "value")
                              for i in ("Text1", "Text2", "Text3")],
                             ["2", "3", "20"])
        # The page's one warning, for whoever looks at the console: the
        # notice and why.
        for problem in self.page.problems():
            self.assertIn("WebAssembly", problem)


class ExitTest(PageTestCase):
    """Выход ends the program as far as a page can."""

    def test_exit_closes_a_tab_the_script_opened(self):
        self.open_page()
        opener = self.page.current()
        self.js("window.open(arguments[0], 'calculator')", PAGE.as_uri())
        browsers.wait_until(lambda: len(self.page.handles()) == 2, WAIT)
        calculator = [h for h in self.page.handles() if h != opener][0]
        self.page.switch(calculator)
        # The new tab shows about:blank, complete at once, before the page.
        def loaded():
            try:
                return self.js("return document.readyState === 'complete' &&"
                               " !!document.getElementById('Text1')")
            except Exception:  # the blank document going while asked
                return False
        browsers.wait_until(loaded, WAIT)
        self.type_into("Text1", "unfinished")
        self.click("Command2")
        browsers.wait_until(lambda: self.page.handles() == [opener], WAIT)
        self.page.switch(opener)

    def test_exit_in_a_tab_the_user_opened_ends_the_window(self):
        # A tab the user opened: a script may not close it.
        self.page.open_as_user(PAGE.as_uri())
        self.type_into("Text1", "unfinished")
        self.click("Command2")
        self.assertFalse(self.visible("Vorlet"))
        self.assertTrue(self.visible("Ended"))
        self.assertEqual(self.focused_id(), "Ended")
        self.assertEqual(self.prop("Text1", "value"), "unfinished")
        # The browser's own warning that it kept the tab is no fault.
        self.page.problems()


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
                    self.click(PROMPT_OF[request["prompt"]])
                self.click("Command1")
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
                self.click("Option2")
                for field, text in (("Text1", diameter), ("Text2", length),
                                    ("Text3", known)):
                    self.type_into(field, text)
                started = time.monotonic()
                self.click("Command1")
                self.assertTrue(self.wait_for_box()[1].startswith(expected))
                print("a 200,000-character field answered in %.0f ms"
                      % (1000 * (time.monotonic() - started)))
                self.close_box()
                # Nothing the user typed was lost.
                self.assertEqual(
                    len(self.prop("Text3", "value")),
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
        self.assertEqual(self.js("return document.title"), DESIGN["caption"])
        self.assertEqual(self.js(
            "return document.getElementById('Caption').innerText"),
            DESIGN["caption"])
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
        if self.js("return window.innerWidth") != self.width:
            print("%s: the column at %d px, the narrowest window it allows"
                  % (ENGINE, self.js("return window.innerWidth")))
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
                    self.assertGreaterEqual(float(self.js(
                        "return parseFloat(getComputedStyle("
                        "document.getElementById(arguments[0])).fontSize)",
                        name)), 16)
                    self.assertEqual(self.prop(name, "inputMode"), "decimal")
                previous_bottom = bottom

    def test_typical_request_by_touch(self):
        self.open_page()
        for field, text in (("Text1", "2"), ("Text2", "3"), ("Text3", "20")):
            self.type_into(field, text)
        self.click("Option2")
        self.click("Command1")
        self.assertTrue(self.wait_for_box()[1].endswith("1,5 мм"))
        self.click("MessageOK")


class ScreenReaderTest(PageTestCase):
    """What Chromium hands a screen reader, before a choice, after each
    option and with the box open."""

    def cdp(self, command, parameters):
        return self.needs(self.page.cdp, command, parameters)

    def node(self, selector):
        document = self.cdp("DOM.getDocument", {"depth": 0})
        found = self.cdp("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": selector})
        tree = self.cdp("Accessibility.getPartialAXTree", {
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
                             ("radio", CONTROLS[name]["text"],
                              option["description"]))
        for button in ("Command1", "Command2"):
            self.assertEqual(self.node("#" + button),
                             ("button", CONTROLS[button]["text"], ""))
        self.assertTrue(text1 and text2 and text3)

        for name, option in OPTIONS.items():
            with self.subTest(option=name):
                self.click(name)
                role, spoken, _ = self.node("#Text3")
                self.assertEqual((role, spoken), ("textbox", option["spoken"]))
                self.assertTrue(spoken.startswith("В"))  # Cyrillic
                # What the eye sees keeps the Latin B the calculation wants.
                self.assertEqual(
                    self.prop("Label4", "textContent"),
                    option["prompt"])

        self.click("Command1")
        self.wait_for_box()
        role, name, description = self.node("#MessageBox")
        self.assertEqual((role, name), ("dialog", "Результаты расчёта:"))
        self.assertTrue(description.startswith("Индуктивность катушки = "))
        tree = self.cdp("Accessibility.getFullAXTree", {})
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
        role, name, description = self.node("#MessageOK")
        self.assertEqual((role, name), ("button", "OK"))
        # Read with the button, where the box itself is not read afresh.
        self.assertTrue(description.startswith(
            "Результаты расчёта: Индуктивность катушки = "), description)
        self.close_box()


class RequestsTest(PageTestCase):
    """The page asks for nothing but itself, from disk and from a server,
    and runs under its own Content-Security-Policy without a violation."""

    def use_once(self, url):
        self.open_page(url)
        for field, text in (("Text1", "2"), ("Text2", "3"), ("Text3", "20")):
            self.type_into(field, text)
        self.click("Option2")
        self.click("Command1")
        self.wait_for_box()
        self.close_box()
        policy = self.js(
            "return document.querySelector("
            "'meta[http-equiv=\"Content-Security-Policy\"]').content")
        self.assertIn("default-src 'none'", policy)
        self.assertNotIn("unsafe-eval'", policy.replace("wasm-unsafe-eval", ""))
        self.assertNotIn("unsafe-inline", policy)

    def requests_beside(self, url):
        """What the browser reports it asked for, but the page itself and
        the icon it carries as a data: URL (which asks no one)."""
        return [u for u in self.needs(self.page.requests)
                if u != url and not u.startswith("data:")]

    def test_from_disk(self):
        url = PAGE.as_uri()
        self.needs(self.page.requests)
        self.use_once(url)
        self.assertEqual(self.requests_beside(url), [])

    def test_from_a_local_server(self):
        asked = []

        class Quiet(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *arguments, **keywords):
                super().__init__(*arguments, directory=str(PAGE.parent),
                                 **keywords)

            def log_message(self, *arguments):
                asked.append(self.path)

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Quiet)
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        url = "http://127.0.0.1:%d/%s" % (server.server_address[1], PAGE.name)
        try:
            self.use_once(url)
        finally:
            server.shutdown()
            server.server_close()
        # The server was asked for the page alone, whatever the engine
        # reports; where it reports its requests, it made no other.
        self.assertEqual(asked, ["/" + PAGE.name])
        try:
            self.assertEqual([u for u in self.page.requests()
                              if u != url and not u.startswith("data:")], [])
        except Unsupported as reason:
            print("%s: only the server's count: %s" % (ENGINE, reason))

if __name__ == "__main__":
    unittest.main(verbosity=2)
