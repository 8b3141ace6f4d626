#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <string>

#include "palmdb/result.h"

namespace converter {

// How a text file holds its characters. A Palm record holds one byte per character, in
// Windows-1252. SingleByte text carries those bytes as they are; Utf8 text is turned into
// them on the way in and back on the way out.
enum class TextEncoding { SingleByte, Utf8 };

// Appends a value's Palm bytes to `text` as the text file holds them. The five bytes that
// Windows-1252 leaves undefined become the control characters of the same number, so that
// every byte comes back as itself.
void AppendAsText(QByteArrayView palmBytes, TextEncoding encoding, std::string& text);

// The Palm bytes of a value read from a text file. Fails, with a sentence naming it, at the
// first character Windows-1252 cannot hold or at bytes that are no UTF-8 character.
palmdb::Result<QByteArray> PalmBytesOf(QByteArrayView text, TextEncoding encoding);

} // namespace converter
