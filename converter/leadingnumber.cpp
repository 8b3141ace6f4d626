#include "leadingnumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace converter {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Collects the characters of the number with the blanks left out.
class NumberText {
public:
    explicit NumberText(QByteArrayView text) : text_(text) {}

    std::string collect()
    {
        sign();
        const bool whole = digits();
        bool fraction = false;
        if (peek() == '.') {
            take();
            fraction = digits();
        }
        if (!whole && !fraction)
            return {};
        exponent();
        return out_;
    }

private:
    char peek()
    {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void take() { out_ += text_[pos_++]; }
    void sign()
    {
        if (peek() == '-' || peek() == '+')
            take();
    }
    bool digits()
    {
        bool any = false;
        while (isDigit(peek())) {
            take();
            any = true;
        }
        return any;
    }
    // "1E3" and the old "1D3" both scale by a power of ten; an exponent without digits is no exponent.
    void exponent()
    {
        const char c = peek();
        if (c != 'e' && c != 'E' && c != 'd' && c != 'D')
            return;
        const qsizetype markPos = pos_;
        const std::size_t markLength = out_.size();
        ++pos_;
        out_ += 'e';
        sign();
        if (!digits()) {
            pos_ = markPos;
            out_.resize(markLength);
        }
    }

    QByteArrayView text_;
    qsizetype pos_ = 0;
    std::string out_;
};

} // namespace

double LeadingNumber(QByteArrayView text)
{
    const std::string number = NumberText(text).collect();
    if (number.empty())
        return 0;
    const char* first = number.data();
    if (*first == '+')
        ++first;
    double value = 0;
    const auto result = std::from_chars(first, number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to hold is nothing; too large is as large as a double goes.
        if (number.find("e-") != std::string::npos)
            return 0;
        return number.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

double RoundToEven(double value) { return std::nearbyint(value); }

} // namespace converter
