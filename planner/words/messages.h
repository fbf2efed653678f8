#pragma once

#include "planner/model/field.h"
#include "planner/model/prescription.h"
#include "planner/model/problem.h"
#include "planner/model/value_text.h"
#include "planner/output/plan_document.h"
#include "planner/parts/parts_file.h"

#include <optional>
#include <string>
#include <vector>

// The planner's messages as English source texts with their translation
// context and arguments, without Qt: the command and the window put them in
// the user's language with planner/texts, the web page with the catalogue it
// carries, both from the one translation file.
namespace skarvel::planner {

// A text to translate and put together: the source in its context and the
// arguments for %1, %2, ...
struct Message {
    enum class Put : unsigned char {
        // A number in ASCII, written in the user's digits and decimal mark.
        Number,
        // A source text of the "Planner" context, translated.
        Words,
        // A text as it is: a unit's symbol, a file's name.
        Verbatim,
    };
    struct Argument {
        std::string text;
        Put put = Put::Number;
    };
    const char* context = "Planner";
    const char* source = "";
    std::vector<Argument> arguments;
};

// A length unit for the messages: centimetres per unit, its decimals and its
// symbol in the user's language (UTF-8).
struct MessageUnit {
    double centimetres = 1.0;
    int decimals = 2;
    std::string symbol = "cm";
};

// The field's name in words ("lens to screen"), a source text of "Planner".
const char* FieldName(Field field);

// Why a value cannot be used, as a sentence without the field's name in
// front. The field's lengths are written in the unit, with its symbol and
// decimals, or without one in centimetres to six significant digits; a value
// and its bound get more digits where they would look the same. A field that
// is no length takes no unit.
Message ProblemMessage(const Problem& problem, const std::optional<MessageUnit>& unit);

// Why a prescription gives no lens, without the line or surface at fault: a
// source text of "Planner", empty for none.
const char* PrescriptionErrorSource(PrescriptionError error);

// Why a parts file is left out, without its path and line: a source text of
// "Planner", empty for none.
const char* PartsFaultSource(PartsFault fault, PrescriptionError prescriptionError);

// Why a text cannot be read as a value.
Message TextErrorMessage(TextError error);

// Why a plan file was not opened, as the window says it: the file's name is
// the first argument, "%1" here, for the front end to put in.
Message DocumentErrorMessage(const DocumentRead& read);

} // namespace skarvel::planner
