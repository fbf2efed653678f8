// Placeholder until the real computation lands.
#include "projection.h"

#include "checked_math.h"
#include "number_text.h"

namespace skarvel {

void ComputeFigures(std::string_view panelText, std::string_view focalText, std::string_view distanceText,
                    int formatIndex, const FigureWriter& write)
{
    const Extended f = ReadDecimal(focalText);
    const Extended b = ReadDecimal(distanceText);
    const Extended d = ReadDecimal(panelText);
    const Extended g = Div(1.0L, Sub(Div(1.0L, f), Div(1.0L, b)));
    const Extended v = Div(b, g);
    const Extended diagonal = Mul(d, v);
    (void)formatIndex;
    write(ResultLabel::Label10, FormatFixed2(g));
    write(ResultLabel::Label12, FormatFixed2(v));
    write(ResultLabel::Label8, FormatFixed2(diagonal) + " cm");
}

ProjectionTexts Project(std::string_view panelText, std::string_view focalText, std::string_view distanceText,
                        int formatIndex)
{
    ProjectionTexts result{NormaliseDecimalComma(panelText),
                           NormaliseDecimalComma(focalText),
                           NormaliseDecimalComma(distanceText),
                           {}};
    ComputeFigures(result.panel, result.focal, result.distance, formatIndex,
                   [&](ResultLabel label, const std::string& text) { result.figures[label] = text; });
    return result;
}

} // namespace skarvel
