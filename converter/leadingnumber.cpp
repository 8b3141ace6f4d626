#include "leadingnumber.h"

#include <charconv>
#include <cmath>
#include <cstring>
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

// Most numbers in dates, times and check values are a few digits with no fraction: those
// are read here in one pass. False when the text needs the full reading.
bool readWholeNumber(QByteArrayView text, double& value)
{
    constexpr int kMostDigits = 15;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipBlanks = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    const bool negative = i < n && text[i] == '-';
    if (i < n && (text[i] == '-' || text[i] == '+'))
        ++i;
    long long whole = 0;
    int digits = 0;
    for (skipBlanks(); i < n && isDigit(text[i]); skipBlanks()) {
        if (++digits > kMostDigits)
            return false;
        whole = whole * 10 + (text[i++] - '0');
    }
    if (i < n && std::strchr(".eEdD", text[i]) != nullptr)
        return false;
    value = double(negative ? -whole : whole);
    return true;
}

} // namespace

double LeadingNumber(QByteArrayView text)
{
    double value = 0;
    if (readWholeNumber(text, value))
        return value;
    const std::string number = NumberText(text).collect();
    if (number.empty())
        return 0;
    const char* first = number.data();
    if (*first == '+')
        ++first;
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
