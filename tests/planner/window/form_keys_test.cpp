// The form from the keyboard, in English and German: Tab visits exactly the
// visible inputs in reading order and comes back to the first, each saying
// what its value is in a tooltip; a label's mnemonic is the only one of its
// key in the window, menus included, and takes the keyboard to its field.

#include "planner/window/input_table.h"
#include "tests/planner/window/window_fixture.h"

#include <QClipboard>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

struct KeysCase {
    std::string name;
    QLocale locale;
    // The planner's translation, empty for English.
    QString translation;
};

void PrintTo(const KeysCase& c, std::ostream* out)
{
    *out << c.name;
}

// The widget that has the keyboard, an editable combo box's for its line edit.
QWidget* FocusedInput()
{
    QWidget* const focused = QApplication::focusWidget();
    if (focused && qobject_cast<QComboBox*>(focused->parentWidget()))
        return focused->parentWidget();
    return focused;
}

QString NameOf(const QWidget* widget)
{
    return widget ? widget->objectName() : QStringLiteral("(nothing)");
}

class FormKeys : public PlannerWindowTest, public testing::WithParamInterface<KeysCase> {
  protected:
    void SetUp() override
    {
        if (!GetParam().translation.isEmpty()) {
            ASSERT_TRUE(translator_.load(GetParam().translation));
            QCoreApplication::installTranslator(&translator_);
        }
        Open(GetParam().locale);
    }
    void TearDown() override
    {
        PlannerWindowTest::TearDown();
        QCoreApplication::removeTranslator(&translator_);
    }

    static const char* PartsPrefix(planner::FieldGroup group)
    {
        switch (group) {
        case planner::FieldGroup::Panel:
            return "panel";
        case planner::FieldGroup::Lens:
            return "lens";
        case planner::FieldGroup::Light:
            return "lamp";
        case planner::FieldGroup::LightEngine:
            return "fresnel";
        case planner::FieldGroup::SetUp:
        case planner::FieldGroup::Room:
            return nullptr;
        }
        return nullptr;
    }

    // The form's inputs in reading order, from the table of fields: the
    // unit, then group by group each field's lock and field, the panel
    // diagonal's unit and the focal length's pin after their fields, the
    // lens's description before its shown fields and its buttons and
    // surfaces after them, and the light engine's switch before its folded
    // fields.
    std::vector<QWidget*> InputsInReadingOrder() const
    {
        std::vector<QWidget*> inputs{Find<QComboBox>("unitCombo")};
        bool inLens = false;
        std::optional<planner::FieldGroup> group;
        for (const planner::Field field : planner::FormOrder) {
            const planner::InputRow& row = planner::RowOf(field);
            const planner::FieldGroup fieldGroup = planner::FieldRowOf(field).group;
            const bool newGroup = fieldGroup != group;
            group = fieldGroup;
            const bool lens = fieldGroup == planner::FieldGroup::Lens;
            if (inLens && !lens) {
                for (const char* extra : {"measuringGuideButton", "openPrescriptionButton",
                                          "pastePrescriptionButton", "surfaceTable"}) {
                    if (Find<QWidget>(extra)->isVisible())
                        inputs.push_back(Find<QWidget>(extra));
                }
            }
            inLens = lens;
            if (fieldGroup == planner::FieldGroup::LightEngine) {
                QWidget* const lightEngine = Find<QWidget>("lightEngineGroup");
                if (inputs.back() != lightEngine)
                    inputs.push_back(lightEngine);
                if (!Find<QWidget>(row.objectName)->isVisible())
                    continue;
            }
            // A group of parts starts with its drop-down and its button to save one.
            if (const char* const prefix = PartsPrefix(fieldGroup); newGroup && prefix) {
                inputs.push_back(Find<QWidget>((std::string(prefix) + "PartCombo").c_str()));
                inputs.push_back(Find<QWidget>((std::string(prefix) + "SavePartButton").c_str()));
            }
            if (lens && newGroup)
                inputs.push_back(Find<QComboBox>("lensDescriptionCombo"));
            if (lens && !Find<QWidget>(row.objectName)->isVisible())
                continue;
            QString lockName = QString::fromLatin1(row.objectName);
            lockName.replace(QStringLiteral("Edit"), QStringLiteral("Lock"));
            if (auto* const lock = window_->findChild<QAbstractButton*>(lockName); lock && lock->isVisible())
                inputs.push_back(lock);
            inputs.push_back(Find<QWidget>(row.objectName));
            if (field == planner::Field::PanelDiagonal)
                inputs.push_back(Find<QComboBox>("panelDiagonalUnitCombo"));
            if (field == planner::Field::FocalLength && Find<QWidget>("focalLengthPin")->isVisible())
                inputs.push_back(Find<QWidget>("focalLengthPin"));
            // The mirrors' buttons that can act: a new plan has none to remove.
            if (field == planner::Field::Mirrors)
                for (const char* button : {"mirrorAddButton", "mirrorRemoveButton"})
                    if (Find<QWidget>(button)->isEnabled())
                        inputs.push_back(Find<QWidget>(button));
        }
        return inputs;
    }

