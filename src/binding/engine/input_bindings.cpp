/*
 * Registers what scripts use to read keys, touches, the mouse, axes and the clipboard.
 * describeInput is the way in: it describes the key and touch types first, then the Input
 * functions that deal in them, and the clipboard last. Input is bound as statics, so scripts ask
 * the class itself and need no instance.
 */
#include "binding/registry.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"

namespace hollin {
namespace {

// `using enum` brings the key names into this body alone, so short ones such as A or End do not
// spread through the file. Each key is written twice, as text and as enumerator. The compiler
// checks only the enumerator: a misspelt text would still build and give scripts the wrong name.
void describeKeys(Registry& registry) {
    using enum KeyCode;
    // clang-format off
    registry.enumeration<KeyCode>("QuarlEngine.KeyCode", {
        {"None", None}, {"Backspace", Backspace}, {"Tab", Tab}, {"Return", Return}, {"Escape", Escape},
        {"Space", Space}, {"Alpha0", Alpha0}, {"Alpha1", Alpha1}, {"Alpha2", Alpha2}, {"Alpha3", Alpha3},
        {"Alpha4", Alpha4}, {"Alpha5", Alpha5}, {"Alpha6", Alpha6}, {"Alpha7", Alpha7}, {"Alpha8", Alpha8},
        {"Alpha9", Alpha9}, {"A", A}, {"B", B}, {"C", C}, {"D", D}, {"E", E}, {"F", F}, {"G", G}, {"H", H}, {"I", I},
        {"J", J}, {"K", K}, {"L", L}, {"M", M}, {"N", N}, {"O", O}, {"P", P}, {"Q", Q}, {"R", R}, {"S", S}, {"T", T},
        {"U", U}, {"V", V}, {"W", W}, {"X", X}, {"Y", Y}, {"Z", Z}, {"Delete", Delete}, {"KeypadEnter", KeypadEnter},
        {"UpArrow", UpArrow}, {"DownArrow", DownArrow}, {"RightArrow", RightArrow}, {"LeftArrow", LeftArrow},
        {"Insert", Insert}, {"Home", Home}, {"End", End}, {"PageUp", PageUp}, {"PageDown", PageDown}, {"F1", F1},
        {"F2", F2}, {"F3", F3}, {"F4", F4}, {"F5", F5}, {"F6", F6}, {"F7", F7}, {"F8", F8}, {"F9", F9}, {"F10", F10},
        {"F11", F11}, {"F12", F12}, {"LeftShift", LeftShift}, {"RightShift", RightShift},
        {"LeftControl", LeftControl}, {"RightControl", RightControl}, {"LeftAlt", LeftAlt}, {"RightAlt", RightAlt},
    });
    // clang-format on
}

// The phases come before Touch, whose `phase` property holds one of them.
void describeTouches(Registry& registry) {
    using enum TouchPhase;
    registry.enumeration<TouchPhase>(
        "QuarlEngine.TouchPhase",
        {{"Began", Began}, {"Moved", Moved}, {"Stationary", Stationary}, {"Ended", Ended}, {"Canceled", Canceled}});
    // Touch is registered as a value type, and under its bare name, without the prefix that the
    // enumerations and statics here carry.
    registry.valueType<Touch>("Touch")
        .property<&Touch::fingerId>("fingerId")
        .property<&Touch::position>("position")
        .property<&Touch::deltaPosition>("deltaPosition")
        .property<&Touch::phase>("phase");
}

}  // namespace

void describeInput(Registry& registry) {
    describeKeys(registry);
    describeTouches(registry);
    // Keys and mouse buttons each have three queries, the plain one and the Down and Up forms.
    // They are separate C++ functions, so a change to one does not carry over to the others.
    registry.statics<Input>("QuarlEngine.Input")
        .staticProperty<&Input::touchCount>("touchCount")
        .staticProperty<&Input::mousePosition>("mousePosition")
        .staticProperty<&Input::mouseScrollDelta>("mouseScrollDelta")
        .staticProperty<&Input::inputString>("inputString")
        .function<&Input::getTouch>("GetTouch", "index")
        .function<&Input::getMouseButton>("GetMouseButton", "button")
        .function<&Input::getMouseButtonDown>("GetMouseButtonDown", "button")
        .function<&Input::getMouseButtonUp>("GetMouseButtonUp", "button")
        .function<&Input::getKey>("GetKey", "key")
        .function<&Input::getKeyDown>("GetKeyDown", "key")
        .function<&Input::getKeyUp>("GetKeyUp", "key")
        .function<&Input::getAxis>("GetAxis", "name");
    // Reading `text` calls Clipboard::text, and assigning it calls Clipboard::setText.
    registry.statics<Clipboard>("QuarlEngine.Clipboard").staticProperty<&Clipboard::text, &Clipboard::setText>("text");
}

}  // namespace hollin
