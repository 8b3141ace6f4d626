"use strict";
// Dates as the Palm records keep them: day numbers from 1 January 1904 (day 0), minutes
// since midnight, and alarms as seconds since 1 January 1904 00:00 on the local clock.
// Browser inputs speak "YYYY-MM-DD", "HH:MM" and "YYYY-MM-DDTHH:MM".
(function (T) {
  const DAY_MS = 86400000;
  const EPOCH = Date.UTC(1904, 0, 1);
  const two = (n) => String(n).padStart(2, "0");

  const D = {
    dayNumber(year, month, day) { return Math.round((Date.UTC(year, month - 1, day) - EPOCH) / DAY_MS); },
    calendarDay(dayNumber) {
      const d = new Date(EPOCH + dayNumber * DAY_MS);
      return { year: d.getUTCFullYear(), month: d.getUTCMonth() + 1, day: d.getUTCDate() };
    },
    // "2024-03-14" -> day number; null when empty or not a date.
    fromInputDate(text) {
      const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text || "");
      return m ? D.dayNumber(+m[1], +m[2], +m[3]) : null;
    },
    toInputDate(dayNumber) {
      const { year, month, day } = D.calendarDay(dayNumber);
      return `${String(year).padStart(4, "0")}-${two(month)}-${two(day)}`;
    },
    fromInputTime(text) {
      const m = /^(\d{2}):(\d{2})/.exec(text || "");
      return m ? +m[1] * 60 + +m[2] : null;
    },
    toInputTime(minutes) { return `${two(Math.floor(minutes / 60) % 24)}:${two(minutes % 60)}`; },
    fromInputAlarm(text) {
      const [date, time] = (text || "").split("T");
      const day = D.fromInputDate(date);
      const minutes = D.fromInputTime(time);
      return day === null || minutes === null ? null : day * 86400 + minutes * 60;
    },
    toInputAlarm(seconds) {
      return `${D.toInputDate(Math.floor(seconds / 86400))}T${D.toInputTime(Math.floor((seconds % 86400) / 60))}`;
    },
    // What tables and printouts show, as the conversion utility writes it.
    dateText(dayNumber) {
      const { year, month, day } = D.calendarDay(dayNumber);
      return `${two(month)}/${two(day)}/${year}`;
    },
    timeText(minutes) {
      const h = Math.floor(minutes / 60) % 24;
      const hour12 = h % 12 === 0 ? 12 : h % 12;
      return `${two(hour12)}:${two(minutes % 60)}${h < 12 ? "AM" : "PM"}`;
    },
    alarmText(seconds) {
      return `${D.dateText(Math.floor(seconds / 86400))} ${D.timeText(Math.floor((seconds % 86400) / 60))}`;
    },
    // The local clock, now.
    today() { const n = new Date(); return D.dayNumber(n.getFullYear(), n.getMonth() + 1, n.getDate()); },
    nowMinutes() { const n = new Date(); return n.getHours() * 60 + n.getMinutes(); },
    nowSeconds() { return D.today() * 86400 + D.nowMinutes() * 60 + new Date().getSeconds(); },
  };
  T.PalmDates = D;
})(globalThis.Tesr = globalThis.Tesr || {});
