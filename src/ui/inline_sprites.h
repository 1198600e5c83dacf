/*
 * Plain records for text with links and pictures in it: HrefInfoData formats its own fields for
 * display or as JSON, while SpriteAsset holds groups by tag and each group its sprites.
 */
#pragma once

#include <memory>
#include <string>

#include "base/sequences.h"
#include "base/shapes.h"
#include "data/jsontext.h"
#include "engine/scene/object.h"

namespace hollin {

class Sprite;
class Texture;

// Records of the links and the pictures that a text can carry.

struct HrefInfoData {
    std::string name;
    std::string playerName;
    JsonMap dic;

    std::string ShowName() const { return "[" + name + "]"; }
    std::string PlayerName() const { return "【" + playerName + "】"; }
    std::string Parameters() const { return Jsontext::WriteData(dic); }
};

struct SpriteTagInfo {
    int Id = 0;
    std::string Tag;
    Vector2 Size;
    Array<Vector3> Pos;
    Array<Vector2> Uv;
};

// Rect and Sprite are members as well as types here, so the types are written with hollin:: in
// front; unqualified, the names would clash inside the struct.
struct SpriteInfor {
    int Id = 0;
    std::string Name;
    Vector2 Pivot;
    hollin::Rect Rect;
    std::shared_ptr<hollin::Sprite> Sprite;
    std::string Tag;
    Array<Vector2> Uv;
};

struct SpriteInforGroup {
    std::string Tag;
    List<SpriteInfor> ListSpriteInfor;
    float Width = 1;
    float Size = 24;
};

struct SpriteAsset final : Asset {
    int Id = 0;
    bool IsStatic = false;
    std::shared_ptr<Texture> TexSource;
    List<SpriteInforGroup> ListSpriteGroup;
};

}  // namespace hollin
