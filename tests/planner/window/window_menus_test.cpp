// The window's menus beyond plans and fields: printing the report, the
// drawings copied as pictures, About and the help, the recent plans, and the
// reason a greyed export gives for itself.
#include "tests/planner/window/window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>

namespace skarvel::test {
namespace {

// The pages of a PDF file: its page objects, not its page tree ("/Pages").
qsizetype PdfPages(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString text = QString::fromLatin1(file.readAll());
    return text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")));
}

class WindowMenusTest : public PlannerWindowTest {
  protected:
    void TypeWorkedPlan(bool room = true) const
    {
        Type("panelDiagonalEdit", QStringLiteral("25.4"));
        Type("focalLengthEdit", QStringLiteral("31.5"));
        Type("lensScreenEdit", QStringLiteral("335"));
        if (room) {
            Type("roomNearEdit", QStringLiteral("300"));
            Type("roomFarEdit", QStringLiteral("450"));
        }
    }

    // The page's text as the window's browser holds it.
    QString PageText(const char* name) const
    {
        auto* const page = window_->findChild<QDialog*>(QString::fromLatin1(name));
        EXPECT_TRUE(page && page->isVisible()) << name;
        auto* const browser = page ? page->findChild<QTextBrowser*>() : nullptr;
        return browser ? browser->toPlainText().replace(QChar(0x00A0), QLatin1Char(' ')) : QString();
    }

    // The recent plans' menu as it opens, its items' texts.
    QStringList RecentItems() const
    {
        auto* const menu = Find<QMenu>("recentMenu");
        menu->popup(window_->mapToGlobal(QPoint(0, 0)));
        QStringList items;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                items.append(action->text());
        }
        menu->hide();
        return items;
    }
};

TEST_F(WindowMenusTest, PrintsTheSamePagesAsTheReport)
{
    auto* const print = Find<QAction>("printAction");
    EXPECT_FALSE(print->isEnabled());
    TypeWorkedPlan();
    ASSERT_TRUE(print->isEnabled());
    const QTemporaryDir directory;
    prompts_->filesToSave.push_back(directory.filePath(QStringLiteral("report.pdf")));
    Find<QAction>("exportPdfAction")->trigger();
    prompts_->printFiles.push_back(directory.filePath(QStringLiteral("printed.pdf")));
    QTest::keyClick(Edit("roomFarEdit"), Qt::Key_P, Qt::ControlModifier);

    const qsizetype pages = PdfPages(directory.filePath(QStringLiteral("report.pdf")));
    EXPECT_GE(pages, 2);
    EXPECT_EQ(PdfPages(directory.filePath(QStringLiteral("printed.pdf"))), pages);
    EXPECT_TRUE(prompts_->errors.empty());
}

// Each drawing, from the Edit menu and from its own context menu, lands on
// the clipboard as a picture of its size at the screen's pixels.
TEST_F(WindowMenusTest, CopiesTheSideViewAndTheChartAsPictures)
{
    TypeWorkedPlan();
    const struct {
        const char* action;
        const char* widget;
    } drawings[] = {{"copySideViewAction", "sideView"}, {"copyChartAction", "planChart"}};
    for (const auto& drawing : drawings) {
        auto* const widget = Find<QWidget>(drawing.widget);
        auto* const action = Find<QAction>(drawing.action);
        EXPECT_TRUE(widget->actions().contains(action)) << drawing.widget;
        EXPECT_EQ(widget->contextMenuPolicy(), Qt::ActionsContextMenu);
        QGuiApplication::clipboard()->clear();
        action->trigger();
        const QImage picture = QGuiApplication::clipboard()->image();
        EXPECT_EQ(picture.size(), widget->size() * widget->devicePixelRatio()) << drawing.widget;
        // A drawing, not an empty ground: many colours (lines, text, shading).
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 3) {
            for (int x = 0; x < picture.width(); x += 3)
                colours.insert(picture.pixel(x, y));
        }
        EXPECT_GT(colours.size(), 4) << drawing.widget;
    }
}

TEST_F(WindowMenusTest, HelpAndAboutSayHowToPlanAndWhatTheModelAssumes)
{
    QTest::keyClick(window_.get(), Qt::Key_F1);
    const QString help = PageText("helpPage");
    for (const char* part : {"Two givens", "Units", "“3.5 m”", "Pin the lens", "The room", "File › Print"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(part))) << part << " not in:\n" << help.toStdString();

    Find<QAction>("aboutAction")->trigger();
    const QString about = PageText("aboutPage");
    for (const char* part : {"Skarvel Planer " SKARVEL_VERSION, "GPL-3.0-or-later", "paraxial", "thin",
                             "thick", "Optics transmission 50 %", "Lens transmission 90 %", "Screen gain 1"})
        EXPECT_TRUE(about.contains(QString::fromUtf8(part))) << part << " not in:\n" << about.toStdString();
}

