// The window by keyboard, for screen readers and in German: Tab in reading
// order, the mnemonics, names on every control, numbers in the user's format.

#include "planner/model/plan.h"
#include "planner/texts/number_text.h"
#include "planner/texts/people_table.h"
#include "planner/window/input_table.h"
#include "tests/planner/window/window_fixture.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace skarvel::test {
namespace {

using KeyboardTest = PlannerWindowTest;

QString Name(QWidget* widget)
{
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(KeyboardTest, TabVisitsEveryFieldAndLockInReadingOrder)
{
    QWidget* const first = Find<QWidget>("unitCombo");
    first->setFocus();
    QStringList visited;
    QPoint last(-1, -1);
    bool inLight = false;
    for (int step = 0; step < 60 && !inLight; ++step) {
        QWidget* const focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QString name = focus->objectName().isEmpty() && focus->parentWidget()
                                 ? focus->parentWidget()->objectName()
                                 : focus->objectName();
        visited << name;
        inLight = name == QStringLiteral("targetLuminanceEdit");
        const QPoint at = focus->mapTo(window_.get(), QPoint(0, 0));
        // Down the form, and left to right within a line.
        EXPECT_TRUE(at.y() > last.y() + 2 || (std::abs(at.y() - last.y()) <= 8 && at.x() > last.x()))
            << name.toStdString() << " after " << visited.value(visited.size() - 2).toStdString();
        last = at;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (const planner::InputRow& row : planner::InputRows) {
        // The light engine's group starts folded; the next test opens it.
        if (planner::FieldRowOf(row.field).group == planner::FieldGroup::LightEngine)
            continue;
        // So do the rows of the lens's other descriptions.
        if (!Find<QWidget>(row.objectName)->isVisible())
            continue;
        EXPECT_TRUE(visited.contains(QString::fromLatin1(row.objectName))) << row.objectName;
        if (planner::IsGeometric(row.field)) {
            const QString lock =
                QString::fromLatin1(row.objectName).replace(QStringLiteral("Edit"), QStringLiteral("Lock"));
            EXPECT_EQ(visited.indexOf(lock) + 1, visited.indexOf(QString::fromLatin1(row.objectName)))
                << row.objectName;
        }
    }
}

// The light engine's group opens from the keyboard, and Tab then goes from
// its title through its fields in the table's order.
TEST_F(KeyboardTest, TheLightEngineGroupOpensWithTheKeyboard)
{
    auto* const box = Find<QGroupBox>("lightEngineGroup");
    EXPECT_FALSE(Find<QWidget>("lampSizeEdit")->isVisible());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
    QStringList visited;
    for (int step = 0; step < 17; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The Fresnels' parts come first, at the top of the group.
    QStringList expected = {QStringLiteral("fresnelPartCombo"), QStringLiteral("fresnelSavePartButton")};
    for (const planner::InputRow& row : planner::InputRows) {
        if (planner::FieldRowOf(row.field).group == planner::FieldGroup::LightEngine)
            expected << QString::fromLatin1(row.objectName);
        // The mirrors' table is followed by its button to add one; there is
        // none to remove yet.
        if (row.field == planner::Field::Mirrors)
            expected << QStringLiteral("mirrorAddButton");
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(KeyboardTest, EveryControlHasANameForScreenReaders)
{
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        // A scroll area's viewport is named by the scroll area.
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus || qobject_cast<QMenuBar*>(widget) ||
            qobject_cast<QAbstractScrollArea*>(widget->parentWidget()))
            continue;
        // The line edit inside the ratio's combo box is named by the combo box.
        if (!widget->objectName().isEmpty() || !qobject_cast<QComboBox*>(widget->parentWidget())) {
            EXPECT_FALSE(Name(widget).isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
        if (qobject_cast<QLineEdit*>(widget) && !widget->objectName().isEmpty()) {
            EXPECT_FALSE(widget->accessibleDescription().isEmpty()) << widget->objectName().toStdString();
        }
    }
    EXPECT_EQ(Name(Find<QWidget>("focalLengthLock")), QStringLiteral("Focal length given"));
    EXPECT_EQ(Name(Find<QWidget>("panelScreenEdit")), QStringLiteral("Panel to screen"));
}

TEST_F(KeyboardTest, EachMnemonicFocusesItsField)
{
    // The menus take Alt+F, Alt+E and Alt+H.
    std::set<QChar> letters{QLatin1Char('f'), QLatin1Char('e'), QLatin1Char('h')};
    for (QLabel* label : window_->findChildren<QLabel*>()) {
        const qsizetype amp = label->text().indexOf(QLatin1Char('&'));
        if (!label->buddy() || amp < 0)
            continue;
        const QChar letter = label->text().at(amp + 1).toLower();
        EXPECT_TRUE(letters.insert(letter).second) << "Alt+" << QString(letter).toStdString() << " twice";
        QTest::keyClick(window_.get(), static_cast<Qt::Key>(letter.toUpper().unicode()), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(),
                  label->buddy()->focusProxy() ? label->buddy()->focusProxy() : label->buddy())
            << label->text().toStdString();
    }
    EXPECT_EQ(letters.size(), 19U);
}

TEST_F(KeyboardTest, UndoAndRedoInAField)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    QLineEdit* const lens = Edit("lensScreenEdit");
    // Moving the cursor ends one step of typing for undo.
    QTest::keyClick(lens, Qt::Key_Left);
    QTest::keyClick(lens, Qt::Key_End);
    QTest::keyClick(lens, Qt::Key_0);
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("31.80"));
    QTest::keyClick(lens, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lens->text(), QStringLiteral("335"));
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("34.77"));
    QTest::keyClick(lens, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(lens->text(), QStringLiteral("3350"));
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("31.80"));
}

TEST_F(KeyboardTest, CopyResultsAndExportTheRoomsTableAndTheReport)
{
    Type("panelDiagonalEdit", QStringLiteral("25.4"));
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    auto* const exportCsv = Find<QAction>("exportCsvAction");
    EXPECT_FALSE(exportCsv->isEnabled());
    Type("roomNearEdit", QStringLiteral("300"));
    Type("roomFarEdit", QStringLiteral("450"));
    ASSERT_TRUE(exportCsv->isEnabled());

    QTest::keyClick(Edit("roomFarEdit"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("Throw ratio: 1.71 : 1"))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("Lens to screen: 335"))) << copied.toStdString();

    const QTemporaryDir directory;
    prompts_->filesToSave.push_back(directory.filePath(QStringLiteral("room")));
    exportCsv->trigger();
    QFile table(directory.filePath(QStringLiteral("room.csv")));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    // The table for people: the lens above, then the distance and what
    // changes with it, 300 to 450 cm ten at a time, in cm with "." and ",".
    const QByteArray bytes = table.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                 "Focal length (cm),31.50\r\n\r\n"))
        << bytes.toStdString();
    const QList<QByteArray> lines = bytes.split('\n');
    // The lens, a gap, the header, sixteen distances, and the last line's end.
    ASSERT_EQ(lines.size(), 1 + 1 + 1 + 16 + 1);
    EXPECT_TRUE(lines[2].startsWith("Lens to screen (cm),Panel to lens (cm),")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("300.00,35.20,")) << lines[3].toStdString();
    EXPECT_TRUE(lines[18].startsWith("450.00,33.87,")) << lines[18].toStdString();

