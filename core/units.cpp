#include "core/units.h"

#include "core/checked_math.h"
#include "core/number_text.h"

namespace skarvel {

namespace {

// A diagonal text as the conversions read it: first comma as the point, whole text.
Extended ReadDiagonal(std::string_view text)
{
    return ReadDecimal(NormaliseDecimalComma(text));
}

} // namespace

std::string MillimetreSliderText(std::int32_t position)
{
    return FormatGeneral(Div(static_cast<Extended>(position), 10.0L));
}

std::string CentimetreSliderText(std::int32_t position)
{
    return FormatGeneral(static_cast<Extended>(position));
}

std::string CentimetresToInches(std::string_view text)
{
    return FormatFixed2(Div(ReadDiagonal(text), CentimetresPerInch));
}

std::string InchesToCentimetres(std::string_view text)
{
    return FormatFixed2(Mul(ReadDiagonal(text), CentimetresPerInch));
}

} // namespace skarvel
