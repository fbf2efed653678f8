/*
 * Turns typed text into numbers, lengths, ratios, mirrors and lamp kinds, and doubles back into
 * text, without consulting the locale. The number readers first pass their text through AsciiText,
 * which maps foreign digits and signs to ASCII, and then through ReadAsciiNumber, the one place
 * where typed digits become a double. Compound readers split at their separators, hand each piece
 * to a simpler reader and report a failure as a Read without a value. On the writing side
 * PlainText rearranges the shortest digits, and DistinctPlainTexts reads its own output back with
 * ReadNumber to see whether two figures look alike.
 */
#include "planner/model/value_text.h"

#include "planner/model/double_chars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace skarvel::planner {
namespace {

// Returns a view into the caller's characters, so the result must not outlive them. Only space and
// tab count as blanks; a line break or no-break space stays and makes a number unreadable.
std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '+' || c == '-';
}

// `lower` must already be lower case, as only `text` is folded. Folding touches A to Z alone, so
// the result does not depend on the locale.
bool SameLetters(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i])
            return false;
    }
    return true;
}

template <class T> Read<T> Failed(TextError error)
{
    return {std::nullopt, error};
}

// A number read in one unit, in another: neither beyond the largest double
// nor, when it is not zero, become zero.
Read<double> Scaled(double value, double factor)
{
    const double scaled = value * factor;
    if (!std::isfinite(scaled))
        return Failed<double>(TextError::OutOfRange);
    if (scaled == 0.0 && value != 0.0)
        return Failed<double>(TextError::TooSmall);
    return {scaled};
}

// What a locale writes in its own script, and the ASCII it stands for.
struct Spelling {
    std::string_view utf8;
    std::string_view ascii;
};

// An empty `ascii` drops the mark wherever it stands. No entry is a prefix of another, so their
// order does not matter.
constexpr std::array<Spelling, 5> Spellings = {{
    {"\xD9\xAB", "."},     // U+066B Arabic decimal separator
    {"\xE2\x88\x92", "-"}, // U+2212 minus sign
    {"\xE2\x80\x8E", ""},  // U+200E left-to-right mark, around a sign
    {"\xE2\x80\x8F", ""},  // U+200F right-to-left mark
    {"\xD8\x9C", ""},      // U+061C Arabic letter mark
}};

// The text with the digits, marks and signs of locales with their own script
// made ASCII; every other byte stays as it is, for the reader to judge.
std::string AsciiText(std::string_view text)
{
    std::string ascii;
    ascii.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        // Zero marks a missing second byte; it lies in neither digit range, so a lead byte cut off
        // at the end is copied as it is.
        const auto next = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0U;
        // Arabic-Indic digits U+0660-0669 are D9 A0-A9, Persian ones U+06F0-06F9 DB B0-B9.
        if ((lead == 0xD9 && next >= 0xA0 && next <= 0xA9) ||
            (lead == 0xDB && next >= 0xB0 && next <= 0xB9)) {
            // The low four bits are the digit: D9 A3 gives A3 & 0F = 3, and DB B7 gives 7.
            ascii += static_cast<char>('0' + (next & 0x0FU));
            text.remove_prefix(2);
            continue;
        }
        const auto spelling = std::find_if(Spellings.begin(), Spellings.end(),
                                           [&](const Spelling& s) { return text.starts_with(s.utf8); });
        if (spelling != Spellings.end()) {
            ascii += spelling->ascii;
            text.remove_prefix(spelling->utf8.size());
            continue;
        }
        ascii += text[0];
        text.remove_prefix(1);
    }
    return ascii;
}

