#pragma once

#include "planner/model/field.h"
#include "planner/model/prescription.h"
#include "planner/model/problem.h"
#include "planner/model/value_text.h"
#include "planner/texts/length_unit.h"
#include "planner/words/messages.h"

#include <QLocale>
#include <QString>

#include <optional>

// The planner's messages in the user's language, shared by the command and
// the window: what a field is called and why its value cannot be used.
namespace skarvel::planner {

// The message in the user's language: its source and its words translated,
// its numbers in the locale's digits and decimal mark.
QString MessageText(const Message& message, const QLocale& locale);

// The name of a value in words ("lens to screen").
QString FieldText(Field field);

// Why a value cannot be used, as a sentence without the field's name in
// front; numbers in plain decimal notation in the locale's digits and mark.
// The field's lengths are written in lengthUnit, with its symbol and
// decimals, or without one in centimetres to six significant digits; a value
// and its bound get more digits where they would look the same. A field that
// is no length takes no unit.
QString ProblemText(const Problem& problem, const QLocale& locale,
                    const std::optional<LengthUnit>& lengthUnit = std::nullopt);

// Why a prescription gives no lens, without the line or surface at fault.
QString PrescriptionErrorText(PrescriptionError error);

// Why a text cannot be read as a value.
QString TextErrorText(TextError error);

} // namespace skarvel::planner
