#!/usr/bin/python3
"""Nothing typed is lost in the browser: not on a reload, a closed tab, Back, a second window,
a deletion (which Undo brings back) or a new record left untouched."""

import os
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browsersupport import EXAMPLE, WAIT_SECONDS, ActionsProject, WebTestCase  # noqa: E402


def names(records):
    return [r.get("NAME") for r in records]


class UnsavedTyping(ActionsProject):
    def test_a_reload_and_a_closed_tab_keep_what_was_typed_in_its_record(self):
        self.start()
        b = self.browser
        self.add_records((("alpha", "1"), ("beta", "2")), "2024-01-01")
        b.press("Next")
        b.press("Next")  # beta, the second record
        b.type("QNTY", "22")
        b.reload()
        self.assertEqual((b.value("NAME"), b.value("QNTY")), ("beta", "22"), "the record it was typed in")
        self.assertEqual([r["QNTY"] for r in b.stored()], ["1", "22"])

        # A new record typed into and never saved by a button.
        b.press("New")
        b.type("NAME", "gamma")
        b.reload()
        self.assertEqual(b.value("NAME"), "gamma")
        self.assertEqual(names(b.stored()), ["alpha", "beta", "gamma"])

        # A second tab types into alpha and is closed before anything saves it.
        first = b.driver.current_window_handle
        b.driver.switch_to.new_window("tab")
        b.open(self.page)
        b.press("First")
        b.type("NAME", "alpha, renamed in a closed tab")
        b.driver.close()
        b.driver.switch_to.window(first)
        b.reload()
        self.assertEqual(names(b.stored())[0], "alpha, renamed in a closed tab")

    def test_back_returns_to_the_previous_form_and_leaving_the_application_loses_nothing(self):
        b = self.browser
        b.driver.get("about:blank")  # where Back from the application goes
        self.start()
        self.add("alpha", "1", "2024-01-01")
        b.press("Other")  # saves, then shows the record on the other form
        self.assertEqual((b.title(), b.value("NAME")), ("Other", "alpha"))
        b.type("NOTE", "typed on Other")
        b.driver.back()
        WebDriverWait(b.driver, WAIT_SECONDS).until(lambda d: b.title() == "Records")
        b.settle()
        self.assertEqual(b.value("NAME"), "alpha")
        self.assertEqual(b.stored()[0].get("NOTE"), "typed on Other", "saved as leaving a form saves")
        b.driver.forward()
        WebDriverWait(b.driver, WAIT_SECONDS).until(lambda d: b.title() == "Other")
        b.settle()
        self.assertEqual(b.value("NOTE"), "typed on Other")

        # Back from the first form leaves the application; typing there is kept.
        b.driver.back()
        WebDriverWait(b.driver, WAIT_SECONDS).until(lambda d: b.title() == "Records")
        b.settle()
        b.type("QNTY", "5")
        b.driver.back()
        WebDriverWait(b.driver, WAIT_SECONDS).until(lambda d: d.current_url == "about:blank")
        b.driver.forward()
        b.wait_started()
        b.settle()
        self.assertEqual((b.title(), b.value("QNTY")), ("Records", "5"))
        self.assertEqual(b.stored()[0].get("QNTY"), "5")


class TwoWindows(ActionsProject):
    def test_each_window_saves_only_its_own_changes(self):
        self.start()
        b = self.browser
        self.add_records((("Drill", "1"),), "2024-01-01")
        b.press("First")
        # Two windows side by side: both stay visible, neither hears of the other's saves.
        a = b.driver.current_window_handle
        b.driver.switch_to.new_window("window")
        b.open(self.page)
        other = b.driver.current_window_handle
        self.assertEqual((b.value("NAME"), b.value("QNTY")), ("Drill", "1"))

        b.driver.switch_to.window(a)
        b.type("NAME", "Drill XL")
        b.press("Next")
        b.driver.switch_to.window(other)
        b.type("QNTY", "7")
        b.press("Next")
        self.assertEqual([(r["NAME"], r["QNTY"]) for r in b.stored()], [("Drill XL", "7")])

        # A page that comes back to the front shows what the other stored, and keeps the
        # user's own change (refreshed here as coming to the front does).
        b.type("QNTY", "8")
        b.driver.switch_to.window(a)
        b.type("NAME", "Drill XXL")
        b.press("Next")
        b.driver.switch_to.window(other)
        b.call("await Tesr.app.run(() => Tesr.app.refresh()); return true;")
        self.assertEqual((b.value("NAME"), b.value("QNTY")), ("Drill XXL", "8"))
        b.press("Next")
        self.assertEqual([(r["NAME"], r["QNTY"]) for r in b.stored()], [("Drill XXL", "8")])


