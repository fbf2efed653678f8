#pragma once

#include "planner/model/plan.h"
#include "planner/window/result_table.h"

#include <QScrollArea>
#include <QWidget>

#include <array>

class QLabel;

namespace skarvel::planner {

// The results list, a line for each row of the results table; a figure that
// lacks its inputs shows a dash and says what it needs.
class ResultsView : public QWidget {
    Q_OBJECT

  public:
    explicit ResultsView(QWidget* parent = nullptr);

    void Show(const Solution& solution, const ResultFormat& format);
    // Keeps the last figures, greyed, while the plan has no solution.
    void MarkStale();
    // Dashes for a new plan.
    void Clear();

  private:
    std::array<QLabel*, ResultCount> labels_{};
    std::array<QLabel*, ResultCount> values_{};
};

// The results list in a scroll area as high as the list needs at its width,
// which may shrink to a few lines in a low window and then scrolls.
class ResultsArea : public QScrollArea {
    Q_OBJECT

  public:
    explicit ResultsArea(ResultsView* results, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Asks for the height the list now needs, after its texts changed.
    void Refit();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    int NeededHeight() const;
};

} // namespace skarvel::planner
