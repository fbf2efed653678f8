// The room's table for people, read back as a spreadsheet reads a CSV file:
// the byte-order mark tells it UTF-8, the cells split at the locale's list
// separator (";" where the decimal mark is ","), a quoted cell is one cell,
// and a cell of digits with the locale's decimal mark is a number. The
// figures are checked against the thin-lens closed form at each distance,
// g = f·b/(b − f) and V = (b − f)/f, not against the model's own output.
#include "planner/texts/people_table.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace skarvel::test {
namespace {

using planner::LengthUnit;
using planner::PeopleTableFormat;

// A sheet as the spreadsheet shows it: the lines above the table by their
// first cell, and the table's header and rows.
struct Sheet {
    QStringList above;
    QStringList header;
    std::vector<QStringList> rows;
};

// One line's cells: separated by `separator`, a cell in quotes may hold it
// and its doubled quotes stand for one.
QStringList Cells(const QString& line, QChar separator)
{
    QStringList cells(QString{});
    bool quoted = false;
    for (qsizetype index = 0; index < line.size(); ++index) {
        const QChar c = line.at(index);
        if (c == QLatin1Char('"')) {
            if (quoted && index + 1 < line.size() && line.at(index + 1) == QLatin1Char('"')) {
                cells.back() += c;
                ++index;
            } else {
                quoted = !quoted;
            }
        } else if (c == separator && !quoted) {
            cells.append(QString());
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

Sheet Read(const QByteArray& file, QChar separator)
{
    EXPECT_TRUE(file.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    const QString text = QString::fromUtf8(file.mid(3));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    Sheet sheet;
    const qsizetype gap = lines.indexOf(QString());
    for (qsizetype index = 0; index < gap; ++index)
        sheet.above.append(lines.at(index));
    sheet.header = Cells(lines.at(gap + 1), separator);
    for (qsizetype index = gap + 2; index < lines.size(); ++index) {
        sheet.rows.push_back(Cells(lines.at(index), separator));
        EXPECT_EQ(sheet.rows.back().size(), sheet.header.size()) << lines.at(index).toStdString();
    }
    return sheet;
}

// The cell as a number, as the spreadsheet takes it: digits with the decimal
// mark; anything else is text, and none.
std::optional<double> Number(const QString& cell, QChar mark)
{
    const QRegularExpression digits(QStringLiteral("^-?[0-9]+(\\%1[0-9]+)?$").arg(mark));
    if (!digits.match(cell).hasMatch())
        return std::nullopt;
    QString plain = cell;
    plain.replace(mark, QLatin1Char('.'));
    return plain.toDouble();
}

double Column(const Sheet& sheet, std::size_t row, const QString& name, QChar mark)
{
    const qsizetype column = sheet.header.indexOf(name);
    EXPECT_GE(column, 0) << name.toStdString() << " not in " << sheet.header.join('|').toStdString();
    const std::optional<double> value = Number(sheet.rows.at(row).value(column), mark);
    EXPECT_TRUE(value) << sheet.rows.at(row).value(column).toStdString();
    return value.value_or(NAN);
}

// The worked case: a 25.4 cm 4:3 panel of 1024 × 768, f = 31.5 cm, the
// screen across a room from 300 to 450 cm.
planner::PlanInput WorkedPlan()
{
    planner::PlanInput plan;
    plan.panelDiagonal = 25.4;
    plan.resolution = planner::Resolution{1024, 768};
    plan.Give(planner::Field::FocalLength, 31.5);
    plan.Give(planner::Field::LensScreen, 335.0);
    plan.room = planner::Room{300.0, 450.0};
    return plan;
}

planner::Solution SolutionOf(const planner::PlanInput& plan)
{
    const planner::PlanResult result = planner::Solve(plan);
    EXPECT_TRUE(result.Solved());
    return result.Solutions()[0];
}

class PeopleTable : public testing::Test {
  protected:
    int argc_ = 0;
    QCoreApplication application_{argc_, nullptr};
};

TEST_F(PeopleTable, GermanSheetReadsTheFiguresOfTheThinLensInMetres)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/planner_de.qm")));
    QCoreApplication::installTranslator(&german);
    const planner::PlanInput plan = WorkedPlan();
    const PeopleTableFormat format{QLocale(QLocale::German, QLocale::Germany), LengthUnit{100.0, "m", 4},
                                   LengthUnit{0.1, "mm", 1}, 10.0};
    const std::optional<QByteArray> file = planner::PeopleTableCsv(plan, SolutionOf(plan), format);
    QCoreApplication::removeTranslator(&german);
    ASSERT_TRUE(file);
    const Sheet sheet = Read(*file, QLatin1Char(';'));

    // The lens is the same on every row: named above the table, in metres.
    EXPECT_TRUE(sheet.above.contains(QStringLiteral("Brennweite (m);0,3150")))
        << sheet.above.join('|').toStdString();
    EXPECT_FALSE(sheet.header.contains(QStringLiteral("Brennweite (m)")));
    EXPECT_EQ(sheet.header.value(0), QStringLiteral("Objektiv–Leinwand (m)"));
    EXPECT_TRUE(sheet.header.contains(QStringLiteral("Pixel auf der Leinwand (mm)")));

    ASSERT_EQ(sheet.rows.size(), 16U);
    const double f = 31.5;
    const QChar mark(QLatin1Char(','));
    for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
        const double b = 300.0 + 10.0 * static_cast<double>(row);
        const double v = (b - f) / f;
        EXPECT_DOUBLE_EQ(Column(sheet, row, QStringLiteral("Objektiv–Leinwand (m)"), mark), b / 100.0);
        // Four decimals of a metre: within half of the last.
        EXPECT_NEAR(Column(sheet, row, QStringLiteral("Panel–Objektiv (m)"), mark), f * b / (b - f) / 100.0,
                    0.00005);
        EXPECT_NEAR(Column(sheet, row, QStringLiteral("Bildbreite (m)"), mark), 20.32 * v / 100.0, 0.00005);
        EXPECT_NEAR(Column(sheet, row, QStringLiteral("Vergrößerung"), mark), v, 0.005);
        // 1024 columns across the picture's width, in millimetres.
        const double pixel = 203.2 * v / 1024.0;
        EXPECT_NEAR(Column(sheet, row, QStringLiteral("Pixel auf der Leinwand (mm)"), mark), pixel, 0.005);
    }
    // Every column left in the table changes down its rows.
    for (qsizetype column = 0; column < sheet.header.size(); ++column)
        EXPECT_NE(sheet.rows.front().at(column), sheet.rows.back().at(column))
            << sheet.header.at(column).toStdString();
}

// In English the cells split at "," with "." decimals; a cell that holds the
// separator or a quote is quoted; the distances run to the far end even where
// the room is no whole number of steps; the lamp's light on the screen falls
// with the distance.
TEST_F(PeopleTable, EnglishSheetQuotesItsSeparatorAndEndsAtTheFarEnd)
{
    planner::PlanInput plan = WorkedPlan();
    plan.room = planner::Room{300.0, 425.0};
    plan.lampLumens = 10000.0;
    const PeopleTableFormat format{QLocale(QLocale::English, QLocale::UnitedStates),
                                   LengthUnit{1.0, "c,m", 2}, LengthUnit{0.1, "\"mm\"", 1}, 50.0};
    const std::optional<QByteArray> file = planner::PeopleTableCsv(plan, SolutionOf(plan), format);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->contains("\"Lens to screen (c,m)\",")) << file->toStdString();
    EXPECT_TRUE(file->contains(",\"Pixel on the screen (\"\"mm\"\")\"")) << file->toStdString();
    const Sheet sheet = Read(*file, QLatin1Char(','));
    ASSERT_EQ(sheet.rows.size(), 4U);
    const QChar mark(QLatin1Char('.'));
    const QString distance = QStringLiteral("Lens to screen (c,m)");
    EXPECT_EQ(Column(sheet, 0, distance, mark), 300.0);
    EXPECT_EQ(Column(sheet, 2, distance, mark), 400.0);
    EXPECT_EQ(Column(sheet, 3, distance, mark), 425.0);
    EXPECT_GT(Column(sheet, 0, QStringLiteral("Illuminance (lx)"), mark),
              Column(sheet, 3, QStringLiteral("Illuminance (lx)"), mark));
}

TEST_F(PeopleTable, NoTableWithoutARoomOrForOneTypedBackwards)
{
    planner::PlanInput plan = WorkedPlan();
    const planner::Solution solution = SolutionOf(plan);
    const PeopleTableFormat format{QLocale::c(), LengthUnit{}, LengthUnit{0.1, "mm", 1}, 10.0};
    plan.room.reset();
    EXPECT_FALSE(planner::PeopleTableCsv(plan, solution, format));
    plan.room = planner::Room{450.0, 300.0};
    EXPECT_FALSE(planner::PeopleTableCsv(plan, solution, format));
}

} // namespace
} // namespace skarvel::test
