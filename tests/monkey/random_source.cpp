#include "tests/monkey/random_source.h"

#include <algorithm>
#include <array>

namespace skarvel::test {

namespace {

// Characters with a meaning to some reader of number texts, or a habit of
// upsetting text handling: signs, both decimal marks, exponent letters, the
// hex prefixes of the integer reader, blanks, a lookalike minus, Arabic-Indic
// and full-width digits, marks that change direction or combine, the
// replacement character and the byte order mark.
constexpr std::array<char32_t, 28> Tricky{
    U'+',      U'-',      U'.',      U',',      U'e',      U'E',          U'$',
    U'x',      U'X',      U'0',      U' ',      U'\t',     U'\u00A0',     U'\u2212',
    U'\u0660', U'\u0669', U'\uFF10', U'\uFF19', U'\u200E', U'\u202E',     U'\u0301',
    U'\uFFFD', U'\uFEFF', U'\u2028', U'\u00B7', U'\u066B', U'\U0001D7D8', U'\U0001F600'};

// Numbers at the edges of the calculation: zero, the start values (a focal
// length equal to the distance divides by zero), the ends of the sliders,
// and values near and beyond the extended range and its square root.
constexpr std::array<const char*, 20> Edges{
    "0",      "0.0",    "-0",      "335",      "31.5",   "25.40",   "51",      "1000",    "2",    "60",
    "1e4932", "1e4933", "-1e4933", "4.7e4931", "1e2500", "1e-4940", "1e-4951", "1e99999", "0x10", "$7F"};

void Append(QString& text, char32_t character)
{
    const char32_t one[] = {character};
    text += QString::fromUcs4(one, 1);
}

} // namespace

int RandomSource::SkewedLength(int maxLength)
{
    const std::uint64_t bucket = Below(100);
    int length = 0;
    if (bucket < 55)
        length = Between(0, 4);
    else if (bucket < 80)
        length = Between(5, 20);
    else if (bucket < 92)
        length = Between(21, 300);
    else if (bucket < 98)
        length = Between(301, 5000);
    else
        length = Between(5001, std::max(5001, maxLength));
    return std::min(length, maxLength);
}

char32_t RandomSource::AnyCharacter()
{
    const std::uint64_t kind = Below(100);
    if (kind < 25)
        return U'0' + static_cast<char32_t>(Below(10));
    if (kind < 40)
        return Tricky[Below(Tricky.size())];
    if (kind < 55)
        return static_cast<char32_t>(Between(0x21, 0x7E));
    if (kind < 60) // C0 controls and DEL
        return Chance(90) ? static_cast<char32_t>(Between(0, 0x1F)) : U'\x7F';
    if (kind < 70) // C1 controls and Latin-1
        return static_cast<char32_t>(Between(0x80, 0xFF));
    if (kind < 90) { // anywhere in the basic plane but the surrogate halves
        char32_t character = static_cast<char32_t>(Between(0x100, 0xFFFF));
        if (character >= 0xD800 && character <= 0xDFFF)
            character -= 0x800;
        return character;
    }
    return static_cast<char32_t>(Between(0x10000, 0x10FFFF));
}

QString RandomSource::NumberLike()
{
    if (Chance(30))
        return QString::fromLatin1(Edges[Below(Edges.size())]);
    QString text;
    if (Chance(20))
        text += Chance(50) ? QLatin1Char('-') : QLatin1Char('+');
    // Mostly a few digits; now and then a run long enough to overflow.
    const int digits = Chance(95) ? Between(0, 5) : Between(6, 6000);
    for (int index = 0; index < digits; ++index)
        text += QLatin1Char(static_cast<char>('0' + Below(10)));
    if (Chance(40)) {
        text += Chance(60) ? QLatin1Char('.') : QLatin1Char(',');
        const int decimals = Between(0, 4);
        for (int index = 0; index < decimals; ++index)
            text += QLatin1Char(static_cast<char>('0' + Below(10)));
    }
    if (Chance(10)) {
        text += Chance(50) ? QLatin1Char('e') : QLatin1Char('E');
        if (Chance(50))
            text += Chance(50) ? QLatin1Char('-') : QLatin1Char('+');
        text += QString::number(Chance(50) ? Between(0, 40) : Between(2400, 5000));
    }
    if (Chance(10))
        Append(text, AnyCharacter());
    return text;
}

QString RandomSource::Text(int maxLength)
{
    if (Chance(45))
        return NumberLike().left(maxLength);
    const int length = SkewedLength(maxLength);
    QString text;
    text.reserve(length * 2);
    // Characters, not UTF-16 units, count toward the length.
    for (int index = 0; index < length; ++index)
        Append(text, AnyCharacter());
    return text;
}

} // namespace skarvel::test
