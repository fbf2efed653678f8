/*
 * Decides from the characters alone whether a text has a layout that number formatting may give,
 * without converting the text to a value. ClassifyFixed2 sorts two-decimal texts into forms, and
 * IsGeneralText accepts or refuses general texts with the caller's decimal mark. Both try their
 * fixed words first, later drop one leading minus and pass the pieces to shared digit checks. The
 * general check picks exactly one layout, by an 'E' or a leading zero, and no state is kept
 * between calls.
 */
#include "fuzz/text_grammar.h"

#include <cstddef>

namespace skarvel::fuzz {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True for an empty text as well, so a caller that needs at least one digit has to check that
// itself.
bool AllDigits(std::string_view text)
{
    for (const char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

// Digits with no leading zero, at least one.
bool IsPlainNumber(std::string_view text)
{
    return !text.empty() && AllDigits(text) && (text[0] != '0' || text.size() == 1);
}

// The significant digits of a general text: a non-zero first digit, a
// non-zero last digit when they run past the integer part, 15 at most.
bool IsSignificand(std::string_view integer, std::string_view fraction)
{
    if (integer.empty() || integer[0] == '0' || !AllDigits(integer) || !AllDigits(fraction))
        return false;
    if (integer.size() + fraction.size() > 15)
        return false;
    return fraction.empty() || fraction.back() != '0';
}

// Splits "integer<mark>fraction"; a mark with no fraction after it is malformed.
bool SplitAtMark(std::string_view text, char mark, std::string_view& integer, std::string_view& fraction)
{
    // Without a mark, at is npos, so integer takes the whole text and the empty fraction is
    // accepted.
    const std::size_t at = text.find(mark);
    integer = text.substr(0, at);
    fraction = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    return at == std::string_view::npos || !fraction.empty();
}

bool IsGeneralExponentForm(std::string_view text, char mark)
{
    const std::size_t e = text.find('E');
    std::string_view integer, fraction;
    // The text must hold an 'E'; IsGeneralText looks for it before calling.
    if (!SplitAtMark(text.substr(0, e), mark, integer, fraction) || integer.size() != 1 ||
        !IsSignificand(integer, fraction))
        return false;
    std::string_view exponent = text.substr(e + 1);
    const bool negative = !exponent.empty() && exponent[0] == '-';
    if (negative)
        exponent.remove_prefix(1);
    // Refuses "05", "+16" and a lone "-"; zero is a plain number and needs its own test.
    if (!IsPlainNumber(exponent) || exponent == "0")
        return false;
    // The plain layouts cover 10^-4 up to below 10^15.
    if (exponent.size() > 2)
        return true;
    const int value =
        exponent.size() == 1 ? exponent[0] - '0' : (exponent[0] - '0') * 10 + (exponent[1] - '0');
    // So "1E15" and "1E-5" pass, while "1E14" and "1E-4" are refused.
    return negative ? value >= 5 : value >= 15;
}

bool IsGeneralFractionForm(std::string_view text, char mark)
{
    if (text.size() < 3 || text[0] != '0' || text[1] != mark)
        return false;
    std::string_view digits = text.substr(2);
    std::size_t zeros = 0;
    while (zeros < digits.size() && digits[zeros] == '0')
        ++zeros;
    // "0.00012" has three zeros and passes; "0.000012" has four and must be written with an
    // exponent.
    if (zeros > 3)
        return false;
    digits.remove_prefix(zeros);
    // The first digit stands in as the integer part, so "0.050" leaves "5" and "0" and fails on
    // its trailing zero.
    return !digits.empty() && IsSignificand(digits.substr(0, 1), digits.substr(1));
}

bool IsGeneralIntegerForm(std::string_view text, char mark)
{
    std::string_view integer, fraction;
    return SplitAtMark(text, mark, integer, fraction) && IsSignificand(integer, fraction);
}

} // namespace

Fixed2Form ClassifyFixed2(std::string_view text)
{
    if (text == "Nan")
        return Fixed2Form::NotANumber;
    if (text == "+Inf")
        return Fixed2Form::PlusInfinity;
    if (text == "-Inf")
        return Fixed2Form::MinusInfinity;
    // Tested before the minus is dropped, because the sign column counts towards the ten
    // characters, as in " 1.5E+0016".
    if (text.size() == 10 && (text[0] == ' ' || text[0] == '-') && text[1] >= '1' && text[1] <= '9' &&
        text[2] == '.' && IsDigit(text[3]) && text.substr(4, 2) == "E+" && AllDigits(text.substr(6)))
        return Fixed2Form::Exponent;
    if (!text.empty() && text[0] == '-')
        text.remove_prefix(1);
    // Texts under three characters get 0 to keep the unsigned subtraction from wrapping; the size
    // test that follows refuses them.
    const std::size_t point = text.size() < 3 ? 0 : text.size() - 3;
    if (text.size() < 4 || text[point] != '.' || !IsPlainNumber(text.substr(0, point)) ||
        !AllDigits(text.substr(point + 1)))
        return Fixed2Form::Malformed;
    return Fixed2Form::Fixed;
}

bool IsGeneralText(std::string_view text, char mark)
{
    if (text == "0" || text == "INF" || text == "-INF" || text == "NAN")
        return true;
    if (!text.empty() && text[0] == '-')
        text.remove_prefix(1);
    if (text.find('E') != std::string_view::npos)
        return IsGeneralExponentForm(text, mark);
    // A lone "0" can only come from "-0" here; it goes on to the integer form, which refuses its
    // leading zero.
    if (text.size() >= 2 && text[0] == '0')
        return IsGeneralFractionForm(text, mark);
    return IsGeneralIntegerForm(text, mark);
}

} // namespace skarvel::fuzz
