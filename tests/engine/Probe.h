#pragma once
// Probe: a component that writes each engine call it receives into a shared log.
#include <string>
#include <vector>

#include "engine/Component.h"

struct Probe : engine::Component {
    std::vector<std::string>* log;
    std::string id;
    Probe(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void Awake() override { log->push_back(id + ".Awake"); }
    void Start() override { log->push_back(id + ".Start"); }
    void Update(float) override { log->push_back(id + ".Update"); }
    void FixedUpdate() override { log->push_back(id + ".Fixed"); }
    void OnEnable() override { log->push_back(id + ".Enable"); }
    void OnDisable() override { log->push_back(id + ".Disable"); }
    void OnDestroy() override { log->push_back(id + ".Destroy"); }
};

// Counts of one name in a log.
inline int CountOf(const std::vector<std::string>& log, const std::string& entry) {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
}
