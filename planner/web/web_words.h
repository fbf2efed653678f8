#pragma once

#include "planner/model/field.h"
#include "planner/model/field_table.h"
#include "planner/model/problem.h"
#include "planner/model/value_text.h"
#include "planner/output/plan_document.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The web page's words, as the English source texts of the desktop's
// translation file with their context: the page looks each up in the German
// catalogue the build makes from that file, so that no text is translated
// twice. The rows say the same as the window's form and the planner's shared
// messages; tests hold them to those.
namespace skarvel::planner::web {

struct FieldWords {
    // The label with the window's mnemonic "&", which the page drops.
    const char* label;
    const char* description;
    // What a new plan holds; empty for none.
    const char* initialText;
};

// Context "PlannerForm", indexed by Field.
extern const std::array<FieldWords, QuantityCount> FieldWordRows;
extern const std::array<const char*, FieldGroupCount> GroupTitles;

// The page's own words beyond the window's, context "PlannerWeb": a name
// the page looks them up by, and the English source.
struct PageWord {
    const char* name;
    const char* source;
};
extern const std::array<PageWord, 13> PageWords;

// A text to translate and put together: the source in its context and the
// arguments for %1, %2, ..., each a number in ASCII or a text to translate.
struct Message {
    struct Argument {
        std::string text;
        bool translated = false;
    };
    const char* context = "Planner";
    const char* source = "";
    std::vector<Argument> arguments;
};

// A length unit for the messages: centimetres per unit, its decimals and symbol.
struct MessageUnit {
    double centimetres = 1.0;
    int decimals = 2;
    std::string symbol = "cm";
};

// The field's name in words ("lens to screen").
const char* FieldName(Field field);
// Why a value cannot be used, as the desktop's ProblemText says it.
Message ProblemMessage(const Problem& problem, const std::optional<MessageUnit>& unit);
// Why a text cannot be read, as the desktop's TextErrorText says it.
Message TextErrorMessage(TextError error);

// Why a plan file was not opened, as the desktop's window says it; the
// file's name is %1 and is put in by the page.
Message DocumentErrorMessage(const DocumentRead& read);

} // namespace skarvel::planner::web
