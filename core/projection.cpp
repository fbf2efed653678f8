#include "core/projection.h"

#include "core/checked_math.h"
#include "core/number_text.h"

namespace skarvel {

namespace {

constexpr Extended One = 1.0L;
constexpr Extended DiagonalToWidthSquared = 1.5625L; // (5/4)^2: diagonal² / width² of a 4:3 picture
constexpr Extended HeightPerWidth43 = 0.75L;
constexpr Extended HeightPerWidth169 = 0.5625L;
constexpr Extended Four = 4.0L;
constexpr Extended Three = 3.0L;

std::string Centimetres(Extended value)
{
    std::string text = FormatFixed2(value);
    text += " cm";
    return text;
}

// The width of a 4:3 picture of diagonal D: √(D·D / 1.5625).
Extended WidthForDiagonal(Extended diagonal)
{
    const Extended square = Mul(diagonal, diagonal);
    return Sqrt(Div(square, DiagonalToWidthSquared));
}

// √(a·a + b·b), the squares taken in that order.
Extended Hypotenuse(Extended a, Extended b)
{
    const Extended aa = Mul(a, a);
    const Extended bb = Mul(b, b);
    return Sqrt(Add(aa, bb));
}

// The 16:9 rectangle as both rules write it, with the 4:3 width and height
// of the picture diagonal written on the way.
struct SixteenNinths {
    Extended height;
    std::string heightText;
    std::string diagonalText;
};

SixteenNinths WriteWidthsAndSixteenNinths(Extended diagonal, const FigureWriter& write)
{
    Extended w = WidthForDiagonal(diagonal);
    const std::string widthText = Centimetres(w);
    write(ResultLabel::Width4x3, widthText);
    const Extended h = Mul(w, HeightPerWidth43);
    write(ResultLabel::Height4x3, Centimetres(h));
    write(ResultLabel::Width16x9, widthText);

    // The width is computed afresh for the 16:9 height.
    w = WidthForDiagonal(diagonal);
    const Extended h169 = Mul(w, HeightPerWidth169);
    SixteenNinths rectangle{h169, Centimetres(h169), {}};
    write(ResultLabel::Height16x9, rectangle.heightText);
    rectangle.diagonalText = Centimetres(Hypotenuse(w, h169));
    write(ResultLabel::Diagonal16x9, rectangle.diagonalText);
    return rectangle;
}

// The picture diagonal belongs to the 4:3 rectangle; the 16:9 one has its width.
void WriteFourThirds(Extended g, Extended v, Extended diagonal, const FigureWriter& write)
{
    write(ResultLabel::ObjectDistance, FormatFixed2(g));
    write(ResultLabel::Magnification, FormatFixed2(v));
    const std::string diagonalText = Centimetres(diagonal);
    write(ResultLabel::PictureDiagonal, diagonalText);
    write(ResultLabel::Diagonal4x3, diagonalText);
    WriteWidthsAndSixteenNinths(diagonal, write);
}

// The 16:9 rectangle has the width; its diagonal becomes the picture
// diagonal, and the 4:3 rectangle takes its height.
void WriteSixteenNinths(Extended g, Extended v, Extended diagonal, const FigureWriter& write)
{
    write(ResultLabel::ObjectDistance, FormatFixed2(g));
    write(ResultLabel::Magnification, FormatFixed2(v));
    const SixteenNinths rectangle = WriteWidthsAndSixteenNinths(diagonal, write);
    write(ResultLabel::PictureDiagonal, rectangle.diagonalText);
    write(ResultLabel::Height4x3, rectangle.heightText);

    const Extended w43 = Div(Mul(rectangle.height, Four), Three);
    write(ResultLabel::Width4x3, Centimetres(w43));
    write(ResultLabel::Diagonal4x3, Centimetres(Hypotenuse(w43, rectangle.height)));
}

} // namespace

void ComputeFigures(std::string_view panelText, std::string_view focalText, std::string_view distanceText,
                    int formatIndex, const FigureWriter& write)
{
    const Extended f = ReadDecimal(focalText);
    const Extended b = ReadDecimal(distanceText);
    const Extended d = ReadDecimal(panelText);

    // Thin-lens step, one rounded operation at a time in this order.
    const Extended inverseF = Div(One, f);
    const Extended inverseB = Div(One, b);
    const Extended difference = Sub(inverseF, inverseB);
    const Extended g = Div(One, difference);
    const Extended v = Div(b, g);
    const Extended diagonal = Mul(d, v);

    if (formatIndex == 0)
        WriteFourThirds(g, v, diagonal, write);
    else
        WriteSixteenNinths(g, v, diagonal, write);
}

ProjectionTexts Project(std::string_view panelText, std::string_view focalText, std::string_view distanceText,
                        int formatIndex)
{
    ProjectionTexts result{NormaliseDecimalComma(panelText),
                           NormaliseDecimalComma(focalText),
                           NormaliseDecimalComma(distanceText),
                           {}};
    ComputeFigures(result.panel, result.focal, result.distance, formatIndex,
                   [&result](ResultLabel label, const std::string& text) { result.figures[label] = text; });
    return result;
}

} // namespace skarvel
