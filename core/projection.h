#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace skarvel {

// The nine result labels, named as on the window.
enum class ResultLabel : std::size_t {
    Label8,  // picture diagonal
    Label10, // object distance
    Label12, // magnification
    Label13, // 16:9 width
    Label14, // 16:9 height
    Label15, // 4:3 height
    Label16, // 4:3 width
    Label17, // 16:9 diagonal
    Label18, // 4:3 diagonal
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
    std::string panel, focal, distance; // normalised Edit1, Edit2, Edit3
    FigureTexts figures;
};
ProjectionTexts Project(std::string_view panelText, std::string_view focalText, std::string_view distanceText,
                        int formatIndex);

} // namespace skarvel
