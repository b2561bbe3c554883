// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vardelume {

namespace {

bool isIgnoredBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The characters of the text with the blanks taken out, as the number reader sees them.
class NumberScanner
{
public:
    explicit NumberScanner(const QString &text) : text_(text) { skipBlanks(); }

    QChar peek() const { return at_ < text_.size() ? text_.at(at_) : QChar(); }
    void next()
    {
        ++at_;
        skipBlanks();
    }

private:
    void skipBlanks()
    {
        while (at_ < text_.size() && isIgnoredBlank(text_.at(at_)))
            ++at_;
    }

    const QString &text_;
    qsizetype at_ = 0;
};

// The power of ten of the leading digit of a decimal number ("0.05" gives -2, "120e1" gives 3); the
// number has a non-zero digit. The exponent is held within bounds that no double reaches.
long long decimalOrder(const std::string &mantissa, const std::string &exponent)
{
    const std::size_t point = mantissa.find('.');
    const std::size_t wholeEnd = point == std::string::npos ? mantissa.size() : point;
    const std::size_t first = mantissa.find_first_not_of("0.");
    long long order = first < wholeEnd ? (long long)(wholeEnd - first) - 1
                                       : -(long long)(first - wholeEnd);
    if (exponent.size() > 1) {
        const bool down = exponent[1] == '-';
        long long shift = 0;
        for (char c : exponent)
            if (c >= '0' && c <= '9')
                shift = std::min(shift * 10 + (c - '0'), 1'000'000'000LL);
        order += down ? -shift : shift;
    }
    return order;
}

double parseDecimal(const std::string &mantissa, const std::string &exponent)
{
    const std::string digits = mantissa + exponent;
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    // Out of range either way: the size of the value decides, not how it was written.
    if (error == std::errc::result_out_of_range)
        return decimalOrder(mantissa, exponent) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    return value;
}

} // namespace

double LeadingNumber(const QString &text)
{
    NumberScanner in(text);
    bool negative = false;
    if (in.peek() == u'+' || in.peek() == u'-') {
        negative = in.peek() == u'-';
        in.next();
    }

    std::string mantissa;
    bool point = false;
    bool anyDigit = false;
    bool nonZero = false;
    for (;;) {
        const QChar c = in.peek();
        if (isDigit(c)) {
            anyDigit = true;
            nonZero = nonZero || c != u'0';
            mantissa += char(c.unicode());
        } else if (c == u'.' && !point) {
            point = true;
            mantissa += '.';
        } else {
            break;
        }
        in.next();
    }
    if (!anyDigit)
        return 0.0;

    std::string exponent;
    if (in.peek() == u'e' || in.peek() == u'E') {
        in.next();
        std::string digits;
        if (in.peek() == u'+' || in.peek() == u'-') {
            digits += char(in.peek().unicode());
            in.next();
        }
        bool any = false;
        while (isDigit(in.peek())) {
            any = true;
            digits += char(in.peek().unicode());
            in.next();
        }
        if (any)
            exponent = "e" + digits;
    }

    if (mantissa.front() == '.')
        mantissa.insert(mantissa.begin(), '0');
    if (mantissa.back() == '.')
        mantissa.push_back('0');
    const double magnitude = nonZero ? parseDecimal(mantissa, exponent) : 0.0;
    return negative ? -magnitude : magnitude;
}

float toPeriod(double value)
{
    constexpr double largest = double(std::numeric_limits<float>::max());
    return float(qBound(-largest, value, largest));
}

double roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest < 0.5)
        return down;
    if (rest > 0.5)
        return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::optional<qint16> toInt16(double value)
{
    const double whole = roundHalfEven(value);
    if (!(whole >= -32768.0 && whole <= 32767.0))
        return std::nullopt;
    return qint16(whole);
}

QString plainDecimal(float value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0.0f)
        return QStringLiteral("0");

    // Seven significant digits in scientific form, then laid out as plain decimal.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, double(value),
                                      std::chars_format::scientific, 6);
    const std::string scientific(buffer, result.ptr);
    const auto e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    const int exponent = std::stoi(scientific.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string plain;
    const int pointAfter = exponent + 1; // digits before the decimal point
    if (pointAfter <= 0) {
        plain = "0." + std::string(std::size_t(-pointAfter), '0') + digits;
    } else if (std::size_t(pointAfter) >= digits.size()) {
        plain = digits + std::string(std::size_t(pointAfter) - digits.size(), '0');
    } else {
        plain = digits.substr(0, std::size_t(pointAfter)) + "." + digits.substr(std::size_t(pointAfter));
    }
    return QString::fromStdString((negative ? "-" : "") + plain);
}

} // namespace vardelume
