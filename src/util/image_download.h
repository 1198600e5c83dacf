#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace hollin {

class Texture2D;

/// Downloads single images. It ends with its scene, and its downloads with it.
class C_下载 final : public Component {
public:
    using Del_图片 = Callback<void(std::shared_ptr<Texture2D>)>;

    static Handle<C_下载> S_Get();

    /// A failure is logged, and `vdd` is then not called.
    void S_下载图片(Del_图片 vdd, std::string vPath);

private:
    static inline Handle<C_下载> ccc;
};

}  // namespace hollin
