#pragma once

#include <QByteArrayView>

#include <string>

namespace converter {

// Writes lines of comma-separated items that ItemReader reads back: text in double quotes
// (a double quote inside doubled), whole numbers bare, each line ended by CR LF. The lines
// go into a std::string, where appending is cheap: a whole database passes through here.
class ItemWriter {
public:
    explicit ItemWriter(std::string& out) : out_(out) {}

    void text(QByteArrayView value);
    void integer(int value);
    void endLine();

private:
    void separate();

    std::string& out_;
    bool lineStarted_ = false;
};

} // namespace converter
