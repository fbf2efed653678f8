#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace skarvel {

// The nine result labels by the figure they show; the window's label of each
// is named after the enumerator's comment.
enum class ResultLabel : std::size_t {
    PictureDiagonal, // Label8
    ObjectDistance,  // Label10
    Magnification,   // Label12
    Width16x9,       // Label13
    Height16x9,      // Label14
    Height4x3,       // Label15
    Width4x3,        // Label16
    Diagonal16x9,    // Label17
    Diagonal4x3,     // Label18
};
inline constexpr std::size_t ResultLabelCount = 9;

// The nine result texts, indexed by ResultLabel.
struct FigureTexts {
    std::array<std::string, ResultLabelCount> texts;

    const std::string& operator[](ResultLabel label) const { return texts[static_cast<std::size_t>(label)]; }
    std::string& operator[](ResultLabel label) { return texts[static_cast<std::size_t>(label)]; }
    bool operator==(const FigureTexts&) const = default;
};

// Receives each label text the moment it is computed, in the window's order.
using FigureWriter = std::function<void(ResultLabel, const std::string&)>;

// The thin-lens computation on already normalised edit texts: reads f from
// the focal-length text, then b from the distance text, then d from the panel
// text, computes, and hands every label write to `write` in order. A fault
// raises before the write it would have produced; earlier writes stand.
// formatIndex 0 is the 4:3 rule, anything else the 16:9 rule.
void ComputeFigures(std::string_view panelText, std::string_view focalText, std::string_view distanceText,
                    int formatIndex, const FigureWriter& write);

// The whole text-to-text operation: the three edit texts as normalised
// (first comma to point), then the nine figures.
struct ProjectionTexts {
    std::string panel, focal, distance; // normalised panelDiagonalEdit, focalLengthEdit, distanceEdit
    FigureTexts figures;
};
ProjectionTexts Project(std::string_view panelText, std::string_view focalText, std::string_view distanceText,
                        int formatIndex);

} // namespace skarvel
