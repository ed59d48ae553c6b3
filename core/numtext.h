// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts of the program: the integer and real readers, the general number format, the
// scientific and fixed texts of the status bar, SimpleRoundTo, the number format (the decimal
// separator) that every writer of reals is handed, and the Windows-1251 conversion of body names.
// Everything that reads or writes a number goes through here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/message.h"

namespace orvane {

/// The conversion error: its message is the user's text in the program's own wording.
class ConvertError : public MessageError {
public:
    explicit ConvertError(Message message) : MessageError(std::move(message)) {}
};

/// The separator of the user's LC_NUMERIC, without changing the process locale.
char LocaleDecimalSeparator();

/// How reals are written: each writer is handed the format of whoever it writes for (a session,
/// the window), so that two sessions in one process may write differently.
struct NumberFormat {
    char decimalSeparator = '.';

    /// The user's: the separator of LC_NUMERIC.
    static NumberFormat Locale() { return {LocaleDecimalSeparator()}; }
    bool operator==(const NumberFormat&) const = default;
};

/// Reads an integer: leading blanks, an optional sign, digits, nothing after. Anything else, or a
/// value outside the 32-bit range, throws "'text' is not a valid integer value".
int32_t StrToInt(std::string_view text);
/// The same without throwing; false where StrToInt would throw.
bool TryStrToInt(std::string_view text, int32_t& value);

/// Reads a real: blanks, optional sign, digits with an optional decimal separator (either "." or
/// ","), optional exponent, blanks. A malformed text or one whose value overflows a double throws
/// "'text' is not a valid floating point value".
double StrToFloat(std::string_view text);

/// Decimal text of an integer, "-" for negatives, no grouping.
std::string IntToStr(int64_t value);

/// The general number format: 15 significant digits, as short as possible (e.g. "1", "-2,25",
/// "0,0001", "1E-5", "1E15", "1,5E20").
std::string FloatToStr(double value, NumberFormat format);

/// "%1.Ke": K significant digits, one before the separator, "E", the exponent's sign and at least
/// three digits (123.456 with K = 5 gives "1.2346E+002").
std::string FormatSci(double value, int significantDigits, NumberFormat format);

/// "%.2f": fixed notation with two decimals.
std::string FormatFixed2(double value, NumberFormat format);

/// Rounding to ten decimal places used by the potential field before comparisons:
/// Trunc(x / 1e-10 + 0.5) * 1e-10. Where the truncation does not fit a signed 64-bit integer
/// (|x| from about 9.22e8 on) or x is not a number, x itself is returned.
double SimpleRoundTo(double x);

/// Windows-1251 bytes to UTF-8; a byte that Windows-1251 leaves undefined becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);
/// UTF-8 to Windows-1251 bytes; throws ConvertError naming the first character that Windows-1251
/// cannot hold (or an invalid UTF-8 sequence).
std::string Utf8ToCp1251(std::string_view text);

}  // namespace orvane
