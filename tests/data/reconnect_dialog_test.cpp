/*
 * Builds the object tree that the reconnect dialog looks up by path, then takes the dialog through
 * construction, cancelling, showing a text and closing.
 */
#include "data/network_reconnect_ui.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/helpers.h"

namespace hollin {
namespace {

TEST(NetworkReconnectUI, ShowsItsTextCancelsAndCloses) {
    const Handle<SceneObject> root = SceneObject::create("dialog");
    // With no children in place the constructor must fail and name the path it could not find.
    EXPECT_THAT(errorOf([&] { NetworkReconnectUI(*root, nullptr); }), HasSubstr("Mask/bgImage/TxtTip1"));

    const Handle<SceneObject> panel = root->createChild("Mask")->createChild("bgImage");
    const Handle<Image> background = panel->addComponent<Image>();
    const Handle<Text> first = panel->createChild("TxtTip1")->addComponent<Text>();
    const Handle<Text> second = panel->createChild("TxtTip2")->addComponent<Text>();
    const Handle<Button> cancel = panel->createChild("CancelBtn")->addComponent<Button>();
    background->setColor({1, 0, 0, 1});
    second->setText("old");

    int cancels = 0;
    // This dialog's callback must be gone once the second dialog exists: one click has to give 1,
    // where a leftover callback would add 100.
    NetworkReconnectUI(*root, [&] { cancels += 100; });
    NetworkReconnectUI dialog(*root, [&] { ++cancels; });
    cancel->onClick();
    EXPECT_EQ(cancels, 1);

    dialog.InitShowText("Reconnecting");
    // Joining both texts also shows that "old" was cleared from the second.
    EXPECT_EQ(first->text() + second->text(), "Reconnecting");
    EXPECT_EQ(background->color(), (Color{1, 0, 0, 0}));
    EXPECT_FALSE(cancel->sceneObject().activeSelf());

    dialog.close();
    // The root is checked after one frame has run; the second close then meets an object that is
    // already gone.
    runFrames(1);
    EXPECT_FALSE(root);
    dialog.close();
}

}  // namespace
}  // namespace hollin
