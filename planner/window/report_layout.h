#pragma once

#include "planner/window/report.h"

#include <QFont>
#include <QRectF>

#include <vector>

// Where each part of the report goes: pages of A4 at ReportDpi units per inch,
// every text in a box measured for it at that resolution.
namespace skarvel::planner {

inline constexpr int ReportDpi = 96;

enum class ReportItemKind : unsigned char {
    Title,
    Heading,
    Row,
    Note,
    SideView,
    Chart,
    // The side view again, on the light engine's page.
    LightPath,
    TableHeader,
    TableRow,
};

enum class ReportStyle : unsigned char { Title, Heading, Body, Strong, Quiet };

QFont ReportFont(ReportStyle style);

// One text in its box; the box is at least as large as the text wrapped to
// its width, so that nothing is cut.
struct ReportCell {
    QString text;
    QRectF box;
    ReportStyle style = ReportStyle::Body;
    Qt::Alignment alignment = Qt::AlignLeft;
    // Wrapped anywhere: a label with a word wider than its column.
    bool wrapAnywhere = false;
};

struct ReportItem {
    ReportItemKind kind = ReportItemKind::Row;
    int page = 0;
    QRectF rect;
    // A title, heading or note is one cell; a row its label, value and mark;
    // a table's row one cell per column.
    std::vector<ReportCell> cells;
};

struct ReportLayout {
    QRectF page;
    int pageCount = 1;
    std::vector<ReportItem> items;
};

// Every item on its page, top to bottom: the inputs and results on the first
// page, the drawings large on the next, with a light engine its page of the
// light path and its figures, then the workshop table with its
// header on each of its pages. A block that does not fit on the rest of a
// page starts the next one, and a heading stays with what follows.
ReportLayout LayOutReport(const ReportContent& content);

} // namespace skarvel::planner