// A number in ASCII: what ReadNumber reads once the locale's script is ASCII.
Read<double> ReadAsciiNumber(std::string_view text)
{
    text = Trimmed(text);
    if (text.empty())
        return Failed<double>(TextError::Empty);
    const bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+')
        text.remove_prefix(1);
    // from_chars wants a point and no sign: copy with the mark made a point.
    std::string digits(text);
    std::size_t marks = 0;
    std::size_t digitCount = 0;
    // `wholePart` notes a nonzero digit before the mark, `anyPart` one anywhere. They tell a typed
    // zero from a number that has become zero: "0.000" leaves both false and reads as 0, while a 1
    // behind 400 decimal zeros sets `anyPart` and is too small.
    bool wholePart = false;
    bool anyPart = false;
    for (char& c : digits) {
        if (c == ',' || c == '.') {
            c = '.';
            ++marks;
        } else if (c >= '0' && c <= '9') {
            ++digitCount;
            anyPart = anyPart || c != '0';
            wholePart = wholePart || (c != '0' && marks == 0);
        } else {
            return Failed<double>(TextError::NotANumber);
        }
    }
    if (marks > 1 || digitCount == 0)
        return Failed<double>(TextError::NotANumber);
    const auto [value, end, error] = ReadFixedChars(digits.data(), digits.data() + digits.size());
    // Beyond the range of a double on either side: a whole part that is not
    // zero makes it too large, else it is too near zero to be told from it.
    if (error == std::errc::result_out_of_range || (anyPart && value == 0.0))
        return Failed<double>(wholePart ? TextError::OutOfRange : TextError::TooSmall);
    if (error != std::errc() || end != digits.data() + digits.size())
        return Failed<double>(TextError::NotANumber);
    return {negative ? -value : value};
}

// The units a length may be typed in, as the letters after its number; case
// does not matter. \" and "Zoll" are the inch as people write it.
struct LengthSymbol {
    std::string_view letters;
    TypedUnit unit;
};

constexpr std::array<LengthSymbol, 6> LengthSymbols = {{
    {"mm", TypedUnit::Millimetre},
    {"cm", TypedUnit::Centimetre},
    {"m", TypedUnit::Metre},
    {"in", TypedUnit::Inch},
    {"\"", TypedUnit::Inch},
    {"zoll", TypedUnit::Inch},
}};

// Splits at the first character that cannot belong to a number: "5,5 mm" gives "5,5" and "mm". An
// exponent is no exception, so "1e5" is the number 1 with the unknown unit "e5".
Read<TypedLength> ReadAsciiTypedLength(std::string_view text)
{
    text = Trimmed(text);
    std::size_t numberEnd = 0;
    while (numberEnd < text.size() && IsNumberChar(text[numberEnd]))
        ++numberEnd;
    const std::string_view unit = Trimmed(text.substr(numberEnd));
    const Read<double> number = ReadAsciiNumber(text.substr(0, numberEnd));
    // Without this choice "mm" alone would be reported as empty, though something was typed; only
    // text that is blank keeps that error.
    if (!number.value)
        return Failed<TypedLength>(text.empty() || numberEnd > 0 ? number.error : TextError::NotANumber);
    if (unit.empty())
        return {TypedLength{*number.value, std::nullopt}};
    for (const LengthSymbol& symbol : LengthSymbols) {
        if (SameLetters(unit, symbol.letters))
            return {TypedLength{*number.value, symbol.unit}};
    }
    return Failed<TypedLength>(TextError::UnknownUnit);
}

double NumberOf(const std::string& ascii)
{
    return ReadNumber(ascii).value.value_or(0.0);
}

