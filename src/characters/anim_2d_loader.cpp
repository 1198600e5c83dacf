/*
 * Turns the art fields of an animator into clips, offsets, textures and image records in its
 * animation data. The atlas form is read when frame texts or textures are missing; otherwise the
 * parsed offset keys decide between lists and text. In those two forms the known clips are
 * registered before the frames, so that frames join them by name. Both gather image names by clip
 * and direction in one group table, which the text form then writes into the clips. Frames are
 * read behind a common catch, so one bad frame does not stop the rest.
 */
#include "characters/anim_2d_loader.h"

#include <algorithm>
#include <unordered_set>

#include "base/numbers.h"
#include "base/text.h"
#include "characters/animator_2d.h"
#include "engine/assets/text_asset.h"
#include "engine/host/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture_2d.h"
#include "util/string_helpers.h"

namespace hollin {
namespace {

// `attempt` fills in the role's name, the message and the stack, in that order.
constexpr const char* badFrame = "{0}....图片数据解析.错误....Message=={1}\nStackTrace=={2}";
constexpr const char* badClip = "{0}....图片.错误....Message=={1}\nStackTrace=={2}";

/// The image names of one clip, by direction.
using FrameGroups = OrderedMap<int, std::vector<std::string>>;

Rect pixelRect(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

class Loader {
public:
    explicit Loader(C_Animator2D& animator)
        : animator_(animator), data_(required(animator.o_animator, "the animation data")) {}

    void load() {
        if (animator_.o_spriteDatas.isNullOrEmpty() || animator_.o_texture2Ds.isNullOrEmpty()) {
            loadAtlasForm();
        } else if (animator_.offectDatasKeys.isNullOrEmpty()) {
            loadTextForm();
        } else {
            loadListForm();
        }
    }

private:
    // Frames are collected from every sheet before a clip is filled, since the frames of one clip
    // may be spread over several sheets.
    void loadTextForm() {
        readOffsetRecords();
        registerClips();
        registerTextures();
        for (int sheet = 0; sheet < animator_.o_spriteDatas.size(); ++sheet) {
            attempt(badFrame, [&] { readFrameLines(sheet); });
        }
        // The map may hold clips that the list lacks, while the list may hold nulls or two clips
        // of one name. Taking the map's values settles both before `clipNamed` appends new clips.
        data_.o_clip2Ds = data_.o_clipDic->values();
        for (const auto& group : groups_) {
            attempt(badClip, [&] { fillClip(clipNamed(group.first), group.second); });
        }
    }

    void loadListForm() {
        attempt(badFrame, [&] { readListedOffsets(); });
        registerClips();
        registerTextures();
        const List<std::string>& images = animator_.o_spriteDatasImageNames;
        for (int frame = 0; images && frame < images.size(); ++frame) {
            attempt(badFrame, [&] { readListedFrame(frame); });
        }
        data_.o_clip2Ds = data_.o_clipDic->values();
        // This form makes sure that each named clip exists but does not write the grouped frames
        // into it: a clip that is already there keeps its own frame lists.
        for (const std::string& clipName : groups_.keys()) {
            clipNamed(clipName);
        }
    }

    void loadAtlasForm() {
        if (isPresent(animator_.spriteAtlas)) {
            data_.o_name = toLower(animator_.spriteAtlas->name());
            for (const std::shared_ptr<Sprite>& sprite : animator_.spriteAtlas->getSprites()) {
                attempt(badFrame, [&] { readSprite(*sprite); });
            }
        }
        readOffsetRecords();
        registerClips();
    }

    void readOffsetRecords() {
        const std::string text = isPresent(animator_.offectTxt) ? animator_.offectTxt->text() : "";
        // "10021_4_-7#10022_0_3" gives the image 10021 the offset (4, -7) and 10022 the offset (0,
        // 3). An image name must not contain an underscore, as that would shift the numbers;
        // records with too few pieces or unreadable numbers are skipped.
        for (const std::string& record : split(replaceAll(text, "\r\n", ""), "#")) {
            const std::vector<std::string> pieces = split(record, "_");
            if (pieces.size() < 3) {
                continue;
            }
            const std::optional<float> x = tryParseFloat(pieces[1]);
            const std::optional<float> y = tryParseFloat(pieces[2]);
            if (x && y) {
                data_.o_offectDic->set(pieces[0], {*x, *y});
            }
        }
    }

    /// The art tool lists each image once; a second offset for one replaces the first, and says so.
    void readListedOffsets() {
        std::unordered_set<std::string> listed;
        // Keys and values are parallel lists: the offset of key i is value i.
        for (int i = 0; i < animator_.offectDatasKeys.size(); ++i) {
            const std::string& imageName = animator_.offectDatasKeys[i];
            if (!listed.insert(imageName).second) {
                Log::warning(concat(animator_.name(), " lists an offset for the image \"", imageName, "\" twice"));
            }
            data_.o_offectDic->set(imageName, animator_.offectDatasValues[i]);
        }
    }

    void registerClips() {
        for (const std::shared_ptr<AnimClip2D>& clip : data_.o_clip2Ds) {
            if (!clip) {
                continue;
            }
            // Data without offsets for the directions gets eight zero vectors.
            if (clip->o_posiOffects.isNullOrEmpty()) {
                clip->o_posiOffects = zeroOffsets();
            }
            data_.o_clipDic->set(clip->o_animName, clip);
        }
    }

    void registerTextures() {
        for (const std::shared_ptr<Texture2D>& texture : animator_.o_texture2Ds) {
            if (isPresent(texture)) {
                data_.o_textureDic->set(texture->name(), texture);
            }
        }
    }

    void readFrameLines(int sheet) {
        for (const std::string& line : split(required(animator_.o_spriteDatas[sheet], "the frame text").text(), "\n")) {
            const Array<std::string> fields = split(line, ";");
            if (fields.size() >= 5) {
                // The inner attempt loses one line on an error, while the one around the whole
                // sheet covers a missing text. Lines with fewer than five fields, such as a blank
                // last line, are passed over without a log entry.
                attempt(badFrame, [&] { readFrameLine(fields, sheet); });
            }
        }
    }

    /// "run_3/10021;128;0;96;140".
    void readFrameLine(const Array<std::string>& fields, int sheet) {
        // The example splits into "run", "3" and "10021": the image 10021 joins direction 3 of the
        // clip "run", with a rectangle 96 wide and 140 high at (128, 0). The clip name must
        // contain neither separator, or the later pieces would shift.
        const Array<std::string> pieces = splitAtAny(fields[0], "_/");
        const int direction = parseInt(pieces[1]);
        const Rect rect = pixelRect(parseInt(fields[1]), parseInt(fields[2]), parseInt(fields[3]), parseInt(fields[4]));
        const Texture2D& texture = required(animator_.o_texture2Ds[sheet], "the texture");
        addFrame(toLower(trim(pieces[0])), direction, {texture.name(), pieces[2], rect});
    }

    void readListedFrame(int frame) {
        // Each frame takes five places in the flat list, so frame 2 has its direction at index 10
        // and its rectangle at 11 to 14. The 64-bit product cannot overflow for any frame number.
        const auto value = [&](int place) { return animator_.o_spriteDatasValues[std::int64_t{5} * frame + place]; };
        const Rect rect = pixelRect(value(1), value(2), value(3), value(4));
        addFrame(animator_.o_spriteDatasAnimNames[frame], value(0),
                 {animator_.o_spriteDatasTexNames[frame], animator_.o_spriteDatasImageNames[frame], rect});
    }

    void readSprite(const Sprite& sprite) {
        // Drops a suffix such as "(Clone)", so "10021(Clone)" is filed as "10021". Without a
        // bracket `find` gives npos, and `substr` keeps the whole name.
        const std::string imageName = toLower(sprite.name().substr(0, sprite.name().find('(')));
        const std::string& textureName = required(sprite.texture(), "the texture").name();
        data_.o_textureDic->set(textureName, sprite.texture());
        // No group is formed here, because a sprite tells neither clip nor direction. The clips
        // must bring their own frame lists, with image names in lower case to match these keys.
        data_.o_spriteDataDic->set(imageName, {textureName, imageName, sprite.rect()});
    }

    void addFrame(const std::string& clipName, int direction, const C_SpriteData& image) {
        data_.o_spriteDataDic->set(image.name, image);
        // A direction outside 0 to 7 is grouped as well, but `fillClip` does not read it; its
        // image record stays in the dictionary.
        groups_[clipName][direction].push_back(image.name);
    }

    /// Made and registered when it is new.
    AnimClip2D& clipNamed(const std::string& clipName) {
        // The reference is to the map's own slot, so assigning through it registers the new clip
        // under the requested name.
        std::shared_ptr<AnimClip2D>& clip = (*data_.o_clipDic)[clipName];
        if (!clip) {
            clip = std::make_shared<AnimClip2D>(clipName);
            data_.o_clip2Ds.add(clip);
        }
        return *clip;
    }

    void fillClip(AnimClip2D& clip, const FrameGroups& groups) {
        const List<int> counts;
        for (int direction = 0; direction < directionCount; ++direction) {
            std::vector<std::string> imageNames = groups.at(direction);
            // The playing order is the text order of the names. Numbers therefore need equal
            // width: "10" would come before "9", while "09" comes before "10".
            std::ranges::sort(imageNames);
            // The count must be taken before the names are moved into the clip.
            counts.add(static_cast<int>(imageNames.size()));
            clip.setFrames(direction, std::move(imageNames));
        }
        // All eight counts must equal the first. Six frames in seven directions and five in the
        // last are reported, yet the clip keeps what was read.
        if (std::ranges::count(counts, counts[0]) != directionCount) {
            Log::error(formatText("图片数量不一样.........{0}...{1}...{2}.", animator_.name(), clip.name(),
                                  CS_Util::C_Extend_string0::ToStringLog(counts)));
        }
    }

    // Whatever a step has stored before it fails stays stored. Exceptions of other types than
    // `Error` pass through and end the load.
    void attempt(const char* failureFormat, const auto& step) {
        try {
            step();
        } catch (const Error& error) {
            Log::error(formatText(failureFormat, animator_.name(), error.what(), error.stack()));
        }
    }

    C_Animator2D& animator_;
    C_Anim2DData& data_;
    // Clip name, then direction, then image names in the order they were read.
    OrderedMap<std::string, FrameGroups> groups_;
};

}  // namespace

void loadAnim2DData(C_Animator2D& animator) {
    Loader(animator).load();
}

}  // namespace hollin
