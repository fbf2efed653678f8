#include "planner/command/command_line.h"

#include "planner/command/row_count.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace skarvel::planner {
namespace {

enum class ValueKind : unsigned char {
    None,
    Length,
    Number,
    Fraction,
    Aspect,
    Resolution,
    Room,
    Sweep,
    Format
};

// What an option sets in the request, once its value is read.
enum class Target : unsigned char {
    Help,
    Version,
    Given,
    PanelDiagonal,
    Aspect,
    Resolution,
    FNumber,
    Room,
    LampLumens,
    OpticsTransmission,
    PanelTransmission,
    LensTransmission,
    ScreenGain,
    TargetLuminance,
    Sweep,
    Format,
};

struct OptionRow {
    std::string_view name;
    ValueKind kind;
    Target target;
    Field field = Field::Givens;
};

constexpr std::array Options = {
    OptionRow{"help", ValueKind::None, Target::Help},
    OptionRow{"version", ValueKind::None, Target::Version},
    OptionRow{"panel-diagonal", ValueKind::Length, Target::PanelDiagonal},
    OptionRow{"panel-aspect", ValueKind::Aspect, Target::Aspect},
    OptionRow{"panel-resolution", ValueKind::Resolution, Target::Resolution},
    OptionRow{"focal-length", ValueKind::Length, Target::Given, Field::FocalLength},
    OptionRow{"f-number", ValueKind::Number, Target::FNumber},
    OptionRow{"panel-lens", ValueKind::Length, Target::Given, Field::PanelLens},
    OptionRow{"lens-screen", ValueKind::Length, Target::Given, Field::LensScreen},
    OptionRow{"panel-screen", ValueKind::Length, Target::Given, Field::PanelScreen},
    OptionRow{"magnification", ValueKind::Number, Target::Given, Field::Magnification},
    OptionRow{"picture-diagonal", ValueKind::Length, Target::Given, Field::PictureDiagonal},
    OptionRow{"picture-width", ValueKind::Length, Target::Given, Field::PictureWidth},
    OptionRow{"picture-height", ValueKind::Length, Target::Given, Field::PictureHeight},
    OptionRow{"room", ValueKind::Room, Target::Room},
    OptionRow{"lamp-lumens", ValueKind::Number, Target::LampLumens},
    OptionRow{"optics-transmission", ValueKind::Fraction, Target::OpticsTransmission},
    OptionRow{"panel-transmission", ValueKind::Fraction, Target::PanelTransmission},
    OptionRow{"lens-transmission", ValueKind::Fraction, Target::LensTransmission},
    OptionRow{"screen-gain", ValueKind::Number, Target::ScreenGain},
    OptionRow{"target-luminance", ValueKind::Number, Target::TargetLuminance},
    OptionRow{"sweep", ValueKind::Sweep, Target::Sweep},
    OptionRow{"format", ValueKind::Format, Target::Format},
};

const OptionRow* FindOption(std::string_view name)
{
    const auto found =
        std::find_if(Options.begin(), Options.end(), [&](const OptionRow& row) { return row.name == name; });
    return found == Options.end() ? nullptr : &*found;
}

const OptionRow* FindGeometric(std::string_view name)
{
    const OptionRow* row = FindOption(name);
    return row && row->target == Target::Given ? row : nullptr;
}

// Where the ".." of FROM..TO stands, or npos unless the text holds exactly
// one ".." and no third dot beside it: "300...450" would otherwise read as
// 300 to 0.45.
std::size_t RangeDots(std::string_view text)
{
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos || text.find('.', dots + 2) == dots + 2 ||
        text.find("..", dots + 2) != std::string_view::npos)
        return std::string_view::npos;
    return dots;
}

// Reads one option's value into the request, or says why it cannot.
class Reader {
  public:
    Reader(Request& request, std::string_view option, std::string_view value)
        : request_(request), option_(option), value_(value)
    {
    }

    std::optional<UsageError> Apply(const OptionRow& row)
    {
        switch (row.kind) {
        case ValueKind::None:
            (row.target == Target::Help ? request_.help : request_.version) = true;
            return std::nullopt;
        case ValueKind::Length:
            return Store(row, ReadLength(value_));
        case ValueKind::Number:
            return Store(row, ReadNumber(value_));
        case ValueKind::Fraction:
            return Store(row, ReadFraction(value_));
        case ValueKind::Aspect: {
            const Read<Aspect> aspect = ReadAspect(value_);
            if (!aspect.value)
                return Bad(UsageErrorKind::BadValue, aspect.error);
            request_.input.aspect = *aspect.value;
            return std::nullopt;
        }
        case ValueKind::Resolution: {
            const Read<Resolution> resolution = ReadResolution(value_);
            if (!resolution.value)
                return Bad(UsageErrorKind::BadValue, resolution.error);
            request_.input.resolution = *resolution.value;
            return std::nullopt;
        }
        case ValueKind::Room:
            return ApplyRoom();
        case ValueKind::Sweep:
            return ApplySweep();
        case ValueKind::Format:
            return ApplyFormat();
        }
        return std::nullopt;
    }

  private:
    UsageError Bad(UsageErrorKind kind, TextError error = TextError::None) const
    {
        return {kind, std::string(option_), std::string(value_), error};
    }

