// The PDF report of the worked case, read back with poppler's tools: the
// text holds every row whole, the givens named in words, and the drawings'
// figures in the locale; every value fits the box the layout measured for it;
// the pictures of the pages show the side view and the chart where the layout
// put them, a page of their own; the workshop table follows the thin lens
// across the room with its header on each page; the file is written whole or
// not at all; long reports flow onto more pages.
#include "planner/window/report.h"

#include "planner/texts/figure_text.h"

#include "planner/window/report_layout.h"

#include "tests/planner/window/drawn_plans.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

namespace skarvel::test {
namespace {

// Runs the tool to its end and returns its standard output. The checks in here don't stop the
// caller, so after a timeout or a failed start it goes on with whatever was written, usually
// nothing, and its own searches in the text then fail as well.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The limit is in milliseconds, so a minute. A program that cannot be started makes this false
    // too, which is why the program's name is the message.
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text with blanks removed and compatibility characters decomposed:
// pdftotext breaks lines its own way and keeps the fonts' ligatures ("ﬁ").
QString Squeezed(const QString& text)
{
    // The order matters: normalising first turns the no-break space into a plain one, which the
    // pattern then removes; on its own \s matches only ASCII blanks here. Normalising also turns
    // "m²" into "m2", so a text searched for has to pass through this function as well as the text
    // searched in.
    QString squeezed = text.normalized(QString::NormalizationForm_KC);
    squeezed.remove(QRegularExpression(QStringLiteral("\\s")));
    return squeezed;
}

// With layout, a line of the page is a line of the text, in order across.
QString PdfText(const QString& path, bool layout = false)
{
    // The dash as output file sends the text to standard output, where RunTool collects it.
    QStringList arguments = {path, QStringLiteral("-")};
    // The option goes in front because the tool expects its options before the file names.
    if (layout)
        arguments.prepend(QStringLiteral("-layout"));
    return Squeezed(RunTool(QStringLiteral(PDFTOTEXT_PROGRAM), arguments));
}

// The rows are fixed strings with decimal points whatever the locale, so in the German run a
// figure with a comma can only come from what the report writes itself, such as the drawings.
planner::ReportContent WorkedContent(const QLocale& locale)
{
    planner::ReportContent content;
    content.title = QStringLiteral("Living room plan");
    // Two rows are marked as given and one as computed; the others keep the default origin. The
    // sentence naming the givens and the words beside the rows are checked against these marks.
    content.inputs = {
        {QStringLiteral("Panel diagonal"), QStringLiteral("25.40 cm")},
        {QStringLiteral("Aspect ratio"), QStringLiteral("4:3")},
        {QStringLiteral("Resolution"), QStringLiteral("1024 × 768")},
        {QStringLiteral("Focal length"), QStringLiteral("31.50 cm"), planner::ValueOrigin::Given},
        {QStringLiteral("f-number"), QStringLiteral("4.0")},
        {QStringLiteral("Panel to lens"), QStringLiteral("34.77 cm"), planner::ValueOrigin::Computed},
        {QStringLiteral("Lens to screen"), QStringLiteral("335.00 cm"), planner::ValueOrigin::Given},
        {QStringLiteral("Room"), QStringLiteral("300 – 450 cm")},
        {QStringLiteral("Lamp"), QStringLiteral("10000 lm")}};
    content.results = {{QStringLiteral("Panel to lens"), QStringLiteral("34.77 cm")},
                       {QStringLiteral("Magnification"), QStringLiteral("9.63")},
                       {QStringLiteral("Picture diagonal"), QStringLiteral("244.73 cm")},
                       {QStringLiteral("Throw ratio"), QStringLiteral("1.71 : 1")},
                       {QStringLiteral("Light"), QStringLiteral("270 lm · 94 lx · 29.9 cd/m²")}};
    // The plan feeds the drawings and the workshop table, while the rows above are only text. Both
    // describe the same case: 303.5/31.5 gives the magnification 9.63, and 25.4 cm times that the
    // diagonal 244.73 cm.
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

// GoogleTest finds this overload by the argument's type and prints the case by its name instead of
// dumping its bytes.
void PrintTo(const ReportCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each case gets a fixture of its own and with it a new directory, removed with the fixture, so
// page pictures from one locale are never counted in the other.
class ReportExport : public testing::TestWithParam<ReportCase> {
  protected:
    QTemporaryDir directory_;
};

// Exports once and reads the file back three ways: as running text for single figures, as text in
// page layout for what stands side by side, and as pictures for the drawings, which are looked up
// at the places a second layout of the same content gives.
TEST_P(ReportExport, PagesHoldTheRowsTheFiguresTheSideViewAndTheChart)
{
    ASSERT_TRUE(directory_.isValid());
    const planner::ReportContent content = WorkedContent(GetParam().locale);
    const QString path = directory_.filePath(QStringLiteral("plan.pdf"));
    // An empty string means success; otherwise it holds the reason. The test stops on a failure
    // because everything below reads the file.
    const QString error = planner::ExportReport(path, content);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    const QString text = PdfText(path);
    // Squeezes the figure as PdfText squeezed the page; an unsqueezed "34.77 cm" could never match
    // a text without blanks.
    const auto holds = [&](const QString& figure) { return text.contains(Squeezed(figure)); };
    EXPECT_TRUE(holds(content.title));
    for (const QList<planner::ReportRow>& rows : {content.inputs, content.results})
        for (const planner::ReportRow& row : rows) {
            EXPECT_TRUE(holds(row.label)) << row.label.toStdString();
            EXPECT_TRUE(holds(row.value)) << row.value.toStdString();
        }
    EXPECT_TRUE(holds(QStringLiteral("Given: Focal length and Lens to screen.")));
    // Only the layout mode keeps a label, its value and the word for its origin next to each
    // other, so that they squeeze into one run such as "Focallength31.50cmgiven".
    const QString lines = PdfText(path, true);
    EXPECT_TRUE(lines.contains(Squeezed(QStringLiteral("Focal length 31.50 cm given"))))
        << lines.toStdString();
    // Panel to lens is listed under the results too, without an origin; the word at the end ties
    // the match to the row among the inputs.
    EXPECT_TRUE(lines.contains(Squeezed(QStringLiteral("Panel to lens 34.77 cm computed"))));
    EXPECT_TRUE(lines.contains(Squeezed(QStringLiteral("Lens to screen 335.00 cm given"))));
    for (const QString& figure : GetParam().drawnFigures)
        EXPECT_TRUE(holds(figure)) << figure.toStdString() << " in " << text.toStdString();

    // The pages as pictures at the layout's own resolution.
    RunTool(QStringLiteral(PDFTOPPM_PROGRAM),
            {QStringLiteral("-r"), QString::number(planner::ReportDpi), QStringLiteral("-png"), path,
             directory_.filePath(QStringLiteral("page"))});
    // The rectangles are in dots at ReportDpi and the pages were rendered at the same resolution,
    // so an item's rectangle cuts its own pixels out of the picture. With another value for -r the
    // regions below would miss the drawings.
    const planner::ReportLayout layout = planner::LayOutReport(content);
    // Sorting by name gives the page order, as pdftoppm pads the page numbers with zeros to one
    // width. The list can then be indexed with an item's page, which counts from 0.
    const QStringList pages =
        QDir(directory_.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    // Has to stop the test when it fails, since the loop indexes the pictures by page number.
    ASSERT_EQ(pages.size(), layout.pageCount);
    // Counted so that the loop cannot pass by finding nothing to check: one side view and one
    // chart are expected.
    int drawings = 0;
    for (const planner::ReportItem& item : layout.items) {
        if (item.kind != planner::ReportItemKind::SideView && item.kind != planner::ReportItemKind::Chart)
            continue;
        ++drawings;
        const QImage page(directory_.filePath(pages.at(item.page)));
        ASSERT_FALSE(page.isNull());
        const QImage region = page.copy(item.rect.toRect());
        // The floors scale with the region: at least a hundredth of it dark and a four-hundredth
        // blue. A region of 1000 by 500 pixels needs more than 5000 dark and more than 1250 blue
        // ones, so an empty frame is not enough.
        const int total = region.width() * region.height();
        // Lines and texts in black, rays and curves in blue: a real drawing.
        EXPECT_GT(CountPixels(region, [](QColor p) { return p.lightness() < 160; }), total / 100)
            << "item " << static_cast<int>(item.kind);
        // Blue has to exceed red by more than 60, so black, white and grey pixels, where the two
        // are equal, don't count.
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

// Exports over an existing file and then into a directory that does not exist. The first must
// leave one complete PDF, the second an error text and no file.
TEST(ReportFile, ReplacesAWholeFileOrWritesNothing)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const planner::ReportContent content = WorkedContent(QLocale::c());

    const QString path = directory.filePath(QStringLiteral("plan.pdf"));
    {
        // The inner block closes the old file, and so flushes it, before the export replaces it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older report");
    }
    const QString error = planner::ExportReport(path, content);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The start and end marks of a PDF together show that the file was neither cut short nor mixed
    // with the older text. Trimming allows for a line end after the last mark.
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // Hidden files are listed as well, so a temporary file left beside the report would fail the
    // comparison.
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("plan.pdf")});

    const QString nowhere = directory.filePath(QStringLiteral("missing/plan.pdf"));
    EXPECT_FALSE(planner::ExportReport(nowhere, content).isEmpty());
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST(ReportLayout, LongReportsFlowOntoPagesHeadingsStayWithTheirRows)
{
    planner::ReportContent content = WorkedContent(QLocale::c());
    // Sixty rows on top of the five results are more than the pages of the short report hold,
    // which forces breaks within the results.
    for (int i = 0; i < 60; ++i)
        content.results.append({QStringLiteral("Row %1").arg(i), QStringLiteral("%1 cm").arg(i)});
    const planner::ReportLayout layout = planner::LayOutReport(content);
    EXPECT_GE(layout.pageCount, 3);
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const planner::ReportItem& item = layout.items[i];
        EXPECT_TRUE(layout.page.contains(item.rect)) << "item " << i;
        // The first item has no predecessor, and i - 1 would wrap round to the largest index.
        if (i == 0)
            continue;
        const planner::ReportItem& before = layout.items[i - 1];
        // An item either starts at or below the bottom of the one before it on the same page, or
        // opens the very next page. Overlaps, steps back and skipped pages all fail here.
        EXPECT_TRUE(item.page == before.page ? item.rect.top() >= before.rect.bottom()
                                             : item.page == before.page + 1)
            << "item " << i;
        // A heading as the last item of a page would be cut off from what it introduces, so its
        // successor has to share its page.
        if (before.kind == planner::ReportItemKind::Heading) {
            EXPECT_EQ(item.page, before.page)
                << "heading " << before.cells.front().text.toStdString() << " left alone";
        }
    }

    content.plan.reset();
    const planner::ReportLayout undrawn = planner::LayOutReport(content);
    for (const planner::ReportItem& item : undrawn.items) {
        EXPECT_NE(item.kind, planner::ReportItemKind::SideView);
        EXPECT_NE(item.kind, planner::ReportItemKind::Chart);
    }
    // The side view, the chart and the workshop table each say why they are missing.
    EXPECT_EQ(std::count_if(undrawn.items.begin(), undrawn.items.end(),
                            [](const planner::ReportItem& item) {
                                // The three places share one wording, so they are told apart by
                                // count only: leaving out a single note makes it 2.
                                return item.kind == planner::ReportItemKind::Note &&
                                       item.cells.front().text == QStringLiteral("No plan to draw.");
                            }),
              3);
}

// What the window hands the report for the worked case in German with the
// unit m: the values as the form and the results list show them.
planner::ReportContent GermanMetresContent()
{
    using planner::ValueOrigin;
    // Writes the no-break space as an underscore, because in the source it would look like a plain
    // blank. Every underscore in a value is replaced, so no value can contain a real one.
    const auto row = [](const char* label, const char* value, ValueOrigin origin = ValueOrigin::Typed) {
        QString text = QString::fromUtf8(value);
        text.replace(QLatin1Char('_'), QChar(0x00A0));
        return planner::ReportRow{QString::fromUtf8(label), text, origin};
    };
    planner::ReportContent content;
    content.title = QStringLiteral("Skarvel Planer – Unbenannt");
    content.inputs = {row("Diagonale", "25,4_cm"),
                      row("Format", "4:3"),
                      row("Auflösung", "1024_px"),
                      row("Pixelzeilen", "768_px"),
                      row("Brennweite", "0,315_m", ValueOrigin::Given),
                      row("Blendenzahl", "4"),
                      row("Panel–Objektiv", "0,3477_m", ValueOrigin::Computed),
                      row("Objektiv–Leinwand", "3,35_m", ValueOrigin::Given),
                      row("Panel–Leinwand", "3,6977_m", ValueOrigin::Computed),
                      row("Vergrößerung", "9,63", ValueOrigin::Computed),
                      row("Bilddiagonale", "2,4473_m", ValueOrigin::Computed),
                      row("Bildbreite", "1,9578_m", ValueOrigin::Computed),
                      row("Bildhöhe", "1,4684_m", ValueOrigin::Computed),
                      row("Projektionsverhältnis", "1,71", ValueOrigin::Computed),
                      row("Leinwand von", "3_m"),
                      row("bis", "4,5_m"),
                      row("Lampe", "10000_lm"),
                      row("Optik-Transmission", "50_%"),
                      row("Panel-Transmission", "6_%"),
                      row("Objektiv-Transmission", "90_%"),
                      row("Leinwandgewinn", "1"),
                      row("Ziel-Leuchtdichte", "50_cd/m²")};
    // The figures agree with the inputs but are plain text that no test computes. The light, for
    // example: 10000 lm × 0.5 × 0.06 × 0.9 = 270 lm, which over 1.9578 m × 1.4684 m is 93.9 lx,
    // and divided by π at gain 1 is 29.9 cd/m².
    content.results = {row("Projektionsverhältnis", "1,71 : 1"),
                       row("Pixel auf der Leinwand", "0,00191_m · unsichtbar ab 6,57_m"),
                       row("Sitzabstand für 30° / 40° Sichtfeld", "3,65_m / 2,69_m"),
                       row("Schärfentiefe", "Panel ±0,000876_m · Leinwand ±0,0813_m"),
                       row("Licht auf der Leinwand", "270_lm"),
                       row("Beleuchtungsstärke", "93,9_lx"),
                       row("Leuchtdichte", "29,9_cd/m²"),
                       row("Leuchtdichte in Foot-Lambert", "8,7_fL"),
                       row("Lampe für die Zielleuchtdichte", "16725_lm"),
                       row("Helligkeit in den Ecken", "78_%"),
                       row("Fokusweg im Raum", "0,0132_m (Panel–Objektiv 0,352_m bis 0,339_m)"),
                       row("Brennweite der Feld-Fresnellinse", "etwa 0,348_m")};
    content.plan = Solved(WorkedCase());
    // A hundred centimetres to the unit, its symbol, and four decimals: 34.77 cm is written as
    // 0.3477 m.
    content.unit = planner::LengthUnit{100.0, QStringLiteral("m"), 4};
    content.locale = QLocale(QLocale::German, QLocale::Germany);
    return content;
}

// The planner's German texts for one test.
class GermanReport : public testing::Test {
  protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so a missing translation
        // shows up here and not as a row of wrong texts.
        ASSERT_TRUE(translator_.load(QStringLiteral(":/i18n/planner_de.qm")));
        QCoreApplication::installTranslator(&translator_);
    }
    // The application only keeps a pointer to the translator. Taking it out again also gives the
    // tests that follow their English texts back.
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }
    QTranslator translator_;
    QTemporaryDir directory_;
};

// Measured as the PDF writer measures, at the report's resolution.
QSizeF WrappedSize(const planner::ReportCell& cell, int flags)
{
    // The writer needs a device to be constructed, but nothing is painted; it only lends its
    // resolution to the font metrics.
    QBuffer buffer;
    QPdfWriter writer(&buffer);
    // Has to come before the metrics are made, because they scale the font by the device's
    // resolution at that moment. Otherwise the sizes would not be in the units of the cell's box.
    writer.setResolution(planner::ReportDpi);
    return QFontMetricsF(planner::ReportFont(cell.style), &writer)
        .boundingRect(QRectF(0, 0, cell.box.width(), 1e6), flags, cell.text)
        .size();
}

TEST_F(GermanReport, EveryValueFitsItsBoxAndStandsWholeInThePdfWithTheGivensNamed)
{
    planner::ReportContent content = GermanMetresContent();
    // A label too long for any column wraps; its value beside it stays whole.
    content.results.append(
        {QStringLiteral("Eine sehr lange Beschriftung, die in keine Spalte passt, nicht "
                        "einmal in eine breite, und darum umbricht"),
         QStringLiteral("12,3456\u00a0m").replace(QStringLiteral("\\u00a0"), QChar(0x00A0))});
    const planner::ReportLayout layout = planner::LayOutReport(content);
    // The rows in the order the layout is expected to place them, inputs before results. The
    // counter below walks through this list in step with the row items.
    QList<planner::ReportRow> rows = content.inputs + content.results;
    std::size_t placed = 0;
    double lineHeight = 0.0;
    for (const planner::ReportItem& item : layout.items) {
        if (item.kind != planner::ReportItemKind::Row)
            continue;
        // Guards the access below: a layout with more rows than the content stops the test instead
        // of reading past the list.
        ASSERT_LT(placed, static_cast<std::size_t>(rows.size()));
        const planner::ReportRow& row = rows.at(static_cast<qsizetype>(placed++));
        // The cells are the label, the value and, where a word for the origin is shown, a third
        // one.
        ASSERT_GE(item.cells.size(), 2U);
        const planner::ReportCell& label = item.cells[0];
        const planner::ReportCell& value = item.cells[1];
        EXPECT_EQ(label.text, row.label);
        EXPECT_EQ(value.text, row.value);
        // A value may wrap between words only, so a word wider than the box sticks out and fails
        // the width check. Labels are measured with breaks allowed anywhere.
        const QSizeF valueSize = WrappedSize(value, Qt::TextWordWrap);
        EXPECT_LE(valueSize.width(), value.box.width() + 0.01) << row.value.toStdString();
        EXPECT_LE(valueSize.height(), value.box.height() + 0.01) << row.value.toStdString();
        const QSizeF labelSize = WrappedSize(label, Qt::TextWordWrap | Qt::TextWrapAnywhere);
        EXPECT_LE(labelSize.width(), label.box.width() + 0.01) << row.label.toStdString();
        EXPECT_LE(labelSize.height(), label.box.height() + 0.01) << row.label.toStdString();
        EXPECT_FALSE(label.box.intersects(value.box)) << row.label.toStdString();
        // The hundredth of a dot on each side absorbs rounding in the floating-point rectangles.
        EXPECT_TRUE(item.rect.adjusted(-0.01, -0.01, 0.01, 0.01).contains(value.box))
            << row.value.toStdString();
        // The first row has a short label and stands on one line, so its height is the measure for
        // the long label, which is the last row. More than 1.5 times that height means at least
        // two lines.
        if (placed == 1)
            lineHeight = item.rect.height();
        if (placed == static_cast<std::size_t>(rows.size())) {
            EXPECT_GT(item.rect.height(), 1.5 * lineHeight) << "the long label did not wrap";
        }
        const bool given = row.origin == planner::ValueOrigin::Given;
        // Checked in both directions: a given row must carry the word, and a typed or computed one
        // must not.
        EXPECT_EQ(item.cells.size() == 3 && item.cells[2].text == QStringLiteral("gegeben"), given)
            << row.label.toStdString();
    }
    // Catches a layout that drops rows at the end, which the loop alone would not notice.
    EXPECT_EQ(placed, static_cast<std::size_t>(rows.size()));

    const QString path = directory_.filePath(QStringLiteral("plan.pdf"));
    const QString error = planner::ExportReport(path, content);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QString text = PdfText(path);
    for (const planner::ReportRow& row : rows)
        EXPECT_TRUE(text.contains(Squeezed(row.value)))
            << row.value.toStdString() << " in " << text.toStdString();
    EXPECT_TRUE(text.contains(Squeezed(QStringLiteral("Gegeben: Brennweite und Objektiv–Leinwand."))))
        << text.toStdString();
    const QString lines = PdfText(path, true);
    // The plain blanks here match the no-break spaces of the rows, since squeezing removes both.
    EXPECT_TRUE(lines.contains(Squeezed(QStringLiteral("Brennweite 0,315 m gegeben"))));
    EXPECT_TRUE(lines.contains(Squeezed(QStringLiteral("Panel–Leinwand 3,6977 m berechnet"))));
    EXPECT_TRUE(text.contains(Squeezed(QStringLiteral("Werkstatttabelle"))));
}

// The rows of the workshop table as texts, page by page, with the headers.
struct TablePages {
    std::vector<std::vector<QString>> rows;
    int headers = 0;
    // Pages on which a row stands without a header above it on that page.
    int headless = 0;
};

// Reads the table back from the layout's items in order, remembering the page of the last header.
// A row is headless when that header stands on another page.
TablePages TableOf(const planner::ReportLayout& layout)
{
    TablePages table;
    // Matches no page, so a row that comes before any header counts as headless too.
    int headedPage = -1;
    for (const planner::ReportItem& item : layout.items) {
        if (item.kind == planner::ReportItemKind::TableHeader) {
            ++table.headers;
            headedPage = item.page;
        }
        if (item.kind != planner::ReportItemKind::TableRow)
            continue;
        if (item.page != headedPage)
            ++table.headless;
        std::vector<QString> texts;
        for (const planner::ReportCell& cell : item.cells)
            texts.push_back(cell.text);
        table.rows.push_back(texts);
    }
    return table;
}

TEST(WorkshopTable, FollowsTheThinLensAcrossTheRoomInTheWindowsUnit)
{
    planner::ReportContent content = WorkedContent(QLocale::c());
    const TablePages table = TableOf(planner::LayOutReport(content));
    // From 300 to 450 cm in steps of 10 cm, both ends included: 150/10 + 1 = 16. It must hold
    // before the rows are compared one by one.
    ASSERT_EQ(table.rows.size(), 16U);
    EXPECT_EQ(table.headers, 1);
    const double f = 31.5;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // g = f·b/(b − f); the picture is (b − f)/f times the 20.32 × 15.24 cm panel.
        const double b = 300.0 + 10.0 * static_cast<double>(i);
        // In the first row b = 300, so v = 268.5/31.5 = 8.524, and the row reads 300.00, 35.20,
        // 173.20, 129.90, 216.50.
        const double v = (b - f) / f;
        const std::vector<QString> expected = {
            QString::number(b, 'f', 2), QString::number(f * b / (b - f), 'f', 2),
            QString::number(20.32 * v, 'f', 2), QString::number(15.24 * v, 'f', 2),
            QString::number(25.4 * v, 'f', 2)};
        EXPECT_EQ(table.rows[i], expected) << "row " << i;
    }

