#pragma once

#include <string>

// A script the model wants run in every frame of each new page, at the start of the document or
// once it has been parsed. The web-view layer hands it to the engine.
struct PageUserScript {
    enum class Time { documentStart, documentEnd };

    std::string source;
    Time time = Time::documentEnd;

    bool operator==(const PageUserScript&) const = default;
};
