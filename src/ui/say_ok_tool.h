#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "engine/scene/scene_object.h"

namespace hollin {

class Image;
class Sprite;

/// The entry to the widgets that a dialogue's mark-up asks for, and what they share.
class SayOKTool {
public:
    using SpriteCallback = Callback<void(std::shared_ptr<Sprite>)>;

    static constexpr int accordionListType = 104;

    /// Added to both coordinates of a position in the mark-up.
    static constexpr int offset = 25;
    static constexpr std::array atlasNames = {"gongyong", "gongyongDark", "mainui", "mainuiDark",
                                              "role",     "roleDark",     "rank",   "hezi"};

    static inline int SerializeId = 0;

    /// Shows the mark-up `s` on `viewGo`. Throws when either is not what the type needs.
    static void HandleSayOKEvent(int compType, const std::string& s, Handle<SceneObject> viewGo,
                                 Handle<Transform> listparent, int serializeId);

    /// Tells the scripts of a click, unless there is no trigger.
    static void SendClickSayOK(const std::optional<std::string>& triggerName, const std::string& args,
                               Handle<SceneObject> targetGo);

    /// Shows the sprite on the image and calls back. One that only the icon atlas knows may come later, and is not
    /// the result; it is dropped when the image has been searched again meanwhile. When nothing knows the name, the
    /// image keeps its picture.
    static std::shared_ptr<Sprite> FindSprite(const std::string& atlasName, const std::string& spriteName,
                                              Handle<Image> imageComp,
                                              const std::shared_ptr<Sprite>& defaultSp = nullptr,
                                              SpriteCallback callBack = {});

    /// Looks in the named atlas, the system atlases, the atlas patches and the art patches, in this order.
    static std::shared_ptr<Sprite> GetSysPatchSprite(const std::string& atlasName, const std::string& spriteName);
    static std::shared_ptr<Sprite> GetSysSprite(const std::string& spriteName);

    /// What lies between each `left` and the next `right`. The pieces do not nest.
    static std::vector<std::string> SplitStr(std::string_view text, std::string_view left, std::string_view right);

    static std::vector<std::string> Split(std::string_view text, std::string_view separator) {
        return split(text, separator);
    }
    static std::vector<std::string> Split(std::string_view text, char separator) {
        return split(text, {&separator, 1});
    }
    static bool Contains(std::string_view text, std::string_view part) { return contains(text, part); }
};

}  // namespace hollin
