/*
 * Captures each request from the log writer in public fields that tests read afterwards. Errors,
 * messages and stopped recordings pile up in call order. The indicator and timer-log flags keep
 * only the last value set. procedures() reduces the error list to its procedure names, in order,
 * for one-line comparisons.
 */
#pragma once
#include <string>
#include <vector>

#include "recording/log_host.h"

namespace vrx::test {

// Records what the log writer asks of the program.
class FakeLogHost : public LogHost {
public:
    struct Entry {
        std::string procedure;
        int number = 0;
        std::string description;
    };
    std::vector<Entry> errors;
    std::vector<std::string> told;
    std::vector<std::string> stopped; // "file: reason" of each recording a failure ended
    bool indicator = false;
    bool timerLog = false;

    void logError(const std::string& procedure, int number, const std::string& description) override {
        errors.push_back({procedure, number, description});
    }
    void tellUser(const std::string& text) override { told.push_back(text); }
    void recordingStopped(const std::string& file, const std::string& reason) override {
        stopped.push_back(file + ": " + reason);
    }
    void showRecordingIndicator(bool shown) override { indicator = shown; }
    void enableTimerLog(bool enabled) override { timerLog = enabled; }

    // Keeps the order and duplicates of errors, so a test can check exactly which procedures
    // failed and how often.
    std::vector<std::string> procedures() const {
        std::vector<std::string> names;
        for (const Entry& e : errors) names.push_back(e.procedure);
        return names;
    }
};

} // namespace vrx::test
