// Recorder and RecordingNode / RecordingScene: nodes that write their lifecycle calls
// ("enter A", "exit A", "cleanup A", "destroy A") into a shared log, so tests can check
// the exact order of what the engine did.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace enginetest {

using Log = std::vector<std::string>;

template <class Base> class Recording : public Base {
public:
    static Recording* create(const std::string& name, Log* log) {
        auto* node = new Recording(name, log);
        if (!node->init()) {
            delete node;
            return nullptr;
        }
        node->autorelease();
        return node;
    }

    ~Recording() override { _log->push_back("destroy " + _name); }
    void onEnter() override {
        _log->push_back("enter " + _name);
        Base::onEnter();
    }
    void onExit() override {
        _log->push_back("exit " + _name);
        Base::onExit();
    }
    void cleanup() override {
        _log->push_back("cleanup " + _name);
        Base::cleanup();
    }

private:
    Recording(std::string name, Log* log) : _name(std::move(name)), _log(log) {}

    std::string _name;
    Log* _log;
};

using RecordingNode = Recording<engine::Node>;
using RecordingScene = Recording<engine::Scene>;

} // namespace enginetest
