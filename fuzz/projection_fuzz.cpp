// The projection over arbitrary texts. The input is split at its first three
// line feeds: the first byte before them, minus '0', is the format index
// ("0" the 4:3 rule, "1" 16:9, "/" is -1), then come the panel, focal-length
// and distance texts.
#include "core/number_text.h"
#include "core/projection.h"
#include "fuzz/fuzz_checks.h"
#include "fuzz/text_grammar.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace skarvel;
using namespace skarvel::fuzz;

namespace {

using L = ResultLabel;

// The texts are views into the fuzzer's bytes and hold only as long as those do.
struct Input {
    int formatIndex = 0;
    std::string_view panel, focal, distance;
};

// Every input is usable: missing fields are empty. "0\n30\n5" gives index 0, panel "30", focal
// length "5" and an empty distance.
Input Split(std::string_view data)
{
    std::string_view fields[4];
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = data.find('\n');
        fields[i] = data.substr(0, end);
        // Without a line feed the field above took all that was left, so the rest becomes empty;
        // end + 1 would wrap to 0 and repeat the same text.
        data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
    }
    // Further line feeds stay in the distance text.
    fields[3] = data;
    // The cast keeps the index between -128 and 127 and makes it the same whether char is signed
    // or not: byte 0xFF gives -49 either way.
    const int index = fields[0].empty() ? 0 : static_cast<std::int8_t>(fields[0][0] - '0');
    return {index, fields[1], fields[2], fields[3]};
}

// The order in which a computation writes its labels, and which writes copy
// the text of an earlier one (index of the copy, index of the original).
struct WriteOrder {
    std::vector<L> labels;
    std::vector<std::pair<std::size_t, std::size_t>> copies;
};

// Every index other than 0 takes the second order, negative ones included.
const WriteOrder& OrderFor(int formatIndex)
{
    // Write 3 repeats the picture diagonal of write 2, and write 6 the width of write 4.
    static const WriteOrder FourByThree{{L::ObjectDistance, L::Magnification, L::PictureDiagonal,
                                         L::Diagonal4x3, L::Width4x3, L::Height4x3, L::Width16x9,
                                         L::Height16x9, L::Diagonal16x9},
                                        {{3, 2}, {6, 4}}};
    // Eleven writes for nine labels: the 4:3 width and height are written twice, and the later
    // text stays. The copies pair width with width (4, 2), the picture diagonal with the 16:9 one
    // (7, 6), and the second 4:3 height with the 16:9 height (8, 5).
    static const WriteOrder SixteenByNine{{L::ObjectDistance, L::Magnification, L::Width4x3, L::Height4x3,
                                           L::Width16x9, L::Height16x9, L::Diagonal16x9, L::PictureDiagonal,
                                           L::Height4x3, L::Width4x3, L::Diagonal4x3},
                                          {{4, 2}, {7, 6}, {8, 5}}};
    return formatIndex == 0 ? FourByThree : SixteenByNine;
}

std::string LabelName(L label)
{
    // Indexed by the value of the label, so the numbers must stay in the order of ResultLabel.
    static constexpr int Numbers[ResultLabelCount] = {8, 10, 12, 13, 14, 15, 16, 17, 18};
    return "Label" + std::to_string(Numbers[static_cast<std::size_t>(label)]);
}

// Class and message must belong together; the right class with another message does not pass.
bool IsMathError(const Raised& error)
{
    return (error.className == "EZeroDivide" && error.message == ZeroDivideMessage) ||
           (error.className == "EInvalidOp" && error.message == InvalidOpMessage) ||
           (error.className == "EOverflow" && error.message == OverflowMessage);
}

std::string Shown(const Input& in)
{
    return "Project(" + Quote(in.panel) + ", " + Quote(in.focal) + ", " + Quote(in.distance) + ", " +
           std::to_string(in.formatIndex) + ")";
}

