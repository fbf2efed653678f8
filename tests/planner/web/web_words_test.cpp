// The web page's words are the planner's shared source texts, and each of
// them reaches the translation file: lupdate finds the marks in the Qt-free
// sources, so the page's catalogue and the desktop's German hold every text
// the page can show.

#include "planner/web/page_parts.h"
#include "planner/web/page_plan.h"
#include "planner/web/web_words.h"
#include "planner/words/form_words.h"
#include "planner/words/help_words.h"
#include "planner/words/measuring_words.h"
#include "planner/words/messages.h"

#include <QTranslator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::Message;
using planner::Problem;
using planner::Reason;

// A problem of every reason, some more than once where the words depend on
// the field or on the other field, with values that need more digits to be
// told apart.
std::vector<Problem> EveryProblem()
{
    // Each row gives the field, the reason, the value given, its bound and the other field
    // concerned; the mirror rows add a number for the mirror and the prescription rows an error.
    // Members left out keep their defaults. The list is kept by hand, so a new reason is compared
    // only once it has a row here.
    return {
        {Field::FocalLength, Reason::Unreadable},
        {Field::FocalLength, Reason::NotFinite},
        {Field::LensScreen, Reason::NotPositive, -12.5},
        {Field::PanelTransmission, Reason::AboveOne, 1.25},
        {Field::PanelColumns, Reason::NotWholeNumber, 1024.4},
        {Field::PanelLens, Reason::NotBeyondFocalLength, 31.499, 31.5, Field::FocalLength},
        {Field::LensScreen, Reason::NotBeyondFocalLength, 20.0, 31.5, Field::FocalLength},
        {Field::PanelScreen, Reason::ShorterThanFourFocalLengths, 100.0, 126.0, Field::FocalLength},
        {Field::LensScreen, Reason::NotShorterThanPanelScreen, 400.0, 369.77, Field::PanelScreen},
        {Field::RoomFar, Reason::NearerThanRoomNear, 300.0, 450.0, Field::RoomNear},
        {Field::PictureWidth, Reason::SecondPictureSize, 0.0, 0.0, Field::PictureDiagonal},
        {Field::PictureDiagonal, Reason::SizeWithoutPanel},
        {Field::ThrowRatio, Reason::ThrowRatioWithoutPanel},
        {Field::ThrowRatio, Reason::ThrowRatioWithPanelLens, 0.0, 0.0, Field::PanelLens},
        {Field::ThrowRatio, Reason::ThrowRatioNotBeyondFocalLength, 1.5, 1.5500001, Field::FocalLength},
        {Field::ThrowRatio, Reason::ThrowRatioNotShorterThanPanelScreen, 20.0, 18.2, Field::PanelScreen},
        {Field::LensLength, Reason::LensDataWithoutFocalLength},
        {Field::PanelScreen, Reason::ShorterThanLensAllows, 130.0, 140.25, Field::FocalLength},
        {Field::PanelGlass, Reason::NotBeyondFocalPoint, 20.0, 28.0, Field::FocalLength},
        {Field::GlassScreen, Reason::NotBeyondFocalPoint, 20.0, 28.0, Field::FocalLength},
        {Field::PanelGlass, Reason::SameDistanceTwice, 0.0, 0.0, Field::PanelLens},
        {Field::PanelGlass, Reason::InsideLens, -2.5, 0.0, Field::PanelLens},
        {Field::Givens, Reason::InsideLens, -0.25, 0.0, Field::LensScreen},
        {Field::Givens, Reason::NotTwoGiven, 3.0},
        {Field::Givens, Reason::OutOfRange},
        {Field::Givens, Reason::BelowPrecision, 31.5, 31.5, Field::PanelLens},
        {Field::FresnelGap, Reason::Negative, -0.5},
        {Field::Mirrors, Reason::ReflectanceOutOfRange, 1.25, 0.0, Field::Givens, 2},
        {Field::Mirrors, Reason::TooManyMirrors, 5.0, 4.0},
        {Field::LensPupil, Reason::PupilNotBeyondPanel, -3.25},
        {Field::Mirrors, Reason::MirrorOutsideThrow, 400.0, 335.0, Field::Givens, 1},
        {Field::Mirrors, Reason::MirrorAngleOutOfRange, 95.5, 0.0, Field::Givens, 3},
        {Field::Mirrors, Reason::EdgeMissesMirror, 80.0, 0.0, Field::Givens, 4},
        {Field::CollimatorFresnel, Reason::WithoutOther, 0.0, 0.0, Field::FieldFresnel},
        {Field::CondenserFresnel, Reason::BesideOther, 0.0, 0.0, Field::CollimatorFresnel},
        {Field::FocalLength, Reason::FocalLengthFromLens, 48.0, 50.0, Field::LensLampDistance},
        {Field::FocalLength, Reason::FocalLengthFromLens, 48.0, 0.0, Field::Givens},
        {Field::PanelScreen, Reason::NotOneBesideLens, 0.0, 0.0, Field::LensScreen},
        {Field::Givens, Reason::NotOneBesideLens},
        {Field::LensPanelFocus, Reason::MeasurementNeedsFocus},
        {Field::LensLampDistance, Reason::NotBeyondMeasuredFocus, 20.0, 24.5, Field::LensScreenFocus},
        {Field::LensLampPicture, Reason::NotBeyondMeasuredFocus, 20.0, 27.25, Field::LensPanelFocus},
        {Field::LensLength, Reason::GivenByPrescription},
        {Field::Givens, Reason::PrescriptionUnusable, 3.0, 0.0, Field::Givens, 0,
         planner::PrescriptionError::IndexNotPositive},
        {Field::Givens, Reason::PrescriptionUnusable, 0.0, 0.0, Field::Givens, 0,
         planner::PrescriptionError::Diverging},
    };
}