TEST_F(WindowMenusTest, HelpIsInGerman)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/planner_de.qm")));
    QCoreApplication::installTranslator(&german);
    Open(QLocale(QLocale::German, QLocale::Germany));
    QTest::keyClick(window_.get(), Qt::Key_F1);
    const QString help = PageText("helpPage");
    Find<QAction>("aboutAction")->trigger();
    const QString about = PageText("aboutPage");
    window_->setWindowModified(false);
    window_->close();
    window_.reset();
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(help.contains(QStringLiteral("Zwei Vorgaben"))) << help.toStdString();
    EXPECT_FALSE(help.contains(QStringLiteral("Two givens")));
    EXPECT_TRUE(about.contains(QStringLiteral("Optik-Transmission 50 %"))) << about.toStdString();
}

// Plans whose files are gone leave the menu, a name with "&" shows it, and
// the list can be cleared.
TEST_F(WindowMenusTest, RecentPlansShowTheirNamesDropTheMissingAndClear)
{
    QSettings().remove(QStringLiteral("recentPlans"));
    TypeWorkedPlan(false);
    const QTemporaryDir directory;
    const QString gone = directory.filePath(QStringLiteral("gone.skarvelplan"));
    prompts_->filesToSave.push_back(gone);
    ASSERT_TRUE(window_->SaveAs());
    prompts_->filesToSave.push_back(directory.filePath(QStringLiteral("Tom & Ann.skarvelplan")));
    ASSERT_TRUE(window_->SaveAs());
    ASSERT_TRUE(QFile::remove(gone));

    const QStringList items = RecentItems();
    EXPECT_EQ(items.value(0), QStringLiteral("Tom && Ann.skarvelplan"));
    EXPECT_FALSE(items.contains(QStringLiteral("gone.skarvelplan")));
    auto* const clear = Find<QAction>("clearRecentAction");
    ASSERT_TRUE(clear->isEnabled());
    clear->trigger();
    EXPECT_EQ(RecentItems(),
              QStringList({QStringLiteral("No recent plans"), QStringLiteral("&Clear Recent Plans")}));
    EXPECT_FALSE(Find<QAction>("clearRecentAction")->isEnabled());
}

// A greyed "Export Table" says what it misses: in full in its tooltip and
// status tip, and in short in its name, which assistive technology reads;
// once offered it says what it writes.
TEST_F(WindowMenusTest, GreyedExportTableSaysWhatItMisses)
{
    auto* const exportCsv = Find<QAction>("exportCsvAction");
    // The menu item as assistive technology finds it: greyed, and its name.
    const auto accessibleItem = [&] {
        QMenu* const file = window_->menuBar()->actions().front()->menu();
        QAccessibleInterface* const menu = QAccessible::queryAccessibleInterface(file);
        for (int index = 0; menu && index < menu->childCount(); ++index) {
            QAccessibleInterface* const item = menu->child(index);
            if (item->text(QAccessible::Name).startsWith(QStringLiteral("Export Table as CSV…")))
                return std::pair(bool(item->state().disabled), item->text(QAccessible::Name));
        }
        ADD_FAILURE() << "no accessible Export Table item";
        return std::pair(false, QString());
    };
    const QString noSolution = QStringLiteral("Export Table as CSV… (needs a solution)");
    const struct {
        const char* field;
        const char* text;
        bool enabled;
        const char* tip;
        QString name;
    } steps[] = {
        {nullptr, nullptr, false, "Needs a plan with a solution", noSolution},
        {"focalLengthEdit", "31.5", false, "Needs a plan with a solution", noSolution},
        {"lensScreenEdit", "335", false, "Needs the room",
         QStringLiteral("Export Table as CSV… (needs the room)")},
        {"roomNearEdit", "300", false, "Needs a plan with a solution", noSolution},
        {"roomFarEdit", "450", true, "as a table for a spreadsheet", QStringLiteral("Export Table as CSV…")},
        {"roomFarEdit", "200", false, "Needs a plan with a solution", noSolution},
    };
    for (const auto& step : steps) {
        if (step.field)
            Type(step.field, QString::fromLatin1(step.text));
        EXPECT_EQ(exportCsv->isEnabled(), step.enabled) << step.tip;
        EXPECT_TRUE(exportCsv->toolTip().contains(QString::fromLatin1(step.tip)))
            << exportCsv->toolTip().toStdString();
        EXPECT_EQ(exportCsv->statusTip(), exportCsv->toolTip());
        const auto [disabled, name] = accessibleItem();
        EXPECT_EQ(disabled, !step.enabled) << step.tip;
        EXPECT_EQ(name, step.name);
    }
}

} // namespace
} // namespace skarvel::test
