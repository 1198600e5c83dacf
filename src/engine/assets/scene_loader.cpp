#include "engine/assets/scene_loader.h"

#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "engine/assets/asset_references.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_loader.h"
#include "engine/scene/scene.h"

namespace hollin {
namespace {

constexpr std::size_t assetsPerFrame = 4;

struct SceneFile {
    std::shared_ptr<Bundle> bundle;  ///< Null for a built-in scene.
    std::string path;
    Bytes content;

    AssetSource& source() const { return bundle ? *bundle : Resources::source(); }
};

SceneFile readScene(const std::string& name) {
    for (const auto& bundle : Bundle::allLoaded()) {
        if (const auto path = bundle->findFile(name, ".scene")) {
            return {bundle, *path, bundle->readFile(*path)};
        }
    }
    if (const auto path = Resources::source().findFile(name, ".scene")) {
        return {nullptr, *path, Resources::source().readFile(*path)};
    }
    throw IoError("the scene " + quotedExcerptOf(name) + " is neither in a loaded bundle nor built in");
}

void enter(const SceneFile& file) {
    const Handle<SceneObject> contents = loadTemplate(file.path, textOf(file.content), referencesFrom(file.source()));
    const ScopeExit discard([&] { destroyNow(contents); });
    Scene::load(withoutExtension(fileNameOf(file.path)), *contents);
}

void collectAssetNames(const AuthoredValue& value, std::set<std::string>& names) {
    if (value.isArray()) {
        for (const AuthoredValue& element : value.elements()) {
            collectAssetNames(element, names);
        }
    } else if (value.isObject()) {
        for (const auto& [key, member] : value.members()) {
            if (key == "asset" && member.isText()) {
                names.insert(member.asText());
            }
            collectAssetNames(member, names);
        }
    }
}

class SceneLoad final : public AsyncOperation {
public:
    explicit SceneLoad(std::string name) : name_(std::move(name)) {}

private:
    bool step() override {
        if (!file_) {
            file_ = readScene(name_);
            collectAssetNames(AuthoredFile(file_->path, textOf(file_->content)).root(), waiting_);
        } else if (!waiting_.empty()) {
            loadSomeAssets();
        } else {
            loaded_.clear();
            enter(*std::exchange(file_, std::nullopt));
            return true;
        }
        // Reading the file and building the scene count as one asset each.
        setProgress(static_cast<float>(loaded_.size() + 1) / static_cast<float>(loaded_.size() + waiting_.size() + 2));
        return false;
    }

    void loadSomeAssets() {
        for (std::size_t i = 0; i < assetsPerFrame && !waiting_.empty(); ++i) {
            const std::string name = waiting_.extract(waiting_.begin()).value();
            loaded_.push_back(findAsset(file_->source(), name, describedType(typeid(Object))));
        }
    }

    std::string name_;
    std::optional<SceneFile> file_;
    std::set<std::string> waiting_;
    std::vector<std::shared_ptr<Object>> loaded_;  ///< Held, so that they do not count as unused meanwhile.
};

}  // namespace

void loadScene(const std::string& name) {
    enter(readScene(name));
}

std::shared_ptr<AsyncOperation> loadSceneAsync(std::string name) {
    const auto load = std::make_shared<SceneLoad>(std::move(name));
    load->start();
    return load;
}

}  // namespace hollin