    void ExpectTabChainInReadingOrder() const
    {
        const std::vector<QWidget*> inputs = InputsInReadingOrder();
        inputs.front()->setFocus(Qt::TabFocusReason);
        for (std::size_t step = 1; step <= inputs.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* const expected = inputs[step % inputs.size()];
            ASSERT_EQ(FocusedInput(), expected)
                << "Tab " << step << " reached " << NameOf(FocusedInput()).toStdString() << ", not "
                << NameOf(expected).toStdString();
            EXPECT_FALSE(expected->toolTip().isEmpty()) << NameOf(expected).toStdString();
        }
    }

    QTranslator translator_;
};

TEST_P(FormKeys, TabVisitsEveryInputInReadingOrderWithItsTooltip)
{
    // One field to a line and two, with each description of the lens (the
    // prescribed one with its surfaces shown).
    QGuiApplication::clipboard()->setText(QStringLiteral("50 5 1.5\n-50\n"));
    for (const planner::LensDescription description :
         {planner::LensDescription::Thin, planner::LensDescription::DataSheet,
          planner::LensDescription::Measured, planner::LensDescription::Prescription}) {
        DescribeLens(description);
        if (description == planner::LensDescription::Prescription)
            QTest::mouseClick(Find<QPushButton>("pastePrescriptionButton"), Qt::LeftButton);
        for (const int width : {1000, 1800}) {
            SCOPED_TRACE(width);
            SCOPED_TRACE(static_cast<int>(description));
            window_->resize(width, 900);
            QApplication::processEvents();
            ExpectTabChainInReadingOrder();
        }
    }
}

// In both languages: no key opens two menus, no label takes a menu's key or
// another label's, and each label's key takes the keyboard to its field.
TEST_P(FormKeys, EachMnemonicIsTheOnlyOneOfItsKeyAndReachesItsField)
{
    std::set<QString> keys;
    for (const QAction* const menu : window_->menuBar()->actions()) {
        const QString key = QKeySequence::mnemonic(menu->text()).toString();
        EXPECT_FALSE(key.isEmpty()) << menu->text().toStdString();
        EXPECT_TRUE(keys.insert(key).second) << key.toStdString() << " opens two menus";
    }
    for (QLabel* const label : window_->findChild<planner::PlanForm*>()->findChildren<QLabel*>()) {
        const QKeySequence key = QKeySequence::mnemonic(label->text());
        if (!label->buddy() || key.isEmpty())
            continue;
        EXPECT_TRUE(keys.insert(key.toString()).second)
            << label->text().toStdString() << " shares " << key.toString().toStdString();
        // A hidden row's key belongs to it still, for its description.
        if (!label->isVisible())
            continue;
        Find<QComboBox>("unitCombo")->setFocus();
        QTest::keySequence(QApplication::focusWidget(), key);
        EXPECT_EQ(FocusedInput(), label->buddy()) << label->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FormKeys,
    testing::Values(KeysCase{"english", QLocale(QLocale::English, QLocale::UnitedStates), {}},
                    KeysCase{"german", QLocale(QLocale::German, QLocale::Germany),
                             QStringLiteral(":/i18n/planner_de.qm")}),
    [](const testing::TestParamInfo<KeysCase>& row) { return row.param.name; });

} // namespace
} // namespace skarvel::test
