#pragma once

#include "base/sequences.h"
#include "platform/java_plugin.h"

namespace hollin {

/// The phone's photo album, and the permission to write to it.
class C_PhotoAlbumActivity final : public AnyObject {
public:
    using Listener = Callback<void(int type, const std::string& typeName, Array<std::string> msgs)>;

    static inline Listener d_onCallback;

    /// Whether the host last reported the storage permission as granted.
    static inline bool isPermit = false;

    static std::shared_ptr<C_PhotoAlbumActivity> GetInstamce();

    /// Gives the host a new proxy, which makes it ask for the permission.
    void S_Init();

    void S_SetCallback(Listener listener) const { d_onCallback = std::move(listener); }

    std::string S_getAlbumStorageDir() const;

    /// Tells the album of a picture that was written into its folder.
    void S_refreshImagePath(const std::string& imagePath) const;

    void S_Init_OpenPhoto() const;
    void S_OpenPhotoAlbum(const Listener& /*unused*/) const { activity_.call("S_Open"); }

private:
    static void onCallback(const JavaArguments& arguments);

    static inline std::shared_ptr<C_PhotoAlbumActivity> instance;
    static inline JavaPlugin j_PhotoTools{"C_PhotoAlbumActivity", "com.vobrik.common.PhotoAlbum.C_PhotoTools"};
    static inline JavaPlugin activity_{"C_PhotoAlbumActivity", "com.vobrik.common.PhotoAlbum.C_PhotoAlbumActivity"};

    JavaReference i_Callback_Msg001;
};

}  // namespace hollin
