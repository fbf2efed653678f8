// The form from the keyboard, in English and German: Tab visits exactly the
// visible inputs in reading order and comes back to the first, each saying
// what its value is in a tooltip; every label has a mnemonic that takes the
// keyboard to its field, and none is a menu's.

#include "planner/window/input_table.h"
#include "tests/planner/window/window_fixture.h"

#include <QMenuBar>
#include <QTranslator>

#include <map>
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

    // The form's inputs in reading order, from the table of fields: the
    // unit, then group by group each field's lock and field, and the panel
    // diagonal's unit after it.
    std::vector<QWidget*> InputsInReadingOrder() const
    {
        std::vector<QWidget*> inputs{Find<QComboBox>("unitCombo")};
        for (const planner::Field field : planner::FormOrder) {
            const planner::InputRow& row = planner::RowOf(field);
            QString lockName = QString::fromLatin1(row.objectName);
            lockName.replace(QStringLiteral("Edit"), QStringLiteral("Lock"));
            if (auto* const lock = window_->findChild<QAbstractButton*>(lockName))
                inputs.push_back(lock);
            inputs.push_back(Find<QWidget>(row.objectName));
            if (field == planner::Field::PanelDiagonal)
                inputs.push_back(Find<QComboBox>("panelDiagonalUnitCombo"));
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
    // One field to a line and two.
    for (const int width : {1000, 1800}) {
        SCOPED_TRACE(width);
        window_->resize(width, 900);
        QApplication::processEvents();
        ExpectTabChainInReadingOrder();
    }
}

TEST_P(FormKeys, EveryLabelHasAMnemonicThatNoMenuHasAndThatReachesItsField)
{
    std::map<QString, int> menuKeys;
    for (const QAction* const menu : window_->menuBar()->actions()) {
        const QString key = QKeySequence::mnemonic(menu->text()).toString();
        EXPECT_FALSE(key.isEmpty()) << menu->text().toStdString();
        EXPECT_EQ(++menuKeys[key], 1) << key.toStdString() << " opens two menus";
    }
    std::map<QString, std::vector<QLabel*>> labelKeys;
    int labels = 0;
    for (QLabel* const label : window_->findChild<planner::PlanForm*>()->findChildren<QLabel*>()) {
        if (!label->buddy())
            continue;
        ++labels;
        const QString key = QKeySequence::mnemonic(label->text()).toString();
        EXPECT_FALSE(key.isEmpty()) << label->text().toStdString() << " has no mnemonic";
        EXPECT_EQ(menuKeys.count(key), 0U)
            << label->text().toStdString() << " has a menu's key " << key.toStdString();
        labelKeys[key].push_back(label);
    }
    // Every label but the resolution's rows', which share their columns'.
    EXPECT_EQ(labels, static_cast<int>(planner::QuantityCount));

    // Where the letters of the labels run out, labels share a key: each
    // press of it goes on to the next of their fields.
    for (const auto& [key, sharing] : labelKeys) {
        for (QLabel* const label : sharing) {
            Find<QComboBox>("unitCombo")->setFocus();
            bool reached = false;
            for (std::size_t press = 0; press < sharing.size() && !reached; ++press) {
                QTest::keySequence(QApplication::focusWidget(), QKeySequence::fromString(key));
                reached = FocusedInput() == label->buddy();
            }
            EXPECT_TRUE(reached) << key.toStdString() << " never reaches " << label->text().toStdString();
        }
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
