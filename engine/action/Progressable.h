// Progressable: a node that shows a percentage (a progress bar); the target kind of
// ProgressTo and ProgressFromTo.
#pragma once

namespace engine {

class Progressable {
public:
    virtual ~Progressable() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

} // namespace engine
