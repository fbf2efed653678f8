/*
 * Drives the format combo box of the calculator window by keys, pasted text and its list, and
 * checks the text and the item index that result. Item 0 is "4:3", item 1 is "16:9", and -1 means
 * that no item is chosen, whatever the text reads. The index decides which rule the compute button
 * applies, so some tests click it and compare the figures.
 */
#include "tests/calculator/window/window_fixture.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace skarvel::test {
namespace {

class ComboBox : public WindowTest {
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        combo_ = form_->formatCombo;
        // Focus gained by Tab selects the whole text, so the first key typed replaces it.
        combo_->setFocus(Qt::TabFocusReason);
    }
    std::string Selected() const { return combo_->lineEdit()->selectedText().toStdString(); }

    ComboControl* combo_ = nullptr;
};

TEST_F(ComboBox, TypedCharactersCompleteToAnItemOrLeaveNoneSelected)
{
    struct Case {
        const char* typed; // into the whole text, selected
        const char* text;
        int index;
        const char* selected;
    };
    // "1" completes to "16:9" with "6:9" selected. A following "6" replaces that selection and
    // completes again, leaving ":9" selected, while a "7" matches no item and leaves plain "17".
    const Case cases[] = {
        {"5", "5", -1, ""},      {"4", "4:3", 0, ":3"},    {"1", "16:9", 1, "6:9"}, {"16", "16:9", 1, ":9"},
        {"16:9", "16:9", 1, ""}, {"4:3x", "4:3x", -1, ""}, {"17", "17", -1, ""},    {"b", "b", -1, ""},
    };
    for (const Case& c : cases) {
        combo_->SetItemIndex(0);
        QTest::keyClicks(combo_, c.typed);
        EXPECT_EQ(combo_->Text(), c.text) << c.typed;
        EXPECT_EQ(combo_->ItemIndex(), c.index) << c.typed;
        EXPECT_EQ(Selected(), c.selected) << c.typed;
    }
    EXPECT_EQ(combo_->count(), 2);
}

TEST_F(ComboBox, TheIndexDecidesTheRule)
{
    QTest::keyClicks(combo_, "5");
    ASSERT_EQ(combo_->ItemIndex(), -1);
    form_->computeButton->click();
    EXPECT_EQ(Figures(), Expected(1)) << "no item selected computes by the 16:9 rule";
    // Shows that the two rules differ here, without which the check above would prove nothing.
    EXPECT_NE(Figures(), Expected(0));
}

TEST_F(ComboBox, CompletionAlsoFromAnEmptyField)
{
    QTest::keyClick(combo_, Qt::Key_Delete);
    ASSERT_EQ(combo_->Text(), "");
    EXPECT_EQ(combo_->ItemIndex(), -1);
    QTest::keyClicks(combo_, "4");
    EXPECT_EQ(combo_->Text(), "4:3");
    EXPECT_EQ(combo_->ItemIndex(), 0);
}

TEST_F(ComboBox, BackspaceAlwaysLeavesNoItemSelected)
{
    // Home drops the selection, so Backspace finds nothing to delete. The index is still lost, and
    // the 16:9 rule applies although the field reads "4:3".
    QTest::keyClick(combo_, Qt::Key_Home);
    QTest::keyClick(combo_, Qt::Key_Backspace);
    EXPECT_EQ(combo_->Text(), "4:3") << "nothing in front of the caret";
    EXPECT_EQ(combo_->ItemIndex(), -1);
    form_->computeButton->click();
    EXPECT_EQ(Figures(), Expected(1));
}

TEST_F(ComboBox, UpAndDownChooseItems)
{
    QTest::keyClicks(combo_, "5");
    struct Step {
        Qt::Key key;
        int index;
    };
    // The index stops at both ends: a third Down stays at 1, a second Up at 0.
    const Step steps[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 1},
                          {Qt::Key_Up, 0},   {Qt::Key_Up, 0},   {Qt::Key_PageDown, 1}};
    for (const Step& step : steps) {
        QTest::keyClick(combo_, step.key);
        EXPECT_EQ(combo_->ItemIndex(), step.index) << "key " << step.key;
        EXPECT_EQ(combo_->Text(), step.index == 0 ? "4:3" : "16:9");
    }
}

TEST_F(ComboBox, ATextThatReadsLikeAnItemIsNoChoice)
{
    Paste(combo_, "16:9");
    EXPECT_EQ(combo_->ItemIndex(), -1);
    QTest::keyClick(combo_, Qt::Key_Return);
    QTest::keyClick(combo_, Qt::Key_Tab);
    EXPECT_EQ(combo_->ItemIndex(), -1) << "neither Enter nor leaving the field chooses an item";
    EXPECT_EQ(combo_->count(), 2) << "typed text is never added";
    EXPECT_EQ(combo_->Text(), "16:9");
}

TEST_F(ComboBox, ChoosingFromTheListSelectsThatItem)
{
    QTest::keyClicks(combo_, "5");
    combo_->showPopup();
    QAbstractItemView* const list = combo_->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // This only moves the list's highlight; Return makes the choice.
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(combo_->ItemIndex(), 1);
    EXPECT_EQ(combo_->Text(), "16:9");
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(boxes_.boxes.empty());
}

} // namespace
} // namespace skarvel::test
