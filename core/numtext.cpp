// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: readers, writers and SimpleRoundTo (see numtext.h).
#include "numtext.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace orvane {

namespace {

// Space and tab alone count as blanks, whatever the locale, so a line break in a number text makes
// it malformed.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void ThrowInvalidInteger(std::string_view text) {
    throw ConvertError(Message(MessageKey::NotInteger, {InputExcerpt(text)}));
}
[[noreturn]] void ThrowInvalidFloat(std::string_view text) {
    throw ConvertError(Message(MessageKey::NotFloat, {InputExcerpt(text)}));
}

// Splits "%.{digits}e" output ("1.2346e+02") into its mantissa and exponent and rebuilds it in the
// program's form: capital E, the exponent's sign always and at least three digits.
std::string SciFromPrintf(const char* printed, char sep) {
    std::string s(printed);
    size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    for (char& c : mantissa)
        if (c == '.') c = sep;
    // printf puts a sign after the "e" even for a positive exponent, so the character at e + 1 is
    // a sign and the digits start at e + 2. They come as two or more: "02" is padded to "002",
    // while "308" stays as it is.
    const char sign = s[e + 1];
    std::string digits = s.substr(e + 2);
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
    return mantissa + "E" + sign + digits;
}

std::string NonFiniteText(double value) {
    // NaN has to be tested first: it compares false with everything and would otherwise come out
    // as "INF".
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

char LocaleDecimalSeparator() {
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (!loc) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    // The separator is kept in a single char, so an empty or multibyte radix falls back to the
    // point. The character is copied here because the string belongs to the locale object, which
    // is freed next.
    const char sep = (radix && radix[0] && !radix[1]) ? radix[0] : '.';
    freelocale(loc);
    return sep;
}

// The value is written only on success; a false return leaves the caller's variable untouched.
bool TryStrToInt(std::string_view text, int32_t& value) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Catches empty text, blanks alone and a sign with no digits after it.
    if (i == text.size()) return false;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        // The limit is 2^31 itself, not 2^31 - 1, so that "-2147483648" gets through. Testing
        // after every digit also keeps the 64-bit magnitude from overflowing, however long the
        // text is.
        if (magnitude > int64_t{1} << 31) return false;
    }
    const int64_t v = negative ? -magnitude : magnitude;
    // Only a positive 2147483648 can still be out of range here.
    if (v > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(v);
    return true;
}

int32_t StrToInt(std::string_view text) {
    int32_t value = 0;
    if (!TryStrToInt(text, value)) ThrowInvalidInteger(text);
    return value;
}

double StrToFloat(std::string_view text) {
    // Checks the form first, then converts a normalised copy ("." as separator) in the C locale, so
    // neither the process locale nor the separator of the writer's machine matters.
    std::string normal;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    // Digits on both sides of the separator are counted together, so ".5" and "5," are accepted
    // but a lone "." is not.
    int digits = 0;
    while (i < n && IsDigit(text[i])) normal += text[i++], ++digits;
    if (i < n && (text[i] == '.' || text[i] == ',')) {
        normal += '.';
        ++i;
        while (i < n && IsDigit(text[i])) normal += text[i++], ++digits;
    }
    if (digits == 0) ThrowInvalidFloat(text);
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) normal += text[i++];
        int expDigits = 0;
        while (i < n && IsDigit(text[i])) normal += text[i++], ++expDigits;
        if (expDigits == 0) ThrowInvalidFloat(text);
    }
    while (i < n && IsBlank(text[i])) ++i;
    if (i != n) ThrowInvalidFloat(text);

    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    errno = 0;
    const double value = strtod_l(normal.c_str(), nullptr, cLocale);
    // ERANGE is also set on underflow, where the result is zero or a tiny number. That is
    // accepted, so "1e-400" reads as 0; only an overflow to infinity is refused.
    if (errno == ERANGE && std::isinf(value)) ThrowInvalidFloat(text);
    return value;
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string FloatToStr(double value, NumberFormat format) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return "0";
    // 15 significant digits: d.dddddddddddddde±x, then trailing zeros go.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string s(buf);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const size_t e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    const char sep = format.decimalSeparator;
    std::string out;
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out = "0";
            out += sep;
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            out = digits;
            out.append(static_cast<size_t>(exponent + 1) - digits.size(), '0');
        } else {
            out = digits.substr(0, static_cast<size_t>(exponent) + 1);
            out += sep;
            out += digits.substr(static_cast<size_t>(exponent) + 1);
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) {
            out += sep;
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return negative ? "-" + out : out;
}

std::string FormatSci(double value, int significantDigits, NumberFormat format) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, value);
    return SciFromPrintf(buf, format.decimalSeparator);
}

std::string FormatFixed2(double value, NumberFormat format) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string s(buf);
    for (char& c : s)
        if (c == '.') c = format.decimalSeparator;
    return s;
}

double SimpleRoundTo(double x) {
    constexpr double factor = 1e-10;
    // The cast below drops the fraction towards zero, so the added half works differently by sign:
    // 2.6e-10 scales to 3.1 and gives 3e-10, but -2.6e-10 scales to -2.1 and gives -2e-10.
    const double scaled = x / factor + 0.5;
    // Outside the signed 64-bit range (and for NaN) the truncation has no value: keep x.
    if (!(std::fabs(scaled) < 9223372036854775808.0)) return x;
    return static_cast<double>(static_cast<int64_t>(scaled)) * factor;
}

namespace {

// Converts with iconv; returns false at the first byte sequence the target cannot hold.
bool Iconv(const char* to, const char* from, std::string_view in, std::string& out,
           size_t& badOffset) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw ConvertError(Message(MessageKey::NoCp1251Conversion));
    // Four bytes of output per byte of input are enough in both directions, so a failure below
    // comes from the input and not from a full buffer.
    out.assign(in.size() * 4 + 4, '\0');
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // Cuts the buffer to what was written. After a failure this is the converted text before the
    // bad sequence, which Cp1251ToUtf8 keeps.
    out.resize(out.size() - outLeft);
    // iconv stops with its input pointer at the start of the sequence it rejects, so this is that
    // sequence's offset.
    badOffset = in.size() - inLeft;
    return r != static_cast<size_t>(-1);
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string result;
    std::string part;
    size_t bad = 0;
    while (!Iconv("UTF-8", "CP1251", bytes, part, bad)) {
        // The one byte Windows-1251 leaves undefined (0x98) shows as the replacement character.
        result += part;
        result += "\xEF\xBF\xBD";
        // Each failure removes at least one byte, so the loop ends. For the bytes 41 98 42 the
        // first pass yields "A" with bad = 1, two bytes are dropped, and the second pass converts
        // "B", which the return appends.
        bytes.remove_prefix(bad + 1);
    }
    return result + part;
}

std::string Utf8ToCp1251(std::string_view text) {
    std::string out;
    size_t bad = 0;
    if (Iconv("CP1251", "UTF-8", text, out, bad)) return out;
    size_t end = bad + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    throw ConvertError(Message(MessageKey::NotCp1251, {InputExcerpt(text.substr(bad, end - bad))}));
}

}  // namespace orvane
