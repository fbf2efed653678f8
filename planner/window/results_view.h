#pragma once

#include "planner/model/plan.h"
#include "planner/window/result_table.h"

#include <QScrollArea>
#include <QWidget>

#include <array>
#include <vector>

class QGridLayout;
class QLabel;

namespace skarvel::planner {

// The results list, a line for each row of the results table; a figure that
// lacks its inputs shows a dash and says what it needs. Below them, when the
// plan has a light engine, its figures and remarks.
class ResultsView : public QWidget {
    Q_OBJECT

  public:
    explicit ResultsView(QWidget* parent = nullptr);

    void Show(const Solution& solution, LampKind lampKind, const ResultFormat& format);
    // Keeps the last figures, greyed, while the plan has no solution.
    void MarkStale();
    // Dashes for a new plan.
    void Clear();

  private:
    void ShowLightEngine(const Solution& solution, LampKind lampKind, const ResultFormat& format);

    std::array<QLabel*, ResultCount> labels_{};
    std::array<QLabel*, ResultCount> values_{};
    QLabel* lightEngineHeading_ = nullptr;
    QGridLayout* lightEngineGrid_ = nullptr;
    // The light engine's lines, made as many as a plan has needed and hidden
    // when fewer are shown.
    std::vector<QLabel*> lightEngineLabels_;
    std::vector<QLabel*> lightEngineValues_;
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
