// Who changes a text does not matter, only whether it changed: an edit's
// change handler runs once for every real change (by the user, by the
// program, or from outside our code: assistive technology through Qt's
// accessibility interfaces, any setText or insert), and never for an edit
// that leaves the text as it was; the format box's field selects no item
// after any change it was not chosen by.

#include "tests/calculator/window/window_fixture.h"

#include <QAccessible>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

using test::WindowTest;

using TextChanges = WindowTest;

QAccessibleInterface* InterfaceOf(QWidget* control)
{
    QAccessibleInterface* const found = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(found, nullptr) << control->objectName().toStdString();
    return found;
}

// How something outside our code replaces a field's whole text.
struct Writer {
    const char* name;
    std::function<void(QLineEdit*, const QString&)> write;
};

const Writer OutsideWriters[] = {
    {"assistive technology replaces the text",
     [](QLineEdit* field, const QString& text) {
         QAccessibleInterface* const accessible = InterfaceOf(field);
         const int length = accessible->textInterface()->characterCount();
         accessible->editableTextInterface()->replaceText(0, length, text);
     }},
    {"assistive technology sets the value",
     [](QLineEdit* field, const QString& text) { InterfaceOf(field)->setText(QAccessible::Value, text); }},
    {"code calls setText", [](QLineEdit* field, const QString& text) { field->setText(text); }},
    {"code calls insert over the whole text",
     [](QLineEdit* field, const QString& text) {
         field->selectAll();
         field->insert(text);
     }},
};

TEST_F(TextChanges, AnUnchangedTextRunsNoHandler)
{
    struct Case {
        const char* name;
        std::function<void(QLineEdit*)> act;
    };
    const Case cases[] = {
        {"select all, type the same character",
         [](QLineEdit* edit) {
             QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(edit, "x");
         }},
        {"select all, paste the same text",
         [](QLineEdit* edit) {
             QApplication::clipboard()->setText("x");
             QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Backspace at the start", [](QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_Backspace); }},
        {"assistive technology writes the same text",
         [](QLineEdit* edit) { InterfaceOf(edit)->editableTextInterface()->replaceText(0, 1, "x"); }},
    };
    for (const Case& c : cases) {
        OpenWindow();
        Paste(form_->distanceEdit, "x");
        ASSERT_EQ(boxes_.Take(), std::vector<std::string>{"'x' is not a valid integer value."});
        QTest::keyClick(form_->distanceEdit, Qt::Key_Home);
        c.act(form_->distanceEdit);
        EXPECT_EQ(form_->distanceEdit->Text(), "x") << c.name;
        EXPECT_TRUE(boxes_.Take().empty()) << c.name;
    }
    // A real change runs the handler again.
    QTest::keyClicks(form_->distanceEdit, "y");
    EXPECT_EQ(boxes_.Take(), std::vector<std::string>{"'xy' is not a valid integer value."});
}

TEST_F(TextChanges, AnEditChangedFromOutsideRunsItsHandlerOnce)
{
    struct Case {
        const char* text;
        int position;
        const char* edit;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"400", 400, "400", {}},
        {"0400", 400, "400", {}}, // the slider's text replaces the written one
        {"abc", 335, "abc", {"'abc' is not a valid integer value."}},
    };
    for (const Writer& writer : OutsideWriters) {
        for (const Case& c : cases) {
            OpenWindow();
            writer.write(form_->distanceEdit, c.text);
            EXPECT_EQ(form_->distanceSlider->Position(), c.position) << writer.name << ": " << c.text;
            EXPECT_EQ(form_->distanceEdit->Text(), c.edit) << writer.name << ": " << c.text;
            EXPECT_EQ(boxes_.Take(), c.boxes) << writer.name << ": " << c.text;
            if (c.boxes.empty()) {
                EXPECT_EQ(Figures(), Expected(0)) << writer.name << ": " << c.text;
            }
            // What assistive technology reads back is what the edit holds.
            QAccessibleTextInterface* const text = InterfaceOf(form_->distanceEdit)->textInterface();
            EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), c.edit) << writer.name;
        }
    }
    // Insertions and deletions by assistive technology are changes too.
    OpenWindow();
    QAccessibleEditableTextInterface* const editable =
        InterfaceOf(form_->distanceEdit)->editableTextInterface();
    editable->insertText(0, "1");
    EXPECT_EQ(form_->distanceSlider->Position(), 1000);
    EXPECT_EQ(form_->distanceEdit->Text(), "1000");
    editable->deleteText(0, 1);
    EXPECT_EQ(form_->distanceSlider->Position(), 51);
    EXPECT_EQ(form_->distanceEdit->Text(), "51");
    EXPECT_EQ(Figures(), Expected(0));
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(TextChanges, TheFormatFieldChangedFromOutsideSelectsNoItem)
{
    for (const Writer& writer : OutsideWriters) {
        for (const int start : {0, 1}) {
            OpenWindow();
            ComboControl* const combo = form_->formatCombo;
            combo->SetItemIndex(start);
            const QString other = combo->itemText(1 - start);
            writer.write(combo->lineEdit(), other);
            EXPECT_EQ(combo->Text(), other.toStdString()) << writer.name;
            EXPECT_EQ(combo->ItemIndex(), -1) << writer.name << " writes " << other.toStdString();
            form_->computeButton->click();
            EXPECT_EQ(Figures(), Expected(-1)) << writer.name;
        }
    }
    // Never the 4:3 rule while the field shows "16:9".
    OpenWindow();
    InterfaceOf(form_->formatCombo->lineEdit())->editableTextInterface()->replaceText(0, 3, "16:9");
    form_->computeButton->click();
    EXPECT_NE(Figures(), Expected(0));
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(TextChanges, AnItemChosenFromOutsideIsSelected)
{
    ComboControl* const combo = form_->formatCombo;
    combo->setCurrentIndex(1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "16:9");
    combo->setCurrentIndex(0);
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(combo->Text(), "4:3");
}

} // namespace
} // namespace skarvel::test
