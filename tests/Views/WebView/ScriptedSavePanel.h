#pragma once

#include "Views/WebView/SavePanel.h"

#include <string>
#include <vector>

// A save panel the test answers: each request waits until the test calls its answer.
class ScriptedSavePanel final : public SavePanel {
public:
    struct Request {
        std::string suggestedName;
        Answer answer;
    };
    void chooseDestination(const std::string& suggestedName, Answer answer) override {
        requests.push_back({suggestedName, std::move(answer)});
    }
    std::string waitingFolder() const override { return folder; }
    std::vector<Request> requests;
    // Where downloads are written while they wait for an answer; none when empty.
    std::string folder;
};
