#pragma once

#include "planner/window/report_layout.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>

#include <vector>

// How the report measures its texts and fills its pages: shared by the parts
// of the report that place items.
namespace skarvel::planner {

// Lengths on the page in units of 1/ReportDpi inch.
inline constexpr double Margin = 15.0 / 25.4 * ReportDpi;
inline constexpr double SectionGap = 14.0;
// Space between columns, and above and below a row's text.
inline constexpr double ColumnGap = 12.0;
inline constexpr double RowPadding = 5.0;

// Measures texts as the PDF writer lays them out, at the report's resolution.
class Measure {
  public:
    Measure();

    double Width(const QString& text, ReportStyle style) const;
    // The widest piece between blanks (no-break spaces hold a figure together).
    double WidestWord(const QString& text, ReportStyle style) const;
    // Text wraps between words, so that no word or figure is split; a label
    // with a word longer than its column wraps anywhere instead.
    QSizeF Wrapped(const QString& text, ReportStyle style, double width, bool anywhere) const;
    double LineHeight(ReportStyle style) const;

  private:
    QBuffer buffer_;
    QPdfWriter writer_;
};

class PageFlow {
  public:
    explicit PageFlow(ReportLayout& layout);

    const QRectF& Body() const { return body_; }
    double Left() const { return body_.bottom() - y_; }

    // Places an item of this height, moving to a new page when it and what
    // must stay with it do not fit. Its cells' boxes are given from the
    // item's top left corner and move with it.
    ReportItem& Place(ReportItemKind kind, double height, std::vector<ReportCell> cells = {},
                      double keepWith = 0.0);
    void NewPage();
    bool AtTop() const { return y_ == body_.top(); }
    void Gap() { y_ += SectionGap; }

  private:
    ReportLayout& layout_;
    QRectF body_;
    double y_;
};

int WrapFlags(bool anywhere);

// A line of one text across the width, wrapped where it is longer.
ReportItem& PlaceLine(PageFlow& flow, const Measure& measure, ReportItemKind kind, ReportStyle style,
                      const QString& text, double keepWith = 0.0);

} // namespace skarvel::planner
