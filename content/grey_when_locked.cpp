/*
 * Gives a button a component that, on update, matches its picture and caption opacity to its
 * interactable flag.
 */
#include "content/grey_when_locked.h"

#include <string>

#include "platform/game_object.h"
#include "platform/ref.h"

namespace sk {

namespace {

class GreyWhenLocked final : public Component {
public:
    Ref<Button> button;
    Ref<Image> picture;
    Ref<Label> caption;
    std::string livePicture, greyPicture;

    void update() override {
        if (!button || !picture) return;
        const bool on = button->interactable;
        const std::string& want = on ? livePicture : greyPicture;
        if (picture->picture_name() != want) picture->set_picture(want);
        // Rewritten on each such update, so a caption colour set elsewhere gives way to white.
        if (caption) caption->color = on ? Rgba{1, 1, 1, 1} : Rgba{1, 1, 1, 0.8f};
    }
};

}  // namespace

void grey_when_locked(Button& b, std::string_view greyPicture) {
    auto& grey = b.game_object().add<GreyWhenLocked>();
    grey.button = &b;
    grey.picture = b.game_object().get<Image>();
    grey.greyPicture = std::string(greyPicture);
    // The picture shown at this moment becomes the live one, so give the button its normal picture
    // before the call.
    if (grey.picture) grey.livePicture = grey.picture->picture_name();
    if (GameObject* t = b.game_object().find("Text")) grey.caption = t->get<Label>();
}

}  // namespace sk
