// addNewLayer: creates a layer of the given type and adds it to parent, the way every screen
// fills itself. Returns the layer, or nullptr (adding nothing) when it could not be made, so a
// scene's init() can fail with it.
#pragma once

#include "engine/scene/Node.h"

template <class LayerType> LayerType* addNewLayer(engine::Node* parent) {
    LayerType* layer = LayerType::create();
    if (layer != nullptr) {
        parent->addChild(layer);
    }
    return layer;
}
