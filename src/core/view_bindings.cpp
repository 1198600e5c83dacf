#include "binding/registry.h"
#include "core/event_trigger_listener.h"
#include "core/start_views.h"
#include "core/ui_game_start.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace hollin {

void describeStartViews(Registry& registry) {
    registry.component<UI_GameStart>("UI_GameStart")
        .staticProperty<&UI_GameStart::instance>("instance")
        .field<&UI_GameStart::sliderBg>("sliderBg")
        .field<&UI_GameStart::sliderFg>("sliderFg")
        .field<&UI_GameStart::sliderBgRt>("sliderBgRt")
        .field<&UI_GameStart::sliderFgRt>("sliderFgRt")
        .field<&UI_GameStart::bgName>("bgName")
        .field<&UI_GameStart::fgName>("fgName")
        .field<&UI_GameStart::waitingGo>("waitingGo")
        .stored<&UI_GameStart::viewComponents>("viewComponents");
    registry.component<UI_GameSplash>("UI_GameSplash")
        .stored<&UI_GameSplash::m_EngineLogo>("m_EngineLogo")
        .stored<&UI_GameSplash::m_TextImageGo>("m_TextImageGo");
    registry.component<UI_UpdateLoading>("UI_UpdateLoading")
        .stored<&UI_UpdateLoading::processBar>("processBar")
        .stored<&UI_UpdateLoading::stateInfo>("stateInfo")
        .stored<&UI_UpdateLoading::percentInfo>("percentInfo");
    registry.component<StartBack>("StartBack").stored<&StartBack::verText>("verText");
    registry.component<TDoRotation>("TDoRotation").field<&TDoRotation::duration>("duration");
}

void describeEventTriggerListener(Registry& registry) {
    using Listener = EventTriggerListener;
    registry.component<Listener, EventTrigger>("EventTriggerListener")
        .function<&Listener::Get>("Get", "object")
        .property<&Listener::onClick>("onClick")
        .calledWith("object")
        .property<&Listener::onDown>("onDown")
        .calledWith("object")
        .property<&Listener::onEnter>("onEnter")
        .calledWith("object")
        .property<&Listener::onExit>("onExit")
        .calledWith("object")
        .property<&Listener::onUp>("onUp")
        .calledWith("object")
        .property<&Listener::onSelect>("onSelect")
        .calledWith("object")
        .property<&Listener::onUpdateSelect>("onUpdateSelect")
        .calledWith("object")
        .property<&Listener::onDrag>("onDrag")
        .calledWith("object, delta")
        .property<&Listener::onDragOut>("onDragOut")
        .calledWith("object")
        .property<&Listener::onBeginDrag>("onBeginDrag")
        .calledWith("object, event")
        .property<&Listener::onEndDrag>("onEndDrag")
        .calledWith("object, delta")
        .property<&Listener::onUpDrag>("onUpDrag")
        .calledWith("object, event")
        .field<&Listener::isPress>("isPress")
        .field<&Listener::pressInterval>("pressInterval")
        .field<&Listener::m_initPressInterVal>("m_initPressInterVal");
}

}  // namespace hollin
