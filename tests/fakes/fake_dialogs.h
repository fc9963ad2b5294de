/*
 * Stands in for the program's dialogs in tests. Each call is appended to a public record, and any
 * answer is taken from the front of that dialog kind's own queue. A test fills the queues before
 * the code runs and checks the records afterwards. Each kind of dialog has a separate queue,
 * consumed one entry per call in call order.
 */
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "iface/dialogs.h"

namespace vrx::test {

// Records every box and chooser and answers from a script (Ok/0/cancel when the script is empty).
class FakeDialogs : public Dialogs {
public:
    struct Shown {
        std::string title;
        std::string text;
        BoxIcon icon;
        BoxButtons buttons;
    };
    std::vector<Shown> standard;
    std::vector<MessageBoxRequest> own;
    // Stored as Shown with Ok filled in, so notices and standard boxes can be checked the same
    // way.
    std::vector<Shown> notices; // buttons: always Ok
    bool programEnding = false;
    std::deque<BoxAnswer> nextAnswers;
    std::deque<int> nextResults;
    std::vector<OpenFileRequest> openRequests;
    std::deque<std::string> nextFiles; // "" = cancelled
    std::vector<SaveFileRequest> saveRequests;
    std::deque<std::string> nextSaveFiles; // "" = cancelled
    std::vector<std::int32_t> colorRequests;
    std::deque<std::optional<std::int32_t>> nextColors; // nothing = cancelled

    BoxAnswer standardBox(const std::string& title, const std::string& text, BoxIcon icon,
                          BoxButtons buttons) override {
        standard.push_back({title, text, icon, buttons});
        // With nothing scripted, an Ok-only box gets Ok and any box with a choice gets No.
        if (nextAnswers.empty()) return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
        const BoxAnswer a = nextAnswers.front();
        nextAnswers.pop_front();
        return a;
    }
    int messageBox(const MessageBoxRequest& request) override {
        own.push_back(request);
        if (nextResults.empty()) return 0;
        const int r = nextResults.front();
        nextResults.pop_front();
        return r;
    }
    // Consumes no scripted answer, because a notice returns nothing.
    void notice(const std::string& title, const std::string& text, BoxIcon icon) override {
        notices.push_back({title, text, icon, BoxButtons::Ok});
    }
    // Only sets the flag; later dialogs are still recorded and answered as usual.
    void ending() override { programEnding = true; }
    std::string openFile(const OpenFileRequest& request) override {
        openRequests.push_back(request);
        // An empty path is the cancelled answer, the same as a scripted "".
        if (nextFiles.empty()) return {};
        std::string path = nextFiles.front();
        nextFiles.pop_front();
        return path;
    }
    std::string saveFile(const SaveFileRequest& request) override {
        saveRequests.push_back(request);
        if (nextSaveFiles.empty()) return {};
        std::string path = nextSaveFiles.front();
        nextSaveFiles.pop_front();
        return path;
    }
    // Records the colour the chooser was opened with; an empty optional is returned as cancelled.
    std::optional<std::int32_t> chooseColor(std::int32_t bgr) override {
        colorRequests.push_back(bgr);
        if (nextColors.empty()) return std::nullopt;
        const auto c = nextColors.front();
        nextColors.pop_front();
        return c;
    }
};

} // namespace vrx::test
