// Every number the sliders give and every plausible typed number shows whole
// in its edit: it fits the room Qt lays the text out in, and the edit does
// not scroll it.

#include "tests/calculator/window/window_fixture.h"

#include "calculator/window/layout_table.h"
#include "core/units.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

using test::WindowTest;

using EditTextFit = WindowTest;

// The room for the text: the style's contents rectangle less the text
// margins and the two pixels Qt keeps on each side within them.
int TextRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// The caret's place with the cursor at `position`, after the edit has laid
// out (and, where it must, scrolled) its text for painting.
int CaretAt(QLineEdit* edit, int position)
{
    edit->setCursorPosition(position);
    static_cast<void>(edit->grab());
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

std::vector<std::string> Plus(std::vector<std::string> texts, const std::vector<std::string>& more)
{
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
}

TEST_F(EditTextFit, EverySliderTextAndPlausibleTypedNumberShowsWhole)
{
    std::vector<std::string> panelTexts;
    std::vector<std::string> inchTexts;
    for (int position = 1; position <= 500; ++position) {
        panelTexts.push_back(MillimetreSliderText(position));
        inchTexts.push_back(CentimetresToInches(panelTexts.back()));
    }
    std::vector<std::string> distanceTexts;
    for (int position = 51; position <= 1000; ++position)
        distanceTexts.push_back(CentimetreSliderText(position));
    struct Case {
        const char* edit;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"Edit1", Plus(panelTexts, {"25.40", "25,40", "254.00", "999.99", InchesToCentimetres("99.99")})},
        {"Edit4", Plus(inchTexts, {"10.00", "99.99", "100.00", "999.99"})},
        {"Edit2", Plus(panelTexts, {"31.5", "12,5", "99.9", "999.9", "1000"})},
        {"Edit3", Plus(distanceTexts, {"99999", "12345", "0400", "33.5", "33,5"})},
    };
    for (const Case& c : cases) {
        auto* const edit = dynamic_cast<EditControl*>(form_->Control(c.edit));
        ASSERT_NE(edit, nullptr) << c.edit;
        edit->SetChangeHandler({}); // each text stays as it is written
        for (const std::string& text : c.texts) {
            const QString shown = QString::fromStdString(text);
            edit->setText(shown);
            const QFontMetrics metrics(edit->font());
            const int width = metrics.horizontalAdvance(shown) + 1 + std::max(0, -metrics.minLeftBearing()) +
                              std::max(0, -metrics.minRightBearing());
            EXPECT_LE(width, TextRoom(edit)) << c.edit << " " << text;
            const int start = CaretAt(edit, 0);
            const int end = CaretAt(edit, static_cast<int>(shown.size()));
            EXPECT_GE(end - start + 1, QFontMetricsF(edit->font()).horizontalAdvance(shown))
                << c.edit << " scrolls " << text;
        }
        // The geometry stays the layout's.
        const auto row = std::find_if(CalculatorLayout.begin(), CalculatorLayout.end(),
                                      [&](const ControlRow& entry) { return entry.name == c.edit; });
        ASSERT_NE(row, CalculatorLayout.end());
        const Geometry& designed = row->geometry;
        EXPECT_EQ(edit->geometry(), QRect(designed.left, designed.top, designed.width, designed.height))
            << c.edit;
    }
}

} // namespace
} // namespace skarvel::test
