/*
 * Checks that a layer's own colour and opacity are not passed on to its children, while the
 * opacity of a plain parent node does reach a layer. One scene puts a sprite and a white layer on
 * a translucent backdrop and reads back the rendered pixels. The fade from a parent is then
 * checked on nodes outside the scene, without rendering.
 */
#include <gtest/gtest.h>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/Picture.h"
#include "support/TestFiles.h"

using engine::Color3B;
using engine::Color4B;
using engine::LayerColor;
using engine::Vec2;

namespace {

const Color4B BACKGROUND(0, 0, 200, 255);
// Translucent black, as behind a panel.
const Color4B BACKDROP(0, 0, 0, 100);

class LayerColorTest : public testsupport::EngineTest {
protected:
    testsupport::TestFiles files;
};

} // namespace

TEST_F(LayerColorTest, ATranslucentBackdropNeitherDarkensNorFadesWhatIsBuiltOnIt) {
    ASSERT_TRUE(files.writeSolidImage("imgs/white.png", 40, 40, Color4B::WHITE));
    auto* scene = engine::Scene::create();
    scene->addChild(LayerColor::create(BACKGROUND));
    LayerColor* backdrop = LayerColor::create(BACKDROP);
    scene->addChild(backdrop);
    auto* sprite = engine::Sprite::create("imgs/white.png");
    sprite->setPosition(300, 300);
    backdrop->addChild(sprite);
    LayerColor* box = LayerColor::create(Color4B::WHITE, 40, 40);
    box->setPosition(100, 100);
    backdrop->addChild(box);
    engine.runScene(scene);

    // The backdrop's alpha of 100 and its black would show up here if they were inherited.
    EXPECT_EQ(sprite->getDisplayedOpacity(), 255);
    EXPECT_EQ(sprite->getDisplayedColor(), Color3B::WHITE);
    testsupport::Picture p(engine.render());
    EXPECT_EQ(p.atPoint(300, 300), Color4B::WHITE);
    EXPECT_EQ(p.atPoint(120, 120), Color4B::WHITE);
    // The backdrop itself still darkens what lies below it.
    const Color4B dimmed = p.atPoint(600, 500);
    // With alpha 100 the blue below keeps 155/255 of its 200, about 121. The margin of 2 allows
    // for rounding in the blend.
    EXPECT_NEAR(dimmed.b, 200 * (255 - BACKDROP.a) / 255, 2);
    EXPECT_EQ(dimmed.r, 0);

    // A plain parent's fade still reaches the layer.
    auto* holder = engine::Node::create();
    LayerColor* faded = LayerColor::create(Color4B::WHITE, 10, 10);
    holder->addChild(faded);
    holder->setOpacity(128);
    // The fill is opaque white, so its alpha of 255 scaled by 128/255 is 128.
    EXPECT_EQ(faded->getDisplayedFill().a, 128);
}
