"use strict";
// Dates as the Palm records keep them: day numbers from 1 January 1904 (day 0), minutes
// since midnight, and alarms as seconds since 1 January 1904 00:00 on the local clock.
// Browser inputs speak "YYYY-MM-DD", "HH:MM" and "YYYY-MM-DDTHH:MM".
(function (T) {
  const DAY_MS = 86400000;
  const EPOCH = Date.UTC(1904, 0, 1);
  const two = (n) => String(n).padStart(2, "0");
  // The stored day numbers and the conversion utility's dates reach from 1 January 1904 to
  // 31 December 2099; an alarm is an unsigned 32-bit count of seconds.
  const LAST_DAY = 71588;
  const LAST_ALARM = 4294967295;

  // Halves go to the even neighbour, as the conversion utility rounds.
  const roundHalfEven = (x) => {
    const down = Math.floor(x);
    const rest = x - down;
    return rest > 0.5 || (rest === 0.5 && down % 2 !== 0) ? down + 1 : down;
  };

  // An alarm as whole minutes since 1 January 1904: the nearest minute, a half to the even one.
  const alarmMinutes = (seconds) => roundHalfEven(seconds / 60);

  const D = {
    LAST_DAY,
    LAST_ALARM,
    dayNumber(year, month, day) {
      const d = new Date(Date.UTC(2000, month - 1, day));
      d.setUTCFullYear(year); // years below 100 are years, not 19xx
      return Math.round((d.getTime() - EPOCH) / DAY_MS);
    },
    calendarDay(dayNumber) {
      const d = new Date(EPOCH + dayNumber * DAY_MS);
      return { year: d.getUTCFullYear(), month: d.getUTCMonth() + 1, day: d.getUTCDate() };
    },
    dateInRange: (day) => Number.isInteger(day) && day >= 0 && day <= LAST_DAY,
    alarmInRange: (seconds) => Number.isInteger(seconds) && seconds >= 0 && seconds <= LAST_ALARM,
    // "2024-03-14" -> day number; null when empty or not a date. Years of more than four
    // digits are read too, so that they can be refused rather than taken for no date.
    fromInputDate(text) {
      const m = /^(\d{4,6})-(\d{2})-(\d{2})$/.exec(text || "");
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
      const minutes = alarmMinutes(seconds);
      return `${D.toInputDate(Math.floor(minutes / 1440))}T${D.toInputTime(minutes % 1440)}`;
    },
    // What tables and printouts show, as the conversion utility writes it.
    dateText(dayNumber) {
      const { year, month, day } = D.calendarDay(dayNumber);
      return `${two(month)}/${two(day)}/${year}`;
    },
    // Any number of minutes is a time of day: whole days are dropped, both ways.
    timeText(minutes) {
      const m = ((minutes % 1440) + 1440) % 1440;
      const h = Math.floor(m / 60);
      const hour12 = h % 12 === 0 ? 12 : h % 12;
      return `${two(hour12)}:${two(m % 60)}${h < 12 ? "AM" : "PM"}`;
    },
    alarmText(seconds) {
      const minutes = alarmMinutes(seconds);
      return `${D.dateText(Math.floor(minutes / 1440))} ${D.timeText(minutes % 1440)}`;
    },
    // The local clock, now.
    today() { const n = new Date(); return D.dayNumber(n.getFullYear(), n.getMonth() + 1, n.getDate()); },
    nowMinutes() { const n = new Date(); return n.getHours() * 60 + n.getMinutes(); },
    nowSeconds() { return D.today() * 86400 + D.nowMinutes() * 60 + new Date().getSeconds(); },
  };
  // The bounds of the browser's date and alarm inputs.
  D.inputBounds = {
    date: { min: D.toInputDate(0), max: D.toInputDate(LAST_DAY) },
    alarm: { min: D.toInputAlarm(0), max: D.toInputAlarm(LAST_ALARM) },
  };
  T.PalmDates = D;
})(globalThis.Tesr = globalThis.Tesr || {});
