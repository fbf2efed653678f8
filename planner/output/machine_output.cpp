#include "planner/output/machine_output.h"

#include "planner/model/double_chars.h"
#include "planner/model/field_table.h"
#include "planner/model/value_text.h"
#include "planner/output/output_keys.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace skarvel::planner {
namespace {

constexpr std::array Groups = {Group::Lens,     Group::Room,  Group::Pixel,        Group::Seating,
                               Group::Focus,    Group::Light, Group::Illumination, Group::Cooling,
                               Group::Coverage, Group::Tilt};

// "mirrors": one object for each, and whether they show the picture mirrored.
void AppendJsonMirrors(std::string& out, const LightEngineFigures& figures)
{
    out += ",\"mirrors\":[";
    for (std::size_t index = 0; index < figures.mirrorCount; ++index) {
        out += index == 0 ? "{" : ",{";
        for (const MirrorKey& key : MirrorKeys()) {
            out += &key == MirrorKeys().data() ? "\"" : ",\"";
            out += key.key;
            out += "\":";
            AppendShortest(out, figures.mirrors[index].*key.member);
        }
        out += '}';
    }
    out += "],\"picture_mirrored\":";
    out += figures.pictureMirrored ? "true" : "false";
}

void AppendJsonKeys(std::string& out, const Solution& solution, Group group)
{
    bool first = true;
    for (const OutputKey& key : OutputKeys()) {
        if (key.group != group)
            continue;
        if (const auto value = key.value(solution)) {
            out += first ? "\"" : ",\"";
            out += key.key;
            out += "\":";
            if (key.unit == "0 or 1")
                out += *value != 0.0 ? "true" : "false";
            else
                AppendShortest(out, *value);
            first = false;
        }
    }
}

bool HasGroup(const Solution& solution, Group group)
{
    for (const OutputKey& key : OutputKeys()) {
        if (key.group == group && key.value(solution))
            return true;
    }
    return false;
}

// How the lens was described, a word of its own in the lens group: the
// figures alone do not tell a thin lens from a data sheet that says the same.
std::string_view DescriptionName(LensDescription description)
{
    switch (description) {
    case LensDescription::Thin:
        return "thin";
    case LensDescription::DataSheet:
        return "data_sheet";
    case LensDescription::Measured:
        return "measured";
    case LensDescription::Prescription:
        return "prescription";
    }
    return "thin";
}

void AppendJsonSolutions(std::string& out, const PlanResult& result, LensDescription description)
{
    out += "\"solutions\":[";
    for (std::size_t index = 0; index < result.Solutions().size(); ++index) {
        const Solution& solution = result.Solutions()[index];
        out += index == 0 ? "{" : ",{";
        AppendJsonKeys(out, solution, Group::Solution);
        for (const Group group : Groups) {
            if (!HasGroup(solution, group))
                continue;
            out += ",\"";
            out += GroupName(group);
            out += "\":{";
            AppendJsonKeys(out, solution, group);
            if (group == Group::Lens) {
                out += ",\"description\":\"";
                out += DescriptionName(description);
                out += '"';
            }
            out += '}';
        }
        if (solution.lightEngine && solution.lightEngine->mirrorCount > 0)
            AppendJsonMirrors(out, *solution.lightEngine);
        out += '}';
    }
    out += ']';
}

// The text of one CSV column in the row above. In a sweep the fixed quantity,
// and every value that does not depend on the swept one, stays the same from
// row to row: its text is copied rather than worked out again.
class ColumnText {
  public:
    void Append(std::string& out, double value)
    {
        if (length_ == 0 || std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(value_)) {
            value_ = value;
            length_ = static_cast<std::size_t>(
                ShortestChars(text_.data(), text_.data() + text_.size(), value) - text_.data());
        }
        out.append(text_.data(), length_);
    }

  private:
    double value_ = 0.0;
    std::array<char, 32> text_{};
    std::size_t length_ = 0;
};

// Focal length and panel to screen may give two solutions at each step.
bool MayGiveTwo(const PlanInput& input)
{
    return input.given[IndexOf(Field::FocalLength)] && input.given[IndexOf(Field::PanelScreen)];
}

} // namespace

void WriteJson(const PlanSteps& steps, OutputBuffer& out)
{
    std::string& text = out.Text();
    if (!steps.sweep) {
        text += '{';
        AppendJsonSolutions(text, SolveStep(steps, 0), steps.input.Description());
        text += "}\n";
        return;
    }
    text += "{\"sweep\":\"";
    text += FieldRowOf(steps.sweep->field).option;
    text += "\",\"steps\":[";
    for (std::size_t row = 0; row < steps.sweep->rows; ++row) {
        text += row == 0 ? "{\"value\":" : ",\n{\"value\":";
        AppendShortest(text, steps.sweep->ValueAt(row));
        text += ',';
        AppendJsonSolutions(text, SolveStep(steps, row), steps.input.Description());
        text += '}';
        if (!out.Pass())
            return;
    }
    text += "]}\n";
}

void WriteCsv(const PlanSteps& steps, OutputBuffer& out)
{
    std::string& text = out.Text();
    const PlanResult first = SolveStep(steps, 0);
    std::vector<const OutputKey*> columns;
    for (const OutputKey& key : OutputKeys()) {
        if (key.value(first.Solutions()[0]))
            columns.push_back(&key);
    }
    const bool numbered = MayGiveTwo(steps.input);
    if (numbered)
        text += "solution,";
    for (std::size_t index = 0; index < columns.size(); ++index) {
        if (index > 0)
            text += ',';
        // The mirrors' columns are numbered instead: mirror_1_width_cm.
        if (columns[index]->group != Group::Solution && columns[index]->group != Group::Mirrors) {
            text += GroupName(columns[index]->group);
            text += '.';
        }
        text += columns[index]->key;
    }
    // After every number, so that each older column keeps its place.
    text += ",lens.description\r\n";
    const std::string description = '"' + std::string(DescriptionName(steps.input.Description())) + '"';
    // Each solution's own: the two of a step differ.
    std::array<std::vector<ColumnText>, 2> texts;
    texts.fill(std::vector<ColumnText>(columns.size()));
    for (std::size_t row = 0; row < StepCount(steps); ++row) {
        const PlanResult result = row == 0 ? first : SolveStep(steps, row);
        for (std::size_t number = 0; number < result.Solutions().size(); ++number) {
            const Solution& solution = result.Solutions()[number];
            if (numbered) {
                text += number == 0 ? '1' : '2';
                text += ',';
            }
            for (std::size_t index = 0; index < columns.size(); ++index) {
                if (index > 0)
                    text += ',';
                // A figure the first row has may be missing further on (the
                // level projector's shift, where it forms no picture): empty.
                if (const auto value = columns[index]->value(solution))
                    texts[number][index].Append(text, *value);
            }
            text += ',';
            text += description;
            text += "\r\n";
        }
        if (!out.Pass())
            return;
    }
}

} // namespace skarvel::planner
