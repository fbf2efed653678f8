/*
 * Checks that CheckLayout recognises each kind of mistake listed here in the table that describes
 * the window's controls. Each case copies the real CalculatorLayout, spoils one field of one row
 * and runs the check on the copy. The result must name both the expected fault and the row at
 * which it is found.
 */
#include "calculator/window/layout_table.h"
#include "tests/named_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <type_traits>

namespace skarvel::test {
namespace {

using Layout = std::remove_const_t<decltype(CalculatorLayout)>;

// One broken copy of the calculator's table and the fault its check must find.
struct BrokenLayout {
    const char* name;
    std::function<void(Layout&)> breakIt;
    LayoutCheck expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// object's raw bytes.
void PrintTo(const BrokenLayout& c, std::ostream* out)
{
    *out << c.name;
}

std::size_t Row(std::string_view name)
{
    // Searches the intact table, not the broken copy, so the index stays right for cases that
    // blank or change the row's name.
    return RowOf(CalculatorLayout, name);
}

// The fault is expected at the row that was changed: when Edit4 is renamed Edit1, at Edit4's row
// and not at the original Edit1. GroupBox3 as a parent fails for Label7 because of row order
// alone, whereas GroupBox4 is a mistyped name.
const BrokenLayout BrokenLayouts[] = {
    {"UnnamedRow",
     [](Layout& rows) { rows[Row("Edit4")].name = {}; },
     {LayoutFault::UnnamedRow, Row("Edit4")}},
    {"DuplicateName",
     [](Layout& rows) { rows[Row("Edit4")].name = "Edit1"; },
     {LayoutFault::DuplicateName, Row("Edit4")}},
    {"MistypedParent",
     [](Layout& rows) { rows[Row("Label5")].parent = "GroupBox4"; },
     {LayoutFault::ParentNotAnEarlierGroupBox, Row("Label5")}},
    {"ParentBuiltLater",
     [](Layout& rows) { rows[Row("Label7")].parent = "GroupBox3"; },
     {LayoutFault::ParentNotAnEarlierGroupBox, Row("Label7")}},
    {"ParentNoGroupBox",
     [](Layout& rows) { rows[Row("Label5")].parent = "Label9"; },
     {LayoutFault::ParentNotAnEarlierGroupBox, Row("Label5")}},
    {"LabelForOnAnEdit",
     [](Layout& rows) { rows[Row("Edit2")].labelFor = "Edit1"; },
     {LayoutFault::LabelForOnNoLabel, Row("Edit2")}},
    {"MistypedLabelFor",
     [](Layout& rows) { rows[Row("Label3")].labelFor = "ComboBox2"; },
     {LayoutFault::LabelForNamesNoOtherRow, Row("Label3")}},
    {"LabelForItself",
     [](Layout& rows) { rows[Row("Label3")].labelFor = "Label3"; },
     {LayoutFault::LabelForNamesNoOtherRow, Row("Label3")}},
    {"HandlerOnALabel",
     [](Layout& rows) { rows[Row("Label9")].handler = Handler::ComputeClicked; },
     {LayoutFault::HandlerOnWrongKind, Row("Label9")}},
    {"ClickHandlerOnASlider",
     [](Layout& rows) { rows[Row("TrackBar1")].handler = Handler::ComputeClicked; },
     {LayoutFault::HandlerOnWrongKind, Row("TrackBar1")}},
};

class LayoutTableCheck : public ::testing::TestWithParam<BrokenLayout> {};

TEST_P(LayoutTableCheck, FindsTheBrokenRule)
{
    // A fresh copy for each case, so one case's damage cannot reach the next or the shared table.
    Layout rows = CalculatorLayout;
    GetParam().breakIt(rows);
    const LayoutCheck found = CheckLayout(rows);
    EXPECT_EQ(found.fault, GetParam().expected.fault);
    EXPECT_EQ(found.row, GetParam().expected.row);
}

INSTANTIATE_TEST_SUITE_P(Rules, LayoutTableCheck, ::testing::ValuesIn(BrokenLayouts), RowName());

} // namespace
} // namespace skarvel::test
