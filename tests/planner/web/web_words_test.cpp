// The web page says what the desktop says: its form's words are the window's,
// and its messages, put together from the same source texts, read the same in
// English and German as the planner's own ProblemText and TextErrorText.

#include "planner/texts/length_unit.h"
#include "planner/texts/number_text.h"
#include "planner/texts/problem_text.h"
#include "planner/web/web_words.h"
#include "planner/window/input_table.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::Problem;
using planner::Reason;

// The message as the page shows it: the source translated, each argument
// translated or written in the locale's digits and mark, put in for %1, %2...
QString PageText(const planner::web::Message& message, const QLocale& locale)
{
    // The language comes from whichever translator is installed at the time of the call; the
    // locale passed in decides only how numbers are written.
    QString text = QCoreApplication::translate(message.context, message.source);
    // Counts down so that a short placeholder cannot eat the start of a longer one: replacing %1
    // first would turn %10 into the first value followed by a 0. The index runs one ahead of the
    // position because an unsigned counter could not go below zero to end the loop.
    for (std::size_t index = message.arguments.size(); index > 0; --index) {
        const auto& argument = message.arguments[index - 1];
        // An argument is either a source text, looked up in the same context as the planner's
        // words, or a number in plain form that still needs the locale's digits and mark.
        const QString value = argument.translated
                                  ? QCoreApplication::translate("Planner", argument.text.c_str())
                                  : planner::LocaleNumber(locale, argument.text);
        text.replace(QStringLiteral("%") + QString::number(index), value);
    }
    return text;
}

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

// Installing a translator needs a living application object, so each test gets its own.
class WebWords : public ::testing::Test {
  protected:
    // Must be declared before the application, which keeps a reference to it for its whole life;
    // members are built in this order and destroyed in reverse.
    int argc_ = 0;
    QCoreApplication application_{argc_, nullptr};
};

// The tables are matched by position, so reordering the rows of one without the other fails here
// even when the words themselves are the same.
TEST_F(WebWords, TheFormsWordsAreTheWindows)
{
    for (std::size_t index = 0; index < planner::QuantityCount; ++index) {
        const planner::InputRow& window = planner::InputRows[index];
        const planner::web::FieldWords& page = planner::web::FieldWordRows[index];
        // Compares the characters; a plain equality would compare the addresses of two separate
        // literals.
        EXPECT_STREQ(page.label, window.label);
        EXPECT_STREQ(page.description, window.description);
        EXPECT_STREQ(page.initialText, window.initialText);
    }
    for (std::size_t index = 0; index < planner::FieldGroupCount; ++index)
        EXPECT_STREQ(planner::web::GroupTitles[index], planner::GroupTitles[index]);
    for (std::size_t index = 0; index < planner::FieldCount; ++index) {
        const auto field = static_cast<Field>(index);
        // The page's name is a source text and is translated here, while the planner's function
        // returns its text ready to show. No translator is installed in this test, so both sides
        // are the English source.
        EXPECT_EQ(QCoreApplication::translate("Planner", planner::web::FieldName(field)).toStdString(),
                  planner::FieldText(field).toStdString());
    }
}

TEST_F(WebWords, MessagesReadAsTheDesktopsInEnglishAndGerman)
{
    QTranslator german;
    // Stops the test if the catalogue is missing. Otherwise the German round would compare English
    // with English and pass without proving anything.
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/planner_de.qm")));
    // No unit at all, the default unit, one larger than a centimetre with four decimals, and the
    // inch. The page's unit lists its decimals before its symbol, the other way round from the
    // planner's LengthUnit.
    const std::vector<std::optional<planner::web::MessageUnit>> units = {
        std::nullopt, planner::web::MessageUnit{}, planner::web::MessageUnit{100.0, 4, "m"},
        planner::web::MessageUnit{2.54, 2, "in"}};
    // English has to come first: the translator goes in on the second round and stays until after
    // the loop, so a language placed after German would be read in German words.
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::German)}) {
        if (locale.language() == QLocale::German)
            QCoreApplication::installTranslator(&german);
        for (const Problem& problem : EveryProblem()) {
            for (const auto& unit : units) {
                // Carries the page's unit over member by member, so both sides convert by the same
                // factor and round to the same decimals. No unit stays no unit, which leaves each
                // side to its own default.
                const std::optional<planner::LengthUnit> desktopUnit =
                    unit ? std::optional(planner::LengthUnit{
                               unit->centimetres, QString::fromStdString(unit->symbol), unit->decimals})
                         : std::nullopt;
                // Compared as standard strings so that a failure prints readable text; the
                // reason's number and the locale then point to the row that differs.
                EXPECT_EQ(PageText(planner::web::ProblemMessage(problem, unit), locale).toStdString(),
                          planner::ProblemText(problem, locale, desktopUnit).toStdString())
                    << static_cast<int>(problem.reason) << " in " << locale.name().toStdString();
            }
        }
        // Walks the errors by number from 0, which relies on them being consecutive and on
        // TooSmall being the last. An error added after it would not be visited until this end is
        // moved.
        for (int error = 0; error <= static_cast<int>(planner::TextError::TooSmall); ++error) {
            const auto textError = static_cast<planner::TextError>(error);
            // The planner's function takes no locale, so the installed translator alone decides
            // its language.
            EXPECT_EQ(PageText(planner::web::TextErrorMessage(textError), locale).toStdString(),
                      planner::TextErrorText(textError).toStdString());
        }
    }
    // Takes the translator out while both it and the application still exist; the local translator
    // is destroyed at the end of this test, before the fixture's application.
    QCoreApplication::removeTranslator(&german);
}

} // namespace
} // namespace skarvel::test
