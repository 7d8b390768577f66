// Random sources and text sources for the drill tests.
#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "instruction/drills/lesson_vocabulary.h"

namespace drills::testing {

// The program's arithmetic (low + r mod span) over a seeded generator.
inline RandomRange SeededRange(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int low, int high) {
        const unsigned span = static_cast<unsigned>(high - low) + 1u;
        return low + static_cast<int>((*engine)() % span);
    };
}

// Gives the scripted values in turn and keeps the ranges asked for; low when the script is
// used up.
struct ScriptedRange {
    explicit ScriptedRange(std::vector<int> script = {}) : values(std::move(script)) {}

    std::vector<int> values;
    size_t next = 0;
    std::vector<std::pair<int, int>> asked;

    RandomRange Range() {
        return [this](int low, int high) {
            asked.emplace_back(low, high);
            return next < values.size() ? values[next++] : low;
        };
    }
};

// A text source over a small table of texts.
inline TextSource FixtureTexts(std::map<int, std::string> table) {
    return [table = std::move(table)](int id) {
        const auto it = table.find(id);
        return it == table.end() ? std::string() : it->second;
    };
}

}  // namespace drills::testing
