"use strict";
// Loads the browser runtime's pure parts into node, as the page loads them: in order, into
// one shared namespace.
const path = require("node:path");

const folder = process.env.WEBRUNTIME_DIR || path.join(__dirname, "..", "..", "webruntime");
for (const file of ["bytes.js", "palmtext.js", "palmdatabase.js", "formresource.js", "resources.js", "palmdates.js",
                    "recordlayout.js", "inputlimits.js", "recorddocument.js", "fieldmerge.js", "expression.js", "missingrevisions.js",
                    "recordstore.js",
                    "conflicts.js", "pdbfile.js", "inkcontrol.js", "calculations.js"])
  require(path.join(folder, file));

module.exports = globalThis.Tesr;