    prompts_->filesToSave.push_back(directory.filePath(QStringLiteral("report")));
    Find<QAction>("exportPdfAction")->trigger();
    QFile report(directory.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.read(5) == "%PDF-");
    EXPECT_TRUE(prompts_->errors.empty());
}

// The copied values carry their units as the form shows them beside the
// fields: the window's unit for lengths, the panel diagonal's own, and the
// symbols of counts, shares and light; a value without a unit stands alone.
TEST_F(KeyboardTest, CopiedValuesCarryTheirUnits)
{
    // Inches for the panel, metres for the rest.
    QTest::keyClick(Find<QComboBox>("panelDiagonalUnitCombo"), Qt::Key_Down);
    QTest::keyClick(Find<QComboBox>("unitCombo"), Qt::Key_Down);
    Type("panelDiagonalEdit", QStringLiteral("10"));
    Type("panelColumnsEdit", QStringLiteral("1024"));
    Type("panelRowsEdit", QStringLiteral("768"));
    Type("focalLengthEdit", QStringLiteral("0.315"));
    Type("lensScreenEdit", QStringLiteral("3.35"));
    Type("lampLumensEdit", QStringLiteral("10000"));
    QTest::keyClick(Edit("lampLumensEdit"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    const QString space(QChar(0x00A0));
    for (const QString& line :
         {QStringLiteral("Diagonal: 10") + space + QStringLiteral("in"), QStringLiteral("Aspect ratio: 4:3"),
          QStringLiteral("Resolution: 1024") + space + QStringLiteral("px"),
          QStringLiteral("Focal length: 0.315") + space + QStringLiteral("m"),
          QStringLiteral("Panel to lens: 0.3477") + space + QStringLiteral("m"),
          QStringLiteral("Lens to screen: 3.35") + space + QStringLiteral("m"),
          QStringLiteral("Lamp: 10000") + space + QStringLiteral("lm"),
          QStringLiteral("Optics transmission: 50") + space + QStringLiteral("%"),
          QStringLiteral("Screen gain: 1"), QStringLiteral("Throw ratio: 1.71 : 1")})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << " not in:\n"
                                          << lines.join(QLatin1Char('\n')).toStdString();
}

// A room typed backwards is refused at its far end, and the table over it is
// neither offered nor made, however the export is asked for.
TEST_F(KeyboardTest, RoomTypedBackwardsIsRefusedAtItsFarEnd)
{
    Type("panelDiagonalEdit", QStringLiteral("25.4"));
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    Type("roomNearEdit", QStringLiteral("450"));
    Type("roomFarEdit", QStringLiteral("300"));
    EXPECT_EQ(Message("roomFarEdit"),
              QStringLiteral("must be at least the nearest screen distance (450.00 cm, given: 300.00 cm)"));
    EXPECT_EQ(Message("roomNearEdit"), QString());
    auto* const exportCsv = Find<QAction>("exportCsvAction");
    EXPECT_FALSE(exportCsv->isEnabled());
    exportCsv->trigger();
    EXPECT_TRUE(prompts_->errors.empty());

    planner::PlanInput input;
    input.Give(planner::Field::FocalLength, 31.5);
    input.Give(planner::Field::LensScreen, 335);
    const planner::Solution solution = planner::Solve(input).Solutions()[0];
    input.room = planner::Room{450, 300};
    EXPECT_FALSE(planner::PeopleTableCsv(input, solution, planner::PeopleTableFormat{}));

    Type("roomFarEdit", QStringLiteral("450"));
    EXPECT_EQ(Message("roomFarEdit"), QString());
    EXPECT_TRUE(exportCsv->isEnabled());
}

// The window in German, with the planner's German texts.
class GermanWindowTest : public PlannerWindowTest {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(translator_.load(QStringLiteral(":/i18n/planner_de.qm")));
        QCoreApplication::installTranslator(&translator_);
        Open(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        PlannerWindowTest::TearDown();
        QCoreApplication::removeTranslator(&translator_);
    }
    QTranslator translator_;
};

TEST_F(GermanWindowTest, ReadsBothDecimalMarksAndWritesGermanNumbersAndTexts)
{
    Type("panelDiagonalEdit", QStringLiteral("25,4"));
    Type("focalLengthEdit", QStringLiteral("31,5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("34,77"));
    EXPECT_EQ(Text("pictureDiagonalEdit"), QStringLiteral("244,73"));
    EXPECT_EQ(Find<QLabel>("throwRatioResult")->text(), QStringLiteral("1,71 : 1"));
    Type("focalLengthEdit", QStringLiteral("31.5"));
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("34,77"));
    Type("lampLumensEdit", QStringLiteral("10000"));
    EXPECT_EQ(Find<QLabel>("lumensResult")->text(), QStringLiteral("270 lm"));

    Type("focalLengthEdit", QStringLiteral("x"));
    EXPECT_EQ(Message("focalLengthEdit"), QStringLiteral("keine Zahl"));
    Type("focalLengthEdit", QStringLiteral("400"));
    EXPECT_TRUE(Message("lensScreenEdit").startsWith(QStringLiteral("ergibt kein reelles Bild")))
        << Message("lensScreenEdit").toStdString();
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Unbenannt[*] – Skarvel Planer"));
    EXPECT_EQ(Name(Find<QWidget>("focalLengthLock")), QStringLiteral("Brennweite gegeben"));
    QStringList titles;
    for (const QGroupBox* box : window_->findChildren<QGroupBox*>())
        titles << box->title();
    titles.sort();
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("Aufbau"), QStringLiteral("Beleuchtungseinheit"),
                           QStringLiteral("Ergebnisse"), QStringLiteral("Licht"), QStringLiteral("Objektiv"),
                           QStringLiteral("Panel"), QStringLiteral("Raum")}));
}

