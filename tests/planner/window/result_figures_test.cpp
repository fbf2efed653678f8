// The results as the user reads them: small lengths in millimetres whatever
// the window's unit, a figure the side view also shows written the same way,
// and whether the screen stands in the room.
#include "planner/window/side_view.h"
#include "tests/planner/window/window_fixture.h"

#include <QComboBox>

#include <ostream>
#include <string>

namespace skarvel::test {
namespace {

using ResultFiguresTest = PlannerWindowTest;

const QString Space(QChar(0x00A0));

QString ResultText(planner::PlannerWindow& window, const char* name)
{
    auto* const label = window.findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
}

struct UnitCase {
    std::string name;
    // Presses of the arrow keys in the unit box, from centimetres.
    int steps;
};

void PrintTo(const UnitCase& c, std::ostream* out)
{
    *out << c.name;
}

class SmallLengths : public PlannerWindowTest, public testing::WithParamInterface<UnitCase> {};

// The worked case's pixel is 25.4 cm · 0.8 / 1024 · 9.635 = 0.191 cm on the
// screen; its focus tolerance is the model's, in tenths of the centimetres.
TEST_P(SmallLengths, PixelAndFocusToleranceInMillimetresAndTheFresnelAsTheSideViewWritesIt)
{
    Type("panelDiagonalEdit", QStringLiteral("25.4"));
    Type("panelColumnsEdit", QStringLiteral("1024"));
    Type("panelRowsEdit", QStringLiteral("768"));
    Type("fNumberEdit", QStringLiteral("4"));
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    auto* const units = Find<QComboBox>("unitCombo");
    const int steps = GetParam().steps;
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(units, steps < 0 ? Qt::Key_Up : Qt::Key_Down);

    const QString pixel = ResultText(*window_, "pixelResult");
    EXPECT_TRUE(pixel.startsWith(QStringLiteral("1.91") + Space + QStringLiteral("mm")))
        << pixel.toStdString();
    planner::PlanInput input;
    input.panelDiagonal = 25.4;
    input.resolution = planner::Resolution{1024.0, 768.0};
    input.fNumber = 4.0;
    input.Give(planner::Field::FocalLength, 31.5);
    input.Give(planner::Field::LensScreen, 335.0);
    const planner::FocusResult focus = *planner::Solve(input).Solutions()[0].focus;
    const QString focusText = ResultText(*window_, "focusResult");
    for (const double side : {focus.panelSide, focus.screenSide}) {
        const QString mm = QString::number(side * 10.0, 'g', 3) + Space + QStringLiteral("mm");
        EXPECT_TRUE(focusText.contains(mm)) << focusText.toStdString() << " lacks " << mm.toStdString();
    }

    // "about 34.8 cm" in the results, the same figure in the side view.
    QString fresnel = ResultText(*window_, "fieldFresnelResult");
    fresnel.remove(QStringLiteral("about "));
    const QString drawn = Find<planner::SideView>("sideView")->FiguresText();
    EXPECT_TRUE(drawn.contains(QStringLiteral("about ") + fresnel + QLatin1Char('.')))
        << drawn.toStdString() << " lacks " << fresnel.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Units, SmallLengths,
                         testing::Values(UnitCase{"millimetres", -1}, UnitCase{"centimetres", 0},
                                         UnitCase{"metres", 1}, UnitCase{"inches", 2}),
                         [](const testing::TestParamInfo<UnitCase>& row) { return row.param.name; });

TEST_F(ResultFiguresTest, TheResultsSayWhetherTheScreenStandsInTheRoom)
{
    const QString cm = Space + QStringLiteral("cm");
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    EXPECT_EQ(ResultText(*window_, "screenInRoomResult"), QStringLiteral("—"));
    Type("roomNearEdit", QStringLiteral("300"));
    Type("roomFarEdit", QStringLiteral("450"));
    EXPECT_EQ(ResultText(*window_, "screenInRoomResult"),
              QStringLiteral("yes (300") + cm + QStringLiteral(" to 450") + cm + QLatin1Char(')'));
    Type("lensScreenEdit", QStringLiteral("163"));
    EXPECT_EQ(ResultText(*window_, "screenInRoomResult"),
              QStringLiteral("no: 137") + cm + QStringLiteral(" too near (from 300") + cm + QLatin1Char(')'));
    Type("lensScreenEdit", QStringLiteral("500"));
    EXPECT_EQ(ResultText(*window_, "screenInRoomResult"),
              QStringLiteral("no: 50.0") + cm + QStringLiteral(" too far (to 450") + cm + QLatin1Char(')'));
    // At the room's end the screen is in it.
    Type("lensScreenEdit", QStringLiteral("450"));
    EXPECT_TRUE(ResultText(*window_, "screenInRoomResult").startsWith(QStringLiteral("yes")));
}

} // namespace
} // namespace skarvel::test
