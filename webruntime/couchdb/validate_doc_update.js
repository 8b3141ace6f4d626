function (newDoc, oldDoc, userCtx, secObj) {
  // CouchDB runs this before it stores any document of the application's database, whether a
  // browser or another tool sends it. It lets through only records of this application, as the
  // web runtime writes them, and only from members of the database. Written for every
  // JavaScript engine CouchDB 3 may use, the oldest included: no arrow functions, no let.

  // The application's databases, and for each known field the field types its forms store;
  // filled in when the web application is generated.
  var application = @APPLICATION@;
  // A field's length is a 16-bit count; a whole record holds what the web runtime lets it.
  var FIELD_BYTES = 65535;
  var RECORD_BYTES = 65505;
  var typeCodes = { AlphaNum: 0, Boolean: 1, Date: 2, Time: 3, DigInk: 5, Alarm: 6 };
  var typeNames = { 0: "AlphaNum", 1: "Boolean", 2: "Date", 3: "Time", 5: "DigInk", 6: "Alarm" };
  // The characters of the handheld's code page (Windows-1252, its five holes kept as themselves);
  // texts have no zero character, IDs may.
  var HIGH = "\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d\u017d\u008f" +
             "\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178";
  var CODE_PAGE = new RegExp("^[\\u0001-\\u007f\\u00a0-\\u00ff" + HIGH + "]*$");
  var ID = new RegExp("^[\\u0000-\\u007f\\u00a0-\\u00ff" + HIGH + "]{0,4}$");
  var PLAIN_NUMBER = /^-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$/;
  var BASE64 = /^([A-Za-z0-9+\/]{4})*([A-Za-z0-9+\/]{2}==|[A-Za-z0-9+\/]{3}=)?$/;

  function refuse(why) { throw({ forbidden: why }); }
  function own(object, key) { return Object.prototype.hasOwnProperty.call(object, key); }
  function contains(list, item) {
    for (var i = 0; list && i < list.length; ++i) if (list[i] === item) return true;
    return false;
  }
  function listed(group, name, roles) {
    if (!group) return false;
    if (name !== null && contains(group.names, name)) return true;
    for (var i = 0; i < roles.length; ++i) if (contains(group.roles, roles[i])) return true;
    return false;
  }
  function keysOnly(object, allowed) {
    for (var key in object) if (own(object, key) && !contains(allowed, key)) return key;
    return null;
  }

  // Who writes. A database without members is open to everyone, as CouchDB itself treats it.
  var roles = userCtx.roles || [];
  var admin = contains(roles, "_admin") || listed(secObj.admins, userCtx.name, roles);
  var members = secObj.members || {};
  var open = !(members.names && members.names.length) && !(members.roles && members.roles.length);
  if (!admin && !open && !listed(members, userCtx.name, roles)) {
    if (userCtx.name === null) throw({ unauthorized: "Sign in to change the records of this database." });
    refuse("Only members of this database may change its records.");
  }
  if (newDoc._id.indexOf("_design/") === 0) {
    if (!admin) refuse("Only administrators may change the design of this database.");
    return;
  }
  var meta = ["_id", "_rev", "_revisions", "_deleted"];
  if (newDoc._deleted === true && keysOnly(newDoc, meta) === null) return;

  // What the document is.
  var extra = keysOnly(newDoc, meta.concat(["database", "fields"]));
  if (extra !== null) refuse("A record holds nothing but its database and fields, not \"" + extra + "\".");
  var database = own(application.databases, newDoc.database) ? application.databases[newDoc.database] : null;
  if (typeof newDoc.database !== "string" || database === null)
    refuse("The document names no database of " + application.name + ".");
  if (Object.prototype.toString.call(newDoc.fields) !== "[object Array]") refuse("The document has no list of fields.");

  function dayOf(text) {
    var m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
    if (!m) return -1;
    var date = new Date(Date.UTC(+m[1], +m[2] - 1, +m[3]));
    if (date.getUTCFullYear() !== +m[1] || date.getUTCMonth() !== +m[2] - 1 || date.getUTCDate() !== +m[3]) return -1;
    return Math.round((date.getTime() - Date.UTC(1904, 0, 1)) / 86400000);
  }
  function minutesOf(text) {
    var m = /^(\d{2}):(\d{2})$/.exec(text);
    return m && +m[1] < 24 && +m[2] < 60 ? +m[1] * 60 + +m[2] : -1;
  }
  function base64Length(text) {
    if (typeof text !== "string" || !BASE64.test(text)) return -1;
    return text.length / 4 * 3 - (text.charAt(text.length - 2) === "=" ? 2 : text.charAt(text.length - 1) === "=" ? 1 : 0);
  }
  function isText(value) { return typeof value === "string" && CODE_PAGE.test(value); }
  function isAlarm(value) {
    var m = typeof value === "string" ? /^(.{10})T(\d{2}:\d{2})(?::(\d{2}))?$/.exec(value) : null;
    if (!m || dayOf(m[1]) < 0 || minutesOf(m[2]) < 0 || (m[3] !== undefined && +m[3] > 59)) return false;
    return dayOf(m[1]) * 86400 + minutesOf(m[2]) * 60 + +(m[3] || 0) <= 4294967295;
  }

  // The stored length of a value of a field type, -1 when the value is not one of that type.
  var lengthOf = {
    AlphaNum: function (value) {
      if (typeof value === "number") return isFinite(value) && PLAIN_NUMBER.test(String(value)) ? String(value).length + 1 : -1;
      return isText(value) ? value.length + 1 : -1;
    },
    Boolean: function (value) { return value === true ? 5 : value === false ? 4 : -1; },
    Date: function (value) { return typeof value === "string" && dayOf(value) >= 0 ? 4 : -1; },
    Time: function (value) { return typeof value === "string" && minutesOf(value) >= 0 ? 4 : -1; },
    Alarm: function (value) { return value === null ? 0 : isAlarm(value) ? 4 : -1; },
    DigInk: base64Length
  };

  var size = 2;
  for (var i = 0; i < newDoc.fields.length; ++i) {
    var field = newDoc.fields[i];
    var where = "Field " + (i + 1) + " of the record";
    if (field === null || typeof field !== "object" || Object.prototype.toString.call(field) === "[object Array]")
      refuse(where + " is not an object.");
    extra = keysOnly(field, ["id", "type", "value", "bytes"]);
    if (extra !== null) refuse(where + " holds \"" + extra + "\", which no field has.");
    if (typeof field.id !== "string" || !ID.test(field.id))
      refuse(where + " has no ID of at most four characters.");
    where = "The field " + field.id;
    var code = typeof field.type === "string" && own(typeCodes, field.type) ? typeCodes[field.type] : field.type;
    if (typeof code !== "number" || code % 1 !== 0 || code < -32768 || code > 32767)
      refuse(where + " has no field type.");
    var type = own(typeNames, code) ? typeNames[code] : "AlphaNum";
    var known = own(database.fields, field.id) ? database.fields[field.id] : null;
    if (known !== null && !contains(known, type))
      refuse(where + " is " + known.join(" or ") + " in " + newDoc.database + ", not " + type + ".");
    var hasValue = own(field, "value"), hasBytes = own(field, "bytes");
    if (hasValue === hasBytes) refuse(where + " needs either a value or bytes.");
    var length = hasBytes ? base64Length(field.bytes) : lengthOf[type](field.value);
    if (length < 0) refuse(where + " holds no value of its type " + type + ".");
    if (length > FIELD_BYTES) refuse(where + " holds " + length + " bytes, more than the " + FIELD_BYTES + " a field can hold.");
    size += 8 + length + length % 2;
  }
  if (size > RECORD_BYTES) refuse("The record takes " + size + " bytes, more than the " + RECORD_BYTES + " a record can hold.");
}
