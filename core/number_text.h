#pragma once

#include "core/extended.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace skarvel {

// How far ParseDecimal read: 0 when the whole text was read; otherwise the
// 1-based position of the first character that does not fit, or the length
// plus one when the text ended too early.
struct ParsedDecimal {
    Extended value;
    std::size_t errorPosition;
};

// Reads a decimal number with "." as the only decimal point. An unreadable
// text still yields a value (the digits read so far); only a value beyond the
// extended range raises EOverflow.
ParsedDecimal ParseDecimal(std::string_view text);

// Two decimals, always "." as the point; the exponent form from 2^120 up.
std::string FormatFixed2(Extended value);

// Up to 15 significant digits with the given decimal mark.
std::string FormatGeneral(Extended value, char decimalMark);

// The same with RegionalDecimalMark.
std::string FormatGeneral(Extended value);

// A 32-bit integer: decimal with an optional sign, or hexadecimal after
// "$", "x", "X", "0x" or "0X". Raises EConvertError for any other text.
std::int32_t ParseInteger(std::string_view text);

// The text with its first "," replaced by ".".
std::string NormaliseDecimalComma(std::string_view text);

// ParseDecimal for a text that must be read whole: raises EConvertError
// "'%s' is not a valid floating point value" when it cannot.
Extended ReadDecimal(std::string_view text);

} // namespace skarvel