std::string Shown(const Outcome<ProjectionTexts>& outcome)
{
    if (!outcome.Ok())
        return Describe(outcome.error);
    std::string shown = "edits " + Quote(outcome.value->panel) + " " + Quote(outcome.value->focal) + " " +
                        Quote(outcome.value->distance) + ", labels";
    for (const std::string& text : outcome.value->figures.texts)
        shown += " " + Quote(text);
    return shown;
}

// Once both are known to have succeeded or both to have failed, reading the values or the errors
// of the two is sound.
bool SameOutcome(const Outcome<ProjectionTexts>& a, const Outcome<ProjectionTexts>& b)
{
    if (a.Ok() != b.Ok())
        return false;
    if (!a.Ok())
        return a.error == b.error;
    return a.value->panel == b.value->panel && a.value->focal == b.value->focal &&
           a.value->distance == b.value->distance && a.value->figures == b.value->figures;
}

// The parse results in reading order (focal length, distance, panel) or the
// error the first failing read must raise.
struct Reads {
    std::optional<Raised> error;
    Extended focal = 0, distance = 0;
};

// The parameters follow the reading order, not the panel-first order of Input. All three are
// strings, so a swap would compile and expect the wrong error.
Reads ReadInOrder(const std::string& focal, const std::string& distance, const std::string& panel)
{
    Reads reads;
    // The panel is read only for its error; the division checks need just the other two values.
    Extended* const targets[] = {&reads.focal, &reads.distance, nullptr};
    const std::string* const texts[] = {&focal, &distance, &panel};
    for (int i = 0; i < 3; ++i) {
        const auto parsed = Run([&] { return "ParseDecimal(" + Quote(*texts[i]) + ")"; },
                                [&] { return ParseDecimal(*texts[i]); });
        if (!parsed.Ok()) {
            reads.error = parsed.error;
            break;
        }
        // A malformed text is reported by a position other than 0 instead of being raised, so the
        // error expected of Project is built here.
        if (parsed.value->errorPosition != 0) {
            reads.error = Raised{"EConvertError", NotAFloatMessage(*texts[i])};
            break;
        }
        if (targets[i])
            *targets[i] = parsed.value->value;
    }
    return reads;
}

// Division by zero that the figures must raise: f = 0, b = 0 after a sound
// 1/f, or f equal to b.
bool MustDivideByZero(Extended f, Extended b)
{
    // For an f below LDBL_MIN, 1/f may overflow first, so no division by zero is demanded and any
    // of the floating-point errors will do. With f = 5, both b = 0 and b = 5 must divide by zero;
    // f = 0 must whatever b is.
    const bool soundReciprocal = std::isinf(f) || std::fabs(f) >= LDBL_MIN;
    return f == 0 || (soundReciprocal && (b == 0 || f == b));
}