    std::optional<UsageError> Store(const OptionRow& row, const Read<double>& read)
    {
        if (!read.value)
            return Bad(UsageErrorKind::BadValue, read.error);
        const double value = *read.value;
        PlanInput& input = request_.input;
        switch (row.target) {
        case Target::Given:
            input.Give(row.field, value);
            break;
        case Target::PanelDiagonal:
            input.panelDiagonal = value;
            break;
        case Target::FNumber:
            input.fNumber = value;
            break;
        case Target::LampLumens:
            input.lampLumens = value;
            break;
        case Target::OpticsTransmission:
            input.lightPath.optics = value;
            break;
        case Target::PanelTransmission:
            input.lightPath.panel = value;
            break;
        case Target::LensTransmission:
            input.lightPath.lens = value;
            break;
        case Target::ScreenGain:
            input.lightPath.screenGain = value;
            break;
        case Target::TargetLuminance:
            input.targetLuminance = value;
            break;
        // Their values are not single numbers: Apply reads them itself.
        case Target::Help:
        case Target::Version:
        case Target::Aspect:
        case Target::Resolution:
        case Target::Room:
        case Target::Sweep:
        case Target::Format:
            break;
        }
        return std::nullopt;
    }

    std::optional<UsageError> ApplyRoom()
    {
        const std::size_t dots = RangeDots(value_);
        if (dots == std::string_view::npos)
            return Bad(UsageErrorKind::BadRoom);
        const Read<double> nearEnd = ReadLength(value_.substr(0, dots));
        const Read<double> farEnd = ReadLength(value_.substr(dots + 2));
        if (!nearEnd.value || !farEnd.value)
            return Bad(UsageErrorKind::BadValue, !nearEnd.value ? nearEnd.error : farEnd.error);
        request_.input.room = Room{*nearEnd.value, *farEnd.value};
        return std::nullopt;
    }

    std::optional<UsageError> ApplySweep()
    {
        const std::size_t equals = value_.find('=');
        const std::size_t colon = value_.rfind(':');
        if (equals == std::string_view::npos || colon == std::string_view::npos || colon < equals)
            return Bad(UsageErrorKind::BadSweep);
        const std::size_t rangeDots = RangeDots(value_.substr(equals + 1, colon - equals - 1));
        if (rangeDots == std::string_view::npos)
            return Bad(UsageErrorKind::BadSweep);
        const std::size_t dots = equals + 1 + rangeDots;
        const OptionRow* row = FindGeometric(value_.substr(0, equals));
        if (!row)
            return Bad(UsageErrorKind::BadSweepName);
        const auto read = [&](std::string_view text) {
            return row->kind == ValueKind::Length ? ReadLength(text) : ReadNumber(text);
        };
        const Read<double> from = read(value_.substr(equals + 1, dots - equals - 1));
        const Read<double> to = read(value_.substr(dots + 2, colon - dots - 2));
        const Read<double> step = read(value_.substr(colon + 1));
        for (const Read<double>* part : {&from, &to, &step}) {
            if (!part->value)
                return Bad(UsageErrorKind::BadValue, part->error);
        }
        if (!(*step.value > 0.0) || !(*from.value <= *to.value))
            return Bad(UsageErrorKind::BadSweepRange);
        const std::optional<std::size_t> rows = RowCount(*from.value, *to.value, *step.value, MaxSweepRows);
        if (!rows)
            return Bad(UsageErrorKind::TooManySweepRows);
        request_.sweep = Sweep{row->field, *from.value, *to.value, *step.value, *rows};
        return std::nullopt;
    }

    std::optional<UsageError> ApplyFormat()
    {
        if (value_ == "text")
            request_.format = Format::Text;
        else if (value_ == "json")
            request_.format = Format::Json;
        else if (value_ == "csv")
            request_.format = Format::Csv;
        else
            return Bad(UsageErrorKind::BadFormat);
        return std::nullopt;
    }

    Request& request_;
    std::string_view option_;
    std::string_view value_;
};

ParsedCommandLine Failed(UsageErrorKind kind, std::string_view option)
{
    return {std::nullopt, {kind, std::string(option), {}, TextError::None}};
}

} // namespace

std::string_view OptionName(Field field)
{
    const auto found = std::find_if(Options.begin(), Options.end(), [&](const OptionRow& row) {
        return row.target == Target::Given && row.field == field;
    });
    return found == Options.end() ? std::string_view() : found->name;
}

std::vector<std::string_view> OptionNames()
{
    std::vector<std::string_view> names;
    for (const OptionRow& row : Options)
        names.push_back(row.name);
    return names;
}

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments)
{
    Request request;
    std::bitset<Options.size()> seen;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument.size() < 3 || argument.substr(0, 2) != "--")
            return Failed(UsageErrorKind::UnexpectedArgument, std::string(argument));
        const std::size_t equals = argument.find('=');
        const std::string_view name =
            argument.substr(2, equals == std::string_view::npos ? equals : equals - 2);
        const std::string option = "--" + std::string(name);
        const OptionRow* row = FindOption(name);
        if (!row)
            return Failed(UsageErrorKind::UnknownOption, option);
        const std::size_t rowIndex = static_cast<std::size_t>(row - Options.data());
        if (seen[rowIndex])
            return Failed(UsageErrorKind::RepeatedOption, option);
        seen[rowIndex] = true;

        std::string_view value;
        if (row->kind == ValueKind::None) {
            if (equals != std::string_view::npos)
                return Failed(UsageErrorKind::ValueNotExpected, option);
        } else if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (index + 1 < arguments.size()) {
            value = arguments[++index];
        } else {
            return Failed(UsageErrorKind::MissingValue, option);
        }
        if (auto error = Reader(request, option, value).Apply(*row))
            return {std::nullopt, std::move(*error)};
    }
    // The swept value is given by the sweep alone: a value of its own beside
    // it would be replaced at every step.
    if (request.sweep) {
        const Field swept = request.sweep->field;
        if (request.input.given[IndexOf(swept)])
            return Failed(UsageErrorKind::GivenAndSwept, "--" + std::string(OptionName(swept)));
        request.input.Give(swept, request.sweep->from);
    }
    return {std::move(request), {}};
}

} // namespace skarvel::planner
