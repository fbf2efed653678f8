#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTableWidget;
class QToolButton;

namespace skarvel::planner {

// The fold mirrors as a small table, one row per mirror (at most four): its
// distance from the screen-side glass, its angle of incidence and its
// reflectance, as typed. Its text is the plan's, the command's
// "Z:ANGLE:REFLECTANCE" with "; " between mirrors, so that the mirrors are
// undone and saved as every other field.
class MirrorList : public QWidget {
    Q_OBJECT

  public:
    explicit MirrorList(QWidget* parent = nullptr);

    QString Text() const;
    // Shows the mirrors of the text, without telling of an edit.
    void SetText(const QString& text);
    QTableWidget* Table() const { return table_; }

  signals:
    // The user added, removed or edited a mirror.
    void Edited(const QString& text);

  private:
    void AddMirror();
    void RemoveMirror();
    void ShowState();
    void Tell();

    QTableWidget* table_ = nullptr;
    QToolButton* add_ = nullptr;
    QToolButton* remove_ = nullptr;
    QLabel* warning_ = nullptr;
    bool writing_ = false;
};

} // namespace skarvel::planner