class Deleting(ActionsProject):
    def test_undo_brings_a_deleted_record_back_and_a_double_tap_deletes_one(self):
        self.start()
        b = self.browser
        self.add_records((("alpha", "1"), ("beta", "2"), ("gamma", "3")), "2024-02-03")
        b.press("First")
        b.press("Next")  # beta
        ActionChains(b.driver).double_click(b.button("Del")).perform()
        b.settle()
        self.assertEqual(names(b.stored()), ["alpha", "gamma"], "a double tap deletes one record")
        bar = b.driver.find_element(By.CSS_SELECTOR, ".undo-bar")
        self.assertIn("Record deleted.", bar.text)
        bar.find_element(By.TAG_NAME, "button").click()
        b.settle()
        self.assertEqual(b.stored()[1], {"NAME": "beta", "QNTY": "2", "DATE": "02/03/2024", "CALC": "5",
                                         "DDUE": "02/10/2024", "INST": "FALSE"})
        self.assertEqual((b.value("NAME"), b.value("QNTY")), ("beta", "2"))

    def test_del_on_a_new_record_discards_it(self):
        self.start()
        b = self.browser
        self.add_records((("alpha", "1"),), "2024-02-03")
        b.type("NAME", "thrown away")
        b.press("Del")
        self.assertIn("New record discarded.", b.driver.find_element(By.CSS_SELECTOR, ".undo-bar").text)
        b.press("Prev")
        self.assertEqual(names(b.stored()), ["alpha"])
        self.assertEqual(b.value("NAME"), "alpha")
        # Undo brings the typing back, still as a new record.
        b.driver.find_element(By.CSS_SELECTOR, ".undo-bar button").click()
        b.settle()
        self.assertEqual(b.value("NAME"), "thrown away")
        b.press("First")
        self.assertEqual(names(b.stored()), ["alpha", "thrown away"])


class NewRecord(ActionsProject):
    def test_prev_and_next_leave_an_untouched_new_record_for_the_last_and_the_first(self):
        self.start()
        b = self.browser
        self.add_records((("alpha", "1"), ("beta", "1"), ("gamma", "1")), "2024-02-03")
        b.press("Prev")
        self.assertEqual(b.value("NAME"), "gamma")
        b.press("New")
        b.press("Next")
        self.assertEqual(b.value("NAME"), "alpha")
        self.assertEqual(len(b.stored()), 3, "nothing stored for the untouched new records")


class ExampleOnAPhone(WebTestCase):
    size = (400, 800)

    def test_the_example_keeps_everything_through_reload_back_two_windows_and_undo(self):
        b = self.browser
        b.emulate_phone(360, 640)
        page = self.generated(EXAMPLE)
        self.assertEqual(b.open(page), "ready")
        for name in ("Cordless drill", "Ladder"):
            b.type("NAME", name)
            b.type("QNTY", "1")
            b.press("New")
        b.press("Next")  # the first item
        b.type("QNTY", "3")
        b.reload()
        self.assertEqual((b.value("NAME"), b.value("QNTY")), ("Cordless drill", "3"))

        b.press("Loans")
        self.assertEqual(b.title(), "Loans")
        b.type("LEND", "Ann")
        b.driver.back()
        WebDriverWait(b.driver, WAIT_SECONDS).until(lambda d: b.title() == "Items")
        b.settle()
        self.assertEqual(b.stored("InvLoans")[0].get("LEND"), "Ann")

        first = b.driver.current_window_handle
        b.driver.switch_to.new_window("tab")
        b.emulate_phone(360, 640)
        b.open(page)
        b.type("NAME", "Cordless drill 18V")
        b.press("Next")
        b.driver.switch_to.window(first)
        b.type("QNTY", "4")
        b.press("Next")
        self.assertEqual([(r["NAME"], r["QNTY"]) for r in b.stored("InvItems")],
                         [("Cordless drill 18V", "4"), ("Ladder", "1")])

        b.press("Del")  # Ladder
        WebDriverWait(b.driver, WAIT_SECONDS).until(
            expected_conditions.element_to_be_clickable((By.CSS_SELECTOR, ".undo-bar button"))).click()
        b.settle()
        self.assertEqual([r["NAME"] for r in b.stored("InvItems")], ["Cordless drill 18V", "Ladder"])
        self.assertEqual(b.severe_log(), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
