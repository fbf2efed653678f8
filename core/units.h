#pragma once

#include "core/extended.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace skarvel {

// Centimetres per inch: the extended value nearest 2.54.
inline constexpr Extended CentimetresPerInch = 2.54L;

// Slider positions to input texts, written with RegionalDecimalMark.
std::string MillimetreSliderText(std::int32_t position); // position / 10
std::string CentimetreSliderText(std::int32_t position); // position as is

// Panel diagonal between the two units, always with "." and two decimals.
// The first "," of the text counts as the decimal point; a text that cannot be
// read whole raises EConvertError, a value beyond the range EOverflow.
std::string CentimetresToInches(std::string_view text);
std::string InchesToCentimetres(std::string_view text);

} // namespace skarvel
