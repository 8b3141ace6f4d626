#!/usr/bin/python3
"""What the inputs of a generated web application take: long pastes, dates outside the range
a record keeps, characters outside the handheld's character set, and calculated fields that
cannot be worked out. Nothing is stored other than the user sees."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browsersupport import ActionsProject  # noqa: E402


class LongTexts(ActionsProject):
    def test_a_long_paste_is_cut_to_the_field_and_the_record_stays_whole(self):
        self.start()
        b = self.browser
        self.add("x", "1", "2024-03-14")
        b.paste("NAME", "N" * 70000)
        self.assertEqual(len(b.value("NAME")), 2040)
        self.assertIn("holds at most 2,040 characters", b.notice())
        b.press("New")
        [record] = b.stored()
        self.assertEqual((len(record["NAME"]), record["QNTY"], record["DATE"]), (2040, "1", "03/14/2024"))

    def test_a_record_too_large_is_refused_and_nothing_is_written(self):
        self.start()
        b = self.browser
        self.add_records((("kept", "1"),), "2024-03-14")
        b.press("First")
        # Something that passes by the input's checks (a script, say) fills the field.
        b.driver.execute_script("const e = arguments[0]; e.value = 'y'.repeat(70000);"
                                "e.dispatchEvent(new Event('change', {bubbles: true}));", b.field("NAME"))
        b.press("Next")
        self.assertIn("This record needs 70,", b.notice())
        self.assertIn("nothing of it was stored", b.notice())
        self.assertEqual(b.stored(), [{"NAME": "kept", "QNTY": "1", "DATE": "03/14/2024", "CALC": "3",
                                       "DDUE": "03/21/2024", "INST": "FALSE"}])
        self.assertEqual(len(b.value("NAME")), 70000, "the form still shows it, for the user to shorten")


class Characters(ActionsProject):
    def test_characters_the_handheld_lacks_are_refused_where_they_are_typed(self):
        self.start()
        b = self.browser
        b.type("NAME", "\u0141\u00f3d\u017a \u20ac5")
        self.assertEqual(b.value("NAME"), "\u00f3d \u20ac5")
        # Typed one by one, each refused character is named; the last one stays on the screen.
        self.assertIn('"\u017a" is not in the handheld\'s character set, so it was left out', b.notice())
        b.press("New")
        self.assertEqual(b.stored()[0]["NAME"], "\u00f3d \u20ac5")


class Dates(ActionsProject):
    def test_dates_outside_the_range_are_refused_and_calculations_leaving_it_are_marked(self):
        self.start()
        b = self.browser
        date = b.field("DATE")
        self.assertEqual((date.get_attribute("min"), date.get_attribute("max")), ("1904-01-01", "2099-12-31"))
        self.add("old", "1", "2024-03-14")
        b.set_value("DATE", "1850-06-01")
        self.assertEqual(b.value("DATE"), "2024-03-14")
        self.assertIn("06/01/1850 lies outside the dates a record keeps (01/01/1904 to 12/31/2099)", b.notice())

        b.set_value("DATE", "2099-12-30")  # the due date, a week later, lies beyond 2099
        self.assertEqual(b.value("DDUE"), "#?")
        self.assertIn("01/06/2100 lies outside", b.field("DDUE").get_attribute("title"))
        b.press("New")
        [record] = b.stored()
        self.assertEqual(record["DATE"], "12/30/2099")
        self.assertNotIn("DDUE", record, "a calculation that leaves the range stores nothing")

    def test_alarm_inputs_are_bounded_and_round_to_the_nearest_minute(self):
        self.start()
        b = self.browser
        b.press("Lists")
        alarm = b.field("ALRM")
        self.assertEqual((alarm.get_attribute("min"), alarm.get_attribute("max")), ("1904-01-01T00:00", "2040-02-06T06:28"))
        b.set_value("ALRM", "2040-02-06T06:29")
        self.assertEqual(b.value("ALRM"), "")
        self.assertIn("lies outside the alarms a record keeps", b.notice())
        # An alarm stored with seconds elsewhere: 10:30:31 on 4 July 2003.
        b.call("const c = Tesr.app.collection;"
               "await c.update(null, () => Tesr.encodeRecord([{ name: 'ALRM', type: 6, data: Tesr.encodeValue(6, 3140159431) }]));"
               "await Tesr.app.run(() => Tesr.app.switchTo(Tesr.app.view.form.formId)); return true;")
        self.assertEqual(b.value("ALRM"), "2003-07-04T10:31")


class Equations(ActionsProject):
    def test_long_ids_and_times_before_midnight_are_worked_out_or_marked_with_a_reason(self):
        self.start()
        b = self.browser
        self.add("x", "3", "2024-03-14")
        self.assertEqual(b.value("BADC"), "#?", "QNTYX is not QNTY")
        b.field("BADC").click()
        self.assertIn("BADC: This equation cannot be worked out: QNTYX is no field ID", b.notice())
        b.press("New")
        b.press("Lists")
        b.set_value("TIME", "00:30")
        self.assertEqual(b.value("TCAL"), "11:00PM", "TIME - 90, the evening before")


if __name__ == "__main__":
    unittest.main(verbosity=2)