// The text without zeros at the end of its decimals beyond `kept` of them.
std::string WithoutTrailingZeros(std::string text, int kept)
{
    const std::size_t mark = text.find('.');
    if (mark == std::string::npos)
        return text;
    // The mark and `kept` decimals survive: with `kept` 2, "1.5000" stops at length 4 as "1.50";
    // with `kept` 0, "2.000" shrinks to "2." and then loses its mark as well.
    const std::size_t shortest = mark + 1 + static_cast<std::size_t>(std::max(kept, 0));
    while (text.size() > shortest && text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

int DecimalsOf(const std::string& text)
{
    const std::size_t mark = text.find('.');
    return mark == std::string::npos ? 0 : static_cast<int>(text.size() - mark - 1);
}

} // namespace

double CentimetresPer(TypedUnit unit)
{
    switch (unit) {
    case TypedUnit::Millimetre:
        return 0.1;
    case TypedUnit::Centimetre:
        return 1.0;
    case TypedUnit::Metre:
        return 100.0;
    case TypedUnit::Inch:
        return 2.54;
    }
    return 1.0;
}

Read<TypedLength> ReadTypedLength(std::string_view text)
{
    return ReadAsciiTypedLength(AsciiText(text));
}

Read<double> ReadNumber(std::string_view text)
{
    return ReadAsciiNumber(AsciiText(text));
}

Read<double> ReadLength(std::string_view text)
{
    const Read<TypedLength> read = ReadTypedLength(text);
    if (!read.value)
        return Failed<double>(read.error);
    // The conversion can itself leave the range of a double, so Scaled checks it again: a 1
    // followed by 307 zeros is a valid number, but as metres it overflows once multiplied by 100.
    return Scaled(read.value->number, CentimetresPer(read.value->unit.value_or(TypedUnit::Centimetre)));
}

Read<double> ReadFraction(std::string_view text)
{
    const std::string ascii = AsciiText(text);
    const std::string_view trimmed = Trimmed(ascii);
    // The blank in "50 %" is left on the number and trimmed by ReadAsciiNumber; 50 times 0.01
    // gives 0.5. A lone "%" leaves nothing and reports Empty.
    if (!trimmed.empty() && trimmed.back() == '%') {
        const Read<double> percent = ReadAsciiNumber(trimmed.substr(0, trimmed.size() - 1));
        return percent.value ? Scaled(*percent.value, 0.01) : percent;
    }
    return ReadAsciiNumber(trimmed);
}

Read<Aspect> ReadAspect(std::string_view text)
{
    const std::string ascii = AsciiText(text);
    const std::string_view all = ascii;
    const std::size_t colon = all.find(':');
    if (colon == std::string_view::npos) {
        const Read<double> ratio = ReadAsciiNumber(all);
        return ratio.value ? Read<Aspect>{Aspect{*ratio.value, 1.0}} : Failed<Aspect>(ratio.error);
    }
    const Read<double> width = ReadAsciiNumber(all.substr(0, colon));
    const Read<double> height = ReadAsciiNumber(all.substr(colon + 1));
    // An empty side is not empty input: ":9" has text, so it is reported as no number.
    if (!width.value)
        return Failed<Aspect>(width.error == TextError::Empty ? TextError::NotANumber : width.error);
    if (!height.value)
        return Failed<Aspect>(height.error == TextError::Empty ? TextError::NotANumber : height.error);
    return {Aspect{*width.value, *height.value}};
}

Read<Resolution> ReadResolution(std::string_view text)
{
    const std::string ascii = AsciiText(text);
    text = Trimmed(ascii);
    if (text.empty())
        return Failed<Resolution>(TextError::Empty);
    // The letter is one byte and the sign × two, C3 97 in UTF-8, so the length to skip is kept
    // along with the place. AsciiText leaves those two bytes as they are.
    std::size_t cross = text.find_first_of("xX");
    std::size_t crossLength = 1;
    if (cross == std::string_view::npos) {
        cross = text.find("\xC3\x97"); // ×
        crossLength = 2;
    }
    if (cross == std::string_view::npos)
        return Failed<Resolution>(TextError::NotANumber);
    const Read<double> columns = ReadAsciiNumber(text.substr(0, cross));
    const Read<double> rows = ReadAsciiNumber(text.substr(cross + crossLength));
    if (!columns.value || !rows.value) {
        const TextError error = !columns.value ? columns.error : rows.error;
        return Failed<Resolution>(error == TextError::Empty ? TextError::NotANumber : error);
    }
    return {Resolution{*columns.value, *rows.value}};
}

Read<Mirror> ReadMirror(std::string_view text)
{
    std::array<std::string_view, 3> parts{};
    std::size_t count = 0;
    for (std::string_view rest = text;;) {
        if (count == parts.size())
            return Failed<Mirror>(TextError::NotANumber);
        const std::size_t colon = rest.find(':');
        parts[count++] = rest.substr(0, colon);
        if (colon == std::string_view::npos)
            break;
        rest = rest.substr(colon + 1);
    }
    // Its defaults fill in for parts that are absent, not for ones left empty: "300" takes both,
    // but "300::0.9" fails on the blank angle.
    Mirror mirror;
    const Read<double> distance = ReadLength(parts[0]);
    const Read<double> angle = count > 1 ? ReadNumber(parts[1]) : Read<double>{mirror.angleDegrees};
    const Read<double> reflectance = count > 2 ? ReadFraction(parts[2]) : Read<double>{mirror.reflectance};
    for (const Read<double>* part : {&distance, &angle, &reflectance}) {
        if (!part->value)
            return Failed<Mirror>(part->error);
    }
    return {Mirror{*distance.value, *angle.value, *reflectance.value}};
}

// One bad mirror fails the whole list. A semicolon at the end opens another, empty mirror, so
// "300;" is refused as Empty.
Read<std::vector<Mirror>> ReadMirrors(std::string_view text)
{
    std::vector<Mirror> mirrors;
    if (Trimmed(text).empty())
        return {mirrors};
    for (std::string_view rest = text;;) {
        const std::size_t semicolon = rest.find(';');
        const Read<Mirror> mirror = ReadMirror(rest.substr(0, semicolon));
        if (!mirror.value)
            return Failed<std::vector<Mirror>>(mirror.error);
        mirrors.push_back(*mirror.value);
        if (semicolon == std::string_view::npos)
            return {mirrors};
        rest = rest.substr(semicolon + 1);
    }
}

// Also the table ReadLampKind searches. A kind without a case here gets the empty word, which
// blank text would then match.
std::string_view LampKindWord(LampKind kind)
{
    switch (kind) {
    case LampKind::Arc:
        return "arc";
    case LampKind::FlatLed:
        return "led";
    }
    return {};
}

Read<LampKind> ReadLampKind(std::string_view text)
{
    std::string lower(Trimmed(text));
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // The cast needs the enumerators to run from 0 to LampKindCount - 1 without gaps.
    for (std::size_t index = 0; index < LampKindCount; ++index) {
        if (lower == LampKindWord(static_cast<LampKind>(index)))
            return {static_cast<LampKind>(index)};
    }
    return Failed<LampKind>(lower.empty() ? TextError::Empty : TextError::NotANumber);
}

void AppendShortest(std::string& out, double value)
{
    std::array<char, 32> buffer{};
    out.append(buffer.data(), ShortestChars(buffer.data(), buffer.data() + buffer.size(), value));
}

std::string ShortestText(double value)
{
    std::string text;
    AppendShortest(text, value);
    return text;
}

std::string PlainText(double value)
{
    if (!std::isfinite(value))
        return ShortestText(value);
    // The shortest digits as "D.DDDe±X", moved into place by the exponent.
    std::array<char, 32> buffer{};
    const char* const end = ScientificChars(buffer.data(), buffer.data() + buffer.size(), value);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = scientific.find('e');
    std::string_view mantissa = scientific.substr(0, e);
    std::string text;
    if (mantissa.front() == '-') {
        text = "-";
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (const char c : mantissa)
        if (c != '.')
            digits += c;
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + 1);
    // from_chars accepts a minus but not a plus.
    const char* exponentBegin = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(exponentBegin, exponentText.data() + exponentText.size(), exponent);
    // Digits before the decimal mark.
    const int whole = exponent + 1;
    const int count = static_cast<int>(digits.size());
    // Three cases by where the mark falls. 0.00123 has digits 123 and `whole` -2, giving "0." +
    // "00" + "123"; 1e20 has `whole` 21 and one digit, so 20 zeros follow; 1234.5 has `whole` 4 of
    // 5 digits and is split into "1234" and "5".
    if (whole <= 0)
        text += "0." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
    else if (whole >= count)
        text += digits + std::string(static_cast<std::size_t>(whole - count), '0');
    else
        text += digits.substr(0, static_cast<std::size_t>(whole)) + "." +
                digits.substr(static_cast<std::size_t>(whole));
    return text;
}

std::string PlainText(double value, int decimals)
{
    // Below 2^50 / 10^decimals a double's spacing is finer than the last
    // decimal shown, so its exact value rounds to the same text as its
    // shortest one padded with zeros: write it directly.
    if (std::isfinite(value) && decimals >= 0 && decimals <= 15 &&
        std::abs(value) * std::pow(10.0, decimals) < 0x1p50) {
        // A product below 2^50 means at most 16 digits before and after the mark together, so with
        // sign and mark the text fits.
        std::array<char, 40> buffer{};
        return {buffer.data(), FixedChars(buffer.data(), buffer.data() + buffer.size(), value, decimals)};
    }
    std::string text = PlainText(value);
    const std::size_t mark = text.find('.');
    const int shortestDecimals = mark == std::string::npos ? 0 : static_cast<int>(text.size() - mark - 1);
    // Padding adds the mark too when there is none: 1e20 with two decimals ends in ".00".
    if (!std::isfinite(value) || shortestDecimals <= decimals) {
        if (std::isfinite(value) && decimals > shortestDecimals)
            text += (mark == std::string::npos ? "." : "") +
                    std::string(static_cast<std::size_t>(decimals - shortestDecimals), '0');
        return text;
    }
    // Rounded, the digits are at most those of the shortest text.
    std::string rounded(text.size() + 2, '\0');
    rounded.resize(static_cast<std::size_t>(
        FixedChars(rounded.data(), rounded.data() + rounded.size(), value, decimals) - rounded.data()));
    return rounded;
}

// For 10.001 and 10 with `decimals` 2, both first read 10.00; the third decimal parts them, and
// with `keptDecimals` 2 the pair is "10.001" and "10.00".
PlainPair DistinctPlainTexts(double value, double bound, int decimals, int keptDecimals)
{
    // Two different doubles differ at the latest in the decimals of the
    // longer of their shortest texts.
    const int enough = std::max({decimals, DecimalsOf(PlainText(value)), DecimalsOf(PlainText(bound))});
    int shown = decimals;
    // Comparing the numbers rather than the texts makes "-0.00" and "0.00" count as alike.
    // `enough` bounds the loop, and equal values do not enter it.
    while (shown < enough && value != bound &&
           NumberOf(PlainText(value, shown)) == NumberOf(PlainText(bound, shown)))
        ++shown;
    return {WithoutTrailingZeros(PlainText(value, shown), keptDecimals),
            WithoutTrailingZeros(PlainText(bound, shown), keptDecimals)};
}

int DecimalsForDigits(double value, int significant)
{
    const double magnitude = std::abs(value);
    // log10 of zero is minus infinity, which no int can hold; zero is treated as having its first
    // digit in the units.
    const int leading =
        magnitude > 0.0 && std::isfinite(magnitude) ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
    // 0.0123 with three digits: log10 rounds down to -2, giving 3 - 1 + 2 = 4 decimals; 1234 would
    // give -1, held at 0.
    return std::max(significant - 1 - leading, 0);
}

int RoundedLengthDecimals(double valueInUnit, int unitDecimals)
{
    constexpr int MostDecimals = 6;
    // std::clamp needs its lower end not above the upper, so `unitDecimals` may be 8 at most. With
    // 3, a length of 123.4 asks for 0 decimals and gets 1.
    return std::clamp(DecimalsForDigits(valueInUnit, 3), std::max(unitDecimals - 2, 0), MostDecimals);
}

} // namespace skarvel::planner