void CheckFigures(const Input& in, const FigureTexts& figures)
{
    const auto context = [&] { return Shown(in) + " gave label texts"; };
    for (std::size_t i = 0; i < ResultLabelCount; ++i) {
        const L label = static_cast<L>(i);
        std::string_view text = figures[label];
        const bool plain = label == L::ObjectDistance || label == L::Magnification;
        // The length must exceed 3, so a bare " cm" does not count as a figure with its unit.
        const bool withUnit = text.size() > 3 && text.substr(text.size() - 3) == " cm";
        if (withUnit)
            text.remove_suffix(3);
        const Fixed2Form form = ClassifyFixed2(text);
        // Object distance and magnification must have no unit, and all other labels must have one.
        Require(withUnit != plain && form != Fixed2Form::Malformed && form != Fixed2Form::NotANumber, [&] {
            return context() + ": " + LabelName(label) + " " + Quote(figures[label]) + " is not a figure";
        });
        // Widths, heights and rectangle diagonals come from squares and roots.
        const bool maySigned =
            plain || (in.formatIndex == 0 && (label == L::PictureDiagonal || label == L::Diagonal4x3));
        // text[0] is read only for labels with a unit, which the check above has shown to have at
        // least one character before it.
        Require(maySigned || text[0] != '-', [&] {
            return context() + ": " + LabelName(label) + " " + Quote(figures[label]) + " is negative";
        });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input in = Split(std::string_view(reinterpret_cast<const char*>(data), size));
    // Project gets the raw texts, while the reads and ComputeFigures below get these, so both
    // routes start from the same numbers.
    const std::string panel = NormaliseDecimalComma(in.panel);
    const std::string focal = NormaliseDecimalComma(in.focal);
    const std::string distance = NormaliseDecimalComma(in.distance);
    const auto project = [&] { return Project(in.panel, in.focal, in.distance, in.formatIndex); };
    const auto first = Run([&] { return Shown(in); }, project);
    const auto context = [&] { return Shown(in) + " gave " + Shown(first); };

    const Reads reads = ReadInOrder(focal, distance, panel);
    if (reads.error) {
        Require(first.error == *reads.error,
                [&] { return context() + ", expected " + Describe(*reads.error) + " from reading"; });
    } else if (MustDivideByZero(reads.focal, reads.distance)) {
        Require(first.Raises("EZeroDivide", ZeroDivideMessage),
                [&] { return context() + ", expected EZeroDivide"; });
    } else {
        // The inputs alone do not settle the outcome here, so figures and floating-point errors
        // are both accepted.
        Require(first.Ok() || IsMathError(first.error),
                [&] { return context() + ", expected figures or a floating-point error"; });
    }
    if (first.Ok()) {
        Require(first.value->panel == panel && first.value->focal == focal &&
                    first.value->distance == distance,
                [&] { return context() + ", expected the edits with their first comma made a point"; });
        CheckFigures(in, first.value->figures);
    }

    // A repeat on the same input shows up anything the first run left behind that changes the
    // result.
    const auto second = Run([&] { return Shown(in) + " again"; }, project);
    Require(SameOutcome(first, second), [&] { return context() + ", then " + Shown(second); });

    // The same computation seen write by write.
    std::vector<std::pair<L, std::string>> writes;
    const auto computed =
        Run([&] { return "ComputeFigures for " + Shown(in); },
            [&] {
                // Writes made before an error stay in the list, so a computation that breaks off
                // can still be checked.
                ComputeFigures(panel, focal, distance, in.formatIndex,
                               [&](L label, const std::string& text) { writes.emplace_back(label, text); });
                return true;
            });
    const WriteOrder& order = OrderFor(in.formatIndex);
    const auto writesContext = [&] {
        std::string shown = context() + "; ComputeFigures wrote";
        for (const auto& [label, text] : writes)
            shown += " " + LabelName(label) + "=" + Quote(text);
        return shown + (computed.Ok() ? "" : " then raised " + Describe(computed.error));
    };
    Require(computed.Ok() == first.Ok() && (first.Ok() || computed.error == first.error),
            [&] { return writesContext() + ", not what Project did"; });
    // A failed computation may stop early, but what it wrote must be the start of the order; a
    // successful one must write all of it.
    Require(writes.size() <= order.labels.size() && (!computed.Ok() || writes.size() == order.labels.size()),
            [&] { return writesContext() + ", the wrong number of writes"; });
    for (std::size_t i = 0; i < writes.size(); ++i)
        Require(writes[i].first == order.labels[i], [&] { return writesContext() + ", out of order"; });
    // Each original comes before its copy, so testing the index of the copy covers both. After
    // three writes, the copy at 3 is skipped.
    for (const auto& [copy, original] : order.copies)
        Require(copy >= writes.size() || writes[copy].second == writes[original].second,
                [&] { return writesContext() + ", a copied label differs"; });
    // Replaying the writes in order lets a later text replace an earlier one for the same label,
    // which must end in what Project returned.
    if (first.Ok()) {
        FigureTexts last;
        for (const auto& [label, text] : writes)
            last[label] = text;
        Require(last == first.value->figures,
                [&] { return writesContext() + ", other labels than Project"; });
    }
    return 0;
}
