"use strict";
// Export and Import: a database of the application as a Palm record database file (.pdb),
// the file a handheld's HotSync leaves on the desktop and the conversion utility reads.
(function (T) {
  const PALM_EPOCH_SECONDS = 2082844800; // 1 January 1904 to 1 January 1970

  function palmTimeNow() {
    const now = new Date();
    return Math.floor(now.getTime() / 1000) - now.getTimezoneOffset() * 60 + PALM_EPOCH_SECONDS;
  }

  T.exportDatabase = function (database, collection) {
    const records = collection.records.map((r) => r.bytes);
    return T.writeRecordDatabase({ ...database, now: palmTimeNow() }, records);
  };

  // The records of a .pdb that belongs to `databases` (matched by name, type and creator):
  // { database, records }; throws DamagedFile with a sentence for the user otherwise.
  T.importDatabase = function (bytes, databases) {
    const { header, records } = T.readRecordDatabase(bytes);
    const database = databases.find((d) => d.name === header.name && d.type === header.type && d.creator === header.creator);
    if (!database)
      throw new T.DamagedFile(`the database "${header.name}" (type ${T.codeText(header.type)}, creator ` +
                              `${T.codeText(header.creator)}) does not belong to this application`);
    const checked = records.map((record, i) => {
      try {
        const fields = T.decodeRecord(record);
        return record.slice(0, fields.size);
      } catch (e) {
        throw new T.DamagedFile(`record ${i + 1}: ${e.message}`);
      }
    });
    return { database, records: checked };
  };

  T.download = function (bytes, fileName) {
    const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  };
})(globalThis.Tesr = globalThis.Tesr || {});