class WebWords : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(german_.load(QStringLiteral(":/i18n/planner_de.qm"))); }

    // The German of a source text; empty where the translation has none.
    QString German(const char* context, const char* source) const
    {
        return german_.translate(context, source);
    }

    void ExpectGerman(const Message& message) const
    {
        EXPECT_FALSE(German(message.context, message.source).isEmpty()) << message.source;
        for (const Message::Argument& argument : message.arguments) {
            if (argument.put == Message::Put::Words) {
                EXPECT_FALSE(German("Planner", argument.text.c_str()).isEmpty()) << argument.text;
            }
        }
    }

  private:
    QTranslator german_;
};

TEST_F(WebWords, EveryFieldsWordsHaveTheirGerman)
{
    for (const planner::InputRow& row : planner::InputRows) {
        EXPECT_FALSE(German("PlannerForm", row.label).isEmpty()) << row.label;
        EXPECT_FALSE(German("PlannerForm", row.description).isEmpty()) << row.description;
    }
    for (const char* title : planner::GroupTitles)
        EXPECT_FALSE(German("PlannerForm", title).isEmpty()) << title;
    for (std::size_t index = 0; index < planner::FieldCount; ++index)
        EXPECT_FALSE(German("Planner", planner::FieldName(static_cast<Field>(index))).isEmpty()) << index;
    for (const planner::web::PageWord& word : planner::web::PageWords)
        EXPECT_FALSE(German("PlannerWeb", word.source).isEmpty()) << word.source;
}

// The window's help and About and the page's are the same lines.
TEST_F(WebWords, EveryLineOfTheHelpHasItsGerman)
{
    using Lines = std::span<const planner::HelpLine>;
    for (const Lines lines : {Lines(planner::AboutLines), Lines(planner::HelpLines)}) {
        for (const planner::HelpLine& line : lines)
            EXPECT_FALSE(German("PlannerHelp", line.text).isEmpty()) << line.text;
    }
}

TEST_F(WebWords, EveryMessageHasItsGerman)
{
    for (const Problem& problem : EveryProblem()) {
        ExpectGerman(planner::ProblemMessage(problem, std::nullopt));
        ExpectGerman(planner::ProblemMessage(problem, planner::MessageUnit{100.0, 4, "m"}));
    }
    for (int error = 1; error <= static_cast<int>(planner::TextError::TooSmall); ++error)
        ExpectGerman(planner::TextErrorMessage(static_cast<planner::TextError>(error)));
    for (int error = 1; error <= static_cast<int>(planner::DocumentError::UnreadableVersion); ++error) {
        planner::DocumentRead read;
        read.error = static_cast<planner::DocumentError>(error);
        ExpectGerman(planner::DocumentErrorMessage(read));
    }
}

// The guide's words are the window's, and so are the kinds' tips and the
// refusals of "Save as part…", each with its German.
TEST_F(WebWords, TheGuidesAndThePartSavingsWordsHaveTheirGerman)
{
    for (const planner::MeasuringWord& word :
         {planner::MeasuringDrawingName, planner::MeasuringDrawingDescription, planner::MeasuringTitle,
          planner::MeasuringSteps, planner::MeasuringFieldTip, planner::MeasuringFill,
          planner::MeasuringFillTip, planner::MeasuringCloseTip})
        EXPECT_FALSE(German(word.context, word.source).isEmpty()) << word.source;
    for (const planner::MeasuringWord& word : planner::MeasuringStepTitles)
        EXPECT_FALSE(German(word.context, word.source).isEmpty()) << word.source;
    for (const planner::MeasuringRow& row : planner::MeasuringRows)
        EXPECT_FALSE(German(planner::MeasuringGuideContext, row.name).isEmpty()) << row.name;
    // Named, so that the parts outlive the loop over them.
    const nlohmann::json parts = nlohmann::json::parse(planner::web::PartsJson(""));
    for (const auto& kind : parts["kinds"]) {
        const std::string tip = kind["save_tip"];
        EXPECT_FALSE(German("PlannerForm", tip.c_str()).isEmpty()) << tip;
    }
    const std::string plan = R"({"texts": {"focal_length": "31.5", "lens_screen": "300"},
                                 "givens": ["focal_length", "lens_screen"], "unit": "cm"})";
    for (const char* const asked :
         {R"({"part_kind": "lens", "part_name": " \t "})", R"({"part_kind": "fresnel", "part_name": "x"})",
          R"({"part_kind": "lens", "part_name": "x", "parts_text": "[lens]\nname = y\n"})"}) {
        nlohmann::json state = nlohmann::json::parse(plan);
        state.update(nlohmann::json::parse(asked));
        const auto answer = nlohmann::json::parse(planner::web::SavedPartJson(state.dump()));
        ASSERT_TRUE(answer.contains("error")) << asked;
        const std::string context = answer["error"]["context"];
        const std::string source = answer["error"]["source"];
        EXPECT_FALSE(German(context.c_str(), source.c_str()).isEmpty()) << source;
    }
}

} // namespace
} // namespace skarvel::test
