#pragma once

#include <QString>

// A length unit as the window shows it, for the texts that write lengths.
namespace skarvel::planner {

// Centimetres inside, as in the model.
struct LengthUnit {
    double centimetres = 1.0;
    // The symbol in the user's language.
    QString symbol = QStringLiteral("cm");
    // Decimals of a computed length.
    int decimals = 2;
};

} // namespace skarvel::planner
