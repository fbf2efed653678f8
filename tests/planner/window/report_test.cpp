// The PDF report of the worked case, read back with poppler's tools: the
// text holds every row and the drawings' figures in the locale, the pictures
// of the pages show the side view and the chart where the layout put them;
// the file is written whole or not at all; long reports flow onto more pages.
#include "planner/window/report.h"

#include "planner/window/report_layout.h"

#include "tests/planner/window/drawn_plans.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace skarvel::test {
namespace {

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

planner::ReportContent WorkedContent(const QLocale& locale)
{
    planner::ReportContent content;
    content.title = QStringLiteral("Living room plan");
    content.inputs = {{QStringLiteral("Panel diagonal"), QStringLiteral("25.40 cm")},
                      {QStringLiteral("Aspect ratio"), QStringLiteral("4:3")},
                      {QStringLiteral("Resolution"), QStringLiteral("1024 × 768")},
                      {QStringLiteral("Focal length"), QStringLiteral("31.50 cm")},
                      {QStringLiteral("f-number"), QStringLiteral("4.0")},
                      {QStringLiteral("Lens to screen"), QStringLiteral("335.00 cm")},
                      {QStringLiteral("Room"), QStringLiteral("300 – 450 cm")},
                      {QStringLiteral("Lamp"), QStringLiteral("10000 lm")}};
    content.results = {{QStringLiteral("Panel to lens"), QStringLiteral("34.77 cm")},
                       {QStringLiteral("Magnification"), QStringLiteral("9.63")},
                       {QStringLiteral("Picture diagonal"), QStringLiteral("244.73 cm")},
                       {QStringLiteral("Throw ratio"), QStringLiteral("1.71 : 1")},
                       {QStringLiteral("Light"), QStringLiteral("270 lm · 94 lx · 29.9 cd/m²")}};
    content.plan = Solved(WorkedCase());
    content.locale = locale;
    return content;
}

struct ReportCase {
    std::string name;
    QLocale locale;
    // Figures the side view writes in the locale.
    std::vector<QString> drawnFigures;
};

void PrintTo(const ReportCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReportExport : public testing::TestWithParam<ReportCase> {
  protected:
    QTemporaryDir directory_;
};

TEST_P(ReportExport, PagesHoldTheRowsTheFiguresTheSideViewAndTheChart)
{
    ASSERT_TRUE(directory_.isValid());
    const planner::ReportContent content = WorkedContent(GetParam().locale);
    const QString path = directory_.filePath(QStringLiteral("plan.pdf"));
    const QString error = planner::ExportReport(path, content);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    // pdftotext breaks lines its own way and keeps the fonts' ligatures ("ﬁ"):
    // compare with blanks removed and compatibility characters decomposed.
    QString text = RunTool(QStringLiteral(PDFTOTEXT_PROGRAM), {path, QStringLiteral("-")})
                       .normalized(QString::NormalizationForm_KC);
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    const auto holds = [&](const QString& figure) {
        QString wanted = figure.normalized(QString::NormalizationForm_KC);
        wanted.remove(QRegularExpression(QStringLiteral("\\s")));
        return text.contains(wanted);
    };
    EXPECT_TRUE(holds(content.title));
    for (const QList<planner::ReportRow>& rows : {content.inputs, content.results})
        for (const planner::ReportRow& row : rows) {
            EXPECT_TRUE(holds(row.label)) << row.label.toStdString();
            EXPECT_TRUE(holds(row.value)) << row.value.toStdString();
        }
    for (const QString& figure : GetParam().drawnFigures)
        EXPECT_TRUE(holds(figure)) << figure.toStdString() << " in " << text.toStdString();

    // The pages as pictures at the layout's own resolution.
    RunTool(QStringLiteral(PDFTOPPM_PROGRAM),
            {QStringLiteral("-r"), QString::number(planner::ReportDpi), QStringLiteral("-png"), path,
             directory_.filePath(QStringLiteral("page"))});
    const planner::ReportLayout layout = planner::LayOutReport(content);
    const QStringList pages =
        QDir(directory_.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(pages.size(), layout.pageCount);
    int drawings = 0;
    for (const planner::ReportItem& item : layout.items) {
        if (item.kind != planner::ReportItemKind::SideView && item.kind != planner::ReportItemKind::Chart)
            continue;
        ++drawings;
        const QImage page(directory_.filePath(pages.at(item.page)));
        ASSERT_FALSE(page.isNull());
        const QImage region = page.copy(item.rect.toRect());
        const int total = region.width() * region.height();
        // Lines and texts in black, rays and curves in blue: a real drawing.
        EXPECT_GT(CountPixels(region, [](QColor p) { return p.lightness() < 160; }), total / 100)
            << "item " << static_cast<int>(item.kind);
        EXPECT_GT(CountPixels(region, [](QColor p) { return p.blue() > p.red() + 60; }), total / 400)
            << "item " << static_cast<int>(item.kind);
    }
    EXPECT_EQ(drawings, 2);
}

INSTANTIATE_TEST_SUITE_P(Locales, ReportExport,
                         testing::Values(ReportCase{"english",
                                                    QLocale(QLocale::English, QLocale::UnitedStates),
                                                    {"g = 34.77 cm", "b = 335.00 cm", "H = 146.84 cm"}},
                                         ReportCase{"german",
                                                    QLocale(QLocale::German, QLocale::Germany),
                                                    {"g = 34,77 cm", "b = 335,00 cm", "H = 146,84 cm"}}),
                         NameOfRow<ReportCase>);

TEST(ReportFile, ReplacesAWholeFileOrWritesNothing)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const planner::ReportContent content = WorkedContent(QLocale::c());

    const QString path = directory.filePath(QStringLiteral("plan.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older report");
    }
    const QString error = planner::ExportReport(path, content);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("plan.pdf")});

    const QString nowhere = directory.filePath(QStringLiteral("missing/plan.pdf"));
    EXPECT_FALSE(planner::ExportReport(nowhere, content).isEmpty());
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST(ReportLayout, LongReportsFlowOntoPagesHeadingsStayWithTheirRows)
{
    planner::ReportContent content = WorkedContent(QLocale::c());
    for (int i = 0; i < 60; ++i)
        content.results.append({QStringLiteral("Row %1").arg(i), QStringLiteral("%1 cm").arg(i)});
    const planner::ReportLayout layout = planner::LayOutReport(content);
    EXPECT_GE(layout.pageCount, 3);
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const planner::ReportItem& item = layout.items[i];
        EXPECT_TRUE(layout.page.contains(item.rect)) << "item " << i;
        if (i == 0)
            continue;
        const planner::ReportItem& before = layout.items[i - 1];
        EXPECT_TRUE(item.page == before.page ? item.rect.top() >= before.rect.bottom()
                                             : item.page == before.page + 1)
            << "item " << i;
        if (before.kind == planner::ReportItemKind::Heading) {
            EXPECT_EQ(item.page, before.page) << "heading " << before.cells.front().text.toStdString() << " left alone";
        }
    }

    content.plan.reset();
    const planner::ReportLayout undrawn = planner::LayOutReport(content);
    for (const planner::ReportItem& item : undrawn.items) {
        EXPECT_NE(item.kind, planner::ReportItemKind::SideView);
        EXPECT_NE(item.kind, planner::ReportItemKind::Chart);
    }
    EXPECT_EQ(std::count_if(
                  undrawn.items.begin(), undrawn.items.end(),
                  [](const planner::ReportItem& item) { return item.kind == planner::ReportItemKind::Note; }),
              2);
}

} // namespace
} // namespace skarvel::test