// Installed after the German translation, so asked first: notes every planner
// text looked up and leaves the answer to the translation.
class AskedTexts final : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (std::string_view(context).starts_with("Planner") && *source != '\0')
            asked.emplace(context, source);
        return {};
    }
    mutable std::set<std::pair<std::string, std::string>> asked;
};

// The German window from its start, with every text it looks up noted.
class GermanLookupsTest : public PlannerWindowTest {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(german_.load(QStringLiteral(":/i18n/planner_de.qm")));
        QCoreApplication::installTranslator(&german_);
        QCoreApplication::installTranslator(&asked_);
        Open(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        PlannerWindowTest::TearDown();
        QCoreApplication::removeTranslator(&asked_);
        QCoreApplication::removeTranslator(&german_);
    }
    QTranslator german_;
    AskedTexts asked_;
};

// A text the window translates at run time but lupdate cannot see stays
// English in German and is missing from the translators' file.
TEST_F(GermanLookupsTest, EveryTextTheWindowLooksUpHasItsGerman)
{
    // Every result has its figure.
    Type("panelDiagonalEdit", QStringLiteral("25,4"));
    Type("panelColumnsEdit", QStringLiteral("1024"));
    Type("panelRowsEdit", QStringLiteral("768"));
    Type("focalLengthEdit", QStringLiteral("31,5"));
    Type("fNumberEdit", QStringLiteral("4"));
    Type("lensScreenEdit", QStringLiteral("335"));
    Type("roomNearEdit", QStringLiteral("300"));
    Type("roomFarEdit", QStringLiteral("450"));
    Type("lampLumensEdit", QStringLiteral("10000"));
    Type("targetLuminanceEdit", QStringLiteral("100"));
    for (const char* const name :
         {"throwRatioResult", "seatingResult", "lumensResult", "illuminanceResult", "luminanceResult",
          "footLambertsResult", "lampNeededResult", "cornerFallOffResult"})
        EXPECT_TRUE(Find<QLabel>(name)->text().contains(QRegularExpression(QStringLiteral("[0-9]")))) << name;

    EXPECT_GT(asked_.asked.size(), 50U);
    for (const auto& [context, source] : asked_.asked)
        EXPECT_FALSE(german_.translate(context.c_str(), source.c_str()).isEmpty())
            << context << ": " << source;
}

