#pragma once

#include "calculator/program/error_reporting.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace skarvel::test {

// Records every box instead of showing it, while it lives. `whileShown` runs
// as each box would be on screen, to look at the window at that moment.
class BoxRecorder {
  public:
    BoxRecorder()
    {
        SetMessageBoxPresenter([this](const MessageBoxRequest& request) {
            boxes.push_back(request);
            if (whileShown)
                whileShown(request);
            return 1;
        });
    }
    ~BoxRecorder()
    {
        SetMessageBoxPresenter([](const MessageBoxRequest& request) {
            ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
            return 1;
        });
    }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : boxes)
            texts.push_back(box.text.toStdString());
        return texts;
    }
    // The texts recorded so far, forgetting them.
    std::vector<std::string> Take()
    {
        std::vector<std::string> texts = Texts();
        boxes.clear();
        return texts;
    }

    std::vector<MessageBoxRequest> boxes;
    std::function<void(const MessageBoxRequest&)> whileShown;
};

} // namespace skarvel::test
