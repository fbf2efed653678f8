#pragma once

#include "planner/window/report.h"

#include <QRectF>

#include <vector>

// Where each part of the report goes: pages of A4 at ReportDpi units per inch.
namespace skarvel::planner {

inline constexpr int ReportDpi = 96;

enum class ReportItemKind : unsigned char { Title, Heading, Row, Note, SideView, Chart };

struct ReportItem {
    ReportItemKind kind = ReportItemKind::Row;
    int page = 0;
    QRectF rect;
    QString text;
    QString value;
};

struct ReportLayout {
    QRectF page;
    int pageCount = 1;
    std::vector<ReportItem> items;
};

// Every item on its page, top to bottom; a block that does not fit on the
// rest of a page starts the next one, and a heading stays with what follows.
ReportLayout LayOutReport(const ReportContent& content);

} // namespace skarvel::planner