    // In metres with the unit's four decimals, at a step of 25 cm: the far end
    // comes last though no whole number of steps reaches it.
    content.unit = planner::LengthUnit{100.0, QStringLiteral("m"), 4};
    // The step is in centimetres whatever unit the table is written in: 25 becomes 0.25 m between
    // rows.
    content.workshopStep = 25.0;
    // Six steps from 300 reach 450 and a seventh would pass 460, so the far end adds a shorter
    // last step and the table has eight rows.
    content.plan->room = planner::Room{300.0, 460.0};
    const TablePages metres = TableOf(planner::LayOutReport(content));
    std::vector<QString> distances;
    for (const std::vector<QString>& row : metres.rows)
        distances.push_back(row.front());
    EXPECT_EQ(distances, (std::vector<QString>{"3.0000", "3.2500", "3.5000", "3.7500", "4.0000", "4.2500",
                                               "4.5000", "4.6000"}));
    // The lens distance belongs to the far end itself, not to the last whole step: 31.5 ·
    // 460/428.5 = 33.816 cm, written as 0.3382.
    EXPECT_EQ(metres.rows.back()[1], QString::number(f * 460.0 / (460.0 - f) / 100.0, 'f', 4));
}

TEST(WorkshopTable, RunsOverPagesWithItsHeaderOnEachAndSaysWhyItIsMissing)
{
    planner::ReportContent content = WorkedContent(QLocale::c());
    // A thousand centimetres in steps of 10 give 101 rows, too many for one page.
    content.plan->room = planner::Room{100.0, 1100.0};
    const planner::ReportLayout layout = planner::LayOutReport(content);
    const TablePages table = TableOf(layout);
    EXPECT_EQ(table.rows.size(), 101U);
    EXPECT_GE(table.headers, 2);
    // The number of headers alone would not show that each stands on the right page; this checks
    // that no page has rows without one.
    EXPECT_EQ(table.headless, 0);
    for (const planner::ReportItem& item : layout.items)
        EXPECT_TRUE(layout.page.contains(item.rect));

    content.plan->room.reset();
    const planner::ReportLayout roomless = planner::LayOutReport(content);
    EXPECT_TRUE(TableOf(roomless).rows.empty());
    // Without a room there is no range to tabulate. The note is found by its opening words, so the
    // rest of its wording may change.
    const auto note =
        std::find_if(roomless.items.begin(), roomless.items.end(), [](const planner::ReportItem& item) {
            return item.kind == planner::ReportItemKind::Note &&
                   item.cells.front().text.startsWith(QStringLiteral("No room"));
        });
    EXPECT_NE(note, roomless.items.end());
}

// The drawings fill a page of their own after the inputs and results.
TEST(ReportLayout, DrawingsFillTheSecondPage)
{
    const planner::ReportLayout layout = planner::LayOutReport(WorkedContent(QLocale::c()));
    double drawn = 0.0;
    for (const planner::ReportItem& item : layout.items) {
        if (item.kind == planner::ReportItemKind::SideView || item.kind == planner::ReportItemKind::Chart) {
            // Pages count from 0, so this is the second page, and the rows checked below all
            // belong on the first.
            EXPECT_EQ(item.page, 1);
            drawn += item.rect.height();
        }
        if (item.kind == planner::ReportItemKind::Row) {
            EXPECT_EQ(item.page, 0);
        }
    }
    // The two heights are added up, so the drawings share the page between them and leave less
    // than a fifth of it to headings and gaps.
    EXPECT_GT(drawn, 0.8 * layout.page.height());
}

// A plan with a light engine gains a page of its own between the drawings
// and the workshop table: its heading, the light path drawn and its figures
// by the results' names; a plan without one has no such page. In the locale
// and language of the report.
struct LightPageCase {
    std::string name;
    QLocale locale;
    // The resource path of the translation; empty means that none is loaded and the source texts
    // in English stand.
    QString translation;
    // The lamp's distance as the page writes it.
    QString lampFresnel;
};

void PrintTo(const LightPageCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReportLightEngine : public testing::TestWithParam<LightPageCase> {
  protected:
    void SetUp() override
    {
        if (!GetParam().translation.isEmpty()) {
            ASSERT_TRUE(translator_.load(GetParam().translation));
            QCoreApplication::installTranslator(&translator_);
        }
    }
    // Runs for the English case as well, where nothing was installed; Qt then merely returns
    // false.
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }
    QTranslator translator_;
    QTemporaryDir directory_;
};

TEST_P(ReportLightEngine, APageOfItsOwnExactlyWhenThePlanHasALightEngine)
{
    // Looked up while the fixture's translator is installed, so the heading is in the language of
    // the case. It has to match the source text under this context exactly, or the German case
    // would search for the English words.
    const QString heading =
        QCoreApplication::translate("PlannerReport", "Light engine from the lamp to the lens, to scale");
    // The same content with and without a light engine, exported to the same path, so the second
    // report replaces the first.
    for (const bool light : {false, true}) {
        SCOPED_TRACE(light ? "light engine" : "none");
        planner::ReportContent content = WorkedContent(GetParam().locale);
        // Only the plan is exchanged; the title and the rows stay those of the worked case.
        if (light)
            content.plan = Solved(LightEngineCase());
        const planner::ReportLayout layout = planner::LayOutReport(content);
        const auto drawn =
            std::count_if(layout.items.cbegin(), layout.items.cend(), [](const planner::ReportItem& item) {
                return item.kind == planner::ReportItemKind::LightPath;
            });
        EXPECT_EQ(drawn, light ? 1 : 0);

        const QString path = directory_.filePath(QStringLiteral("plan.pdf"));
        ASSERT_TRUE(planner::ExportReport(path, content).isEmpty());
        // The third page: the light engine's, or the workshop table's.
        const QString third =
            Squeezed(RunTool(QStringLiteral(PDFTOTEXT_PROGRAM),
                             {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"),
                              QStringLiteral("3"), path, QStringLiteral("-")}));
        EXPECT_EQ(third.contains(Squeezed(heading)), light) << third.toStdString();
        // After squeezing, the label and its value follow each other directly, so this finds the
        // distance beside its own name and not just anywhere on the page.
        EXPECT_EQ(third.contains(
                      Squeezed(planner::FigureText(planner::Figure::LampFresnel) + GetParam().lampFresnel)),
                  light)
            << third.toStdString();
        // Over all pages, so a report without a light engine must not carry the heading on some
        // other page either.
        EXPECT_EQ(PdfText(path).contains(Squeezed(heading)), light);
        // A label wraps between its words, never inside one, even beside a
        // value that takes most of the row.
        if (light) {
            // Not squeezed, because here the blanks are what is tested. simplified() turns a line
            // break into one blank, so a label wrapped between words still matches, while one
            // broken inside a word gains a blank and does not.
            const QString words = RunTool(QStringLiteral(PDFTOTEXT_PROGRAM),
                                          {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"),
                                           QStringLiteral("3"), path, QStringLiteral("-")})
                                      .simplified();
            const QString label = planner::FigureText(planner::Figure::LensPupilDiameter);
            EXPECT_TRUE(words.contains(label)) << label.toStdString() << " in " << words.toStdString();
        }
        // Keeps a copy for looking at, since the temporary directory goes with the fixture. The
        // variable is a path prefix: the English case adds "_english.pdf" to it. QFile::copy does
        // not overwrite, so a copy from an earlier run stays as it is.
        if (light && qEnvironmentVariableIsSet("SKARVEL_REPORT_PDF"))
            QFile::copy(path, qEnvironmentVariable("SKARVEL_REPORT_PDF") + QLatin1Char('_') +
                                  QString::fromStdString(GetParam().name) + QStringLiteral(".pdf"));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportLightEngine,
                         testing::Values(LightPageCase{"english",
                                                       QLocale(QLocale::English, QLocale::UnitedStates),
                                                       {},
                                                       QStringLiteral("20.54 cm")},
                                         LightPageCase{"german", QLocale(QLocale::German, QLocale::Germany),
                                                       QStringLiteral(":/i18n/planner_de.qm"),
                                                       QStringLiteral("20,54 cm")}),
                         NameOfRow<LightPageCase>);

} // namespace
} // namespace skarvel::test
