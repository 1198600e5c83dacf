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
        .function<&Listener::Get>("Get")
        .property<&Listener::onClick>("onClick")
        .property<&Listener::onDown>("onDown")
        .property<&Listener::onEnter>("onEnter")
        .property<&Listener::onExit>("onExit")
        .property<&Listener::onUp>("onUp")
        .property<&Listener::onSelect>("onSelect")
        .property<&Listener::onUpdateSelect>("onUpdateSelect")
        .property<&Listener::onDrag>("onDrag")
        .property<&Listener::onDragOut>("onDragOut")
        .property<&Listener::onBeginDrag>("onBeginDrag")
        .property<&Listener::onEndDrag>("onEndDrag")
        .property<&Listener::onUpDrag>("onUpDrag")
        .field<&Listener::isPress>("isPress")
        .field<&Listener::pressInterval>("pressInterval")
        .field<&Listener::m_initPressInterVal>("m_initPressInterVal");
}

}  // namespace hollin
