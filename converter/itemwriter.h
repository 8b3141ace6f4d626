#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace converter {

// Writes lines of comma-separated items that ItemReader reads back: text in double quotes
// (a double quote inside doubled), whole numbers bare, each line ended by CR LF.
class ItemWriter {
public:
    explicit ItemWriter(QByteArray& out) : out_(out) {}

    void text(QByteArrayView value);
    void integer(int value);
    void endLine();

private:
    void separate();

    QByteArray& out_;
    bool lineStarted_ = false;
};

} // namespace converter
