/*
 * Shows toasts on cards copied from a template and reused. The manager takes a free card, creating
 * a batch when none is left, and starts it. The card then runs by itself: the end of the pop-up
 * starts the flight, and the end of the flight hides the card and calls deathEvent, which puts it
 * back on the free list. S_Init must come before the first card is taken.
 */
#include "ui/views/toasts.h"

#include "engine/anim/transform_tweens.h"
#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/clone.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"
#include "ui/views/system_tips.h"

namespace hollin::UI02 {
namespace {

constexpr float popUpSeconds = 0.4f;
constexpr int cardsPerBatch = 3;

}  // namespace

C_ToastCard::C_ToastCard(const UI_SystemTips& view, RectTransform& card)
    : root(&card),
      content(view.GetControl<Text>("content", &card)),
      outline(view.GetControl<Outline>("content", &card)),
      image(view.GetControl<Image>("image", &card)) {}

void C_ToastCard::S_ShowMessage(Vector3 start, Vector3 target, const std::string& text, int fontSize, float time) {
    layOut(text, fontSize);
    root->setPosition(start);
    root->setLocalScale(Vector3::one() * 0.4f);
    tweenPosition(*root, target, popUpSeconds)->setEase(Ease::OutBack);
    // From y = -270 with a target of 135, the end is 2 * 135 + 270 = 540, as far again as the
    // pop-up went. The completion hangs on the scale tween alone, which lasts as long as the move.
    // Capturing self keeps the card alive until then.
    tweenScale(*root, Vector3::one(), popUpSeconds)
        ->onComplete([self = sharedOf(*this), end = 2 * target - start, time] { self->flyOn(end, time); });
}

void C_ToastCard::layOut(const std::string& text, int fontSize) const {
    const float scale = fontSize / static_cast<float>(UI_SystemTips::toastFontSize);
    content->setText(text);
    content->setFontSize(fontSize);
    // The outline is looked up on the content object and may be absent.
    if (outline) {
        outline->setEffectDistance({scale, scale});
    }
    // A font size of 30 gives a unit of 40, and so a card 80 high. Text and font size are set
    // above because the preferred width depends on them.
    const float unit = 4.0f / 3 * fontSize;
    const Vector2 size{unit * (0.5f * content->preferredWidth() + 3), unit * 2};
    root->setSizeDelta(size);
    image->transform().setLocalScale(Vector3::one() * scale);
    image->transform().setLocalPosition({-size.x / 2, 0, 0});
}

void C_ToastCard::flyOn(Vector3 end, float time) {
    tweenPosition(*root, end, time)->setEase(Ease::OutBack);
    tweenScale(*root, Vector3::one() * 0.7f, time)->setEase(Ease::InBack).onComplete([self = sharedOf(*this)] {
        self->vanish();
    });
}

void C_ToastCard::vanish() {
    root->sceneObject().setActive(false);
    // The callback is taken out before it is called, so the card's next flight does not call it
    // again, and one that is set during the call is not wiped.
    std::exchange(d_EndEvent, nullptr)(true);
    // Comes last, since it frees the card for the next toast.
    deathEvent();
}

void C_ToastManager::S_Init(Handle<RectTransform> templateCard) {
    toastCardRoot = std::move(templateCard);
    toastCardRoot->sceneObject().setActive(false);
    defInitPosi = toastCardRoot->position();
    cardFather = nullptr;
    // A new list, not a cleared one: cards still in flight from an earlier S_Init refer weakly to
    // the old list, so they do not get in among the new cards.
    cardDeathList = std::make_shared<Cards>();
}

void C_ToastManager::S_ShowMessage(Vector3 screenPosition, const std::string& content, int fontSize, float approach,
                                   float time) {
    if (!view_.openInFront()) {
        return;
    }
    const std::shared_ptr<C_ToastCard> card = takeCard();
    card->rectTransform()->sceneObject().setActive(true);
    card->rectTransform()->setAsLastSibling();
    // The card is captured by reference and the list weakly, because the card stores this closure.
    // Owning captures would form a cycle that keeps cards and list alive for good.
    card->deathEvent = [&self = *card, list = std::weak_ptr(cardDeathList)] {
        if (const std::shared_ptr<Cards> free = list.lock()) {
            free->push_back(sharedOf(self));
        }
    };
    // defInitPosi is read after openInFront, since opening may be what sets it. An approach of 1
    // pops up at the template's place and then flies as far beyond it.
    card->S_ShowMessage(screenPosition, lerp(screenPosition, defInitPosi, approach), content, fontSize, time);
}

void C_ToastManager::S_ShowMessage3d(Vector3 worldPosition, const std::string& content, int fontSize, float approach,
                                     float time) {
    // The point is projected once, so the toast does not follow a camera that moves afterwards.
    S_ShowMessage(Camera::main()->worldToScreenPoint(worldPosition), content, fontSize, approach, time);
}

std::shared_ptr<C_ToastCard> C_ToastManager::takeCard() {
    if (!cardFather) {
        // The parent for the copies is made beside the template, on first use after each S_Init.
        cardFather = &RectTransform::of(*toastCardRoot->parent()->sceneObject().createChild("C_HintsCardFather"));
    }
    Cards& free = required(cardDeathList, "the toast cards");
    // With three cards in flight the list is empty, so a fourth toast creates three more. Cards
    // are taken from the front and come back at the end, so the one that has been free longest
    // goes first.
    if (free.empty()) {
        for (int i = 0; i < cardsPerBatch; ++i) {
            RectTransform& copy = RectTransform::of(*instantiate(toastCardRoot->sceneObject(), cardFather));
            free.push_back(std::make_shared<C_ToastCard>(view_, copy));
        }
    }
    const std::shared_ptr<C_ToastCard> card = free.front();
    free.erase(free.begin());
    return card;
}

}  // namespace hollin::UI02