TEST_F(GermanWindowTest, EachMnemonicIsUsedOnce)
{
    // The menus take Alt+D, Alt+B and Alt+H.
    std::set<QChar> letters{QLatin1Char('d'), QLatin1Char('b'), QLatin1Char('h')};
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
        const qsizetype amp = label->text().indexOf(QLatin1Char('&'));
        if (!label->buddy() || amp < 0)
            continue;
        EXPECT_TRUE(letters.insert(label->text().at(amp + 1).toLower()).second)
            << label->text().toStdString();
    }
    // German has four letters more to give: the lens's length and focus, the
    // optics' transmission and the target luminance take ä, u, k and z.
    EXPECT_EQ(letters.size(), 23U);
}

// Locales with digits of their own: the window writes its numbers in them,
// takes them from the keyboard and reads back every number it wrote.
class OwnDigitsWindowTest : public PlannerWindowTest, public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override { Open(Locale()); }
    QLocale Locale() const { return QLocale(QString::fromLatin1(GetParam())); }
    // An ASCII number as the locale writes it.
    QString Local(const char* ascii) const { return planner::LocaleNumber(Locale(), ascii); }

    // Types the text over the field's, each character as a key of a keyboard
    // laid out for the language gives it.
    void TypeLocal(const char* name, const QString& text) const
    {
        QLineEdit* const edit = Edit(name);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    QStringList Messages() const
    {
        QStringList messages;
        for (const planner::InputRow& row : planner::InputRows) {
            if (!Message(row.objectName).isEmpty())
                messages << QString::fromLatin1(row.objectName) + QStringLiteral(": ") +
                                Message(row.objectName);
        }
        return messages;
    }
};

TEST_P(OwnDigitsWindowTest, TypedDigitsSolveAndTheFieldsReadBackWhatTheyShow)
{
    TypeLocal("panelDiagonalEdit", Local("25.4"));
    TypeLocal("focalLengthEdit", Local("31.5"));
    TypeLocal("lensScreenEdit", Local("335"));
    EXPECT_EQ(Text("focalLengthEdit"), Local("31.5"));
    EXPECT_EQ(Text("panelLensEdit"), Local("34.77"));
    EXPECT_EQ(Messages(), QStringList());

    // The computed distance taken as given, as the window wrote it: the
    // focal length is computed from it.
    TypeLocal("panelLensEdit", Text("panelLensEdit"));
    EXPECT_TRUE(Locked("panelLensEdit"));
    EXPECT_FALSE(Locked("focalLengthEdit"));
    EXPECT_EQ(Messages(), QStringList());
    EXPECT_EQ(Text("focalLengthEdit"), Local("31.50"));

    // Every length written anew in millimetres, and read again.
    QTest::keyClick(Find<QComboBox>("unitCombo"), Qt::Key_Up);
    EXPECT_EQ(Text("focalLengthEdit"), Local("315.0"));
    EXPECT_EQ(Text("lensScreenEdit"), Local("3350"));
    EXPECT_EQ(Text("panelLensEdit"), Local("347.7"));
    EXPECT_EQ(Messages(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Language, OwnDigitsWindowTest, testing::Values("fa_IR", "ps_AF", "ar_EG"));

} // namespace
} // namespace skarvel::test
